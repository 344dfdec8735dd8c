// The seats, cards and chips of a table whose records are filled by hand. The pictures go to shots/felt_*.png.

#include "boot/AccountManager.h"
#include "boot/device/GPSManager.h"
#include "boot/device/SoundManager.h"
#include "engine/Stage.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/LevelUpFX.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/view/NHPLOGameTable.h"
#include "tools/drive/Driver.h"

#include <QRectF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Board = DataManager::RunItTwiceBoard;
constexpr auto kGold = DataManager::MoneyType::Gold;
// Eleven nines, to make every amount text about as wide as it gets.
constexpr int64_t kLongest = 99'999'999'999;

// The name is the path from the table's root, so a failure tells which seat the box belongs to.
struct Box {
    QString name;
    QRectF area;
};

// Walks the tree depth first and keeps the nodes whose names are in the list, which must not cover
// one another. A hidden or fully transparent node is left out with everything below it. Nodes
// without a name add nothing to the path.
void CollectBoxes(const Node& node, const QString& path, std::vector<Box>& boxes) {
    static const QStringList solid{"_textName",     "_textChips", "_textHand",           "_textAction",
                                   "_textMainPot",  "_textHands", "_textWinProbability", "_textLeftTime",
                                   "_dealerButton", "HoleCard",   "BoardCard",           "_textAcquiredChips"};
    if (!node.IsActive() || node.Alpha() == 0)
        return;
    if (solid.contains(node.Name())) {
        QRectF area({}, node.Size());
        area.moveCenter(node.Position());
        boxes.push_back({path + '/' + node.Name(), area});
    }
    for (const Node& child : node.Children())
        CollectBoxes(child, node.Name().isEmpty() ? path : path + '/' + node.Name(), boxes);
}

// The cards of one hand are siblings of the same name, so their whole paths are equal and their
// overlap is meant. Cards of two seats differ in the path and are still compared.
bool IsOneFan(const Box& a, const Box& b) {
    return a.name == b.name && a.name.endsWith("HoleCard");
}

// Stands in for the connection: it notes the id of each message in order and passes nothing on, so
// a test can tell exactly what was asked of the server.
struct SentIds final : Transport {
    void SendToLogin(MessageView message) override { ids.push_back(message.header->message_id()); }
    void SendToTable(int64_t, MessageView message) override { ids.push_back(message.header->message_id()); }
    std::vector<uint32_t> ids;
};

class Felt : public testing::Test {
protected:
    // May be called again within a test, as the loop over the rings does: the former view is
    // destroyed and the new table takes the same key 1. The record is filled and registered before
    // the view is initialised with it. No-limit stands for hold'em here, and the other limits for
    // Omaha.
    void Open(int seatCount, _e_game_limit limit) {
        driver.Start();
        if (view)
            view->Destroy();
        table = std::make_shared<TableInfo>();
        table->gcKey = table->index = 1;
        table->name = "Harbour 3";
        table->gameType = limit;
        table->siNumber = limit == _e_game_limit::no_limit ? _e_si_no::HO_NORMAL : _e_si_no::OM_NORMAL;
        table->ringType = TableCommonFuction::GetSeatRingType(seatCount);
        table->smallBlind = 5'000;
        table->bigBlind = 10'000;
        TableInfoManager::Instance().AddTableInfo(table);
        view = Instantiate<NHPLOGameTable>("Table/NHPLOGameTable");
        view->Initialize(table);
    }

    // Takes a real seat from 0 to 8, since the names and countries are looked up by it. The
    // display seat starts out equal and changes only when the view arranges the ring. The returned
    // reference stays good only as long as the table or view holds the record.
    SeatInfo& Seat(int real, int64_t chips, bool mine = false, const QString& name = {}) {
        static const QStringList names{"Marlow", "Okapi", "Tern",  "Juniper", "달빛여우",
                                       "Wren",   "小龍",  "Quill", "Sable"};
        static const QStringList countries{"GB", "ZA", "NO", "CA", "KR", "US", "TW", "IE", "FR"};
        const auto seat = std::make_shared<SeatInfo>();
        seat->gcKey = 1;
        seat->realSeatIndex = seat->displaySeatIndex = real;
        seat->isMySeat = mine;
        seat->state = SD_SITDOWN | SD_SITPLAY;
        seat->userInfo = std::make_shared<UserInfo>();
        seat->userInfo->nickName = name.isEmpty() ? names[real] : name;
        seat->userInfo->country = countries[real];
        seat->userInfo->avatarImageName = QString("avata_0%1.png").arg(real + 1);
        seat->userInfo->SetChip(chips);
        view->AddSeat(seat);
        return *seat;
    }

    // Has to come after the players are seated. Unless all are known, only the own player gets
    // real cards and the others get blanks, which use up nothing from NextCard.
    void GiveCards(bool allKnown) {
        const int count = CardDefine::GetHoleCardCount(table->gameType);
        for (const auto& seat : table->GetSeatInfoList())
            for (int i = 0; i < count; ++i)
                seat->AddHoleCards(allKnown || seat->isMySeat ? NextCard().Value() : _e_card::CARD_BLANK, count);
    }

    // 11 and 52 share no factor, so the values run 0, 11, 22, 33, 44, 3 and so on through all 52
    // cards before one comes again. The count carries on through Open, so a later table starts
    // with other cards.
    Card NextCard() { return Card::FromValue(dealt++ * 11 % 52); }
    void ShowBoard(Board board, int count) {
        std::vector<Card> cards;
        while (std::ssize(cards) < count)
            cards.push_back(NextCard());
        Dealer().ShowCommunityCard(board, cards);
    }

    // Lets movements settle for 0.6 s, takes the picture, then compares each pair of boxes once.
    // More than eight boxes are demanded first, because an empty table would pass without testing
    // anything.
    void ExpectNoOverlap(const QString& picture) {
        driver.Wait(0.6);
        driver.Shot("shots/felt_" + picture + ".png");
        std::vector<Box> boxes;
        CollectBoxes(view->Root(), {}, boxes);
        EXPECT_GT(boxes.size(), 8u);
        for (auto a = boxes.begin(); a != boxes.end(); ++a) {
            // Everything has to lie between 0 and 720 across and between 100 and 1130 down.
            EXPECT_TRUE(QRectF(0, 100, 720, 1030).contains(a->area)) << qPrintable(picture + a->name);
            // One box is shrunk by a pixel on each side, so boxes that merely touch do not count
            // as overlapping.
            for (auto b = a + 1; b != boxes.end(); ++b)
                EXPECT_TRUE(IsOneFan(*a, *b) || !a->area.adjusted(1, 1, -1, -1).intersects(b->area))
                    << qPrintable(picture + ": " + a->name + " and " + b->name);
        }
    }

    // Fills nine seats with the widest content: long Latin and Korean names by turns, the longest
    // stacks, open hands and win chances from 0 to 8,888. The ring is not arranged, so the own
    // player stays at display seat 4.
    void OpenOmahaShowdown() {
        Open(9, _e_game_limit::pot_limit);
        for (int i = 0; i < 9; ++i)
            Seat(i, kLongest, i == 4, i % 2 ? "WWWWWWWWWWWWWWWWWWWW" : "가나다라마바사아자차카타");
        GiveCards(true);
        Dealer().ShowdownHand();
        view->DisplayMainPotText(kLongest, kGold);
        view->DisplayResultHand(true, "Straight flush");
        ShowBoard(Board::First, 5);
        for (int i = 0; i < 9; ++i) {
            View(i).GetPlayerStatusPanel()->DisplayHand(8u << i);
            View(i).DisplayWinProb(true, 1111 * i, i == 8 ? Equity::Win : Equity::Loss, 0);
        }
    }

    // The index is the place on the screen. It equals the real seat only until the ring is turned
    // for the own player.
    PlayerSeat& View(int display) { return *view->GetSeatRing()->GetPlayerSeat(display); }
    CardDealingController& Dealer() { return *view->GetCardDealingController(); }
    ChipsController& Pots() { return *view->GetChipsController(); }

    Driver driver{{.bare = true}};
    std::shared_ptr<TableInfo> table;
    NHPLOGameTable* view = nullptr;
    int dealt = 0;
};

} // namespace

TEST_F(Felt, EveryRingHasRoomForTheLongestBetsAndAllItsPots) {
    for (const int seats : {2, 3, 4, 6, 9}) {
        // Rings of 3, 6 and 9 play no-limit, and those of 2 and 4 pot-limit, so both hand sizes
        // are tried.
        Open(seats, seats % 3 ? _e_game_limit::no_limit : _e_game_limit::pot_limit);
        for (int i = 0; i < seats; ++i)
            Seat(i, kLongest, i == 0).selectFlag = CO_BTN_RAISE;
        GiveCards(false);
        view->ArrangeByDisplaySeat();
        ShowBoard(Board::First, 5);
        view->DisplayMainPotText(kLongest, kGold);
        for (int i = 0; i < seats; ++i) {
            Pots().GetChips(i)->DisplayChips(kLongest, kGold);
            // A number of players can make at most one pot fewer, so the last seat writes the last
            // pot a second time: nine seats fill pots 0 to 7.
            Pots().DisplayPot(std::min(i, seats - 2), kLongest, kGold);
            // Each timer started 6 s before the one of the seat below, so the gauges differ. The
            // ninth still has 60 - 48 = 12 s, enough to stay visible for nine pictures of 0.6 s
            // each.
            View(i).GetTimeBank()->Play(1, false, 60, Clock::Time() - 6 * i, _e_time::turnWaitTime);
        }
        // The button stands beside a different seat each time, so every place is measured. The
        // pictures share a name, and the last one remains.
        for (int button = 0; button < seats; ++button) {
            view->SetDealerButton(button);
            ExpectNoOverlap(QString("ring%1").arg(seats));
        }
    }
}

TEST_F(Felt, AFullOmahaShowdownHasRoomForEightInsuredPotsAndForThreeBoards) {
    OpenOmahaShowdown();
    for (int pot = 0; pot < 8; ++pot) {
        Pots().DisplayPot(pot, kLongest, kGold);
        Pots().DisplayInsurancePremium(pot, kLongest / 10);
    }
    Dealer().ShowAIIOutsCard(false);
    view->SetDealerButton(6);
    ExpectNoOverlap("showdown");

    // The insured pots are cleared first, as the boards bring a pot of their own each.
    Pots().ClearPot();
    for (const Board board : {Board::First, Board::Second, Board::Third}) {
        ShowBoard(board, 5);
        Pots().DisplayRunitMultiPot(static_cast<int>(board), kLongest, kGold);
    }
    for (const int winner : {0, 4, 7}) {
        View(winner).GetPlayerStatusPanel()->DisplayWin();
        View(winner).GetAcquiredChipsFX()->Play(kLongest, kGold, winner == 4);
    }
    View(2).GetAcquiredPayOutChipsFX()->Play(1'250'000, kGold, false);
    view->ShowSelectEffect(table->gameType, View(4).GetHoleCards(), {0, 2, 4, 5, 8}, Board::First, true, false);
    ExpectNoOverlap("three_boards");
}

TEST_F(Felt, ASeatShowsItsPlayersState) {
    Open(9, _e_game_limit::no_limit);
    // Sitting out is told only of a player with chips: seat 1 has none and must read All-in
    // without a status. Amounts are shown as hundredths, so 815,050 reads 8,150.5.
    Seat(0, 1'240'000).AddState(SD_SITOUT);
    Seat(1, 0).AddState(SD_SITOUT);
    Seat(2, 815'050).SetTime(20, _e_time::turnLockWaitTime);
    Seat(3, 0).AddState(SD_SITReserve);
    UserInfo& tagged = *Seat(6, 995'000).userInfo;
    tagged.tag = 3;
    tagged.isHaveNote = true;
    tagged.userLabel = _e_client_label::_e_client_labelTeamPro;
    tagged.userNumber = 7;
    tagged.SetRemainCallTime(62);
    Seat(7, 300'000);
    view->ArrangeByDisplaySeat();
    View(6).GetPlayerStatusPanel()->ShowCallTime(true, 1, 7);
    View(7).DisplayRebuyEffect(true, 20'000);
    ShowBoard(Board::First, 3);
    // Three board cards are open, and these two fill the places of the turn and the river.
    Dealer().ShowRabbitCommunityCard({9, 25});
    driver.Run(R"(expect Seat_0/_textStatus Sitting out
                  expect Seat_1/_textChips All-in
                  gone Seat_1/_textStatus 0
                  expect Seat_2/_textStatus Disconnected
                  expect Seat_2/_textChips 8,150.5
                  until Seat_3/_goReserveState 0
                  until Seat_5/_goEmptyState 0
                  expect Seat_6/_textCallTime 01:01
                  shot shots/felt_states.png)");
    Dealer().PlayRabbitCardAniamation();

    // Seating the own player turns the ring until that seat stands at display 4. Real seat 6 thus
    // moves to 6 - 5 + 4 = 5, and its call time must not stay behind at Seat_6. Real seats 4 and 8
    // are still free, but their empty places are no longer offered.
    Seat(5, 500'000, true);
    View(4).GetLevelUpFX()->Play(true, 7, 9, true);
    View(5).GetLevelUpFX()->Play(true, 2, 3, false, View(5).GetHoleCards()->Root());
    driver.Run(R"(gone _goEmptyState 0
                  gone Seat_6/_textCallTime 0
                  expect Seat_4/_textName Wren
                  expect Seat_5/_textName 小龍
                  expect Seat_4/_textLevelValue 9
                  shot shots/felt_level_up.png)");
}

TEST_F(Felt, AHandIsDealtFoldedSweptAndPaid) {
    Open(6, _e_game_limit::no_limit);
    for (const int real : {0, 1, 3, 4, 5})
        Seat(real, 1'030'000 + real * 215'000, real == 3);
    view->SetDealerButton(3);
    GiveCards(false);
    // The return value is how long the dealing takes in seconds. Other players' cards arrive as
    // small ones, which is why Seat_0 has a SmallCard and no HoleCard afterwards.
    EXPECT_DOUBLE_EQ(Dealer().PlayHoleCardDealing(*table), 0.49);
    driver.Run(
        "wait 0.2\n shot shots/felt_motion_1.png\n wait 0.4\n until Seat_0/SmallCard 0\n gone Seat_0/HoleCard 0");
    // A card can be opened once: the second call finds it open and reports that nothing was
    // started.
    EXPECT_TRUE(View(3).GetHoleCards()->PlayOpenCardAnimation(0, false, 1000));
    EXPECT_FALSE(View(3).GetHoleCards()->PlayOpenCardAnimation(0, false, 1000));

    View(0).SetAction(CO_BTN_FOLD);
    View(0).GetPlayerStatusPanel()->DisplayActionText(CO_BTN_FOLD, 0, 0);
    for (const int seat : {1, 5})
        Pots().GetChips(seat)->DisplayChips(160'000, kGold, CO_BTN_CALL);
    EXPECT_EQ(Dealer().FlopCardDealing(NextCard(), NextCard(), NextCard(), Board::First), 1.25);
    driver.Run("wait 0.2\n shot shots/felt_motion_2.png\n wait 0.6\n shot shots/felt_motion_3.png");
    EXPECT_FALSE(driver.Sees("Seat_0/SmallCard"));

    table->sidePot = {200'000, 120'000};
    EXPECT_EQ(Pots().AllBettingChipsMoveToPot(), 0.8);
    driver.Run("wait 0.1\n shot shots/felt_motion_4.png");
    // This bet is made while the earlier ones still travel to the pot. It must survive their
    // arrival, so below Seat_5 has lost its chips and Seat_1 shows 50,000 as 500.
    Pots().GetChips(1)->DisplayChips(50'000, kGold, CO_BTN_BET);
    View(1).GetPlayerStatusPanel()->DisplayActionText(CO_BTN_BET, 0, 0);
    View(3).GetTimeBank()->Play(1, false, 20, Clock::Time() - 3, _e_time::turnWaitTime);
    view->DisplayMainPotText(370'000, kGold);
    driver.Run(R"(wait 1.1
                  expect _potList[0] 2,000
                  expect _potList[1] 1,200
                  gone Seat_5/Chip/_textChips 0
                  expect Seat_1/Chip 500
                  shot shots/felt_turn.png)");

    // The second share of the side pot names a seat that the table lacks.
    Pots().PlayResultChipDistributionAnimation(*table, {{200'000, {{3, 200'000}}}, {120'000, {{4, 60'000}, {77, 1}}}});
    // The side pot is paid first: after 0.1 s its 1,200 is gone while the main pot's 2,000 still
    // stands, and the main pot follows within the next 0.8 s. The share for seat 77 is passed over
    // without stopping the rest.
    driver.Run(R"(wait 0.1
                  gone "1,200" 0
                  until "2,000" 0
                  until Seat_4/AcquiredChips/_imageChips 0
                  wait 0.8
                  gone "2,000" 0
                  until Seat_3/AcquiredChips/_imageChips 0)");
    view->Reset();
    driver.Run("wait 0.1\n gone _imageChips 0\n gone BoardCard 0\n gone HoleCard 0\n gone SmallCard 0");
}

// The street is read from the state's flags: when everyone left is all-in, the showdown's flag comes with it.
TEST_F(Felt, TheBoardDealsTheStreetThatTheStateHas) {
    Open(6, _e_game_limit::no_limit);
    // A street is dealt only if the number of cards fits it: 3, 4 or 5 cards for the second, third
    // and last betting state. The last state with 4 cards gives 0 seconds, and so does the
    // showdown's flag alone.
    const struct {
        uint32_t state;
        int cards;
        double seconds;
    } cases[] = {
        {CO_STATE_BET_SECOND, 3, 1.25},
        {CO_STATE_BET_SECOND | CO_STATE_SHOW, 3, 1.25},
        {CO_STATE_BET_THIRD | CO_STATE_SHOW, 4, 0.75},
        {CO_STATE_BET_LAST | CO_STATE_SHOW, 5, 1.25},
        {CO_STATE_BET_LAST, 4, 0},
        {CO_STATE_BET_THIRD, 3, 0},
        {CO_STATE_SHOW, 5, 0},
        {CO_STATE_BET_SECOND, 2, 0},
    };
    for (const auto& [state, cards, seconds] : cases) {
        // Both the drawn cards and the record are emptied, or cards of the case before would count
        // towards this one.
        Dealer().Reset();
        table->ClearCommunityCards();
        for (int i = 0; i < cards; ++i)
            table->AddCommunityCards(0, NextCard());
        EXPECT_EQ(Dealer().RefreshCommunityCard(Board::First, state, false), seconds)
            << "state " << state << " with " << cards << " cards";
        // With the last argument true, the same cards are put down at once and take no time.
        EXPECT_EQ(Dealer().RefreshCommunityCard(Board::First, state, true), 0);
    }
}

TEST_F(Felt, ATimerFollowsItsPlayerAroundTheRingAndTimesOutOnce) {
    Open(6, _e_game_limit::no_limit);
    SentIds sent;
    NetworkManager::Instance().transport = &sent;
    Seat(1, 100'000).SetTime(20, _e_time::turnWaitTime);
    view->ArrangeByDisplaySeat();
    driver.Wait(5);
    // The own player at real seat 0 goes to display 3, so real seat 1 moves on to 4. Its timer has
    // to go with it and still show 20 - 5 = 15 s.
    SeatInfo& mine = Seat(0, 100'000, true);
    driver.Expect("Seat_4/_textLeftTime", "00:15", 0);
    driver.Gone("_textLeftTime", 16);
    // Another player's time running out is not for this client to report.
    EXPECT_TRUE(sent.ids.empty());

    mine.SetTime(3, _e_time::turnWaitTime);
    // The timer has run for nobody since the seat was taken, so its lapsed time is cleared before
    // it reads the new 3 s from the record.
    View(3).GetTimeBank()->ResetLapseTime();
    View(3).GetTimeBank()->Refresh(table->GetMySeatInfo());
    driver.Wait(3.4);
    // The request is held back a little beyond the 3 s, and at 3.4 s nothing may have been sent.
    EXPECT_TRUE(sent.ids.empty());
    driver.Wait(0.3);
    // A new player makes the view lay out the seats again after the time is up. The list must
    // still hold a single id 5 s later.
    Seat(2, 100'000);
    driver.Wait(5);
    EXPECT_EQ(sent.ids, std::vector{P_Timeout_REQ::kId});
    // The singleton outlives the local transport, so its pointer is cleared before the test
    // returns.
    NetworkManager::Instance().transport = nullptr;
}

// The ring shows the time left to the pixel, and is written only when its end has moved by one.
TEST_F(Felt, ATimerRingTurnsAPixelAtATime) {
    Open(6, _e_game_limit::no_limit);
    Seat(3, 100'000);
    view->ArrangeByDisplaySeat();
    TimeBank& timer = *View(3).GetTimeBank();
    const Node ring = timer.Root().Find("_imageRadialSlider");
    ASSERT_TRUE(ring);
    // The circumference is pi times the width, rounded up to whole pixels; one pixel of movement
    // is therefore 1 / pixels of the ring's value.
    const double pixels = std::ceil(3.14159265358979 * ring.Size().width());
    const double started = Clock::Time();
    timer.Play(1, false, 20, started, _e_time::turnWaitTime);
    int writes = 0;
    ring.On("valueChanged", &timer, [&](const QVariantList&) { ++writes; });
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        const double fill = 1 - (Clock::Time() - started) / 20;
        const double shown = ring.Get("value").toDouble();
        // The value falls with time, so a skipped write leaves it too high by less than a pixel
        // and never too low.
        EXPECT_GE(shown, fill - 1e-9) << frame;
        EXPECT_LE(shown, fill + 1 / pixels) << frame;
    }
    // Two seconds of a twenty-second turn move the end by a tenth of the ring.
    EXPECT_LE(writes, int(pixels / 10) + 2);
    EXPECT_GE(writes, int(pixels / 10) - 2);

    // Behind another table it counts on unseen, and shows the time left as the table comes in front.
    view->SetSelect(false);
    // The value is kept while the table is behind, so no writes are spent on it, and is worked out
    // afresh from the start time on return. By then 2 + 2 s have gone, which leaves 00:16.
    const double hidden = ring.Get("value").toDouble();
    driver.Wait(2);
    EXPECT_EQ(ring.Get("value").toDouble(), hidden);
    view->SetSelect(true);
    EXPECT_NEAR(ring.Get("value").toDouble(), 1 - (Clock::Time() - started) / 20, 1 / pixels);
    driver.Expect("Seat_3/_textLeftTime", "00:16", 0);
}

TEST_F(Felt, OnlyTheOwnTimerWarnsAndActingEndsItForGood) {
    const auto isWarning = [] { return SoundManager::Instance().Source(SoundManager::Channel::Loop, 0)->IsPlaying(); };
    Open(6, _e_game_limit::no_limit);
    Seat(4, 100'000).SetTime(8, _e_time::turnWaitTime);
    Seat(3, 100'000, true).SetTime(12, _e_time::turnWaitTime);
    view->ArrangeByDisplaySeat();
    // The own timer has 10.1 s left here and 9.9 s after the next wait, so the warning starts at
    // 10 s. Seat 4 is already down to 6.1 s and must not set it off.
    driver.Wait(1.9);
    EXPECT_FALSE(isWarning());
    driver.Wait(0.2);
    // Another player's action must leave the own warning running.
    View(4).SetAction(CO_BTN_CHECK);
    EXPECT_TRUE(isWarning());

    View(3).SetAction(CO_BTN_CHECK);
    // Seating someone refreshes the ring while both records still hold their times. Neither the
    // timers nor the sound may start again for players who have acted.
    Seat(0, 100'000);
    driver.Wait(0.2);
    EXPECT_FALSE(isWarning());
    EXPECT_FALSE(driver.Sees("_textLeftTime"));
}

TEST(TimerRing, IsGreenYellowOrRedByTheShareOfTimeLeft) {
    struct Case {
        double fill;
        _e_time type;
        const char* color;
    };
    // Yellow reaches down to 0.34 and red starts at 0.33. The lock-wait timer is red even when
    // full.
    constexpr Case cases[] = {{1, _e_time::turnWaitTime, "#00FF00"},    {0.67, _e_time::turnWaitTime, "#00FF00"},
                              {0.66, _e_time::turnWaitTime, "#FF0000"}, {0.65, _e_time::turnWaitTime, "#FFEB04"},
                              {0.34, _e_time::turnWaitTime, "#FFEB04"}, {0.33, _e_time::turnWaitTime, "#FF0000"},
                              {0, _e_time::turnWaitTime, "#FF0000"},    {1, _e_time::turnLockWaitTime, "#FF0000"}};
    for (const auto& [fill, type, color] : cases)
        EXPECT_STREQ(TimeBank::GaugeColor(fill, type), color) << fill;
}

// The blinds' label goes when its time is up, and takes with it an action shown over it meanwhile.
TEST_F(Felt, AnEarlierLabelsEndHidesTheOneShownSince) {
    Open(6, _e_game_limit::no_limit);
    Seat(1, 100'000);
    view->ArrangeByDisplaySeat();
    PlayerStatusPanel& panel = *View(1).GetPlayerStatusPanel();
    panel.DisplayActionText(CO_BTN_SMALL, 2.2, 0);
    driver.Expect("Seat_1/_textAction", "SB", 0.2);
    driver.Wait(1);
    // CALL comes about 1 s into the blind's 2.2 s and is given a time of 0, so what hides it
    // within 1.4 s is the end of the label before it.
    panel.DisplayActionText(CO_BTN_CALL, 0, 0);
    driver.Expect("Seat_1/_textAction", "CALL", 0.2);
    driver.Gone("Seat_1/_textAction", 1.4);

    // The panel has to stay usable after that, so a hand's name is shown next.
    panel.DisplayHand(3);
    driver.Expect("Seat_1/_textHand", "High card", 0.2);
}

TEST_F(Felt, AnEmptySeatIsAskedForOnlyWithTheMinimumBuyIn) {
    Open(6, _e_game_limit::no_limit);
    SentIds sent;
    NetworkManager::Instance().transport = &sent;
    table->minimumBuyin = 200'000;
    // One chip too few brings a message and no request, while the exact minimum below is enough.
    AccountManager::Instance().SetCurrency(_e_currency::gold, 199'999);
    driver.Run("tap Seat_2/_goEmptyState\n until _textMsg\n wait 0.6");
    // Closes the message, which would otherwise take the next tap.
    PopupManager::Instance().OnAOSBack();
    EXPECT_TRUE(sent.ids.empty());
    AccountManager::Instance().SetCurrency(_e_currency::gold, 200'000);
    driver.Tap("Seat_2/_goEmptyState");
    EXPECT_EQ(sent.ids, std::vector{P_Seat_REQ::kId});
    NetworkManager::Instance().transport = nullptr;
}

TEST_F(Felt, ARestrictedSeatIsAskedForOnlyOnceTheLocationIsKnown) {
    // A location service whose status the test can change while the manager uses it. Location is
    // always switched on by the user, so only the status decides.
    struct Phone final : LocationService {
        bool IsEnabledByUser() const override { return true; }
        Status GetStatus() const override { return status; }
        Status status = Status::Initializing;
    };
    driver.SetSetting("system", "android");
    Open(6, _e_game_limit::no_limit);
    SentIds sent;
    NetworkManager::Instance().transport = &sent;
    table->isGPSRestriction = true;
    // The manager owns the phone; the reference is kept to reach its status and holds until
    // another device is put in its place.
    auto& phone = static_cast<Phone&>(*(GPSManager::Instance().device = std::make_unique<Phone>()));

    driver.Run("tap Seat_2/_goEmptyState\n until _textMsg 12\n wait 0.6");
    PopupManager::Instance().OnAOSBack();
    driver.Run("tap Seat_2/_goEmptyState\n wait 2");
    EXPECT_TRUE(sent.ids.empty());
    // The second tap is still waiting for a location, so the request goes out without another tap
    // once the service runs.
    phone.status = LocationService::Status::Running;
    driver.Wait(1.5);
    EXPECT_EQ(sent.ids, std::vector{P_Seat_REQ::kId});
    NetworkManager::Instance().transport = nullptr;
}

TEST_F(Felt, AShuffleSeatsTheOtherPlayersOneByOne) {
    Open(6, _e_game_limit::no_limit);
    for (const int real : {0, 3, 5})
        Seat(real, 100'000, real == 3);
    // Noted before the seats are hidden, to check that the portrait ends exactly where it was.
    const QPointF place = View(0).Root().Find("_playerPortrait").Position();
    view->GetSeatRing()->ShowPlayerSeat(false);
    EXPECT_FALSE(driver.Sees("_textName"));

    view->GetSeatRing()->PlayTakeSeatAnimation();
    EXPECT_TRUE(View(3).IsActive());
    // One of the two others comes at once and the other later. Their order is left open, so the
    // check asks only that they differ.
    EXPECT_NE(View(0).IsActive(), View(5).IsActive());
    driver.Wait(0.7);
    EXPECT_TRUE(View(0).IsActive() && View(5).IsActive());
    EXPECT_EQ(View(0).Root().Find("_playerPortrait").Position(), place);
}

TEST_F(Felt, EachRunIsDealtAndPaidInTurnBeforeTheHandIsAcknowledged) {
    Open(6, _e_game_limit::no_limit);
    SentIds sent;
    NetworkManager::Instance().transport = &sent;
    Seat(0, 100'000, true);
    Seat(3, 100'000);
    view->ArrangeByDisplaySeat();
    ShowBoard(Board::First, 3);
    using Info = P_RIT_Result_INFO;
    // Builds one run: card positions count from 0, so 3 is the turn and 4 the river, and the
    // winner takes the whole pot of 5,000. The share for the empty seat must be skipped without an
    // error.
    const auto run = [](int8_t winner, uint16_t turn, uint16_t river) {
        Info::HAND_DATA data{.mainPotChip = 5'000, .bCardList = {{3, turn}, {4, river}}};
        // Nobody sits at seat 5.
        data.resultList = {{.seatIdx = winner, .returnHiChip = 5'000}, {.seatIdx = 5, .returnHiChip = 1}};
        return data;
    };
    Info info{.userDataList = {{0, 105'000}, {3, 105'000}}, .handDataList = {run(0, 40, 41), run(3, 42, 43)}};
    view->ProcessRunItMulti(info);

    // A run that adds the turn and the river: each is dealt, then a pause of 0.6 s, then 3.5 s of pay-out.
    driver.Wait(3.1);
    EXPECT_EQ(table->GetSeatInfoByRealSeatIndex(0)->userInfo->GetChip(), 100'000);
    driver.Wait(0.2);
    EXPECT_EQ(table->GetSeatInfoByRealSeatIndex(0)->userInfo->GetChip(), 105'000);
    EXPECT_EQ(table->GetSeatInfoByRealSeatIndex(3)->userInfo->GetChip(), 100'000);
    // Two runs of 3.2 + 3.5 s end at 13.4 s. At 13.2 s both players are paid but the hand is not
    // acknowledged yet, and at 13.6 s it has been, once.
    driver.Wait(13.2 - 3.3);
    EXPECT_EQ(table->GetSeatInfoByRealSeatIndex(3)->userInfo->GetChip(), 105'000);
    EXPECT_TRUE(sent.ids.empty());
    driver.Wait(0.4);
    EXPECT_EQ(sent.ids, std::vector{P_Stage_End_Complete_REQ::kId});
    EXPECT_EQ(view->GetNHPLOResultFXController()->GetState(), FXState::Waiting);
    NetworkManager::Instance().transport = nullptr;
}
