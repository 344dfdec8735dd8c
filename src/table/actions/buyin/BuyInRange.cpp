#include "table/actions/buyin/BuyInRange.h"

#include "framework/Saturating.h"
#include "table/core/records/TableInfo.h"

#include <algorithm>

AmountRange BuyInRange(BuyInPopupType type, const TableInfo& table, int64_t balance, int64_t userChips) {
    // An Open-face table has no blinds: its amounts go in whole stakes. A step of 0 rounds nothing.
    AmountRange range{.step = table.IsOpenFace() ? table.stake : table.bigBlind};
    switch (type) {
    case BuyInPopupType::BuyIn:
    case BuyInPopupType::Rebuy:
        range.minimum = SaturatingSub(table.minimumBuyin, userChips);
        range.maximum = SaturatingSub(table.maximumBuyin, userChips);
        break;
    case BuyInPopupType::AddChips:
        range.minimum = table.IsOpenFace() ? table.stake : table.bigBlind;
        range.maximum = SaturatingSub(table.maximumBuyin, userChips);
        break;
    case BuyInPopupType::RemoveChips: break;
    }
    range.maximum = std::min(range.maximum, balance);
    // Chips already above the table's limits, or a balance below nothing, offer nothing rather than a negative amount.
    range.minimum = std::max<int64_t>(range.minimum, 0);
    range.maximum = std::max<int64_t>(range.maximum, 0);
    return range;
}
