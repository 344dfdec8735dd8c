/*
 * Formats amounts held in hundredths, and player names, as text for hand histories.
 */
#include "sandbox/table/session/LogText.h"

#include <QLocale>

namespace sandbox {

QString Money(int64_t chips) {
    const QString whole = QLocale(QLocale::English).toString(qint64(std::abs(chips) / 100));
    QString text = QString("%1.%2").arg(whole).arg(std::abs(chips) % 100, 2, 10, QChar('0'));
    // Drops ".00" from whole amounts and otherwise one trailing zero, so 123450 becomes 1,234.5
    // and 1205 stays 12.05.
    text.chop(chips % 100 == 0 ? 3 : chips % 10 == 0 ? 1 : 0);
    return chips < 0 ? '-' + text : text;
}

QString SignedMoney(int64_t chips) {
    return chips > 0 ? '+' + Money(chips) : Money(chips);
}

QString PlayerToken(const Persona& who, int64_t readerUserNo) {
    return QString(who.nickname).replace(' ', '_') + (who.userNo == readerUserNo ? " y" : "");
}

} // namespace sandbox
