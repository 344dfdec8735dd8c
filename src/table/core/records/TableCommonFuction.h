#pragma once

#include "boot/DataManager.h"
#include "protocol/TableEnums.h"
#include "table/core/records/PlayerEquity.h"

#include <vector>

class TableInfo;
class TablePopupController;

namespace TableCommonFuction {

using SeatRingType = DataManager::SeatRingType;

int GetMaxTableCount();
// The slot for a new table. With none free it tells the player, and gives -1.
int GetEmptyTableIndex(bool isMTT = false, bool showPopup = true);
// True, after telling the player, when that table or tournament is already open. tournamentID is 0 for a ring table.
bool CheckOpenedTable(_e_si_no siNumber, uint32_t tableNumber, int32_t tournamentID);

SeatRingType GetSeatRingType(int seatCount);
int GetSeatCount(SeatRingType ringType);
// The display position of the player's own seat.
int GetCenterSeatPos(SeatRingType ringType);

// The ring is rotated to bring the player's own seat to that position, or to position 0 at Open-face Chinese.
// An index that the ring does not have comes back unchanged, so it finds no seat.
int GetRealToDisplaySeatOffset(SeatRingType ringType, int myPlayerRealSeat);
int GetRealToDisplaySeatOffset_OFC(SeatRingType ringType, int myPlayerRealSeat);
int ConvertToDisplaySeatIndex(int realSeat, const TableInfo& tableInfo);
int ConvertToDisplaySeatIndex_OFC(int realSeat, const TableInfo& tableInfo);

// Hold'em and Omaha tournaments only.
bool IsTounamentGame(_e_si_no siNumber);
// In the player's language; empty for a value that is no _e_pkhand.
QString GetResultHandString(uint32_t hand);
// Sorts ascending, and marks the best as Win, or as Tie when it is shared, and the rest as Loss.
void SortEquity(std::vector<PlayerEquity>& equities);

// What the player can bring to a table: the chips in that club, or for club 0 the gold.
int64_t GetAvailableBalance(int32_t clubNumber);
// Tells the player that it is too little for this table. At a public table, OK leads on to the shop.
void ShowShortOfChips(const TableInfo& table);
// Asks again for the gold, diamonds and tickets after a table has changed them, under the wait. A table process of the
// desktop edition asks through the lobby, whose answer reaches every table window, and waits for nothing.
void RefreshGoldBalances();

// Leaves a table that has closed under the player, once its notice is confirmed: the table's tunnel closes, and in a
// table process of the desktop edition the lobby is asked to close the table at once, which ends its window too.
void LeaveClosedTable(int64_t gcKey);

// Null while that table has no view.
TablePopupController* GetTablePopupController(int64_t gcKey);

} // namespace TableCommonFuction
