/*
 * Walks back from the given day to its nearest Sunday, which is the day itself on a Sunday; that
 * midnight ends the week.
 */
#include "club/admin/profiles/ClubLastWeek.h"

#include "framework/text/TimeText.h"

#include <QDateTime>

ClubWeek GetLastWeek(const QDate& today) {
    QDate sunday = today;
    while (sunday.dayOfWeek() != Qt::Sunday)
        sunday = sunday.addDays(-1);
    const auto bound = [](const QDate& day) {
        const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
        return GlobalFunction::ConvertToUTCTime(midnight).toString("yyyy-MM-dd HH:mm") + ":00";
    };
    return {bound(sunday.addDays(-7)), bound(sunday)};
}
