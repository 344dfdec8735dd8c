// A table's tunnel, from the game server's address to the request to join, and its closing.

#include "net/NetworkManager.h"

#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/device/GPSManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/CommandManager.h"
#include "net/DesktopLink.h"
#include "net/zq_network/Networker.h"
#include "protocol/EnumName.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"

namespace {
constexpr auto kLog = "NetworkManager";
constexpr double kLocationPollSeconds = 0.1;
} // namespace

TableDataInfo* NetworkManager::GetTableDataInfo(int64_t gcKey) {
    const auto found = _tabledataInfo.find(gcKey);
    return found == _tabledataInfo.end() ? nullptr : &found->second;
}

void NetworkManager::RelayConnect(const QString& ip, int port, int index) {
    _gcKey = index;
    const _e_error created = _net->session_create(index, ip, port);
    const _e_error connected = _net->session_connect(index);
    const QString line = Format("RelayConnect - IP[{0}] Port[{1}] GC Key[{2}] Error Create[{3}] Error Connect[{4}]", ip,
                                port, index, ErrorName(created), ErrorName(connected));

    if (created != _e_error::no_error || connected != _e_error::no_error) {
        CloseTunnel(index);
        CommandManager::Instance().RemoveGSCommandContainer(index);
        JQDebug::LogErr(kLog, line);
        // An address that no tunnel can take: a record kept would hold a desktop table key for good.
        RemoveTableDataInfo(index);
        return TellEntryFailed();
    }
    hooks.tables.reserveSlot(index);
    _opening.insert(index);
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME, true);
    JQDebug::Log(kLog, line);
}

void NetworkManager::OnRelayConnected(int64_t gcKey) {
    PopupManager::Instance().HideLoadingUI();
    _opening.erase(gcKey);
    JQDebug::Log(kLog, "OnRelayConnected - User Number [{0}] GC Key [{1}]", AccountManager::Instance().userNumber,
                 gcKey);

    // A table that admits players only by their location cannot be joined without one: a refused location service
    // gives the table up at once, rather than send a join that the server must refuse.
    const TableDataInfo* table = GetTableDataInfo(gcKey);
    if (!table || (table->isGPSRestriction && !GPSManager::Instance().CheckEnableGPS()))
        return AbandonTable(gcKey);

    if (table->isGPSRestriction)
        _locationChecks[gcKey] = StartRoutine(DoConnectREQ(gcKey, *table));
    else
        JoinTable(gcKey, *table, {});
    JQDebug::Log(kLog, "OnRelayConnected - Send");
}

Routine NetworkManager::DoConnectREQ(int64_t gcKey, TableDataInfo table) {
    GPSManager& location = GPSManager::Instance();
    location.LoadGPSInfo();
    while (true) {
        JQDebug::Log(kLog, "Loading GPS Info...");
        if (location.IsLoadComplete() || location.IsTimeout())
            break;
        co_await Seconds(kLocationPollSeconds);
    }

    if (location.IsLoadComplete()) {
        JoinTable(gcKey, table, {_e_gps::gps, location.GetLatitude(), location.GetLongititude()});
    } else {
        // No fix in time: the join would carry no location, so the tunnel is closed and its slot freed.
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_gps_load_error"));
        AbandonTable(gcKey);
    }
}

void NetworkManager::JoinTable(int64_t gcKey, const TableDataInfo& table, const P_Gps_info& gps) {
    conn_P_Connect_Version_REQ(gcKey);
    conn_P_Connect_REQ(gcKey, table, gps);
    // No overlay waits for the entry, but the table cannot open without its answer.
    if (!transport)
        _net->session_await(gcKey, true);
    _entering.insert(gcKey);
    RemoveTableDataInfo(gcKey);
}

void NetworkManager::conn_P_Connect_Version_REQ(int64_t gcKey) {
    SendToTable(gcKey, P_Connect_Version_REQ());
    JQDebug::Log("conn_P_Connect_Version_REQ", "gcKey [{0}]", gcKey);
}

void NetworkManager::conn_P_Connect_REQ(int64_t gcKey, const TableDataInfo& table, const P_Gps_info& gps) {
    const AccountManager& account = AccountManager::Instance();
    SendToTable(gcKey, P_Connect_REQ{.si_no = table.connectGameType,
                                     .tableNo = table.tableNumber,
                                     .userNo = account.userNumber,
                                     .my_club_no = table.clubNumber,
                                     .loginSessionKey = account.sessionKey,
                                     .gameOptionNo = table.gameOption,
                                     .gps = gps,
                                     .mtt_reg_yn = true});
    JQDebug::Log("conn_P_Connect_REQ",
                 "gcKey [{0}] tableNo [{1}] userNo [{2}] clubNo [{3}] gameOption [{4}] gps [{5}] [{6}] [{7}]", gcKey,
                 table.tableNumber, account.userNumber, table.clubNumber, table.gameOption, EnumName(gps.gpsTy),
                 gps.latitude, gps.longititude);
}

void NetworkManager::AbandonTable(int64_t gcKey) {
    CloseTunnel(gcKey);
    RemoveTableDataInfo(gcKey);
}

void NetworkManager::CloseTunnel(int64_t gcKey) {
    // A position that arrives later must not join whatever table has the slot by then.
    if (const auto check = _locationChecks.extract(gcKey))
        check.mapped().Stop();
    _entering.erase(gcKey);
    _opening.erase(gcKey);
    _net->session_disconnect(gcKey);
    _net->session_erase(gcKey);
    hooks.tables.releaseSlot(gcKey);
}

void NetworkManager::GiveUpEntry(int64_t gcKey) {
    JQDebug::LogErr(kLog, "GiveUpEntry GC Key[{0}]", gcKey);
    RemoveTableDataInfo(gcKey);
    DesktopLink* desktop = DesktopLink::Current();
    if (desktop && desktop->IsTableProcess())
        return desktop->RequestClose(gcKey, true);
    // The rest follows when the tunnel is reported closed: the table's record, or its process, goes with it.
    req_relay_disconnect(gcKey);
    TellEntryFailed();
}

void NetworkManager::TellEntryFailed() {
    PopupManager::Instance().HideLoadingUI();
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("table_open_failed"));
}

// Without the entry's first messages the table can never be shown.
// An entry message that cannot be read is dropped like any other, but the entry would then wait for it for good,
// holding its slot and tunnel: the entry is given up instead, and the player told.
void NetworkManager::OnUnreadable(uint32_t id, int64_t gcKey) {
    constexpr uint32_t kEntry[] = {P_Connect_RES::kId, P_Table_Enter_Start_INFO::kId, P_Option_INFO::kId,
                                   gcs_gmOF::P_Option_INFO::kId};
    if (_entering.contains(gcKey) && std::ranges::find(kEntry, id) != std::end(kEntry))
        GiveUpEntry(gcKey);
}

void NetworkManager::req_relay_disconnect(int64_t gcKey) {
    CloseTunnel(gcKey);
    JQDebug::Log(kLog, "req_relay_disconnect GC Key[{0}]", gcKey);
}

void NetworkManager::OnRelayDisconnected(int64_t gcKey, bool isSocketClose) {
    PopupManager::Instance().HideLoadingUI();
    JQDebug::Log("OnRelayDisconnected", "GC Key[{0}] ", gcKey);
    const bool neverOpened = _opening.contains(gcKey);
    CloseTunnel(gcKey);
    // OnDisconnected follows and clears the rest.
    if (isSocketClose)
        return;
    // The game server refused the tunnel, or never answered its opening: the entry is over, and its record would
    // otherwise hold the slot's desktop table key for good.
    if (neverOpened) {
        RemoveTableDataInfo(gcKey);
        TellEntryFailed();
    }

    DesktopLink* desktop = DesktopLink::Current();
    if (!desktop && !hooks.tables.hasTable(gcKey))
        return;

    // The club's home opens first, then a tournament's re-entry takes the slot; either may keep the view.
    const bool keptForClub = hooks.clubs.keepsClosedTable(gcKey);
    const bool reEntry = hooks.tournaments.continueReEntry(gcKey);
    const bool keepsView = keptForClub || reEntry;
    if (!keepsView && desktop)
        desktop->RemoveProcess(gcKey);
    // The table's window stays for the re-entry, and may show its tournament going on.
    if (reEntry && desktop)
        desktop->TellReEntry(gcKey);
    else if (!keepsView)
        hooks.tables.removeTable(gcKey);
    CommandManager::Instance().RemoveGSCommandContainer(gcKey);
}
