// What the Open-face journeys cannot say in a script: holding a card, and messages that no sound server sends.
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfo.h"
#include "tests/table/TableFixture.h"

namespace {

class OpenFace : public TableFixture {
protected:
    // At the progressive table, in seat 0, with the first turn.
    void SitDown(const QString& opponents) {
        driver.Run("sandbox table-hold 3401\n sandbox table-opponents 3401 " + opponents +
                   "\n sandbox ofc-button 3401 2");
        OpenTable(3401);
        driver.Run("include ofc_sit");
    }

    QPointF Place(const QString& target) { return driver.Until("Board_0/" + target).Position(); }
    QPointF SlotPlace(int slot) { return Place(QString("_cardDeckPos[%1]").arg(slot)); }
    // The part of a card that shows in a fan.
    QPointF Edge(const QString& card) { return Place("Card_" + card) - QPointF(20, 0); }

    void Hold(QPointF from, double seconds) {
        Probe::Press(from);
        driver.Wait(seconds);
    }
    void DropAt(QPointF to) {
        Probe::MovePointer(to);
        driver.Step();
        Probe::Release(to);
        driver.Wait(0.6);
    }
    void Choose(const QString& cards) {
        for (const QString& card : cards.split(' '))
            driver.TapAt(Edge(card));
        driver.Wait(0.2);
    }
    bool LiesOn(const QString& card, int slot) {
        return (Place("Card_" + card) - SlotPlace(slot)).manhattanLength() < 1;
    }
    QPointF HandPlace(int slot) { return Place(QString("_dealCardDeckPos[%1]").arg(slot)); }
    bool LiesInHand(const QString& card, int slot) {
        return (Place("Card_" + card) - HandPlace(slot)).manhattanLength() < 1;
    }
    // Picks the card up that far from its middle and lets it go there.
    void Drag(const QString& card, QPointF grip, QPointF to) {
        Hold(Place("Card_" + card) + grip, 0.1);
        DropAt(to);
    }
    // A street of the player's, at the table of four cards per street.
    void DealStreets() {
        SitDown("1:5000000:Ann");
        driver.Run(R"(sandbox ofc-deck 3401 0:6s6d2c/Kh9h7h4h3h/TsTdTc8s8d/2s3s4s5s
                      sandbox table-deal 3401 1
                      until Board_0/Card_9h
                      wait 1)");
    }
};

// A slot counts only while the pointer itself is closer to its middle than the snap distance, and only when empty.
TEST_F(OpenFace, AStreetsCardIsDroppedWhereThePointerIs) {
    DealStreets();
    const QPointF slot4 = SlotPlace(4), slot5 = SlotPlace(5);
    const struct {
        const char* card;
        QPointF grip, to;
        int slot; // -1: the card stays in the hand
    } cases[] = {
        {"6s", {}, slot4 + QPointF(0, 49), -1},
        {"6s", {}, slot4 + QPointF(40, 60), -1},       // over the slot's corner
        {"6s", {0, 40}, slot4 + QPointF(0, -48.9), 4}, // pressed far from its middle
        {"6d", {}, slot4, -1},                         // taken
        {"6d", {0, -40}, slot5 + QPointF(0, 45), 5},
    };
    int moves = 0;
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.to.x());
        Drag(drop.card, drop.grip, drop.to);
        moves += drop.slot >= 0;
        driver.Run(QString("sandbox received Arrange_Card_Change_REQ %1").arg(moves));
        if (drop.slot >= 0)
            EXPECT_TRUE(LiesOn(drop.card, drop.slot));
        else
            EXPECT_FALSE(LiesOn(drop.card, 4) || LiesOn(drop.card, 5));
    }
}

// A card chosen by a tap stands raised; the frame belongs to what another player placed last.
TEST_F(OpenFace, AChosenCardIsRaisedNotFramed) {
    DealStreets();
    const double handY = Place("Card_6d").y();
    driver.TapAt(Place("Card_6s"));
    driver.Wait(0.2);
    EXPECT_LT(Place("Card_6s").y(), handY - 5);
    driver.Run("gone Board_0/_imageSelectEffect 0");
}

// The confirm lists the cards in the order they went down; one that moves on keeps its place in the list. A card
// dropped back into the hand takes the free hand slot under the pointer, and an occupied one refuses it.
TEST_F(OpenFace, TheConfirmListsTheCardsAsTheyWerePlaced) {
    DealStreets();
    for (const auto& [card, slot] : {std::pair("9h", 8), {"Kh", 3}, {"2c", 12}, {"6d", 1}, {"6s", 0}})
        Drag(card, {}, SlotPlace(slot));
    Drag("2c", {}, SlotPlace(2));
    driver.Run(R"(tap _goConfirmButton
                  sandbox last Arrange_Card_Confirm_REQ _changeCardList=[{"_fromDealCardIdx":4,"_pcardPosNum":9},{"_fromDealCardIdx":3,"_pcardPosNum":4},{"_fromDealCardIdx":2,"_pcardPosNum":3},{"_fromDealCardIdx":1,"_pcardPosNum":2},{"_fromDealCardIdx":0,"_pcardPosNum":1}]
                  until Board_0/Card_2s
                  wait 1
                  sandbox forget)");

    Drag("7h", {}, SlotPlace(5));
    Drag("4h", {}, HandPlace(0));
    driver.Run(R"(sandbox last Arrange_Card_Change_REQ _changeCard={"_fromDealCardIdx":1,"_pcardPosNum":0})");
    EXPECT_TRUE(LiesInHand("4h", 0));
    Drag("7h", {}, HandPlace(2));
    driver.Run("sandbox received Arrange_Card_Change_REQ 2");
    EXPECT_TRUE(LiesOn("7h", 5));
    Hold(Place("Card_7h"), 0.1);
    Probe::MovePointer(HandPlace(1) + QPointF(30, 0));
    driver.Run("wait 0.5\n shot shots/ofc_drag_to_hand.png");
    DropAt(HandPlace(1) + QPointF(30, 0));
    driver.Run(R"(sandbox last Arrange_Card_Change_REQ _changeCard={"_fromDealCardIdx":0,"_pcardPosNum":0})");
    EXPECT_TRUE(LiesInHand("7h", 1));
}

TEST_F(OpenFace, FantasyLandCardsAreHeldToBeDragged) {
    SitDown("1:5000000:Ann 2:5000000:Bo");
    driver.Run(R"(sandbox ofc-fantasy 3401 0 17
                  sandbox ofc-fantasy 3401 1 14
                  sandbox ofc-deck 3401 0:AsKsQs/JsTs9s2c2d/2h2s5d5c7h/8dTd3cJh
                  sandbox table-deal 3401 1
                  until _FantasyLandController
                  wait 3
                  shot shots/ofc_fantasy_17.png)");

    // A class button steps through its hands, and starts again from the first once the hand is sorted again.
    const auto isRaised = [&](const QString& card) { return Place("Card_" + card).y() < Place("Card_3c").y() - 5; };
    driver.Run("tap _imageJokboBtn[0]\n tap _imageJokboBtn[0]\n wait 0.3");
    EXPECT_TRUE(!isRaised("2c") && isRaised("2d") && isRaised("2h"));
    driver.Run("tap _goSuitsBtn\n tap _imageJokboBtn[0]\n wait 0.3");
    EXPECT_TRUE(isRaised("2c") && isRaised("2d") && !isRaised("2h"));
    driver.Run("tap _goRankBtn\n wait 0.3");

    Hold(Edge("7h"), 0.5);
    DropAt(SlotPlace(8));
    driver.Run("sandbox received Arrange_Card_Change_REQ 0");
    // A paused game picks nothing up, however long the card is held, until it runs again. One card goes where it is
    // dropped.
    const auto isLifted = [&] { return driver.Until("Board_0/Card_7h").Get("z").toInt() >= 100; };
    Clock::SetTimeScale(0);
    Hold(Edge("7h"), 1.2);
    EXPECT_FALSE(isLifted());
    Clock::SetTimeScale(1);
    driver.Step();
    EXPECT_TRUE(isLifted());
    DropAt(SlotPlace(1));
    EXPECT_TRUE(LiesOn("7h", 1));
    driver.Run("sandbox last Arrange_Card_Change_REQ _changeCard._pcardPosNum=2");

    // Three do not fit beside it; two fill the row's free slots, on either side of it.
    Choose("5d 5c 3c");
    Hold(Edge("5d"), 1.2);
    DropAt(SlotPlace(0));
    driver.Run("until \"That row has no room*\"\n sandbox received Arrange_Card_Change_REQ 1");
    Choose("3c");
    Hold(Edge("5d"), 1.2);
    Probe::MovePointer(SlotPlace(2) + QPointF(-10, 30));
    driver.Run("wait 3\n shot shots/ofc_fantasy_drag.png");
    DropAt(SlotPlace(0));
    EXPECT_TRUE(LiesOn("5d", 0) && LiesOn("5c", 2));
    driver.Expect("Board_0/_rowScore", "5 One pair + 0");
    // A pair's label has the palette of the weakest classes: two colours from top to bottom, and an outline.
    const Node label = driver.Until("Board_0/_rowScore");
    EXPECT_EQ(label.Get("gradientTop").toString(), "#fcb5ff");
    EXPECT_EQ(label.Get("gradientBottom").toString(), "#e990ff");
    EXPECT_EQ(label.Get("outline").toString(), "#290e53");

    // A card that is dragged back leaves its row, and its slot is free again after a lost link too. The cards that
    // come back with the link join their row in the hand's order, not in that of their slots, and the row's confirm
    // lays them out so.
    Hold(Place("Card_5d"), 1.2);
    DropAt(Place("Card_As"));
    driver.Run("gone Board_0/_rowScore 0\n sandbox drop\n gone Board_0/Card_As\n until Board_0/Card_As\n wait 4");
    EXPECT_TRUE(LiesOn("7h", 1) && LiesOn("5c", 2));
    Choose("8d");
    driver.Run("tap _imageConfirmBtn[0]\n wait 0.6");
    EXPECT_TRUE(LiesOn("5c", 0) && LiesOn("7h", 1) && LiesOn("8d", 2));

    Choose("As Ks Qs Js Ts 9s");
    Hold(Edge("As"), 1.2);
    Probe::Release(Edge("As"));
    driver.Run("expect _textMsg \"You can move at most 5*\"\n tap _buttonConfirm");

    // The house finishes the board, and the other fantasy land stays covered until the result.
    driver.Run("until Board_0/_textState 100\n expect Board_0/_textState \"Timed out\"");
    driver.Run(R"(until Board_2/_rowScore
                  until Board_1/_goFantasyLandUI 0
                  until Board_1/Card_back[12] 0
                  shot shots/ofc_fantasy_covered.png
                  until _scoreSeat
                  gone Card_back 0)");
}

// A row's confirm lays its cards out again in the order they came to the row, not in the order of their slots: a card
// dropped into a gap that another left goes after the cards that were there before it.
TEST_F(OpenFace, ARowsConfirmKeepsTheOrderItsCardsCameIn) {
    SitDown("1:5000000:Ann");
    driver.Run(R"(sandbox ofc-fantasy 3401 0 17
                  sandbox ofc-deck 3401 0:AsKsQs/JsTs9s2c2d/2h2s5d5c7h/8dTd3cJh
                  sandbox table-deal 3401 1
                  until _FantasyLandController
                  wait 3)");
    Choose("2c 2d 2h");
    driver.Run("tap _imageConfirmBtn[1]\n wait 0.6");
    ASSERT_TRUE(LiesOn("2c", 3) && LiesOn("2d", 4) && LiesOn("2h", 5));
    Hold(Place("Card_2d"), 1.2);
    DropAt(Place("Card_As"));
    Hold(Edge("5d"), 1.2);
    DropAt(SlotPlace(4));
    ASSERT_TRUE(LiesOn("5d", 4));

    Choose("7h");
    driver.Run("tap _imageConfirmBtn[1]\n wait 0.6");
    EXPECT_TRUE(LiesOn("2c", 3) && LiesOn("2h", 4) && LiesOn("5d", 5) && LiesOn("7h", 6));
}

TEST_F(OpenFace, ACardStaysUnderThePointerUntilTheTimeRunsOut) {
    SitDown("1:5000000:Ann");
    driver.Run(R"(sandbox ofc-button 3401 1
                  sandbox ofc-deck 3401 0:AsKsQs/JsTs9s2c2d/2h2s5d5c7h
                  sandbox table-deal 3401 1
                  until Board_0/Card_Ts
                  wait 1)");
    const QPointF grip(15, -30), pointer = SlotPlace(9) + QPointF(30, -10);
    Hold(Place("Card_Ks") + grip, 0.2);
    Probe::MovePointer(pointer);
    driver.Step();
    EXPECT_LT((Place("Card_Ks") - pointer).manhattanLength(), 1);
    driver.Shot("shots/ofc_drag.png");

    driver.Run("until Board_0/_textState 35");
    DropAt(pointer);
    driver.Run("sandbox received Arrange_Card_Change_REQ 0\n gone _goMoveCardDeckSelect 0");

    // The second time-out sits the player out, and the hand is still played to its end. The time-out's marker stays
    // beside the sit-out's.
    driver.Run(R"(until _goImBackButton
                  expect Board_0/_textState "Sitting out*Timed out"
                  until _scoreSeat
                  tap "OK"
                  wait 1
                  shot shots/ofc_sitting_out.png
                  tap _goImBackButton
                  gone _goImBackButton
                  tap _transformMenuButton
                  tap _buttonExit
                  gone GameRoom)");
}

TEST_F(OpenFace, ATableInPlayFollowsTheLanguageAndShowsItsPlayersStates) {
    SitDown("1:5000000:바람의파이터김철수 2:5000000:Bo");
    driver.Run(R"(sandbox ofc-fantasy 3401 0 17
                  sandbox ofc-deck 3401 0:AsKsQs/JsTs9s2c2d/2h2s5d5c7h/8dTd3cJh
                  sandbox table-deal 3401 1
                  until _FantasyLandController
                  wait 3)");
    Choose("5d 5c 3c");
    driver.Run("tap _imageConfirmBtn[0]\n expect Board_0/_rowScore \"5 One pair + 0\"");
    NetworkManager::Instance().lcs_P_Setting_Change_REQ(R"({"language":4})");
    driver.Run(R"(expect Board_0/_rowScore "5 원 페어 + 0"
                  expect _textStakes "스테이크 : 500"
                  tap _imageCancelBtn
                  sandbox push P_NOTICE_INFO noticeTy=3 param1=1
                  sandbox push P_Time_INFO _rTD._e_timeTy=31 _rTD._ushort_timeCount=20 _rTD._byte_seatIdx=2
                  until Board_1/_textState
                  until Board_2/_textState
                  gone Board_1/_textChips 0
                  wait 0.5
                  shot shots/ofc_korean.png
                  sandbox push P_NOTICE_INFO noticeTy=4 param1=1
                  until Board_1/_textChips
                  until _scoreSeat 300
                  wait 0.5
                  shot shots/ofc_korean_result.png)");
    // The scoop reads the same in every language.
    driver.Expect("_scoreSeat[0]", "98 Scoop +6 *");
}

TEST_F(OpenFace, ALateWishToLeaveIsMetWhenNoHandFollows) {
    SitDown("1:5000000:Ann");
    driver.Run(R"(sandbox push ofc:Table_State_INFO _tableState=91
                  tap _transformMenuButton
                  tap _buttonExitNextRound
                  wait 1
                  until GameRoom 0
                  sandbox push ofc:Table_State_INFO _tableState=0
                  gone GameRoom 2)");
}

// Only the timer says whether a player is disconnected: the marker outlasts the end of the turn, also by a time-out,
// and goes with a timer of another kind or the next hand. A rebuy shows beside the time-out.
TEST_F(OpenFace, ADisconnectedPlayerShowsSoUntilTheTimerSaysOtherwise) {
    SitDown("1:5000000:Ann");
    const QString disconnected = "P_Time_INFO _rTD._e_timeTy=31 _rTD._ushort_timeCount=20 _rTD._byte_seatIdx=1";
    driver.Switch(("push " + disconnected).split(' '));
    driver.Run(R"(expect Board_1/_textState "Disconnected"
                  sandbox push Arrange_Card_Confirm_INFO seatIdx=1 isTimeout=1
                  wait 0.2
                  expect Board_1/_textState "Disconnected"
                  sandbox push P_Time_INFO _rTD._e_timeTy=21 _rTD._ushort_timeCount=20 _rTD._byte_seatIdx=1
                  expect Board_1/_textState "Timed out"
                  sandbox push P_NOTICE_INFO noticeTy=3 param1=1
                  expect Board_1/_textState "Rebuy*Timed out"
                  wait 0.5
                  shot shots/ofc_rebuy_timed_out.png
                  sandbox push P_NOTICE_INFO noticeTy=4 param1=1
                  expect Board_1/_textState "Timed out")");
    driver.Switch(("push " + disconnected).split(' '));
    driver.Run(R"(expect Board_1/_textState "Disconnected"
                  sandbox push ofc:Table_State_INFO _tableState=11
                  gone Board_1/"Disconnected")");
}

TEST_F(OpenFace, BadIndexesAreSkipped) {
    SitDown("1:5000000:Ann");
    for (const QString message :
         {"Start_INFO _fantlandSeatIdxList=[7,-1]", R"(ofc:Deal_Card_INFO _seatIdx=9 _dealCardList=[{"_cardVal":1}])",
          R"(ofc:Deal_Card_INFO _seatIdx=1 _dealCardList=[{"_cardVal":900,"_toPCardPosNum":40},{"_cardVal":0}])",
          "Arrange_Card_Change_INFO _seatIdx=1 _changeCard._fromDealCardIdx=2 _changeCard._pcardPosNum=1",
          "Arrange_Card_Change_INFO _seatIdx=1 _changeCard._fromDealCardIdx=1 _changeCard._pcardPosNum=14",
          "Arrange_Card_Confirm_INFO seatIdx=1 pcard.CardAry=[-5,13]"})
        driver.Switch(("push " + message).split(' '));
    driver.Run(R"(until Board_1/Card_Ad
                  expect _goPreviewBtn "12 12 13 13")");

    // A board of twelve is not labelled, even where its rows are full.
    const QString aces = "Arrange_Card_Confirm_INFO seatIdx=1 pcard.CardAry=[0,13,26,1,2,3,4,5,6,7,8,9";
    driver.Switch(("push " + aces + "]").split(' '));
    driver.Run("until Board_1/Card_Ah\n wait 0.2\n gone Board_1/_rowScore 0");
    driver.Switch(("push " + aces + ",10]").split(' '));
    driver.Run("expect Board_1/_rowScore \"A Three of a kind + 22\"");

    // The empty seat's entry and the pairing with no such seat cost nothing but themselves.
    driver.Switch({"push", "ofc:Table_State_INFO", "_tableState=91"});
    driver.Switch({"push", "ofc:Result_INFO", R"(seatDataList=[{"seatIdx":2},{"seatIdx":1,"userChip":12300}])",
                   R"(pointResultList=[{"PointLineAry":[{"_seatIdx":1,"_resultPoint":7},{"_seatIdx":5}]},
                       {"PointLineAry":[{"_seatIdx":0},{"_seatIdx":1,"ResultPointOfLineAry":[-2],"_resultPoint":-2}]}])"});
    driver.Run(R"(expect Board_1/_textChips "123"
                  expect _scoreSeat[1] "-2 -2 0 0")");

    // The points stay while the hand's end is on show, also when the seat changes hands, and go with the next state.
    driver.Run(R"(sandbox table-opponents 3401 1:5000000:Cy
                  until Board_1/"Cy"
                  expect _scoreSeat[1] "-2 *"
                  sandbox push ofc:Table_State_INFO _tableState=0
                  sandbox table-opponents 3401 1:5000000:Ann
                  until Board_1/"Ann"
                  gone _scoreSeat 1)");
}

// A result's stack belongs to the record, also for a seat whose board the table lacks.
TEST_F(OpenFace, AResultsStackReachesTheRecordOfASeatThatIsNotDrawn) {
    SitDown("1:5000000:Ann");
    driver.Until("Board_1").Destroy();
    driver.Wait(0.1);
    driver.Switch({"push", "ofc:Result_INFO", R"(seatDataList=[{"seatIdx":1,"userChip":12300}])"});
    driver.Wait(0.1);
    EXPECT_EQ(Table(1)->GetSeatInfoByRealSeatIndex(1)->userInfo->GetChip(), 12300);
}

// The cards that another player placed last are marked while the hand is played, not on its result.
TEST_F(OpenFace, TheLastPlacedCardsAreMarkedOnlyDuringTheHand) {
    OpenTable(3401);
    const QString seat = R"([{"_seatIdx":1,"_seatState":16,"_userData":{"userNo":901,"nickName":"Ann"},)"
                         R"("_rPCard":{"CardAry":[0,1,2,3,4,5,6,7,8,9,10,11,12]},"prevConfirmCardList":[11,12]}])";
    driver.Switch({"push", "ofc:Table_Data_INFO", "_tableState=35", "_seatDataList=" + seat});
    driver.Run("until Board_1/Card_Kc\n until Board_1/_imageSelectEffect 0");
    driver.Switch({"push", "ofc:Table_Data_INFO", "_tableState=91", "_seatDataList=" + seat});
    driver.Run("wait 0.5\n until Board_1/Card_Kc 0\n gone Board_1/_imageSelectEffect 0");
}

// A foul that a result tells is final, also when the result comes before the hand's end.
TEST_F(OpenFace, AResultShowsTheFinalFoul) {
    OpenTable(3401);
    const QString seat =
        R"([{"_seatIdx":1,"_seatState":16,"_userData":{"userNo":901,"nickName":"Ann"},"isFoul":true}])";
    driver.Switch({"push", "ofc:Table_Data_INFO", "_tableState=35", "_seatDataList=" + seat});
    driver.Run("until Board_1/_goAlreadyFoulUI\n gone Board_1/_goFoulUI 0");
    driver.Switch({"push", "ofc:Result_INFO", R"(seatDataList=[{"seatIdx":1,"userChip":100,"isFoul":true}])"});
    driver.Run("until Board_1/_goFoulUI\n gone Board_1/_goAlreadyFoulUI 0");
}

// Sat out at a Hold'em table and at an Open-face one, the player finds the way back in one look and one place.
TEST_F(OpenFace, TheWayBackLooksAndSitsAsAtTheOtherTables) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:200000:Ann");
    SitAt(401, 0, 200000);
    driver.Run("sandbox table-hold 3301\n sandbox table-opponents 3301 1:1000000:Ann");
    OpenTable(3301);
    driver.Run(
        "include ofc_sit\n"
        "sandbox push Seat_INFO _byte_isAddAction=1 _byte_seatIdx=0 _uint_actSeatState=64 _uint_curSeatState=80");
    const Node openFace = driver.Until("Table_2/_goImBackButton", 2);
    const QPointF openFacePlace = openFace.Position();
    const QSizeF openFaceSize = openFace.Size();
    const QVariant openFaceFill = openFace.Get("fill");
    driver.Run("tap Slot_1\n until Table_1/_buttonComeback 2\n wait 1");
    const Node holdem = driver.Until("Table_1/_buttonComeback", 0);

    EXPECT_EQ(openFaceSize, holdem.Size());
    EXPECT_EQ(openFaceFill, holdem.Get("fill"));
    EXPECT_NEAR(openFacePlace.x(), holdem.Position().x(), 1);
    // Each at the bottom of its own table: the hand's row there, the action row here.
    EXPECT_NEAR(openFacePlace.y(), holdem.Position().y(), 12);
}

// A plate grown a line for each state beyond the first keeps clear of its board's slots, in every seat of a table of
// two and of three.
TEST_F(OpenFace, APlateWithSeveralStatesKeepsClearOfTheSlots) {
    const struct {
        int table;
        QString opponents;
        int seats;
    } tables[] = {{3202, "1:1000000:Ann", 2}, {3301, "1:1000000:Ann 2:1000000:Bartholomew", 3}};
    for (const auto& table : tables) {
        driver.Run(
            QString("sandbox table-hold %1\n sandbox table-opponents %1 %2").arg(table.table).arg(table.opponents));
        const int slot = OpenTable(table.table);
        driver.Run("include ofc_sit");
        for (const QString& states : {QString("Rebuy*Sitting out"), QString("Rebuy*Sitting out*Timed out")}) {
            for (int seat = 0; seat < table.seats; ++seat) {
                driver.Run(QString("sandbox push P_NOTICE_INFO noticeTy=3 param1=%1\n"
                                   "sandbox push Seat_INFO _byte_isAddAction=1 _byte_seatIdx=%1 _uint_actSeatState=64 "
                                   "_uint_curSeatState=80")
                               .arg(seat));
                if (states.endsWith("Timed out"))
                    driver.Run(QString("sandbox push Arrange_Card_Confirm_INFO seatIdx=%1 isTimeout=1").arg(seat));
            }
            for (int seat = 0; seat < table.seats; ++seat) {
                const QString board = QString("Table_%1/Board_%2/").arg(slot).arg(seat);
                driver.Expect(board + "_textState", states);
                driver.Wait(0.2);
                const QRectF plate = Probe::VisibleRect(driver.Until(board + "_textName", 0).Parent());
                EXPECT_GE(plate.bottom(), Probe::VisibleRect(driver.Until(board + "_textState", 0)).bottom());
                for (const Node& place : Probe::Find(board + "_cardDeckPos"))
                    EXPECT_FALSE(plate.intersects(Probe::VisibleRect(place)))
                        << table.table << " " << board.toStdString() << states.toStdString() << " "
                        << Probe::PathOf(place).toStdString();
            }
        }
    }
}

} // namespace

// Each card counts once, whether it was open on entering, dealt or confirmed; bits and values beyond the deck count for
// nothing.
TEST_F(OpenFace, TheUnseenCardCounterCountsEachCardOnce) {
    SitDown("1:5000000:Ann");
    const QString seen = QString::number(1ull | 1ull << 13 | 1ull << 51 | 0x7FFull << 52); // Ac, Ad and Ks
    for (const QString& message :
         {"ofc:Table_Data_INFO _tableState=32 _enterOpenCardBitSet=" + seen,
          QString(R"(ofc:Deal_Card_INFO _seatIdx=1 _dealCardList=[{"_cardVal":0},{"_cardVal":53},{"_cardVal":52}])"),
          QString("Arrange_Card_Confirm_INFO seatIdx=1 pcard.CardAry=[13,52,53,51,1]")})
        driver.Switch(("push " + message).split(' '));
    driver.Run(R"(wait 0.5
                  expect _goPreviewBtn "11 12 13 12")");
}
