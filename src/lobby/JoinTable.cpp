#include "lobby/JoinTable.h"

#include "boot/device/GPSManager.h"
#include "club/core/ClubManager.h"
#include "engine/Owner.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "lobby/ingame/IngameTableList.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableCommonFuction.h"

namespace JoinTable {
namespace {

using TableCommonFuction::CheckOpenedTable;
using TableCommonFuction::GetEmptyTableIndex;

constexpr double kLocationPollSeconds = 0.1;

// Holds the waits for a location: the screen that started one may close before it ends.
Owner& LocationWaits() {
    static Owner& owner = *new Owner;
    return owner;
}

template <class Request>
void Join(int slot, TableDataInfo table, Request askForServer) {
    if (slot < 0)
        return;
    if (table.clubNumber == 0)
        table.clubNumber = ClubManager::Instance().myClubNumber;
    NetworkManager::Instance().SetTableDataInfo(slot, table);
    askForServer(slot);
    // A choice was made: the list only closes, and its slot waits for the table. A tournament's seat too: left open,
    // the list would cover the table that comes into its slot, and hand that slot to the next join from it.
    if (IngameTableList* list = IngameTableList::Current())
        list->ClosePopup();
}

void JoinOnItsServer(int slot, const TableDataInfo& table) {
    Join(slot, table, [&](int key) { NetworkManager::Instance().lcs_P_GS_Info_REQ(table.gsNo, key); });
}

Routine JoinOnceLocated(TableDataInfo table) {
    const GPSManager& location = GPSManager::Instance();
    JQDebug::Log("JoinTable", "Loading GPS Info...");
    while (!location.IsLoadComplete() && !location.IsTimeout())
        co_await Seconds(kLocationPollSeconds);
    if (location.IsLoadComplete())
        ByNumber(table);
    else
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_gps_load_error"));
}

} // namespace

void ByNumber(const TableDataInfo& table) {
    if (!CheckOpenedTable(table.connectGameType, table.tableNumber, 0))
        JoinOnItsServer(GetEmptyTableIndex(), table);
}

void ByNumberOnceLocated(const TableDataInfo& table) {
    GPSManager& location = GPSManager::Instance();
    if (!location.CheckEnableGPS())
        return;
    location.LoadGPSInfo();
    LocationWaits().StartRoutine(JoinOnceLocated(table));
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
