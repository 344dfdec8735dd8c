/*
 * Stateless arithmetic behind the exchange popup: typed text becomes a capped amount, which is
 * rounded to lots, priced and checked against the minimums.
 */
#include "club/admin/jewels/JewelExchange.h"

#include <limits>

namespace JewelExchange {

std::optional<int64_t> Capped(const QString& typed, int64_t balance) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    const qulonglong value = text.toULongLong(&isNumber);
    if (!isNumber || text.startsWith('+'))
        return std::nullopt;
    // Compared unsigned, so a number beyond the signed range is capped at the balance instead of
    // turning negative.
    return value > static_cast<qulonglong>(std::max<int64_t>(balance, 0)) ? std::max<int64_t>(balance, 0)
                                                                          : static_cast<int64_t>(value);
}

int64_t Spent(int64_t jewels) {
    // Integer division drops the remainder: 1250 / 100 * 100 is 1200.
    return jewels >= kLot ? jewels / kLot * kLot : jewels;
}

std::optional<int64_t> Chips(int64_t jewels, int32_t rate) {
    if (jewels < kLot || rate <= 0)
        return 0;
    const int64_t spent = Spent(jewels);
    // The request carries the chips in hundredths, so those must fit too.
    if (spent > std::numeric_limits<int64_t>::max() / rate / 100)
        return std::nullopt;
    return spent * rate;
}

bool MayExchange(int64_t jewels, int64_t chips) {
    return jewels >= kLot && chips >= kLeastChips;
}

} // namespace JewelExchange
