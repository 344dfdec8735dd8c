/*
 * Checks the periods that club records are asked for, from presets and from calendar picks. A
 * period holds local days and, as text, UTC bounds: from is the midnight that opens the first day,
 * to the midnight that closes the last one. Local midnight depends on the zone, so the tests that
 * work out bounds set TZ through an InZone, which must live until their last check.
 */
#include "club/admin/common/PeriodPicker.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Runs the test in a zone of its own, and puts the old one back.
class InZone {
public:
    // _old is filled in the initializer list, before the body overwrites TZ.
    explicit InZone(const char* zone) : _old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~InZone() {
        // qgetenv gives an empty array for an unset variable; writing that back would leave TZ
        // defined, so it is removed instead.
        if (_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", _old);
        tzset();
    }

private:
    QByteArray _old;
};

} // namespace

TEST(RecordsPeriod, PresetsCountBackFromTodayInUtc) {
    const InZone shanghai("Asia/Shanghai"); // eight hours east, no clock changes
    const QDate today(2024, 5, 2);
    struct Case {
        PeriodPreset preset;
        const char* from;
        const char* to;
        const char* firstDay;
        const char* lastDay;
        int days;
    };
    // Midnight in Shanghai is 16:00 UTC of the day before, so today, 2 May, runs from 1 May 16:00
    // to 2 May 16:00. The three-day preset ends with yesterday: 29 April to 1 May.
    const Case cases[] = {
        {Periods::kRecords[0], "2024-05-01 16:00:00", "2024-05-02 16:00:00", "2024-05-02 00:00:00",
         "2024-05-02 00:00:00", 1},
        {Periods::kRecords[1], "2024-04-30 16:00:00", "2024-05-01 16:00:00", "2024-05-01 00:00:00",
         "2024-05-01 00:00:00", 1},
        {Periods::kRecords[2], "2024-04-28 16:00:00", "2024-05-01 16:00:00", "2024-04-29 00:00:00",
         "2024-05-01 00:00:00", 3},
        {Periods::kStatistics[2], "2024-04-01 16:00:00", "2024-05-01 16:00:00", "2024-04-02 00:00:00",
         "2024-05-01 00:00:00", 30},
    };
    for (const Case& one : cases) {
        const ChosenPeriod period = Periods::Preset(one.preset, today);
        EXPECT_EQ(period.code, one.preset.code);
        EXPECT_FALSE(period.isCalendar);
        EXPECT_EQ(period.from, one.from) << one.preset.term;
        EXPECT_EQ(period.to, one.to) << one.preset.term;
        EXPECT_EQ(period.FromLabel(), one.firstDay) << one.preset.term;
        EXPECT_EQ(period.ToLabel(), one.lastDay) << one.preset.term;
        EXPECT_EQ(period.Days(), one.days) << one.preset.term;
    }
    EXPECT_EQ(Periods::Preset(Periods::kStatistics[0], today).code, 1) << "statistics call yesterday 1";
}

TEST(RecordsPeriod, CalendarOrdersThePicksBeforeAddingTheLastDay) {
    const InZone shanghai("Asia/Shanghai");
    struct Case {
        QDate first, second;
        const char* from;
        const char* to;
        int days;
        const char* fromLabel;
        const char* toLabel;
    };
    // The range is ordered; its labels show the days as picked.
    const Case cases[] = {
        {{2024, 5, 3},
         {2024, 5, 5},
         "2024-05-02 16:00:00",
         "2024-05-05 16:00:00",
         3,
         "2024-05-03 00:00:00",
         "2024-05-05 00:00:00"},
        {{2024, 5, 5},
         {2024, 5, 5},
         "2024-05-04 16:00:00",
         "2024-05-05 16:00:00",
         1,
         "2024-05-05 00:00:00",
         "2024-05-05 00:00:00"},
        {{2024, 5, 10},
         {2024, 5, 5},
         "2024-05-04 16:00:00",
         "2024-05-10 16:00:00",
         6,
         "2024-05-10 00:00:00",
         "2024-05-05 00:00:00"},
    };
    for (const Case& one : cases) {
        // Picked as 10 then 5 May, the days are swapped first and the extra day goes to the 10th:
        // 5 to 10 May, 6 days. Added to the second pick before the swap, it would make the range
        // start on the 6th.
        const ChosenPeriod period = Periods::Calendar(one.first, one.second);
        EXPECT_EQ(period.code, Periods::kCalendarCode);
        EXPECT_TRUE(period.isCalendar);
        EXPECT_EQ(period.from, one.from) << one.first.toString().toStdString();
        EXPECT_EQ(period.to, one.to) << one.first.toString().toStdString();
        EXPECT_EQ(period.Days(), one.days);
        EXPECT_LE(period.firstDay, period.lastDay);
        EXPECT_EQ(period.FromLabel(), one.fromLabel);
        EXPECT_EQ(period.ToLabel(), one.toLabel);
    }
}

TEST(RecordsPeriod, EachBoundTakesTheOffsetOfItsOwnMidnight) {
    const InZone berlin("Europe/Berlin"); // clocks go forward on 29 March 2026 and back on 25 October
    // The midnight that opens the 28th is at UTC+1, the one that closes the 29th at UTC+2, so the
    // range is 47 hours long. One offset for both would put a bound an hour off.
    const ChosenPeriod spring = Periods::Calendar({2026, 3, 29}, {2026, 3, 28});
    EXPECT_EQ(spring.from, "2026-03-27 23:00:00");
    EXPECT_EQ(spring.to, "2026-03-29 22:00:00");
    // Three days up to yesterday, 24 to 26 October: the first midnight is still at UTC+2, the last
    // at UTC+1.
    const ChosenPeriod autumn = Periods::Preset(Periods::kRecords[2], {2026, 10, 27});
    EXPECT_EQ(autumn.from, "2026-10-23 22:00:00");
    EXPECT_EQ(autumn.to, "2026-10-26 23:00:00");
    EXPECT_EQ(autumn.LocalTo().toString("yyyy-MM-dd HH:mm"), "2026-10-27 00:00");
}

TEST(RecordsPeriod, NothingChosenCountsNoDays) {
    const ChosenPeriod none;
    EXPECT_FALSE(none.IsChosen());
    EXPECT_EQ(none.Days(), 0);
    EXPECT_TRUE(none.FromLabel().isEmpty());
    EXPECT_FALSE(none.LocalTo().isValid());
}
