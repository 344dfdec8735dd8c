#pragma once

// "Now", and the texts of dates and durations. Now is the server's: the device clock plus DataManager::serverTimeGap.
// Every change of zone uses the offset in force at that instant. A date is written in the zone it carries.

#include <QDateTime>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

namespace GlobalFunction {

using OnConfirmTimeSelect = std::function<void(const QDateTime&)>;

QDateTime GetCurrentTime();
QDateTime GetCurrentUTCTime();
// A moment from the wire, in seconds since 1970, in the device's zone.
QDateTime ToLocalTime(int64_t unixSeconds);
QDateTime ConvertToUTCTime(const QDateTime& local);
// Whole seconds from now (UTC) to a moment of the wire, and since one, counted from the milliseconds of now: a count
// that cut now to its second first would read one second high for most of each second.
int64_t SecondsUntil(int64_t unixSeconds);
int64_t SecondsSince(int64_t unixSeconds);
// Reads "2024-03-05 17:08:42", with or without time, seconds or zone. Invalid when the text is no date.
QDateTime ParseDateTime(const QString& text, Qt::TimeSpec whenNoZone = Qt::UTC);
void TimeFromToCheckAndSwap(QDateTime& from, QDateTime& to);

QString GetDateTime(int64_t unixSeconds);                    // 2024-03-05 17:08:42, local
QString GetTimeString(const QDateTime& time, bool withTime); // 2024-03-05 or 2024-03-05 17:08:00
QString GetTimeString_noSec(const QDateTime& time);          // 2024-03-05 17:08
QString GetTimeStringMonthDayHourMin(const QDateTime& time); // 03-05 17:08
// A text that is no date is logged and gives the empty text.
QString ConvertUTCToLocalTime(const QString& utcText, bool withTime);
QString ConvertLocalToUTCTime(const QString& localText);

// Whole local days. `to` is the exclusive end; the labels name the first and the last day.
struct DayRange {
    QString from, to;
    QString fromLabel, toLabel;
};
// The presets are 0 today, 1 yesterday, 2 the last three days and 30 the last thirty; otherwise the last N days.
DayRange GetDayFromTo(int duration, bool isPreset);           // from and to in UTC, for the web API
DayRange GetDayFromToForDisplay(int duration, bool isPreset); // all local

QString GetTimeStringMinute(int64_t seconds, bool plainMinutes); // 01:15 or 1:15
QString GetTimeStringHour(int64_t seconds);                      // 01:02:05
QString GetTimeStringHourMin_str(int64_t seconds);               // 59s, 1m 01s, 1h, -1h 59m
QString GetTimeStringMinute(int64_t minutes);                    // 05m, 01h:05m
QString GetTimeStringMinute2(int64_t minutes);                   // 45m, 2h, 1h:5m
QString GetTimeStringSecond(int64_t seconds, bool withLetters);  // 00:59s, 01m:00s or 01:00
// The largest whole unit, translated: 3 days, 1 hr, 59 sec.
QString GetRemainTimeString(std::chrono::milliseconds span);
// 0 is Sunday.
QString GetDayOfWeekstring(int dayOfWeek);
// 1 is January.
QString GetMonthOfString(int month);

} // namespace GlobalFunction
