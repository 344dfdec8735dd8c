#pragma once

// The short label of when a message or a transfer was made, as conversations show it: "PM 03:07" today, the
// yesterday term, a weekday up to six days back, else 2019.12.20. Days are whole calendar days in local time.

#include <QDateTime>
#include <QString>

namespace ChatTime {

// The weekday is named in the player's language, in a conversation and in a transfer's bubble alike.
QString Label(const QDateTime& local, const QDateTime& nowLocal);
// A server time in UTC, as text. One that is no time is logged and counts as the earliest date.
QString LabelOfServerTime(const QString& utcText);

} // namespace ChatTime
