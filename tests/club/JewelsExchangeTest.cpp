/*
 * Checks how a typed jewel amount becomes the jewels spent and the chips bought, and which
 * exchanges are allowed.
 */
#include "club/admin/jewels/JewelExchange.h"

#include <gtest/gtest.h>
#include <limits>

TEST(JewelsExchange, TypingIsCappedAtTheBalanceAndCutToHundredsOnlyWhenSpent) {
    struct Case {
        const char* typed;
        std::optional<int64_t> field; // what the field reads while typing
        int64_t spent;
        int64_t chips; // at rate 5
    };
    // With a balance of 1234, 5000 is capped to 1234, cut to 1200 and buys 1200 * 5 = 6000 chips.
    // 99 holds no full hundred: it is left as it is and buys 0.
    const Case cases[] = {
        {"350", 350, 300, 1500}, {"1200", 1200, 1200, 6000},  {"5000", 1234, 1200, 6000}, {"99", 99, 99, 0},
        {"12", 12, 12, 0},       {"abc", std::nullopt, 0, 0}, {"-5", std::nullopt, 0, 0},
    };
    for (const Case& one : cases) {
        const std::optional<int64_t> field = JewelExchange::Capped(one.typed, 1234);
        EXPECT_EQ(field, one.field) << one.typed;
        if (!field)
            continue;
        EXPECT_EQ(JewelExchange::Spent(*field), one.spent) << one.typed;
        EXPECT_EQ(JewelExchange::Chips(*field, 5), one.chips) << one.typed;
    }
}

TEST(JewelsExchange, AnExchangeNeedsAHundredJewelsAndTenChips) {
    EXPECT_TRUE(JewelExchange::MayExchange(300, 1500));
    EXPECT_FALSE(JewelExchange::MayExchange(99, 0));
    EXPECT_FALSE(JewelExchange::MayExchange(100, 0)) << "a rate of 0 buys nothing";
    EXPECT_EQ(JewelExchange::Chips(300, 0), 0);
    EXPECT_EQ(JewelExchange::Chips(300, 6), 1800) << "a new rate works the same jewels out again";
    // The amount is already a whole number of hundreds, so the cut leaves it alone and it is the
    // multiplication that fails.
    EXPECT_EQ(JewelExchange::Chips(std::numeric_limits<int64_t>::max() / 100 * 100, 5), std::nullopt)
        << "chips that would overflow in hundredths";
}
