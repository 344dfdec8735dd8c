#include "lobby/JoinTable.h"

#include "club/core/ClubManager.h"
#include "lobby/ingame/IngameTableList.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableCommonFuction.h"

namespace JoinTable {
namespace {

using TableCommonFuction::CheckOpenedTable;
using TableCommonFuction::GetEmptyTableIndex;

template <class Request>
void Join(int slot, TableDataInfo table, Request askForServer) {
    if (slot < 0)
        return;
    if (table.clubNumber == 0)
        table.clubNumber = ClubManager::Instance().myClubNumber;
    NetworkManager::Instance().SetTableDataInfo(slot, table);
    askForServer(slot);
    // A choice was made: the list only closes, and its slot waits for the table.
    if (IngameTableList* list = IngameTableList::Current())
        list->ClosePopup();
}

void JoinOnItsServer(int slot, const TableDataInfo& table) {
    Join(slot, table, [&](int key) { NetworkManager::Instance().lcs_P_GS_Info_REQ(table.gsNo, key); });
}

} // namespace

void ByNumber(const TableDataInfo& table) {
    if (!CheckOpenedTable(table.connectGameType, table.tableNumber, 0))
        JoinOnItsServer(GetEmptyTableIndex(), table);
}

void InTournament(const TableDataInfo& table) {
    if (!CheckOpenedTable(table.connectGameType, 0, table.tournamentNumber))
        JoinOnItsServer(GetEmptyTableIndex(true, !DesktopLink::Current()), table);
}

void ByStake(_e_si_no game, int32_t gameOptionNo) {
    Join(GetEmptyTableIndex(), {.connectGameType = game, .gameOption = static_cast<uint32_t>(gameOptionNo)},
         [&](int key) { NetworkManager::Instance().lcs_ring_P_RingGame_GS_Info_REQ(game, gameOptionNo, key); });
}

} // namespace JoinTable
