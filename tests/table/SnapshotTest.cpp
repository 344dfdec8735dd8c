/*
 * Checks that a table entered in the middle of a hand, or entered again after a lost link, is
 * drawn from the dealer's snapshot as the hand stands. The first two tests arrange a hand through
 * sandbox commands, wait until the dealer stands at a known turn, and compare the screen with it.
 * The others push messages that name seats outside the table's ring, which must be passed over
 * while valid entries still take effect.
 */
#include "tests/table/TableFixture.h"

#include "boot/views/SceneManager.h"
#include "engine/Probe.h"
#include "table/core/records/TableInfoManager.h"

using Snapshot = TableFixture;

TEST_F(Snapshot, EnteringInTheMiddleOfAHandShowsItAsItStands) {
    // Di folds, Ann raises to 120,000, Bob is all in for his 80,000 and Cy calls. On the flop Cy
    // bets 60,000 and Ann stalls, which keeps the hand at one point long enough to leave the table
    // and enter it again.
    driver.Run(R"(sandbox table-hold 401
                  sandbox table-opponents 401 0:500000:Ann 1:80000:Bob 2:500000:Cy 4:500000:Di
                  sandbox table-button 401 0
                  sandbox table-deck 401 board:Kd9c4sTh2d
                  sandbox table-script 401 4 fold
                  sandbox table-script 401 0 raise:120000 stall call
                  sandbox table-script 401 1 allin
                  sandbox table-script 401 2 call bet:60000
                  sandbox table-deal 401 1)");
    // The dealer starts only for an audience.
    OpenTable(401);
    driver.Until([&] { return !Dealer(401, "board").isEmpty() && Dealer(401, "turn") == "0"; }, "Ann's turn");
    // The first view watched the hand from its start. It has to be gone, with no table record
    // left, so that the second one can draw only on the snapshot.
    ViewOf(1)->CloseTable();
    driver.Run("until _tabHome\n gone GameRoom 0\n wait 1");
    EXPECT_EQ(SceneManager::Instance().GetCurrentSceneType(), E_SCENE_TYPE::Lobby);
    EXPECT_EQ(TableInfoManager::Instance().GetTableCount(), 0);

    ASSERT_EQ(OpenTable(401), 1);
    // Amounts on screen are the chips divided by 100. Three players put in Bob's 800, which makes
    // 2,400, and Ann and Cy another 400 each, which makes 800. With Cy's bet of 600 the total is
    // 3,800. Ann's stack happens to read the same: 5,000 less 1,200.
    driver.Run(R"(shot shots/table_snapshot.png
                  gone _tabHome 0
                  expect _textHandNumber "#4010001"
                  expect _textMainPot "Pot 3,800"
                  expect _potList[0] 2,400
                  expect _potList[1] 800
                  expect Seat_0/_playerStatusPanel/_textChips 3,800
                  expect Seat_1/_playerStatusPanel/_textChips All-in
                  expect Seat_2/Chip 600
                  until Seat_0/_timeBank 0
                  gone Seat_2/_timeBank 0
                  until Seat_4/_goFoldImage 0
                  until Seat_3/_goEmptyState 0
                  until Slot_1/_goIconView 0
                  gone _goEmojiButton 0)");
    // The first two parts of a sprite name give suit and rank, and any layout suffix is cut off.
    // Sorting makes the check independent of the order in which the cards are found. Only the
    // three flop cards of the arranged board may appear.
    QStringList board;
    for (const Node& card : Probe::Find("_boardPlace/_imageCard"))
        board << card.Get("sprite").toString().section('_', 0, 1);
    board.sort();
    EXPECT_EQ(board.join(' ').toStdString(), "clover_nine diamond_king spade_four");
}

TEST_F(Snapshot, ALostLinkReturnsToTheOwnSeatCardsAndTurn) {
    driver.Run(R"(sandbox table-hold 2404
                  sandbox table-opponents 2404 6:900000:Ann 8:900000:Bob
                  sandbox table-button 2404 2
                  sandbox table-deck 2404 2:AsKhTd9c)");
    SitAt(2404, 2, 500000);
    driver.Run("sandbox table-deal 2404 1");
    driver.Until([&] { return Dealer(2404, "turn") == "2" && Dealer(2404, "prompt") == "move"; }, "the turn");
    // Held weakly, so that the test does not itself keep the old record alive. Its expiry,
    // together with a new record that has the player seated, tells that the table was built again
    // after the drop.
    const std::weak_ptr<TableInfo> before = Table(1);
    driver.Run("sandbox drop");
    driver.Until([&] { return before.expired() && Table(1) && Table(1)->IsMyPlayerInTable(); }, "the held table");

    // Real seat 2 is drawn at place 4, so the blinds at 6 and 8 are at 8 and 1. Blinds that have not acted since carry
    // no action of theirs in the snapshot, and show none.
    driver.Run(R"(wait 1.5
                  shot shots/table_snapshot_seated.png
                  expect Seat_4/_playerStatusPanel/_textChips 5,000
                  expect Seat_8/_textName Ann
                  expect Seat_8/Chip 100
                  expect Seat_1/Chip 200
                  gone Seat_8/_textAction 0
                  gone Seat_1/_textAction 0
                  until Seat_4/_timeBank 0
                  gone Slot_1/_goTurn 0
                  until _goEmojiButton 0
                  gone _goEmptyState 0)");
    // Td was dealt third, so finding it at index 2 shows that the hand kept its order.
    EXPECT_EQ(driver.Until("Slot_1/_imageCard[2]").Get("sprite").toString(), "diamond_ten_multi_omaha");
}

TEST_F(Snapshot, SeatsThatTheRingLacksAreSkipped) {
    OpenTable(104);
    driver.Run(R"(sandbox push P_Table_Data_INFO dealerSeatIdx=200 )"
               R"(seatDataList=[{"byte_seatIdx":6,"userData":{"userNo":5}},)"
               R"({"byte_seatIdx":5,"userData":{"userNo":6,"nickName":"Eve"}}]
                  sandbox push P_Seat_INFO _byte_isAddAction=1 _byte_seatIdx=-1 _uint_actSeatState=16
                  sandbox push P_Seat_RES _byte_isAddAction=1 _seatIdx=9 _uint_actSeatState=16
                  sandbox push P_Dealer_Seat_INFO _byte_dealerSeatIdx=6
                  wait 0.5
                  expect Seat_5/_textName Eve)");
    // Only Eve at seat 5 counts, although the entry for seat 6 comes before hers. Neither 200 nor
    // 6 is taken as the dealer's seat, so the button stays at -1.
    EXPECT_EQ(Table(1)->GetPlayerCount(), 1);
    EXPECT_EQ(Table(1)->dealerButtonSeatIndex, -1);
}

// A table entered again with more seats keeps the ring that it was built with: a revealed hand at a place that the
// ring lacks is skipped.
TEST_F(Snapshot, RevealedCardsAtAPlaceThatTheRingLacksAreSkipped) {
    OpenTable(104);
    driver.Allow("*No place for the cards of seat*");
    driver.Run(
        R"(sandbox push P_Table_Enter_Start_INFO byte_max_seat=9 byte_max_player=9 table_no=104
                  sandbox push P_Table_Data_INFO )"
        R"(seatDataList=[{"byte_seatIdx":8,"userData":{"userNo":5,"nickName":"Eve"},"rPCard":{"_list_cardVal":[1,2]}}]
                  wait 0.5)");
    // The record does count Eve at seat 8; it is only the drawn ring that has no place for her
    // cards.
    EXPECT_EQ(Table(1)->GetPlayerCount(), 1);
}
