/*
 * Picks a label by counting calendar days between two local dates. A server's UTC text is parsed
 * and moved to local time first, then goes through the same choice.
 */
#include "account/social/ChatTime.h"

#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/text/TimeText.h"

namespace {

// By Qt's day of the week, 1 Monday to 7 Sunday.
constexpr const char* kWeekdayTerms[] = {"common_monday", "common_tuesday",  "common_wednesday", "common_thursday",
                                         "common_friday", "common_saturday", "common_sunday"};

} // namespace

QString ChatTime::Label(const QDateTime& local, const QDateTime& nowLocal) {
    // Dates are compared, not elapsed hours: 23:59 seen at 00:01 is already one day back.
    const qint64 days = local.date().daysTo(nowLocal.date());
    if (days == 0) {
        const int hour = local.time().hour();
        // The remainder by 12 makes noon and midnight hour 00: 15:07 gives 03:07, 12:05 gives
        // 00:05 with the pm term.
        return Format("{0} {1}:{2}", Terms::Get(hour < 12 ? "common_am" : "common_pm"),
                      QString::number(hour % 12).rightJustified(2, '0'),
                      QString::number(local.time().minute()).rightJustified(2, '0'));
    }
    if (days == 1)
        return Terms::Get("traderecord_btn_yesterday");
    // A time ahead of the clock (a day or more) names its weekday too.
    if (days <= 6)
        return Terms::Get(kWeekdayTerms[local.date().dayOfWeek() - 1]);
    return local.date().toString("yyyy.MM.dd");
}

QString ChatTime::LabelOfServerTime(const QString& utcText) {
    QDateTime time = GlobalFunction::ParseDateTime(utcText, Qt::UTC);
    if (!time.isValid()) {
        JQDebug::Log("ChatTime", "TimeParse Error string : {0}", utcText);
        // Lies far beyond six days back, so Label writes it as a date.
        time = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    }
    return Label(time.toLocalTime(), GlobalFunction::GetCurrentUTCTime().toLocalTime());
}
