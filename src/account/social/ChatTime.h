#pragma once

// The short label of when a message or a transfer was made, as conversations show it: "PM 03:07" today, the
// yesterday term, a weekday up to six days back, else 2019.12.20. Days are whole calendar days in local time.

#include <QDateTime>
#include <QString>

namespace ChatTime {

// A conversation names a weekday in the player's language; a transfer's bubble by its English name.
enum class Weekday { Term, EnglishName };

QString Label(const QDateTime& local, const QDateTime& nowLocal, Weekday weekday = Weekday::Term);
// A server time in UTC, as text. One that is no time is logged and counts as the earliest date.
QString LabelOfServerTime(const QString& utcText, Weekday weekday = Weekday::Term);

} // namespace ChatTime
