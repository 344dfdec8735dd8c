#include "tests/table/TableFixture.h"

#include "boot/GameSettingManager.h"
#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"

namespace {

class GameRoom : public TableFixture {
protected:
    static int Shown() { return GameTableController::Current()->GetActiveTable()->GetIndex(); }
    QString Felt(int slot) { return driver.Until(QString("Table_%1/_imageTable").arg(slot)).Get("sprite").toString(); }
    void Swipe(double distance) { driver.DragBetween({360, 780}, {360 + distance, 780}); }
};

} // namespace

TEST_F(GameRoom, TheBarAndSwipesSwitchBetweenTables) {
    for (const int tableNo : {104, 1004, 2304})
        OpenTable(tableNo);
    EXPECT_EQ(SceneManager::Instance().GetCurrentSceneType(), E_SCENE_TYPE::GameRoom);
    driver.Run(R"(expect _textInfo "PLO Marina 4*Blinds : 50 / 100"
                  gone Table_1 0
                  tap Slot_2
                  expect _textInfo "NLH Comet 4*Blinds : 1,000 / 2,000 Ante : 200")");
    EXPECT_EQ(Felt(2), "table_red");

    ViewOf(2)->CloseTable();
    driver.Until("Slot_2/_goIconAdd");
    EXPECT_EQ(Shown(), 3);

    const std::pair<double, int> swipes[] = {{-200, 3}, {45, 3}, {200, 1}, {200, 1}, {-200, 3}};
    for (const auto& [distance, slot] : swipes) {
        Swipe(distance);
        EXPECT_EQ(Shown(), slot) << distance;
    }
    driver.Tap("Slot_1");
    EXPECT_EQ(Felt(1), "table_green");
    EXPECT_EQ(OpenTable(404), 2);
}

TEST_F(GameRoom, ASlotStaysTakenUntilItsTunnelHasClosed) {
    OpenTable(104);
    OpenTable(404);
    driver.Run("sandbox refuse P_Close_REQ -1001");
    ViewOf(1)->CloseTable();
    EXPECT_EQ(TableInfoManager::Instance().GetEmptyTableIndex(), 3);
    driver.Run("tap _buttonConfirm\n gone _textMsg\n sandbox resume");
    EXPECT_EQ(OpenTable(304), 1);
}

TEST_F(GameRoom, ARefusedEntryOrAClosedTunnelFreesTheSlot) {
    NetworkManager& network = NetworkManager::Instance();
    for (const QString refusal : {"P_GS_Info_REQ -2001", "P_Connect_REQ -1001"}) {
        driver.Run("sandbox refuse " + refusal + " 1");
        network.SetTableDataInfo(1, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = 104});
        network.lcs_P_GS_Info_REQ(driver.Sandbox().GetWorld().tables.Find(104)->serverNo, 1);
        driver.Run("tap _buttonConfirm\n gone _textMsg\n wait 0.5");
        ASSERT_EQ(OpenTable(104), 1);
        driver.Run("sandbox close-tunnels\n gone GameRoom\n wait 1");
    }
}

TEST_F(GameRoom, ARefusedSeatSeatsNobody) {
    const int slot = OpenTable(104);
    const auto ask = [&](int code) {
        driver.Switch({"refuse", "P_Seat_REQ", QString::number(code), "1"});
        NetworkManager::Instance().game_P_Seat_REQ(slot, 1, 2, SD_SITDOWN, _e_gps::none, 0, 0);
        driver.Wait(0.5);
        EXPECT_FALSE(Table(slot)->IsMyPlayerInTable()) << code;
    };
    ask(static_cast<int>(_e_gcs_err_t::invalid_seat_state));
    EXPECT_FALSE(driver.Sees("_textMsg"));
    ask(static_cast<int>(_e_gcs_err_t::same_ip_existence));
    driver.Until("\"*the same IP address*\"", 1);
}

TEST_F(GameRoom, HeldTablesThatRemainMoveUpIntoFreeSlots) {
    OpenTable(104);
    NetworkManager& network = NetworkManager::Instance();
    TableInfoManager& tables = TableInfoManager::Instance();
    for (const int slot : {2, 3, 4}) {
        tables.AddReserveTableIndex(slot);
        network.SetTableDataInfo(slot, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = slot * 100 + 4});
    }
    const auto serverOf = [&](int tableNo) { return driver.Sandbox().GetWorld().tables.Find(tableNo)->serverNo; };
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
    table->siNumber = _e_si_no::HO_TOURNEY;
    table->tournamentStart = true;
    table->smallBlind = 500;
    table->bigBlind = 1000;
    table->nextSmallBlind = 750;
    table->nextBigBlind = 1500;
    table->nextAnte = 100;
    table->currentBlindsTime = 65;
    ViewOf(slot)->Initialize(table);
    ViewOf(slot)->ShowAddOnButton(true);
    ViewOf(slot)->ShowRebuyButton(true);
    driver.Run(R"(expect _textInfo "Table : 104*Blinds : 500 / 1K(0)*Next : 750 / 1.5K(100)*"
                  expect _textBlindsUpTimeInfo "Blinds up : 01m:02s"
                  shot shots/table_tournament.png
                  wait 60
                  expect _textBlindsUpTimeInfo "Blinds go up next hand")");
    ViewOf(slot)->ProcessTournamentEnd(*table);
    driver.Run(R"(expect _textInfo "The tournament has ended"
                  gone "Blinds go up*" 0)");
}

TEST_F(GameRoom, FourTablesPlayAtOnceAndTheBarShowsWhoseTurnItIs) {
    GameSettingManager::Instance().Load(R"({"auto_switch_table": 0})");
    const int tables[] = {404, 2304, 1004, 2404};
    for (const int tableNo : tables) {
        driver.Run(QString(R"(sandbox table-hold %1
                              sandbox table-opponents %1 3:9000000:Ann
                              sandbox table-button %1 0)")
                       .arg(tableNo));
        SitAt(tableNo, 0, tableNo == 1004 ? 5000000 : 500000);
    }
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
        EXPECT_FALSE(driver.Sees("_tabHome"));
        ViewOf(slot)->CloseTable();
        driver.Wait(0.5);
    }
    driver.Run("gone GameRoom 0\n tap _tabClubs");
}

TEST_F(GameRoom, ATableThatNeedsThePlayerComesToTheFront) {
    driver.Run(R"(sandbox table-hold 404
                  sandbox table-opponents 404 3:900000:Ann)");
    SitAt(404, 0, 500000);
    OpenTable(104);
    driver.Run(R"(sandbox table-deal 404 1
                  until Table_1/"FOLD" 15
                  gone Table_2 0)");
}

TEST_F(GameRoom, AClubsHostPollsForBuyInsOnlyWhileApprovalIsOn) {
    ClubInfo club;
    club.memberType = ClubMemberType::Manager;
    ClubManager::Instance().AddClub(7, club);
    const int slot = OpenTable(104);
    const auto table = Table(slot);
    table->clubNumber = 7;
    table->isAuthorizedBuyin = true;
    driver.Run("sandbox silent P_Club_Auth_Buyin_List_REQ");
    ViewOf(slot)->Initialize(table);
    ViewOf(slot)->SetAuthorizedBuyin(true);
    driver.Run(R"(wait 7
                  until _goAuthorizedBuyinButton 0
                  sandbox received P_Club_Auth_Buyin_List_REQ 3)");
    EXPECT_EQ(Felt(slot), "table_blue");
    ViewOf(slot)->SetAuthorizedBuyin(false);
    driver.Run("wait 7\n sandbox received P_Club_Auth_Buyin_List_REQ 3");
}
