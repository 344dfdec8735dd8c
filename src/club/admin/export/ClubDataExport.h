#pragma once

// A data export: the server gathers a period of the club's data, charges jewels for it and mails it. The client shows
// the price of what is chosen; the server charges.

#include <QDateTime>
#include <cstdint>

struct ExportChoice {
    bool tradeRecord = false;
    bool diamondStatement = false;
    bool unionData = false;
};

namespace ClubDataExport {

// Whole calendar days from the local day of `from` to that of `to`, the end excluded: a day's range is 1 however
// long the clock makes that day. 0 when either is unset.
int Days(const QDateTime& from, const QDateTime& to);
// Jewels. The trade record's price replaces the base price; the other two are added. 0 outside 1 to 31 days.
int64_t Cost(int days, const ExportChoice& choice);
// The text before the first blank: the date of "2024-03-05 00:00:00".
QString DatePart(const QString& display);

} // namespace ClubDataExport

// Mails the export that the login server has just created. It is asked whether or not the export popup is still
// open, since the jewels are spent by then.
void SendDataExportRequestEmail(int32_t clubNumber, int32_t exportNumber);
