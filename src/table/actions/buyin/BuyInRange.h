#pragma once

#include "table/actions/betting/AmountRange.h"
#include "table/actions/popups/TablePopupArguments.h"

#include <cstdint>

class TableInfo;

// What a buy-in popup of this type lets the player bring: the table's limits less the chips already there, never more
// than the balance, in steps of the big blind.
AmountRange BuyInRange(BuyInPopupType type, const TableInfo& table, int64_t balance, int64_t userChips);
