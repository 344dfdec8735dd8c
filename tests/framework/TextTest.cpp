/*
 * Compares the money, duration, date, character and error texts of GlobalFunction with the strings
 * a player should see, mostly through tables of actual and expected text. The date tests depend on
 * process-wide state, the time zone and the server time gap, which their fixture sets back
 * afterwards. The country and error tests check which fallback wins when a code has no entry of
 * its own.
 */
#include "boot/tables/Countries.h"
#include "engine/Clock.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "tests/framework/LogCapture.h"
#include <QLocale>
#include <ctime>
#include <gtest/gtest.h>

using namespace GlobalFunction;
using namespace std::chrono_literals;

namespace {

using Cases = std::initializer_list<std::pair<QString, const char*>>;

// A mismatch does not end the loop, so one run reports every wrong row; the conversion to
// std::string lets the test library print the text readably.
void ExpectTexts(Cases cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.toStdString(), expected);
}

// Berlin had no summer time in 1970, and its clocks went forward on 31 March 2024.
class InBerlin : public testing::Test {
    // In a POSIX zone text the sign is reversed: CET-1 is one hour ahead of UTC. Summer time runs
    // from the last Sunday of March to the last Sunday of October, with the change back at 03:00.
    void SetUp() override { UseZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    void TearDown() override {
        UseZone(_zoneBefore);
        DataManager::serverTimeGap = 0;
    }
    static void UseZone(const QByteArray& zone) {
        qputenv("TZ", zone);
        // Setting the variable alone does not make the C library read it again; this call does.
        tzset();
    }
    // Initialised when the fixture is constructed, which is before SetUp replaces the variable.
    QByteArray _zoneBefore = qgetenv("TZ");
};

} // namespace

TEST(MoneyText, InFull) {
    using enum DataManager::MoneyType;
    // Gold and Club_Chip amounts are in hundredths and lose trailing zeros, so 123450 reads
    // 1,234.5, while Jewel amounts are whole. INT64_MIN is here because it has no positive
    // counterpart: formatting it by negating first would overflow.
    ExpectTexts({{DisplayChipText(0, Gold), "0"},
                 {DisplayChipText(7, Gold), "0.07"},
                 {DisplayChipText(123400, Gold), "1,234"},
                 {DisplayChipText(123450, Gold), "1,234.5"},
                 {DisplayChipText(-12345, Club_Chip), "-123.45"},
                 {DisplayChipText(-50, Gold), "-0.5"},
                 {DisplayChipText(INT64_MIN, Gold), "-92,233,720,368,547,758.08"},
                 {DisplayChipText(1234567, Jewel), "1,234,567"},
                 {GetMoneyUnit(120005), "$ 1,200.05"}});
}

TEST(MoneyText, Short) {
    using enum DataManager::MoneyType;
    // Amounts shortened with K or M are cut to one decimal, not rounded up: 999999 Jewel stays
    // 999.9K and 1999999 gives 1.9M. An amount that comes to zero loses its minus, as -4 does.
    ExpectTexts({{DisplayChipUnitText(5, Gold), "0.1"},
                 {DisplayChipUnitText(-4, Gold), "0"},
                 {DisplayChipUnitText(99, Gold), "1"},
                 {DisplayChipUnitText(199, Gold), "1"},
                 {DisplayChipUnitText(100000, Gold), "1K"},
                 {DisplayChipUnitText(-123456, Gold), "-1,234.6"},
                 {DisplayChipUnitText(999999, Jewel), "999.9K"},
                 {GetChipsUnit(1099), "1K"},
                 {GetChipsUnit(1099999), "1M"},
                 {GetChipsUnit(1999999), "1.9M"}});
}

TEST(TimeText, Durations) {
    // The overload of GetTimeStringMinute with a flag takes seconds, so 75 is 01:15; the one
    // without takes minutes, so 65 is 01h:05m. Units that do not fit are dropped towards zero:
    // -7199 is 1 hour, 59 minutes and 59 seconds below zero and reads -1h 59m.
    ExpectTexts({{GetTimeStringMinute(75, false), "01:15"},
                 {GetTimeStringMinute(75, true), "1:15"},
                 {GetTimeStringMinute(-1, true), "00:00"},
                 {GetTimeStringHour(360005), "100:00:05"},
                 {GetTimeStringHourMin_str(-5), "-5s"},
                 {GetTimeStringHourMin_str(-61), "-1m 01s"},
                 {GetTimeStringHourMin_str(3630), "1h"},
                 {GetTimeStringHourMin_str(-7199), "-1h 59m"},
                 {GetTimeStringMinute(5), "05m"},
                 {GetTimeStringMinute(65), "01h:05m"},
                 {GetTimeStringMinute2(120), "2h"},
                 {GetTimeStringMinute2(65), "1h:5m"},
                 {GetTimeStringSecond(59, true), "00:59s"},
                 {GetTimeStringSecond(60, true), "01m:00s"},
                 {GetRemainTimeString(90min), "1 hr"},
                 {GetRemainTimeString(59s), "59 sec"}});
}

TEST_F(InBerlin, EachInstantTakesItsOwnOffset) {
    // The first two instants are both noon UTC, one hour behind Berlin in January and two in July.
    // An offset in the text counts: 05:00 at +09:00 is 20:00 UTC the day before, so 22:00 in
    // Berlin. Conversion with a time sets the seconds to zero, and unreadable text gives an empty
    // string.
    ExpectTexts({{GetDateTime(1704110400), "2024-01-01 13:00:00"},
                 {GetDateTime(1719835200), "2024-07-01 14:00:00"},
                 {ConvertUTCToLocalTime("2024-03-31 02:30:42", true), "2024-03-31 04:30:00"},
                 {ConvertUTCToLocalTime("2024-07-01 05:00:00 +09:00", true), "2024-06-30 22:00:00"},
                 {ConvertUTCToLocalTime("2024-07-01", false), "2024-07-01"},
                 {ConvertLocalToUTCTime("2024-01-01 00:30:00"), "2023-12-31 23:30:00"},
                 {ConvertUTCToLocalTime("soon", true), ""}});
}

TEST_F(InBerlin, DayRangesFollowTheServersToday) {
    // Places the server's clock at 22:30 UTC on 31 March, which is already 00:30 on 1 April in
    // Berlin, so a day taken from the UTC date would be one too early.
    DataManager::serverTimeGap = Clock::UtcNow().secsTo(ParseDateTime("2024-03-31 22:30:00"));
    const DayRange today = GetDayFromToForDisplay(0, true);
    // Covers 29 to 31 March, given in UTC. The start is at +1 and the end at +2, so the three days
    // last 71 hours; the end is exclusive and the label names the last day inside.
    const DayRange threeDays = GetDayFromTo(2, true);
    ExpectTexts({{today.from, "2024-04-01 00:00:00"},
                 {today.to, "2024-04-02 00:00:00"},
                 {today.toLabel, "2024-04-01 00:00:00"},
                 {threeDays.from, "2024-03-28 23:00:00"},
                 {threeDays.to, "2024-03-31 22:00:00"},
                 {threeDays.toLabel, "2024-03-31 00:00:00"},
                 {GetDayFromToForDisplay(2, false).from, "2024-03-30 00:00:00"}});
}

TEST(TextChecks, SpecialCharactersAndEmoji) {
    EXPECT_FALSE(CheckSpecialCharacter(" abc 1 ", false));
    EXPECT_TRUE(CheckSpecialCharacter(" abc ", true));
    EXPECT_TRUE(CheckSpecialCharacter("é", false));
    EXPECT_EQ(WithoutEmoji("가😀b"), "가b");
    // 0xD800 is half of a surrogate pair and has no UTF-8 form alone, so it becomes the
    // replacement character while the complete pair before it survives.
    EXPECT_EQ(Utf16ToUtf8(QString("😀") + QChar(0xD800)), "😀\uFFFD");
}

// A language gives its own country; only Arabic and Catalan keep the letters that the servers have for them.
TEST(Device, ALanguageGivesTheCountryTheServersKnowItBy) {
    const auto country = [](const char* locale) {
        return QString(Countries::all.at(GetNationalCodeByLanguage(QLocale(locale))).code);
    };
    // Language and country letters often differ: et is Estonian but Estonia is EE, and sv is
    // Swedish but Sweden is SE. Hindi falls back to US.
    ExpectTexts({{country("et"), "EE"},
                 {country("id"), "ID"},
                 {country("sl"), "SI"},
                 {country("sv"), "SE"},
                 {country("ar"), "AR"},
                 {country("zh_TW"), "CN"},
                 {country("hi"), "US"}});
    // Captures from here on, so the count proves that the unknown zz logs one error and the
    // lower-case kr none.
    LogCapture log;
    EXPECT_EQ(ParseEnum("kr"), 158);
    EXPECT_EQ(ParseEnum("zz"), -1);
    EXPECT_EQ(log.Count("<Err>"), 1);
}

TEST(ErrorText, FallsFromFixedTermToNameToNumberToTheGenericText) {
    using enum _e_lcs_err_t;
    // club_none gets a name entry as well as its fixed term, which shows that the fixed term wins;
    // already_buyin has to fall back to its name.
    Terms::Import("Key,EN\nclub_none,by name\nalready_buyin,by name\n");
    EXPECT_EQ(GetErrorText(union_join_leave_homegame), Terms::Get("-5025"));
    EXPECT_EQ(GetErrorText(club_none), Terms::Get("-8006"));
    EXPECT_EQ(GetErrorText(already_buyin), "by name");
    EXPECT_EQ(GetErrorText(out_of_rp), Terms::Get("-9003"));
    EXPECT_EQ(GetErrorText(common_db), GetErrorString(-2002));
    EXPECT_TRUE(GetErrorText(device_creation_account_over).contains("at most 3 accounts"));
}

TEST(ErrorText, NoCodeShowsAKeyOrAPlaceholder) {
    // A space tells a sentence from a bare key, and a brace would be a placeholder left unfilled.
    // The assertion stops at the first bad code, not after thousands of reports.
    for (int32_t code = -9100; code < 0; ++code) {
        for (const QString& text : {GetErrorText(_e_lcs_err_t{code}), GetErrorText(_e_gcs_err_t{code})})
            ASSERT_TRUE(text.contains(' ') && !text.contains('{')) << code << ": " << text.toStdString();
    }
}
