/*
 * Keeps the payer's ticks and changed amounts by row position, apart from the rows, which the
 * caller passes to each call. A position means something only for the list it was set on, so Clear
 * has to come before other rows are used. Sum and SelectionText both walk the ticks in ascending
 * order and take their figures from Amount, so the total and the text agree.
 */
#include "club/admin/rakeback/RakebackSettlement.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace RakebackAmounts {

std::optional<int32_t> Typed(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // ".5" is half a chip like "0.5": refused, it left the row paying its old amount under the half typed.
    static const QRegularExpression decimal(R"(^([+-]?)(\d{0,12})(?:\.(\d*))?$)");
    // At least one digit is needed on either side of the point: "5." gives 500, while "." and "-"
    // give none.
    const QRegularExpressionMatch match = decimal.match(trimmed);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    const int64_t whole = match.captured(2).toLongLong();
    // One decimal is padded to two: "12.3" has cents "30" and comes to 1230. The sign is applied
    // to the whole sum afterwards, as "-0.5" would lose it in a whole part of 0.
    const int64_t cents = match.captured(3).left(2).leftJustified(2, '0').toLongLong();
    const int64_t amount = (whole * 100 + cents) * (match.captured(1) == "-" ? -1 : 1);
    // Twelve whole digits times 100 still fit 64 bits, so the range is tested before narrowing:
    // 21474836.47 passes as 2147483647, and 21474836.48 gives none.
    if (amount < std::numeric_limits<int32_t>::min() || amount > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(amount);
}

} // namespace RakebackAmounts

void RakebackSettlement::Clear() {
    _ticked.clear();
    _amounts.clear();
}

void RakebackSettlement::Tick(const std::vector<RakebackRow>& rows, int position, bool ticked) {
    if (position < 0 || position >= std::ssize(rows))
        return;
    // Ticking a member who left changes nothing, but unticking works for him as for the others.
    if (ticked && !rows[position].isLeave)
        _ticked.insert(position);
    else if (!ticked)
        _ticked.erase(position);
}

void RakebackSettlement::TickAll(const std::vector<RakebackRow>& rows, bool ticked) {
    for (int position = 0; position < std::ssize(rows); ++position)
        Tick(rows, position, ticked);
}

// Members who left are passed over: with the second of three rows gone, ticks at 0 and 2 are
// enough. An empty list, or one where all have left, gives false.
bool RakebackSettlement::AreAllTicked(const std::vector<RakebackRow>& rows) const {
    bool any = false;
    for (int position = 0; position < std::ssize(rows); ++position) {
        if (rows[position].isLeave)
            continue;
        if (!_ticked.contains(position))
            return false;
        any = true;
    }
    return any;
}

int32_t RakebackSettlement::Amount(const std::vector<RakebackRow>& rows, int position) const {
    // A changed amount wins even when it is 0, so an entry in the map, not its value, tells that
    // the payer edited the row.
    if (const auto edited = _amounts.find(position); edited != _amounts.end())
        return edited->second;
    return position >= 0 && position < std::ssize(rows) ? rows[position].rakeback : 0;
}

int64_t RakebackSettlement::Sum(const std::vector<RakebackRow>& rows) const {
    // Two rows of 2,000,000,000 already pass 32 bits.
    int64_t sum = 0;
    for (int position : _ticked)
        if (position < std::ssize(rows))
            sum += Amount(rows, position);
    return sum;
}

// Amounts go out in hundredths, not as typed: users 7 and 9 ticked at 1.50 and 12.34 give
// "7,150|9,1234". With nothing ticked the text is empty.
QString RakebackSettlement::SelectionText(const std::vector<RakebackRow>& rows) const {
    QStringList entries;
    for (int position : _ticked)
        if (position < std::ssize(rows))
            entries << QString::number(rows[position].userNumber) + ',' + QString::number(Amount(rows, position));
    return entries.join('|');
}
