#pragma once

#include <QDateTime>
#include <QString>

// The numbers are the update popup's "Type".
enum class UpdateNeed : int32_t { None, Forced, Recommended };

// What may stop a player at the start.
namespace StartUpGates {

// Whether now lies in the window of two UTC texts, its start included. False when either is no date.
bool CheckInspection(const QString& start, const QString& end, const QDateTime& now);

// A gate catches every version up to its own. An unreadable app or forced version means no gate at all.
UpdateNeed CheckAppVersion(const QString& app, const QString& recommended, const QString& forced);

} // namespace StartUpGates
