/*
 * Checks typed chips, works out what a transfer costs in hundredths without overflowing, and
 * writes the list of user numbers that goes with it.
 */
#include "club/admin/chips/ClubChipAmounts.h"

#include <QStringList>

namespace ClubChipAmounts {

std::optional<int64_t> WholeChips(const QString& typed) {
    bool isNumber = false;
    const int64_t whole = typed.trimmed().toLongLong(&isNumber);
    int64_t hundredths = 0;
    if (!isNumber || whole < 1 || __builtin_mul_overflow(whole, int64_t(100), &hundredths))
        return std::nullopt;
    return whole;
}

std::optional<int64_t> SendOutTotal(int64_t whole, int64_t members, int32_t commissionPercent) {
    int64_t base = 0;
    int64_t withCommission = 0;
    // A percent of whole chips is already in hundredths: 10 chips to 3 members at 5 percent is
    // 3000 plus 30 * 5 = 150, so 3150.
    if (__builtin_mul_overflow(whole, members, &base) || __builtin_mul_overflow(base, int64_t(100), &base) ||
        __builtin_mul_overflow(base / 100, int64_t(commissionPercent), &withCommission) ||
        __builtin_add_overflow(base, withCommission, &withCommission))
        return std::nullopt;
    return withCommission;
}

QString MemberList(const std::vector<int64_t>& userNumbers) {
    QStringList numbers;
    for (int64_t userNo : userNumbers)
        numbers += QString::number(userNo);
    return numbers.join(',');
}

} // namespace ClubChipAmounts
