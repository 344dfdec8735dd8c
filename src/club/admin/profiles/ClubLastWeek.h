#pragma once

#include <QDate>
#include <QString>

// The last whole week, Sunday to Sunday, before the given local day, as the server reads its bounds: UTC texts of the
// two local midnights, each with the zone offset in force on its own day.
struct ClubWeek {
    QString from;
    QString to;
};
ClubWeek GetLastWeek(const QDate& today);
