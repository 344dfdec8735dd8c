/*
 * Opens poker tables against the sandbox server and checks which slot each one takes, which table
 * is in front, and when a slot becomes free again. Actions come from three sides: driver scripts
 * tap the screen and steer the sandbox, the tests call views and managers directly, and some write
 * straight into a table's record and have the view read it again. TableInfoManager holds the
 * slots, GameTableController the views and the table in front, so many checks compare the two.
 * Closing and entering are asynchronous, which is why a wait or an "until" usually stands between
 * an action and its check.
 */
#include "tests/table/TableFixture.h"

#include "boot/GameSettingManager.h"
#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/records/SeatInfo.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"
#include "tests/support/IdleDesktop.h"
#include "tournament/TournamentManager.h"

namespace {

// Slots count from 1, and the same number names a table's view (Table_1), its place in the bar
// (Slot_1) and its index in the managers.
class GameRoom : public TableFixture {
protected:
    static int Shown() { return GameTableController::Current()->GetActiveTable()->GetIndex(); }
    QString Felt(int slot) { return driver.Until(QString("Table_%1/_imageTable").arg(slot)).Get("sprite").toString(); }
    // The drag is level and starts at x = 360; a negative distance goes left, towards the higher
    // slot, and a positive one right, towards the lower.
    void Swipe(double distance) { driver.DragBetween({360, 780}, {360 + distance, 780}); }
};

} // namespace

TEST_F(GameRoom, TheBarAndSwipesSwitchBetweenTables) {
    // The tables fill slots 1, 2 and 3 in this order and the last one opened is in front, so the
    // first text expected below is that of 2304.
    for (const int tableNo : {104, 1004, 2304})
        OpenTable(tableNo);
    EXPECT_EQ(SceneManager::Instance().GetCurrentSceneType(), E_SCENE_TYPE::GameRoom);
    driver.Run(R"(expect _textInfo "PLO Marina 4*Blinds : 50 / 100"
                  gone Table_1 0
                  tap Slot_2
                  expect _textInfo "NLH Comet 4*Blinds : 1,000 / 2,000 Ante : 200")");
    EXPECT_EQ(Felt(2), "table_red");

    // Slot 2 is in front and was reached from slot 3, so closing it brings 3 back. Its place in
    // the bar turns into an add button.
    ViewOf(2)->CloseTable();
    driver.Until("Slot_2/_goIconAdd");
    EXPECT_EQ(Shown(), 3);

    // Each row starts where the one before ended, with slot 2 empty. From 3, a swipe left finds
    // nothing further and 45 is too short to count; 200 then goes to 1, skipping the empty slot. A
    // second 200 stays at 1, and -200 returns to 3.
    const std::pair<double, int> swipes[] = {{-200, 3}, {45, 3}, {200, 1}, {200, 1}, {-200, 3}};
    for (const auto& [distance, slot] : swipes) {
        Swipe(distance);
        EXPECT_EQ(Shown(), slot) << distance;
    }
    driver.Tap("Slot_1");
    EXPECT_EQ(Felt(1), "table_green");
    // Slots 1 and 3 are held, so the new table gets 2, the lowest free slot, rather than 4.
    EXPECT_EQ(OpenTable(404), 2);
}

// Leaving a table shows the one that was in front before the last switch, or the first opened when that is the one in
// front now.
TEST_F(GameRoom, LeavingATableShowsTheOneShownBefore) {
    // The table for slot n is at n - 1; the loop below uses this to reopen the table it has just
    // closed.
    const int tableNos[] = {104, 1004, 2304};
    for (const int tableNo : tableNos)
        OpenTable(tableNo);
    GameTableController* host = GameTableController::Current();
    // The last slot in taps is in front when the table in left closes, so the table that closes is
    // never the visible one here. In the third row slot 3 was shown before 2, and closing 1 must
    // bring 3 forward although 2 was in front.
    const struct {
        const char* name;
        std::vector<int> taps;
        bool enteredAnew;
        int left;
        int shown;
    } cases[] = {
        {"shown after slot 1", {1, 2}, false, 3, 1},
        {"entered anew in front", {1, 2}, true, 3, 1},
        {"shown after slot 3", {3, 2}, false, 1, 3},
    };
    for (const auto& [name, taps, enteredAnew, left, shown] : cases) {
        SCOPED_TRACE(name);
        for (const int slot : taps)
            host->OnClickTableButton(slot);
        // Entering the table in front once more is no switch to another one: the answer must still
        // be slot 1, not the table in front.
        if (enteredAnew)
            host->RefreshTable(Table(2));
        ViewOf(left)->CloseTable();
        EXPECT_EQ(Shown(), shown);
        // The slot comes back some time after the view closes. Reopening before that would put the
        // table into slot 4; reopening after it restores all three tables for the next row.
        driver.Until([=] { return TableInfoManager::Instance().GetEmptyTableIndex() == left; }, "the slot given back");
        EXPECT_EQ(OpenTable(tableNos[left - 1]), left);
    }
}

TEST_F(GameRoom, ASlotStaysTakenUntilItsTunnelHasClosed) {
    OpenTable(104);
    OpenTable(404);
    // With the close request refused, the view is told to close but the slot must not be handed
    // out yet: 1 and 2 both count as taken, so the next free one is 3.
    driver.Run("sandbox refuse P_Close_REQ -1001");
    ViewOf(1)->CloseTable();
    EXPECT_EQ(TableInfoManager::Instance().GetEmptyTableIndex(), 3);
    driver.Run("tap _buttonConfirm\n gone _textMsg\n sandbox resume");
    // Once the notice is confirmed and gone, slot 1 is the lowest free one again, so the new table
    // lands there and not in 3.
    EXPECT_EQ(OpenTable(304), 1);
}

// A table of one of the player's clubs, whatever its game, goes back to the club's home when its tunnel closes, and
// the club's view is asked for; a table of a club the client does not know only goes.
TEST_F(GameRoom, AClubTableWhoseTunnelClosesOpensItsClubsHome) {
    ClubInfo club;
    club.memberType = ClubMemberType::Member;
    // Club 7 is the one club added here; the second row's club 8 is therefore unknown to the
    // client.
    ClubManager::Instance().AddClub(7, club);
    driver.Run("sandbox silent P_Club_Main_View_REQ");
    const struct {
        const char* name;
        int32_t myClub;
        // The sandbox's count runs on through both rows. It is 1 after the first, and must still
        // be 1 after the second, which asks for no view.
        int viewsAsked; // so far
        // A script verb: "until" waits for the club's home to appear, "gone" demands that it is
        // absent.
        const char* home;
    } cases[] = {
        {"a club it knows", 7, 1, "until"},
        {"a club it does not know", 8, 1, "gone"},
    };
    for (const auto& [name, myClub, viewsAsked, home] : cases) {
        SCOPED_TRACE(name);
        // The first row leaves the club's home open, which would make the second row's "gone"
        // fail.
        PopupManager::Instance().CloseAllPopup();
        Table(OpenTable(104))->myClubNumber = myClub;
        // The half second gives a request that should not be sent time to reach the sandbox before
        // the count is read.
        driver.Run(
            QString("sandbox close-tunnels\n gone Table_1\n wait 0.5\n sandbox received P_Club_Main_View_REQ %1\n"
                    "%2 popup_instantiate_fullscreen_ClubMember")
                .arg(viewsAsked)
                .arg(home));
    }
}

TEST_F(GameRoom, ARefusedEntryOrAClosedTunnelFreesTheSlot) {
    NetworkManager& network = NetworkManager::Instance();
    // The entry is refused at two different steps, and each time slot 1 must be usable again. The
    // closing 1 limits the refusal to one request, so the OpenTable that follows gets through
    // without a "resume".
    for (const QString refusal : {"P_GS_Info_REQ -2001", "P_Connect_REQ -1001"}) {
        driver.Run("sandbox refuse " + refusal + " 1");
        // What to connect to is stored under the slot first; the request itself carries just the
        // server's number and the slot.
        network.SetTableDataInfo(1, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = 104});
        network.lcs_P_GS_Info_REQ(driver.Sandbox().GetWorld().tables.Find(104)->serverNo, 1);
        driver.Run("tap _buttonConfirm\n gone _textMsg\n wait 0.5");
        // An assertion, as the rest of the pass needs this table open. Closing its tunnel below
        // empties slot 1 again for the second refusal.
        ASSERT_EQ(OpenTable(104), 1);
        driver.Run("sandbox close-tunnels\n gone GameRoom\n wait 1");
    }
}

TEST_F(GameRoom, NoSlotIsLostToARefusalThatLeavesNoView) {
    TableInfoManager& tables = TableInfoManager::Instance();
    // The view of a club's last table stays a moment, while the club's home opens.
    ClubManager::Instance().AddClub(7, {});
    Table(OpenTable(104))->myClubNumber = 7;
    // The close is refused once, and the room goes away before the refusal has been dealt with.
    // The slot must come free even though no view is left to handle the answer.
    driver.Run("sandbox silent P_Club_Main_View_REQ\n sandbox refuse P_Close_REQ -1001 1");
    ViewOf(1)->CloseTable();
    driver.Run("gone GameRoom 2\n wait 1");
    EXPECT_TRUE(tables.IsFreeTableIndex(1));
    // The request for the club's view gets no answer in this test, so the loading screen is taken
    // down by hand before the notice is tapped.
    PopupManager::Instance().HideLoadingUI();
    driver.Run("tap _buttonConfirm\n gone _textMsg");

    // An entry that fails between its start and its options.
    const auto record = Table(OpenTable(104));
    // Taking the view away and adding the record again leaves a slot that is held by a record but
    // has no view. The failed entry pushed below must free it all the same.
    GameTableController::Current()->RemoveTable(1);
    tables.AddTableInfo(record);
    driver.Run("sandbox push P_Table_Enter_Complete_INFO _enum_errCd=-1001\n until _textMsg");
    EXPECT_TRUE(tables.IsFreeTableIndex(1));
}

TEST_F(GameRoom, ARefusedSeatSeatsNobody) {
    const int slot = OpenTable(104);
    // Refuses one seat request with the given code, sends one, and checks after half a second that
    // the player has not been seated.
    const auto ask = [&](int code) {
        driver.Switch({"refuse", "P_Seat_REQ", QString::number(code), "1"});
        NetworkManager::Instance().game_P_Seat_REQ(slot, 1, 2, SD_SITDOWN, _e_gps::none, 0, 0);
        driver.Wait(0.5);
        EXPECT_FALSE(Table(slot)->IsMyPlayerInTable()) << code;
    };
    // This refusal shows no message. It has to come first, because the next one leaves its message
    // on the screen and _textMsg would then be found.
    ask(static_cast<int>(_e_gcs_err_t::invalid_seat_state));
    EXPECT_FALSE(driver.Sees("_textMsg"));
    ask(static_cast<int>(_e_gcs_err_t::same_ip_existence));
    driver.Until("\"*the same IP address*\"", 1);
}

TEST_F(GameRoom, HeldTablesThatRemainMoveUpIntoFreeSlots) {
    OpenTable(104);
    NetworkManager& network = NetworkManager::Instance();
    TableInfoManager& tables = TableInfoManager::Instance();
    // Slots 2, 3 and 4 are reserved for tables 204, 304 and 404 (slot * 100 + 4), while 104
    // already sits in slot 1.
    for (const int slot : {2, 3, 4}) {
        tables.AddReserveTableIndex(slot);
        network.SetTableDataInfo(slot, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = slot * 100 + 4});
    }
    const auto serverOf = [&](int tableNo) { return driver.Sandbox().GetWorld().tables.Find(tableNo)->serverNo; };
    // Each pair is a server number and the slot held for it. The pair for slot 2 brings no table,
    // so 404, next in the list, moves from 4 down to 2, and 304 takes 3. The places follow the
    // order of the list, not the table numbers, and slot 4 ends up free.
    network.lcs_P_GS_Info_List_REQ({{99, 2}, {serverOf(404), 4}, {serverOf(304), 3}});
    driver.Until([&] { return tables.GetTableCount() == 3; }, "both tables");
    EXPECT_EQ(Table(1)->number, 104u);
    EXPECT_EQ(Table(2)->number, 404u);
    EXPECT_EQ(Table(3)->number, 304u);
    EXPECT_EQ(tables.GetEmptyTableIndex(), 4);
}

TEST_F(GameRoom, ATournamentCountsDownToItsNextLevel) {
    const int slot = OpenTable(104);
    const auto table = Table(slot);
    // An ordinary table is made into a tournament by writing to its record; Initialize below then
    // makes the view read it again.
    table->siNumber = _e_si_no::HO_TOURNEY;
    table->tournamentStart = true;
    table->smallBlind = 500;
    table->bigBlind = 1000;
    table->nextSmallBlind = 750;
    table->nextBigBlind = 1500;
    table->nextAnte = 100;
    table->currentBlindsTime = 165;
    // The level lasts 165 s and began 100 s ago, so 65 s are left. The countdown reaches 01m:02s
    // about three seconds later, and after the 60 s wait about two more remain before the text
    // changes.
    table->tournamentBlindCountingStartTime = GlobalFunction::GetCurrentTime().addSecs(-100);
    ViewOf(slot)->Initialize(table);
    ViewOf(slot)->ShowAddOnButton(true);
    ViewOf(slot)->ShowRebuyButton(true);
    // Amounts from a thousand up are shortened, 1000 to 1K and 1500 to 1.5K, while 500 and 750
    // stay as they are. The ante follows in brackets, as nextAnte's 100 does after the next
    // blinds.
    driver.Run(R"(expect _textInfo "Table : 104*Blinds : 500 / 1K(0)*Next : 750 / 1.5K(100)*"
                  expect _textBlindsUpTimeInfo "Blinds up : 01m:02s"
                  shot shots/table_tournament.png
                  wait 60
                  expect _textBlindsUpTimeInfo "Blinds go up next hand")");
    // The time left is cut to whole seconds; the last one reads 0 until the level is a second over.
    const struct {
        int64_t elapsedMsecs;
        const char* countdown;
    } moments[] = {{100'500, "Blinds up : 01m:04s"},
                   {164'500, "Blinds up : 00:00s"},
                   {165'500, "Blinds up : 00:00s"},
                   {166'500, "Blinds go up next hand"}};
    for (const auto& [elapsedMsecs, countdown] : moments) {
        // The start is moved back and DisplayInfo called directly, so no row has to wait for real
        // time to pass.
        table->tournamentBlindCountingStartTime = GlobalFunction::GetCurrentTime().addMSecs(-elapsedMsecs);
        ViewOf(slot)->DisplayInfo(*table);
        EXPECT_EQ(driver.Until("_textBlindsUpTimeInfo").Get("text").toString(), countdown) << elapsedMsecs;
    }
    // Before the start the blinds line is the last, and it still ends with its line break.
    table->tournamentStart = false;
    ViewOf(slot)->DisplayInfo(*table);
    EXPECT_EQ(driver.Until("_textInfo").Get("text").toString(), "Table : 104\nBlinds : 500 / 1K(0)\n");
    driver.Shot("shots/table_tournament_waiting.png");
    // The end replaces the table's text and takes the blinds notice away at once: the 0 allows no
    // time for it to go.
    ViewOf(slot)->ProcessTournamentEnd(*table);
    driver.Run(R"(expect _textInfo "The tournament has ended"
                  gone "Blinds go up*" 0)");
}

TEST_F(GameRoom, ATournamentShowsThePlayersRankAndCountsABreakFromItsNotice) {
    driver.Run(
        "sandbox table-hold 2404\n sandbox table-opponents 2404 3:900000:Ann 4:900000:Bob 5:900000:Cy 6:900000:Di");
    const int slot = SitAt(2404, 0, 500000);
    const auto table = Table(slot);
    NHPLOGameTable& view = *ViewOf(slot);
    table->siNumber = _e_si_no::OM_TOURNEY;
    table->tournamentIndex = 7001;
    table->tournamentRank = 12;
    table->tournamentRemainingPlayers = 340;
    table->tournamentTotalEntry = 1200;
    view.Initialize(table);
    // While the player is still in, the text is the own rank over the players remaining, 12 / 340.
    view.UpdateTounamentRanking(*table);
    driver.Run(R"(expect _tounamentButton/_textTitle Rank
                  expect _textRanking "12 / 340")");
    // The list is looked at when the ranking is updated, so the tournament has to be on it before
    // the call for the button to light up.
    TournamentManager::Instance().AddInTheMoneyList(7001);
    view.UpdateTounamentRanking(*table);
    EXPECT_TRUE(driver.Until("_tounamentButton").Get("highlighted").toBool());

    // The break must be in the record before the stage notice is pushed, as the popup takes its
    // clock from these values.
    table->breakTime = true;
    table->breakStartTime = Clock::Time() - 40;
    table->breakTimeSeconds = 45;
    view.ShowAddOnButton(true);
    driver.Run("sandbox push P_Stage_Number_INFO _byte_stageNoTy=2 _long_stageNo=9");
    QStringList clock;
    // The clock is four images, two for minutes and two for seconds; the part of a sprite's name
    // after its last underscore is the digit.
    for (const char* digit : {"_breakPopup/_imageRemainTimeMin[0]", "_breakPopup/_imageRemainTimeMin[1]",
                              "_breakPopup/_imageRemainTimeSec[0]", "_breakPopup/_imageRemainTimeSec[1]"})
        clock << driver.Until(digit).As<Image>().Sprite().section('_', -1);
    // 45 s of break from a notice 40 s old: the clock takes the whole seconds gone from the break.
    EXPECT_EQ(clock.join(' '), "0 0 0 5");
    // The add-on button stays up during the break and goes together with the popup. With 5 s left,
    // 7 are enough for the break to run out, and the client clears breakTime by itself.
    driver.Run(R"(shot shots/table_break.png
                  until _goAddOnButton 0
                  gone _breakPopup 7
                  gone _goAddOnButton 0)");
    EXPECT_FALSE(table->breakTime);

    // Once the player is out, the text turns to the players remaining over all entries, 340 /
    // 1,200. The button goes dark although 7001 was never taken off the list.
    table->tournamentMyPlayEnd = true;
    view.UpdateTounamentRanking(*table);
    driver.Run(R"(expect _textRanking "340 / 1,200"
                  shot shots/table_observing.png)");
    EXPECT_FALSE(driver.Until("_tounamentButton").Get("highlighted").toBool());
}

TEST_F(GameRoom, LeavingASitAndGoBeforeItsStartGivesUpThePlace) {
    // Notes, in order, what the view asks of the desktop and carries none of it out, so the table
    // stays open afterwards.
    struct TableProcess final : IdleDesktop {
        void RequestClose(int64_t, bool direct) override { asked << (direct ? "close directly" : "close"); }
        void RequestRegistrationCancel(int64_t, int32_t, uint32_t) override { asked << "cancel"; }
        QStringList asked;
    } desktop;
    // Opens table 104 and turns its record into a sit-and-go in the given state; CloseTable
    // decides by that state whether to give up the registration.
    const auto open = [&](_e_state state) {
        const int slot = OpenTable(104);
        Table(slot)->tourType = _e_tour_type::sng_game;
        Table(slot)->tourState = state;
        Table(slot)->tournamentIndex = 8001;
        return ViewOf(slot);
    };
    TournamentManager::Instance().AddRegistList(8001, 104, 0, 1, 0);
    driver.Run("sandbox table-opponents 104 3:900000:Ann\n sandbox silent P_MTT_Registration_Cancel_REQ");
    // In play there is no place to give up: the table closes without a cancel, and the count stays
    // at 0.
    open(_e_state::play)->CloseTable();
    driver.Run("wait 1\n sandbox received P_MTT_Registration_Cancel_REQ 0");

    GameTable* view = open(_e_state::reg);
    // While a desktop is installed the view passes its requests to it instead of the server, the
    // cancel before the close. The sandbox's count of close requests therefore stays at 1, from
    // the first table.
    DesktopLink::Install(&desktop);
    view->CloseTable();
    // Removed before desktop goes out of scope, and so that the next close of the same view
    // reaches the server itself.
    DesktopLink::Install(nullptr);
    EXPECT_EQ(desktop.asked, QStringList({"cancel", "close"}));
    driver.Run("wait 1\n sandbox received P_Close_REQ 1");

    view->CloseTable();
    driver.Run("wait 1\n sandbox received P_MTT_Registration_Cancel_REQ 1\n gone GameRoom 0");
}

// A switch in the middle of a choice would land its next tap on the other table: it waits until the shown table's own
// menu has closed, and comes half a second after.
TEST_F(GameRoom, TheAutomaticSwitchWaitsUntilTheShownTableIsLeftAlone) {
    for (const int tableNo : {404, 2304}) {
        driver.Run(QString(R"(sandbox table-hold %1
                              sandbox table-opponents %1 3:9000000:Ann
                              sandbox table-button %1 0)")
                       .arg(tableNo));
        SitAt(tableNo, 0, 500000);
    }
    // The chosen menu is open on slot 1 when slot 2's turn begins. Two seconds are well past the
    // half second a switch normally takes, so staying on 1 shows that the menu holds it back.
    driver.Run(R"(tap Slot_1
                  tap _transformMenuButton
                  until _buttonAddChips
                  sandbox table-deal 2304 1
                  until Slot_2/_goTurn
                  wait 2)");
    EXPECT_EQ(Shown(), 1);
    // 0.3 s after the menu has gone is still within the half second of delay; the further second
    // below is past it.
    driver.Run("key Escape\n gone _buttonAddChips 1\n wait 0.3");
    EXPECT_EQ(Shown(), 1);
    driver.Run("wait 1");
    EXPECT_EQ(Shown(), 2);
}

TEST_F(GameRoom, FourTablesPlayAtOnceAndTheBarShowsWhoseTurnItIs) {
    // Automatic switching is off here: several tables get their turn at once, and the one in front
    // must change by taps alone.
    GameSettingManager::Instance().Load(R"({"auto_switch_table": 0})");
    // The order sets the slots: 404 in 1, 2304 in 2, 1004 in 3 and 2404 in 4. No hand is dealt at
    // 1004, which is why Slot_3 must show no turn.
    const int tables[] = {404, 2304, 1004, 2404};
    for (const int tableNo : tables) {
        driver.Run(QString(R"(sandbox table-hold %1
                              sandbox table-opponents %1 3:9000000:Ann
                              sandbox table-button %1 0)")
                       .arg(tableNo));
        SitAt(tableNo, 0, tableNo == 1004 ? 5000000 : 500000);
    }
    // All four slots are taken, so there is no index to give. The notice that goes with this has
    // to be confirmed before the tables can be tapped.
    EXPECT_EQ(TableCommonFuction::GetEmptyTableIndex(), -1);
    driver.Run(R"(expect _textMsg "You can't open any more tables*"
                  tap _buttonConfirm
                  sandbox table-deck 404 0:AsKh
                  sandbox table-deal 404 1
                  sandbox table-deal 2304 1
                  until Slot_1/_goTurn
                  until Slot_2/_goTurn
                  gone Slot_3/_goTurn 0
                  sandbox table-deal 2404 1
                  until Table_4/"CALL"
                  wait 1
                  shot shots/table_four.png)");
    // The deck gives seat 0 AsKh, so the image at index 1, the second card, is the king of hearts.
    EXPECT_EQ(driver.Until("Slot_1/_imageCard[1]").Get("sprite").toString(), "heart_king_multi_holdem");

    // Each answer goes to its own table, and a table behind the others times out by itself.
    driver.Run(R"(tap Slot_2
                  tap Table_2/"FOLD"
                  gone Slot_2/_goTurn 2
                  until Slot_2/_goIconWait 2
                  until Slot_1/_goTurn 0
                  sandbox table-state 404 turn 0
                  sandbox table-state 2404 turn 0
                  until Slot_1/_goIconSitOut 25
                  sandbox table-state 404 out 0
                  sandbox received P_Timeout_REQ >=1)");

    for (int slot = 1; slot <= 4; ++slot) {
        // Checked before each close: as long as one table is left, the home tabs must not show
        // through. They are back after the fourth.
        EXPECT_FALSE(driver.Sees("_tabHome"));
        ViewOf(slot)->CloseTable();
        driver.Wait(0.5);
    }
    driver.Run("gone GameRoom 0\n tap _tabClubs");
}

// The waiting mark is for a hand that the player is out of; a hand not yet dealt shows neither it nor cards. Taking
// the cards away leaves the turn's countdown running.
TEST_F(GameRoom, TheBarMarksOnlyAHandThatThePlayerIsOutOf) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    const int slot = SitAt(401, 0, 500000);
    const auto mine = Table(slot)->GetMySeatInfo();
    ASSERT_TRUE(mine);
    MultiTableButton& button = *GameTableController::Current()->GetMultiTableButton(slot);
    // The first three flags are the state put in, the last two what the bar must show for it.
    const struct {
        const char* name;
        bool inPlay, folded, dealt;
        bool waiting, cards;
    } cases[] = {
        {"in the hand before its deal", true, false, false, false, false},
        {"dealt in", true, false, true, false, true},
        {"folded", true, true, true, true, false},
        {"out of the hand", false, false, false, true, false},
        {"out of it with the last hand's cards", false, false, true, true, false},
    };
    for (const auto& c : cases) {
        // Taking the cards away puts the waiting mark on, so each row starts with it showing. A
        // row that expects none proves that the refresh removed it.
        button.ShowCard(false);
        EXPECT_TRUE(driver.Sees("Slot_1/_goIconWait")) << c.name << ": the cards taken away";
        mine->inPlay = c.inPlay;
        mine->foldedInGame = c.folded;
        if (c.dealt)
            button.SetCard({0, 13});
        // The refresh works out the mark and the cards from the seat's record; in the last row it
        // has to hide cards that were just set, because the player is not in the hand.
        button.RefreshMultiButton();
        driver.Step();
        EXPECT_EQ(driver.Sees("Slot_1/_goIconWait"), c.waiting) << c.name;
        EXPECT_EQ(driver.Sees("Slot_1/_goHoleCards"), c.cards) << c.name;
    }
    button.SetTime(20, 0);
    button.ShowCard(false);
    driver.Step();
    EXPECT_TRUE(driver.Sees("Slot_1/_goTurn"));
}

TEST_F(GameRoom, ATableThatNeedsThePlayerComesToTheFront) {
    driver.Run(R"(sandbox table-hold 404
                  sandbox table-opponents 404 3:900000:Ann)");
    SitAt(404, 0, 500000);
    // Opened second, so it covers 404 until the deal there brings the turn to the player and slot
    // 1 to the front.
    OpenTable(104);
    driver.Run(R"(sandbox table-deal 404 1
                  until Table_1/"FOLD" 15
                  gone Table_2 0)");
}

TEST_F(GameRoom, AClubsHostPollsForBuyInsOnlyWhileApprovalIsOn) {
    ClubInfo club;
    // The client acts as the club's host through this membership; the table is tied to the club by
    // clubNumber below.
    club.memberType = ClubMemberType::Manager;
    ClubManager::Instance().AddClub(7, club);
    const int slot = OpenTable(104);
    const auto table = Table(slot);
    table->clubNumber = 7;
    table->isAuthorizedBuyin = true;
    driver.Run("sandbox silent P_Club_Auth_Buyin_List_REQ");
    // The view reads the club and the approval flag from the record here, so both are set before.
    // The felt turns blue, while table 104 without a club has a green one.
    ViewOf(slot)->Initialize(table);
    ViewOf(slot)->SetAuthorizedBuyin(true);
    driver.Run(R"(wait 7
                  until _goAuthorizedBuyinButton 0
                  sandbox received P_Club_Auth_Buyin_List_REQ 3)");
    EXPECT_EQ(Felt(slot), "table_blue");
    // The count runs on from before, so a total still at 3 after another seven seconds means that
    // polling has stopped.
    ViewOf(slot)->SetAuthorizedBuyin(false);
    driver.Run("wait 7\n sandbox received P_Club_Auth_Buyin_List_REQ 3");
}
