/*
 * Reads date texts into QDateTime and writes dates and durations as text, measured against one
 * notion of now. Whatever needs the present moment goes through GetCurrentUTCTime, so a change
 * there reaches the countdowns and the day ranges alike. The two text-to-text conversions parse
 * through ParseOrReport, whose invalid result becomes an empty text in GetTimeString. The duration
 * writers work on plain integers and differ in unit, in padding and in what they do below zero.
 */
#include "framework/text/TimeText.h"

#include "boot/DataManager.h"
#include "engine/Clock.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include <cmath>

namespace {

QString Plain(int64_t number) {
    return QString::number(number);
}

QString TwoDigits(int64_t number) {
    return Plain(std::abs(number)).rightJustified(2, '0');
}

// A server's text that is no date gives an empty one, with a line: thrown at its caller, it would take down the
// screen that only wanted to show it.
QDateTime ParseOrReport(const QString& text, Qt::TimeSpec zone) {
    const QDateTime time = GlobalFunction::ParseDateTime(text, zone);
    if (!time.isValid())
        JQDebug::LogErr("GlobalFunction", "not a date: [{0}]", text);
    return time;
}

// On 10 March, preset 0 runs from the 10th to the 11th, preset 1 from the 9th to the 10th, and
// preset 2 from the 7th to the 10th, with the 7th and the 9th as labels.
GlobalFunction::DayRange DayRangeIn(Qt::TimeSpec zone, int duration, bool isPreset) {
    const QDate today = GlobalFunction::GetCurrentTime().date();
    const QDate from = today.addDays(isPreset && duration == 2 ? -3 : -duration);
    const QDate to = today.addDays(isPreset && duration == 0 ? 1 : 0);
    // The day starts at local midnight and only then changes zone: at UTC+9, 10 March 2024 begins
    // at 2024-03-09 15:00:00 in UTC.
    const auto midnight = [](QDate day, Qt::TimeSpec spec) {
        return GlobalFunction::GetTimeString(day.startOfDay().toTimeSpec(spec), true);
    };
    return {midnight(from, zone), midnight(to, zone), midnight(from, Qt::LocalTime),
            midnight(to.addDays(isPreset ? -1 : 0), Qt::LocalTime)};
}

} // namespace

namespace GlobalFunction {

QDateTime GetCurrentTime() {
    return GetCurrentUTCTime().toLocalTime();
}

QDateTime GetCurrentUTCTime() {
    // The gap is in seconds and may have a fraction; rounding to milliseconds keeps it.
    return Clock::UtcNow().addMSecs(std::llround(DataManager::serverTimeGap * 1000));
}

int64_t SecondsUntil(int64_t unixSeconds) {
    // Negative once the moment has passed. secsTo compares instants, so the differing zones of the
    // two sides don't matter.
    return GetCurrentUTCTime().secsTo(QDateTime::fromSecsSinceEpoch(unixSeconds));
}

int64_t SecondsSince(int64_t unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds).secsTo(GetCurrentUTCTime());
}

QDateTime ToLocalTime(int64_t unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds);
}

QDateTime ConvertToUTCTime(const QDateTime& local) {
    return local.toUTC();
}

QDateTime ParseDateTime(const QString& text, Qt::TimeSpec whenNoZone) {
    QString iso = text.simplified().replace('/', '-');
    // Makes the blank between date and time a T. One before a zone is dropped below: 2024-03-05
    // 17:08:42 +09:00 ends as 2024-03-05T17:08:42+09:00.
    if (const qsizetype gap = iso.indexOf(' '); gap >= 0 && !iso.left(gap).contains('T'))
        iso[gap] = 'T';
    iso.remove(' ');
    const qsizetype timeAt = iso.indexOf('T');
    const QString clock = timeAt < 0 ? QString() : iso.mid(timeAt);
    // The zone is sought from the T onwards, since the date has hyphens of its own.
    if (clock.contains('Z') || clock.contains('+') || clock.contains('-'))
        return QDateTime::fromString(iso, Qt::ISODate);
    // Read as UTC first: as a local time, the hour skipped in spring would be refused.
    const QDateTime fields = QDateTime::fromString(iso + (clock.isEmpty() ? "T00:00Z" : "Z"), Qt::ISODate);
    // Keeps the clock reading and attaches the zone, with no conversion: 17:08 stays 17:08.
    return fields.isValid() ? QDateTime(fields.date(), fields.time(), whenNoZone) : QDateTime();
}

void TimeFromToCheckAndSwap(QDateTime& from, QDateTime& to) {
    if (from > to)
        from.swap(to);
}

QString GetDateTime(int64_t unixSeconds) {
    // With the offset of that very moment: one fixed offset would put every summer time an hour off.
    return ToLocalTime(unixSeconds).toString("yyyy-MM-dd HH:mm:ss");
}

QString GetTimeString(const QDateTime& time, bool withTime) {
    // The seconds are a literal 00, so they are cut off, not rounded.
    return time.toString(withTime ? "yyyy-MM-dd HH:mm:00" : "yyyy-MM-dd");
}

QString GetTimeString_noSec(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm");
}

QString GetTimeStringMonthDayHourMin(const QDateTime& time) {
    return time.toString("MM-dd HH:mm");
}

QString ConvertUTCToLocalTime(const QString& utcText, bool withTime) {
    // UTC is the fallback: a text that names its own zone is read in that one.
    return GetTimeString(ParseOrReport(utcText, Qt::UTC).toLocalTime(), withTime);
}

QString ConvertLocalToUTCTime(const QString& localText) {
    return GetTimeString(ParseOrReport(localText, Qt::LocalTime).toUTC(), true);
}

DayRange GetDayFromTo(int duration, bool isPreset) {
    return DayRangeIn(Qt::UTC, duration, isPreset);
}

DayRange GetDayFromToForDisplay(int duration, bool isPreset) {
    return DayRangeIn(Qt::LocalTime, duration, isPreset);
}

QString GetTimeStringMinute(int64_t seconds, bool plainMinutes) {
    if (seconds < 0)
        return "00:00";
    // Minutes run past 59: 3675 seconds give 61:15.
    return (plainMinutes ? Plain(seconds / 60) : TwoDigits(seconds / 60)) + ':' + TwoDigits(seconds % 60);
}

QString GetTimeStringHour(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return TwoDigits(seconds / 3600) + ':' + TwoDigits(seconds / 60 % 60) + ':' + TwoDigits(seconds % 60);
}

QString GetTimeStringHourMin_str(int64_t seconds) {
    // Division cuts towards zero and TwoDigits drops the sign, so -7140 gives -1 and -59 and reads
    // -1h 59m, with one minus.
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    if (hours != 0)
        return minutes == 0 ? Plain(hours) + 'h' : Plain(hours) + "h " + TwoDigits(minutes) + 'm';
    return minutes == 0 ? Plain(seconds) + 's' : Plain(minutes) + "m " + TwoDigits(seconds % 60) + 's';
}

// With one argument the number is minutes; the overload with two takes seconds. Adding or losing
// the flag changes the unit without a compile error.
QString GetTimeStringMinute(int64_t minutes) {
    if (minutes < 0)
        return "0m";
    return (minutes < 60 ? QString() : TwoDigits(minutes / 60) + "h:") + TwoDigits(minutes % 60) + 'm';
}

QString GetTimeStringMinute2(int64_t minutes) {
    if (minutes < 60)
        return Plain(std::max<int64_t>(minutes, 0)) + 'm';
    const QString hours = Plain(minutes / 60) + 'h';
    return minutes % 60 == 0 ? hours : hours + ':' + Plain(minutes % 60) + 'm';
}

QString GetTimeStringSecond(int64_t seconds, bool withLetters) {
    if (seconds < 0)
        return "0m";
    if (!withLetters)
        return GetTimeStringMinute(seconds, false);
    return TwoDigits(seconds / 60) + (seconds < 60 ? ":" : "m:") + TwoDigits(seconds % 60) + 's';
}

QString GetRemainTimeString(std::chrono::milliseconds span) {
    static constexpr std::pair<int64_t, const char*> units[] = {
        {86400, "common_date_days"}, {3600, "common_time_hour"}, {60, "common_time_minute"}};
    if (span.count() < 0)
        return "0 sec";
    const int64_t seconds = span.count() / 1000;
    // Runs from the largest unit down and stops at the first that fits: 100000 seconds give 1 day,
    // and the rest is dropped.
    for (const auto& [length, term] : units)
        if (seconds >= length)
            return Terms::Format(term, seconds / length);
    return Terms::Format("common_time_second", seconds);
}

QString GetDayOfWeekstring(int dayOfWeek) {
    static constexpr const char* terms[] = {"common_day_sun", "common_day_mon", "common_day_tue", "common_day_wed",
                                            "common_day_thu", "common_day_fri", "common_day_sat"};
    return dayOfWeek >= 0 && dayOfWeek < 7 ? Terms::Get(terms[dayOfWeek]) : QString();
}

QString GetMonthOfString(int month) {
    static constexpr const char* terms[] = {"common_month_jan", "common_month_feb", "common_month_mar",
                                            "common_month_apr", "common_month_may", "common_month_jun",
                                            "common_month_jul", "common_month_aug", "common_month_sep",
                                            "common_month_oct", "common_month_nov", "common_month_dec"};
    // Months count from 1 and the table from 0; the range check keeps the index inside it.
    return month >= 1 && month <= 12 ? Terms::Get(terms[month - 1]) : QString();
}

} // namespace GlobalFunction
