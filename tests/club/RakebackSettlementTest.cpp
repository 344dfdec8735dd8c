/*
 * Checks how a rakeback payout is typed, ticked and summed, with amounts in hundredths.
 * RakebackAmounts::Typed turns text into an amount or into nothing. RakebackSettlement keeps ticks
 * and changed amounts by row index and is handed the rows again by the calls that need them, so an
 * index has to mean the same row from one call to the next.
 */
#include "club/admin/rakeback/RakebackSettlement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The fourth value is what is owed, so 2400 is 24 chips; the last one marks a member who has left
// and can't be ticked.
std::vector<RakebackRow> Rows() {
    return {{1001, "Marlow", "M", 2400, false},
            {1002, "Tern", "R", 800, false},
            {1003, "Soyeon", "R", 500, true},
            {1004, "Okapi", "R", 300, false}};
}

} // namespace

TEST(RakebackSettlement, TypedAmountsAreHundredthsWithoutRounding) {
    struct Typed {
        const char* text;
        std::optional<int32_t> hundredths;
    };
    // Digits past the second are cut, so 12.345 gives 1234. Empty text is 0, but a lone point or
    // sign is no number. The result has to fit 32 bits: 21474836.47 is the largest that does.
    const Typed cases[] = {{"12.5", 1250},
                           {"3", 300},
                           {"12.345", 1234},
                           {"0.07", 7},
                           {"", 0},
                           {" 4 ", 400},
                           {"-2.5", -250},
                           {"1.", 100},
                           {".5", 50},
                           {"-.25", -25},
                           {".", {}},
                           {"-", {}},
                           {"abc", std::nullopt},
                           {"1,5", {}},
                           {"1e3", {}},
                           {"21474836.47", 2147483647},
                           {"21474836.48", {}},
                           {"999999999999", {}}};
    for (const Typed& one : cases)
        EXPECT_EQ(RakebackAmounts::Typed(one.text), one.hundredths) << one.text;
}

TEST(RakebackSettlement, PaysTheTickedRowsInListOrderWithTheirOwnAmounts) {
    const std::vector<RakebackRow> rows = Rows();
    RakebackSettlement settlement;
    settlement.Tick(rows, 3, true);
    settlement.Tick(rows, 0, true);
    settlement.Tick(rows, 1, true);
    settlement.Tick(rows, 3, false);
    settlement.SetAmount(0, 1250);
    settlement.SetAmount(1, 300);
    settlement.SetAmount(3, 9900); // not ticked, so not paid
    EXPECT_EQ(settlement.TickedCount(), 2);
    // Rows 0 and 1 are left: 1250 + 300 = 1550, not the 2400 + 800 owed.
    EXPECT_EQ(settlement.Sum(rows), 1550);
    EXPECT_EQ(settlement.SelectionText(rows), "1001,1250|1002,300");
    EXPECT_EQ(settlement.Amount(rows, 2), 500) << "an unchanged row pays what is owed";
}

TEST(RakebackSettlement, WhoLeftIsNeverTickedAndAllMeansThePayableRows) {
    const std::vector<RakebackRow> rows = Rows();
    RakebackSettlement settlement;
    // Row 2 has left, and 9 and -1 are no rows: all three calls leave the ticks empty.
    settlement.Tick(rows, 2, true);
    settlement.Tick(rows, 9, true);
    settlement.Tick(rows, -1, true);
    EXPECT_EQ(settlement.TickedCount(), 0);
    EXPECT_FALSE(settlement.AreAllTicked(rows));
    settlement.TickAll(rows, true);
    EXPECT_FALSE(settlement.IsTicked(2));
    EXPECT_TRUE(settlement.AreAllTicked(rows));
    // 2400 + 800 + 300, without the 500 of row 2.
    EXPECT_EQ(settlement.Sum(rows), 3500);

    // A further page brings an unticked row: not all are ticked any more, and the ticks stay.
    std::vector<RakebackRow> more = rows;
    more.push_back({1005, "Wren", "R", 100, false});
    EXPECT_FALSE(settlement.AreAllTicked(more));
    EXPECT_EQ(settlement.TickedCount(), 3);
    settlement.Clear();
    EXPECT_EQ(settlement.Sum(rows), 0);
    EXPECT_EQ(settlement.SelectionText(rows), "");
}

TEST(RakebackSettlement, TheSumDoesNotWrapAt32Bits) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    const std::vector<RakebackRow> rows{{1, "a", "R", most, false}, {2, "b", "R", most, false}};
    RakebackSettlement settlement;
    settlement.TickAll(rows, true);
    EXPECT_EQ(settlement.Sum(rows), int64_t(most) * 2);
}
