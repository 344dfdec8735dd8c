/*
 * Adds the message rows of the table area and fills the connection's table hooks, through which it
 * reserves slots and finds or removes tables. The hooks look up the current table screen and the
 * table records when they are called, not when they are registered.
 */
#include "table/core/TableArea.h"

#include "net/NetworkManager.h"
#include "table/actions/community/CommunityCommands.h"
#include "table/core/commands/SeatCommands.h"
#include "table/core/commands/TableSessionCommands.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"
#include "table/ofc/OFCCommands.h"

namespace {

TableInfoManager& Tables() {
    return TableInfoManager::Instance();
}

// Without a table screen only the record is left to remove.
void RemoveTable(int64_t gcKey) {
    if (GameTableController* host = GameTableController::Current())
        host->RemoveTable(static_cast<int>(gcKey));
    else
        Tables().RemoveTableInfoByGCKey(gcKey);
}

// Without a table screen nothing happens; the records are cleared by forgetTables.
void RemoveAllTables() {
    if (GameTableController* host = GameTableController::Current())
        host->RemoveAllTable();
}

} // namespace

void RegisterTableArea(Veltrane_PacketProcess& rows) {
    RegisterTableSessionRows(rows);
    RegisterSeatRows(rows);
    RegisterOpenFaceRows(rows);
    RegisterCommunityRows(rows);
    // Assigned as a whole, so hooks set earlier are replaced.
    NetworkManager::Instance().hooks.tables = {
        .findEmptySlot = [](bool tournament) { return TableCommonFuction::GetEmptyTableIndex(tournament); },
        .reserveSlot = [](int64_t gcKey) { Tables().AddReserveTableIndex(static_cast<int>(gcKey)); },
        .releaseSlot = [](int64_t gcKey) { Tables().RemoveReserveTableIndex(static_cast<int>(gcKey)); },
        .releaseAllSlots = [] { Tables().ClearReserveTableIndex(); },
        .hasTable = [](int64_t gcKey) { return Tables().IsExistTableInfoByGCKey(gcKey); },
        .removeTable = RemoveTable,
        .removeAllTables = RemoveAllTables,
        .forgetTables = [] { Tables().ClearTableInfo(); },
    };
}
