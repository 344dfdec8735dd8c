/*
 * Checks how a typed transfer amount is read and cut to its limits, and how a chat's time is
 * worded. Amounts are whole hundredths, so 30,000 is 3'000'000. A small model of an input field
 * feeds the rule one text after another, since the rule weighs a text against the length of the
 * one before. The time labels follow the language set in Terms.
 */
#include "account/social/ChatTime.h"
#include "account/transfer/GoldAmount.h"
#include "engine/services/Terms.h"

#include <gtest/gtest.h>

namespace {

TEST(GoldAmount, ReadsExactHundredthsWithGroupSeparators) {
    // A text that is no amount, the empty one included, gives nullopt rather than 0. The largest
    // amount is INT64_MAX hundredths; one hundredth more is refused instead of wrapping round.
    const struct {
        const char* text;
        std::optional<int64_t> hundredths;
    } cases[] = {
        {"60000", 6'000'000},
        {"30,000", 3'000'000},
        {"10000.05", 1'000'005},
        {"12345.678", 1'234'567},
        {"1,234.5", 123'450},
        {".5", 50},
        {"7.", 700},
        {" 42 ", 4'200},
        {"999,999,999.99", 99'999'999'999},
        {"92233720368547758.07", 9'223'372'036'854'775'807},
        {"92233720368547758.079", 9'223'372'036'854'775'807}, // the third decimal is dropped, not rounded
        {"92233720368547758.08", std::nullopt},
        {"92233720368547759", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-5", std::nullopt},
        {"1e5", std::nullopt},
        {",100", std::nullopt},
        {"100,", std::nullopt},
        {"1,,000", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, hundredths] : cases)
        EXPECT_EQ(GoldAmount::Parse(text), hundredths) << text;
}

// Types the text one character at a time, as a player does, and applies each outcome as a field would.
struct Field {
    // Each step sends a longer beginning of `typed`, dropping whatever a cut wrote at the step
    // before.
    QString Type(const QString& typed) {
        for (qsizetype i = 1; i <= typed.size(); ++i)
            Change(typed.left(i));
        return text;
    }
    void Change(const QString& changed) {
        text = changed;
        const TransferAmountRule::Outcome outcome = rule.OnChanged(text, limits);
        // No value leaves the button as it was. This comes before the rewrite, because the nested
        // Change judges the new amount and must have the last word on the button.
        if (outcome.showButton)
            button = *outcome.showButton;
        if (outcome.rewrite)
            Change(*outcome.rewrite); // the field raises the change at once
    }

    // In the order minimum, maximum, left today, gold.
    TransferAmountRule::Limits limits;
    // Carries the previous text's length from call to call, so each field needs a rule of its own.
    TransferAmountRule rule;
    QString text;
    bool button = false;
};

TEST(TransferAmountRule, CutsAGrowingAmountAndShowsTheButtonFromTheMinimum) {
    // The maximum is 100,000,000 as typed, above the other limits in these cases, so the smaller
    // of leftToday and gold does the cutting.
    constexpr int64_t kMinimum = 1'000'000, kMaximum = 10'000'000'000;
    const struct {
        int64_t leftToday, gold;
        const char* typed;
        const char* shown;
        bool button;
    } cases[] = {
        {5'000'000, 3'000'000, "60000", "30,000", true}, // cut to the gold, and the button follows the new amount
        {5'000'000, 8'000'000, "60000", "50,000", true}, // cut to what is left today
        {5'000'000, 2'000'000, "25000", "20,000", true},
        {5'000'000, 8'000'000, "9999", "9999", false}, // below the minimum
        {5'000'000, 8'000'000, "10000.05", "10000.05", true},
        {5'000'000, 8'000'000, "50,000", "50,000", true}, // already the limit: nothing to rewrite
    };
    for (const auto& [leftToday, gold, typed, shown, button] : cases) {
        Field field{.limits = {kMinimum, kMaximum, leftToday, gold}};
        EXPECT_EQ(field.Type(typed), shown) << typed;
        EXPECT_EQ(field.button, button) << typed;
    }
}

TEST(TransferAmountRule, DeletingOrNoMaximumNeverRewrites) {
    Field field{.limits = {1'000'000, 10'000'000'000, 5'000'000, 3'000'000}};
    field.Type("60000");
    ASSERT_EQ(field.text, "30,000");
    field.Change("30,00");
    EXPECT_EQ(field.text, "30,00") << "a shorter text is not cut";
    field.Change("");
    EXPECT_FALSE(field.button);
    EXPECT_EQ(field.Type("40000"), "30,000") << "an emptied field cuts again as its text grows";

    // Emptying keeps the length of the text before: a first character no longer than that is not cut.
    Field small{.limits = {100, 10'000'000'000, 5'000'000, 300}};
    small.Change("2.5");
    small.Change("");
    // 9 is 900 hundredths against 300 in gold, but its one character is no longer than the three
    // of "2.5". That one character is then the length that "9." exceeds.
    small.Change("9");
    EXPECT_EQ(small.text, "9");
    small.Change("9.");
    EXPECT_EQ(small.text, "3") << "the next, longer text is cut to the gold";

    // A maximum of 0 switches off the cut to the gold as well: 60000 is twice the gold here and
    // stays.
    Field unlimited{.limits = {1'000'000, 0, 0, 3'000'000}};
    EXPECT_EQ(unlimited.Type("60000"), "60000");
    EXPECT_TRUE(unlimited.button);
    unlimited.Change("500");
    EXPECT_FALSE(unlimited.button) << "below the minimum, even without a maximum";
}

TEST(ChatTime, CountsWholeLocalDays) {
    // A Friday. Days are counted by date, not by 24 hours: 23:59 the evening before is already
    // yesterday. Saturday, six days back, still has its name, while the Friday seven days back
    // would read like today and gets its date.
    const QDateTime now(QDate(2020, 1, 3), QTime(10, 0));
    const struct {
        QDateTime then;
        QString label;
    } cases[] = {
        {QDateTime(QDate(2020, 1, 3), QTime(8, 30)), Terms::Get("common_am") + " 08:30"},
        {QDateTime(QDate(2020, 1, 3), QTime(12, 5)), Terms::Get("common_pm") + " 00:05"},
        {QDateTime(QDate(2020, 1, 2), QTime(23, 59)), Terms::Get("traderecord_btn_yesterday")},
        {QDateTime(QDate(2019, 12, 30), QTime(9, 0)), Terms::Get("common_monday")},
        {QDateTime(QDate(2019, 12, 28), QTime(9, 0)), Terms::Get("common_saturday")},
        {QDateTime(QDate(2019, 12, 27), QTime(9, 0)), "2019.12.27"},
        {QDateTime(QDate(2019, 12, 3), QTime(10, 0)), "2019.12.03"},
    };
    for (const auto& [then, label] : cases)
        EXPECT_EQ(ChatTime::Label(then, now), label) << then.toString(Qt::ISODate).toStdString();
    // Three hours apart, but across midnight and the turn of the year.
    EXPECT_EQ(ChatTime::Label(QDateTime(QDate(2019, 12, 31), QTime(22, 0)), QDateTime(QDate(2020, 1, 1), QTime(1, 0))),
              Terms::Get("traderecord_btn_yesterday"));
}

// A weekday reads in the player's language, in a transfer's bubble as in a conversation.
TEST(ChatTime, NamesAWeekdayInThePlayersLanguage) {
    ASSERT_TRUE(Terms::SetLanguage("KO"));
    const QDateTime now(QDate(2020, 1, 3), QTime(10, 0));
    EXPECT_EQ(ChatTime::Label(QDateTime(QDate(2019, 12, 30), QTime(9, 0)), now), Terms::Get("common_monday"));
    // The line above compares Terms with itself and would pass in English too; this one proves
    // that the language changed.
    EXPECT_NE(Terms::Get("common_monday"), "Monday");
    // The language outlasts the test, so it is put back for those that follow.
    Terms::SetLanguage("EN");
}

} // namespace
