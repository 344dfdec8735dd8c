/*
 * Checks the table's records and texts by calling them directly, with neither a client nor a
 * dealer running. The cases cover what the records keep or refuse, how real seats map to places on
 * the screen, which table slots are free, how equities are ranked, and how amounts and rules are
 * written. Table slots and the length of the history are shared by the whole program, so the tests
 * that need them set or clear them themselves.
 */
#include "boot/GameConfig.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/TableTexts.h"

#include <gtest/gtest.h>

namespace {

using Ring = DataManager::SeatRingType;
using namespace TableCommonFuction;

std::shared_ptr<SeatInfo> Seat(int realSeat, bool isMine = false) {
    auto seat = std::make_shared<SeatInfo>();
    seat->realSeatIndex = realSeat;
    seat->isMySeat = isMine;
    return seat;
}

// Takes a slot in the shared manager; index and key are both the slot number. A full manager
// refuses the table without a word.
void Open(int slot) {
    auto table = std::make_shared<TableInfo>();
    table->gcKey = table->index = slot;
    TableInfoManager::Instance().AddTableInfo(table);
}

} // namespace

TEST(TableRecords, HistoryKeepsTheLatestDistinctHands) {
    GameConfig::handHistoryMaxCount = 3;
    TableInfo table;
    const auto add = [&](std::initializer_list<int64_t> hands) {
        for (const int64_t hand : hands) {
            P_Hnd_Hst_Data record;
            record.stage_no = hand;
            table.AddHandHistoryList(record);
        }
        std::vector<int64_t> held;
        for (const P_Hnd_Hst_Data& record : table.GetHandHistoryList())
            held.push_back(record.stage_no);
        return held;
    };
    using Hands = std::vector<int64_t>;
    // Hand 0 and the repeated 12 are refused, and the rest is held in ascending order.
    EXPECT_EQ(add({12, 0, 10, 12}), (Hands{10, 12}));
    // With three hands held, 11 pushes nothing out, but 5 is older than all of them and is
    // dropped.
    EXPECT_EQ(add({11, 5}), (Hands{10, 11, 12}));
    // Too large for 32 bits, so a number cut short on its way would come out different.
    EXPECT_EQ(add({5'000'000'000}), (Hands{11, 12, 5'000'000'000}));
    // A lowered capacity is reached one hand at a time.
    GameConfig::handHistoryMaxCount = 1;
    // Adding 13 drops only the oldest hand, 11, so three remain in spite of the new limit of 1.
    EXPECT_EQ(add({13}), (Hands{12, 13, 5'000'000'000}));
    EXPECT_EQ(add({4}), (Hands{12, 13, 5'000'000'000}));
    EXPECT_EQ(add({14}), (Hands{13, 14, 5'000'000'000}));
}

TEST(TableRecords, CardsAreDistinctBySuitTooAndBounded) {
    TableInfo table;
    for (const char* card : {"As", "Ah", "As", "2c", "3c", "4c", "5c"})
        table.AddCommunityCards(0, Card(card));
    table.AddCommunityCards(3, Card("Kd"));
    table.AddCommunityCards(-1, Card("Kd"));
    QString board;
    for (const Card& card : *table.GetCommunityCards(0))
        board += card.ToString();
    // The second As is refused while Ah is kept, and 5c finds the board full with five cards.
    EXPECT_EQ(board, "AsAh2c3c4c");
    EXPECT_EQ(table.GetCommunityCards(3), nullptr);

    SeatInfo seat;
    for (const uint16_t value : {52, 52, 7, 7, 8, 9})
        seat.AddHoleCards(value, 4);
    ASSERT_EQ(seat.GetCardCount(), 4);
    // Only one of the two repeated values is dropped: were both, the four places would hold 52, 7,
    // 8 and 9, and the last would not be 8.
    EXPECT_EQ(seat.holeCards[3].Value(), 8);
}

TEST(TableRecords, ASeatIsHeldOnceAndOnlyInsideTheRing) {
    TableInfo table;
    table.ringType = Ring::SixMax;
    const auto newcomer = Seat(2);
    for (const auto& seat : {Seat(2), Seat(6), Seat(-1), newcomer})
        table.AddSeatInfo(seat);
    // Seats 6 and -1 lie outside a ring of six. The second seat 2 replaces the first, and
    // comparing pointers shows which of the two was kept.
    EXPECT_EQ(table.GetSeatInfoList(), std::vector{newcomer});
}

TEST(TableRecords, RotationPutsTheOwnSeatInItsPlaceAndKeepsTheOrder) {
    const struct {
        int seatCount, ringSeats, ownPlace;
    } rings[] = {{1, 2, 1}, {3, 3, 1}, {4, 4, 2}, {5, 6, 3}, {8, 9, 4}, {10, 9, 4}};
    for (const auto [seatCount, ringSeats, ownPlace] : rings) {
        for (int mine = 0; mine < ringSeats; ++mine) {
            TableInfo table;
            table.ringType = GetSeatRingType(seatCount);
            // As long as no seat is the player's own, nothing is turned.
            EXPECT_EQ(ConvertToDisplaySeatIndex(mine, table), mine);
            table.AddSeatInfo(Seat(mine, true));
            for (int after = 0; after < ringSeats; ++after) {
                const int real = (mine + after) % ringSeats;
                // In a ring of six with the own seat at 1, real seat 3 is two further on and is
                // drawn at (3 + 2) % 6 = 5. The OFC variant puts the own seat at 0 and gives 2.
                EXPECT_EQ(ConvertToDisplaySeatIndex(real, table), (ownPlace + after) % ringSeats);
                EXPECT_EQ(ConvertToDisplaySeatIndex_OFC(real, table), after);
            }
            EXPECT_FALSE(table.HasSeat(ConvertToDisplaySeatIndex(ringSeats, table)));
            EXPECT_FALSE(table.HasSeat(ConvertToDisplaySeatIndex(-1, table)));
        }
    }
}

TEST(TableRecords, ReservedSlotsAreTakenAndCountTowardTheLimit) {
    TableInfoManager& tables = TableInfoManager::Instance();
    Open(2);
    EXPECT_EQ(tables.GetEmptyTableIndex(), 1);
    tables.AddReserveTableIndex(1);
    EXPECT_EQ(tables.GetEmptyTableIndex(), 3);
    Open(3);
    Open(4);
    // Three open tables and the reserved slot 1 make up the limit of four.
    EXPECT_EQ(tables.GetEmptyTableIndex(), -1);
    Open(1);
    // Refused: opening slot 1 used its reservation, and four tables are open already.
    Open(5);
    EXPECT_EQ(tables.GetTableCount(), 4);
    tables.ClearTableInfo();
    // Slot 1 is the first one free again after clearing.
    EXPECT_EQ(tables.GetEmptyTableIndex(), 1);
}

TEST(TableRecords, TheBestEquityWinsUnlessItIsShared) {
    using enum Equity;
    const std::pair<std::vector<uint16_t>, std::vector<Equity>> cases[] = {
        {{40, 30, 30}, {Loss, Loss, Win}}, {{50, 50}, {Tie, Tie}}, {{40, 20, 40}, {Loss, Tie, Tie}}, {{100}, {None}}};
    for (const auto& [chances, expected] : cases) {
        std::vector<PlayerEquity> players;
        for (const uint16_t chance : chances)
            players.push_back({.equity = chance});
        // Sorts the best equity to the end, and the expected types follow that order: 40, 20, 40
        // becomes 20, 40, 40, a loss and two ties. A single player is not rated.
        SortEquity(players);
        EXPECT_TRUE(std::ranges::equal(players, expected, {}, &PlayerEquity::type));
    }
}

TEST(TableTexts, NameTheGameTheBlindsAndAClubsRules) {
    TableInfo table;
    table.name = "Den";
    table.gameType = _e_game_limit::pot_limit;
    // Money is in hundredths, which is why the separators stand before the last two digits: 50 is
    // written as 0.5 and 1'000'00 as 1,000.
    table.smallBlind = 50;
    table.bigBlind = 1'000'00;
    table.ante = 10'00;
    table.isGPSRestriction = table.isIPRestriction = true;
    // Both times are in seconds and are written in minutes, 300 as 5 and 120 as 2.
    table.ratholingTime = 300;
    table.callTime = 120;
    EXPECT_EQ(TableTexts::RingGameInfo(table), "PLO Den\nBlinds : 0.5 / 1,000 Ante : 10");
    table.clubNumber = 7;
    EXPECT_EQ(TableTexts::ClubRules(table), "GPS and IP restricted / No ratholing 5 min\n / Call time 2 min");
}
