#pragma once

// Amounts as the player reads them, always with "," and ".". Gold and club chips count hundredths; every other
// money type counts whole units.

#include "boot/DataManager.h"
#include <QString>
#include <cstdint>

namespace GlobalFunction {

// In full: 1,234 or 1,234.5 or 1,234.56.
QString DisplayChipText(int64_t amount, DataManager::MoneyType type = DataManager::MoneyType::Gold);
// A club-chip amount in full, as DisplayChipText writes club chips.
QString DisplayClubChipText(int64_t hundredths);
// Short and cut off, never rounded up to the next thousand: 999, 12.3K, 1.9M. Below one unit, one rounded decimal.
QString DisplayChipUnitText(int64_t amount, DataManager::MoneyType type = DataManager::MoneyType::Gold);
// The short form of a whole amount.
QString GetChipsUnit(int64_t units);
// A store price: $ 12.00.
QString GetMoneyUnit(int32_t cents);
// Any count with its thousands grouped: 1,234,567.
QString GroupDigits(int64_t number);

} // namespace GlobalFunction
