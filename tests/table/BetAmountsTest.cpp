/*
 * Checks the arithmetic behind the bet and buy-in controls without opening a table. An AmountRange
 * turns the position of a handle into an amount and back, and the bet slider reads the same range
 * by a rule of its own. Buy-in limits come from a table's record, the balance and the chips at the
 * seat, while presets come from a betting situation. Expected amounts are written out in full, so
 * a change in rounding or clamping fails a named or printed case.
 */
#include "table/actions/betting/BetPresets.h"
#include "table/actions/buyin/BuyInRange.h"
#include "table/actions/presets/BettingSetInputControls.h"
#include "table/core/records/TableInfo.h"

#include <gtest/gtest.h>

namespace {

// Dividing before multiplying keeps the result within kLastPosition for percentages up to 100, so
// it cannot overflow.
constexpr int64_t Percent(int64_t percent) {
    return AmountRange::kLastPosition / 100 * percent;
}

} // namespace

TEST(AmountRange, RoundsDownToStepsWithinItsLimits) {
    // A third of the way along 2,000 to 10,000 is 2,000 + 2,640 = 4,640, which a step of 200
    // brings down to 4,600 and a step of 0 leaves alone. The far end gives the maximum itself,
    // even where it is no multiple of the step. Where the maximum is below the minimum, the
    // maximum wins. The last case needs whole-number arithmetic, since a double cannot hold its
    // final 1.
    const struct {
        AmountRange range;
        int64_t position;
        int64_t amount;
    } cases[] = {
        {{2000, 10000, 200}, Percent(33), 4600},
        {{200, 1000, 100}, Percent(79), 800},
        {{200, 1000, 100}, Percent(80), 800},
        {{2050, 9999, 100}, 1, 2050}, // not rounded below the minimum
        {{2050, 9999, 100}, Percent(100), 9999},
        {{2000, 10000, 0}, Percent(33), 4640},
        {{2000, 1500, 100}, 0, 1500},
        {{1, 9'000'000'000'000'000'001, 1}, Percent(50), 4'500'000'000'000'000'001},
    };
    for (const auto& [range, position, amount] : cases)
        EXPECT_EQ(range.AmountAt(position), amount) << range.minimum << ".." << range.maximum << " at " << position;
}

TEST(BuyInRange, TheTablesLimitsLessTheChipsThereAndNoMoreThanTheBalance) {
    using Type = BuyInPopupType;
    // Chips at the seat come off both limits of a rebuy: 2,000 - 500 and 10,000 - 500. Adding
    // chips lowers only the maximum, which stops at 0 when 12,000 chips exceed the table's 10,000.
    // A small balance lowers the maximum but leaves the minimum, so a maximum below the minimum is
    // a valid result.
    const struct {
        const char* name;
        Type type;
        bool openFace;
        int64_t balance, userChips;
        int64_t minimum, maximum;
    } cases[] = {
        {"a buy-in", Type::BuyIn, false, 50000, 0, 2000, 10000},
        {"a buy-in the balance caps", Type::BuyIn, false, 3000, 0, 2000, 3000},
        {"a buy-in at an open-face table", Type::BuyIn, true, 50000, 0, 2000, 10000},
        {"a balance below the minimum", Type::BuyIn, false, 1500, 0, 2000, 1500},
        {"no balance", Type::BuyIn, false, 0, 0, 2000, 0},
        {"a rebuy counts the chips still there", Type::Rebuy, false, 50000, 500, 1500, 9500},
        {"adding chips starts at the big blind", Type::AddChips, false, 50000, 4000, 200, 6000},
        {"and at an open-face table at the stake", Type::AddChips, true, 50000, 4000, 700, 6000},
        {"chips above the maximum", Type::AddChips, false, 50000, 12000, 200, 0},
        {"removing chips is never offered", Type::RemoveChips, false, 50000, 4000, 0, 0},
    };
    TableInfo table;
    table.minimumBuyin = 2000;
    table.maximumBuyin = 10000;
    table.stake = 700;
    for (const auto& c : cases) {
        table.gameType = c.openFace ? _e_game_limit::normal : _e_game_limit::no_limit;
        table.bigBlind = c.openFace ? 0 : 200;
        const AmountRange range = BuyInRange(c.type, table, c.balance, c.userChips);
        EXPECT_EQ(range.minimum, c.minimum) << c.name;
        EXPECT_EQ(range.maximum, c.maximum) << c.name;
        // An open-face table has no blinds (its big blind is 0) and steps by its stake.
        EXPECT_EQ(range.step, c.openFace ? 700 : 200) << c.name;
        // Wherever the handle stands, the amount is never more than the maximum.
        for (const int64_t position : {int64_t{0}, Percent(33), AmountRange::kLastPosition})
            EXPECT_LE(range.AmountAt(position), c.maximum) << c.name << " at " << position;
    }
}

TEST(AmountRange, TheHandleIsPlacedByTheInverse) {
    // Since AmountAt rounds down, a position even slightly too low would lose a whole step: 300
    // sits at 12.5% of the way, and just short of that gives 200.
    const AmountRange range{200, 1000, 100};
    for (int64_t amount = 200; amount <= 1000; amount += 100)
        EXPECT_EQ(range.AmountAt(range.PositionOf(amount)), amount);
    // An amount below the minimum puts the handle at the start, not at a negative position.
    EXPECT_EQ(range.PositionOf(0), 0);
}

// The bet slider puts the minimum on top of its share of the maximum, and falls back to the share alone where that
// would reach the maximum: for 200 to 1,000, 0.79 gives 990 before rounding and 0.8 gives 800.
TEST(BetSlider, PutsTheMinimumOnTopOfItsShare) {
    // At 55% the sum is 200 + 550 = 750, rounded to 700. With both limits at 1,500, half the
    // maximum is 750, and the minimum lifts it back to 1,500.
    const struct {
        AmountRange range;
        int64_t position;
        int64_t amount;
    } cases[] = {
        {{200, 1000, 100}, 0, 200},
        {{200, 1000, 100}, Percent(55), 700},
        {{200, 1000, 100}, Percent(79), 900},
        {{200, 1000, 100}, Percent(80), 800},
        {{200, 1000, 100}, Percent(100), 1000},
        {{2050, 9999, 100}, 1, 2050}, // not rounded below the minimum
        {{2000, 10000, 0}, Percent(33), 5300},
        {{1500, 1500, 100}, Percent(50), 1500},
        {{1, 9'000'000'000'000'000'001, 1}, Percent(50), 4'500'000'000'000'000'001},
    };
    for (const auto& [range, position, amount] : cases)
        EXPECT_EQ(BetSliderAmountAt(range, position), amount)
            << range.minimum << ".." << range.maximum << " at " << position;

    const AmountRange range{200, 1000, 100};
    // The way back is the plain share of the maximum, 250 / 1,000, with no minimum taken off. It
    // does not undo BetSliderAmountAt, which at 25% gives 200 + 250 = 450, rounded to 400.
    EXPECT_EQ(BetSliderPositionOf(range, 250), Percent(25));
    EXPECT_EQ(BetSliderPositionOf(range, 1000), Percent(100));
    // A maximum of 0 must not be divided by.
    EXPECT_EQ(BetSliderPositionOf({0, 0, 100}, 0), 0);
}

TEST(BetPresets, StayInRangeAndAreOffWhenTheirSizeIsNot) {
    using Pre = PreFlopBetType;
    using Post = PostFlopBetType;
    const BetSituation open{.range = {200, 5000, 100}, .userChip = 5000, .potSizeBet = 900, .bigBlind = 100};
    BetSituation potLimit = open;
    potLimit.isPotLimit = true;
    BetSituation deep = open;
    // Stack and limit are raised far above the pot, so that neither caps the two-thirds bet.
    deep.range.maximum = deep.userChip = 900'000'000'000;
    deep.potSizeBet = 100'000'000'003;

    // Presets ignore the step of 100, hence 230 and 675. A size outside the range is moved to the
    // nearer limit and marked unavailable: 1BB is 100, below 200, and 10% of 900 is 90. Two thirds
    // of 100,000,000,003 is rounded down, with more digits than a float can hold.
    const std::pair<BetPreset, BetPreset> cases[] = {
        {PreFlopPreset(Pre::BigBlind, 2.3f, open), {"2.3BB", 230, true}},
        {PreFlopPreset(Pre::BigBlind, 9.9f, open), {"9.9BB", 990, true}}, // not 989, as a float product would give
        {PreFlopPreset(Pre::BigBlind, 1, open), {"1BB", 200, false}},
        {PreFlopPreset(Pre::BigBlind, 100, open), {"100BB", 5000, false}},
        {PreFlopPreset(Pre::Max, 0, open), {"Max", 5000, true}},
        {PreFlopPreset(Pre::Max, 0, potLimit), {"Max", 900, true}},
        {PostFlopPreset(Post::Min, 0, open), {"Min", 200, true}},
        {PostFlopPreset(Post::PotOneThird, 0, open), {"1/3", 300, true}},
        {PostFlopPreset(Post::PotThreeFourth, 0, open), {"3/4", 675, true}},
        {PostFlopPreset(Post::PercentOfPot, 10, open), {"10%", 200, false}},
        {PostFlopPreset(Post::PotTwoThird, 0, deep), {"2/3", 66'666'666'668, true}},
    };
    for (const auto& [preset, expected] : cases) {
        SCOPED_TRACE(expected.label.toStdString());
        EXPECT_EQ(preset.label, expected.label);
        EXPECT_EQ(preset.amount, expected.amount);
        EXPECT_EQ(preset.isAvailable, expected.isAvailable);
    }
}

// Multipliers go up to 100 and percentages up to 1,000. A digit after the point is judged as if it came before it, so
// 9.9 is taken and 10.5 is not (10 x 10 + 5 > 100).
TEST(BetPresets, TheirKeypadRefusesWhatIsOutOfBounds) {
    using enum BettingSetInputControls::Type;
    // A refused digit leaves the text as it was. A leading 0 is refused, but a 0 after the point
    // is kept.
    const struct {
        BettingSetInputControls::Type type;
        const char* text;
        int digit;
        const char* result;
    } cases[] = {
        {BigBlind, "", 0, ""},           {BigBlind, "10", 0, "100"},    {BigBlind, "10", 1, "10"},
        {BigBlind, "10.", 5, "10."},     {BigBlind, "9.", 9, "9.9"},    {BigBlind, "9.9", 1, "9.9"},
        {BigBlind, "1.", 0, "1.0"},      {BigBlind, "100.", 5, "100."}, {PercentOfPot, "100", 0, "1000"},
        {PercentOfPot, "100", 1, "100"},
    };
    for (const auto& [type, text, digit, result] : cases)
        EXPECT_EQ(BettingSetInputControls::WithDigit(text, digit, type), result) << text << " then " << digit;
}
