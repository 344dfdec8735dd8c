/*
 * Works out the length and price of an export, and asks the web API to mail one that has been
 * ordered. Days feeds Cost, which picks a price tier by length; neither keeps any state. The mail
 * request runs as a routine of ClubManager and ends in a message box.
 */
#include "club/admin/export/ClubDataExport.h"

#include "club/admin/common/ClubWebCall.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/PopupManager.h"

namespace ClubDataExport {

// Counts dates, not hours: 1 May 00:00 to 8 May 00:00 is 7, and swapped bounds give the same
// number.
int Days(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid())
        return 0;
    return static_cast<int>(std::abs(from.toLocalTime().date().daysTo(to.toLocalTime().date())));
}

int64_t Cost(int days, const ExportChoice& choice) {
    struct Prices {
        int upTo;
        int64_t base, tradeRecord, diamondStatement, unionData;
    };
    constexpr Prices kPrices[] = {{1, 200, 350, 150, 600}, {7, 800, 1400, 600, 2400}, {31, 2400, 4200, 1800, 7200}};
    if (days < 1)
        return 0;
    // The tiers must stay in rising order, as the first that fits wins. Seven days with trade
    // record and diamond statement cost 1400 + 600 = 2000; eight days already take the 31-day row.
    for (const Prices& prices : kPrices)
        if (days <= prices.upTo)
            return (choice.tradeRecord ? prices.tradeRecord : prices.base) +
                   (choice.diamondStatement ? prices.diamondStatement : 0) + (choice.unionData ? prices.unionData : 0);
    return 0;
}

QString DatePart(const QString& display) {
    const qsizetype blank = display.indexOf(' ');
    return blank < 0 ? display : display.left(blank);
}

} // namespace ClubDataExport

namespace {

Routine DoSendEmail(int32_t clubNumber, int32_t exportNumber) {
    const WebApi::Fields fields{{"club", clubNumber}, {"num", exportNumber}};
    const WebAnswer answer =
        co_await ClubWebCall(WebApi::Endpoint::Data, 1, fields, ClubWebReport("ClubDataExportPopup"));
    // ClubWebCall has already reported this failure.
    if (!answer.Arrived())
        co_return;
    if (answer.result != 0)
        co_return void(GlobalFunction::ShowErrorWebAPI(answer.result));
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("dataexport_result_pop"));
}

} // namespace

void SendDataExportRequestEmail(int32_t clubNumber, int32_t exportNumber) {
    // The club registry lives as long as the program, so the request outlives the popup.
    ClubManager::Instance().StartRoutine(DoSendEmail(clubNumber, exportNumber));
}
