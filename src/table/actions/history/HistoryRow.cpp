/*
 * Colours a history row's text by whose line it is or by the sign of its amount; an empty or
 * unreadable amount parses as 0 and so takes the plus colour, as zero does.
 */
#include "table/actions/history/HistoryRow.h"

#include "boot/DataManager.h"
#include "table/core/seats/ColorText.h"

void HistoryRow::ShowOwned(const Label& label, const QString& text, const HandHistoryParser& line) {
    label.SetText(text);
    label.SetColor(ColorText(line.IsMyData() ? DataManager::HANDHISTORY_MYDATA : DataManager::HANDHISTORY_OTHERDATA));
}

void HistoryRow::ShowMoney(const Label& label, const QString& amount) {
    // The server's amounts may carry thousands separators: "-1,250" is a loss.
    const bool isLoss = QString(amount).remove(',').toDouble() < 0;
    label.SetText(amount);
    label.SetColor(ColorText(isLoss ? DataManager::HANDHISTORY_MINUSMONEY : DataManager::HANDHISTORY_PLUSMONEY));
}
