#include "tournament/info/OpenedTournament.h"

#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"

namespace OpenedTournament {

bool Tell(_e_si_no siNumber, uint32_t tableNumber, int32_t tourNumber) {
    if (DesktopLink::Current())
        return TableCommonFuction::CheckOpenedTable(siNumber, tableNumber, tourNumber);
    // The shared check looks only from a table; from the lobby the tournament's table plays on behind it, and the
    // same table would open a second time in another slot.
    const TableInfoManager& tables = TableInfoManager::Instance();
    const bool open = tourNumber != 0 ? tables.IsExistTourNumbur(siNumber, tourNumber)
                                      : tables.IsExistTableNumbur(siNumber, tableNumber);
    if (open)
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("multi_already_enter"));
    return open;
}

bool Watch(const TableDataInfo& table, bool tournamentLimit) {
    const int slot = TableCommonFuction::GetEmptyTableIndex(tournamentLimit, true);
    if (slot < 0)
        return false;
    NetworkManager::Instance().SetTableDataInfo(slot, table);
    NetworkManager::Instance().lcs_P_GS_Info_REQ(table.gsNo, slot);
    return true;
}

} // namespace OpenedTournament
