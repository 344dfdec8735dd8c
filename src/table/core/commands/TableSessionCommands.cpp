#include "table/core/commands/TableSessionCommands.h"

#include "boot/GameConfig.h"
#include "boot/device/TrackingManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

namespace {

using GameServer = P_GS_Info_RES::GsInfo;

void GiveUpSlot(int slot) {
    NetworkManager::Instance().RemoveTableDataInfo(slot);
    TableInfoManager::Instance().RemoveReserveTableIndex(slot);
}

void OpenTunnels(const std::vector<GameServer>& servers) {
    NetworkManager& network = NetworkManager::Instance();
    for (const GameServer& server : servers) {
        const TableDataInfo* table = network.GetTableDataInfo(server.relay_client_key);
        if (table && table->tournamentNumber != 0 && !DesktopLink::Current())
            PopupManager::Instance().CloseAllPopup();
        network.RelayConnect(server.ip, server.port, server.relay_client_key);
    }
}

// Some of the held tables are gone. The others move up into the free slots, so that the bar has no gaps; a slot that
// an open table still holds is passed over, not taken from it.
void OpenRemainingTunnels(const std::vector<GameServer>& servers) {
    NetworkManager& network = NetworkManager::Instance();
    std::vector<std::pair<GameServer, TableDataInfo>> remaining;
    for (const GameServer& server : servers) {
        if (const TableDataInfo* table = network.GetTableDataInfo(server.relay_client_key);
            table && !server.ip.isEmpty())
            remaining.emplace_back(server, *table);
        GiveUpSlot(server.relay_client_key);
    }
    if (remaining.empty())
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                                                Terms::Get("multi_table_recovery_restore_end"));

    for (const auto& [server, table] : remaining) {
        const int slot = TableInfoManager::Instance().GetEmptyTableIndex();
        if (slot == -1)
            return;
        network.SetTableDataInfo(slot, table);
        network.RelayConnect(server.ip, server.port, slot);
    }
}

// True if the slot had a table.
bool CloseTunnelAndTable(int64_t gcKey) {
    NetworkManager& network = NetworkManager::Instance();
    network.req_relay_disconnect(gcKey);
    if (!TableInfoManager::Instance().IsExistTableInfoByGCKey(gcKey))
        return false;
    network.hooks.tables.removeTable(gcKey);
    return true;
}

bool HasLastingView(int64_t gcKey) {
    const GameTable* view = FindOpenTable(gcKey).view;
    return view && !view->IsClosing();
}

void TrackEntry(const TableInfo& table) {
    static constexpr const char* kNames[] = {"Unknown", "NLH", "PLO", "OFC", "SNG", "MTT"};
    const char* name = kNames[GameTableController::GetGameType(table.siNumber, table.tourType) + 1];
    JQDebug::Log("Cmd_P_Option_INFO", "GAME ENTER : {0} / Blind [{1}] / [{2}] / Ante [{3}] / GC Key [{4}]", name,
                 table.smallBlind, table.bigBlind, table.ante, table.gcKey);
    TrackingManager::Instance().Tracking_Game_First(name);
}

} // namespace

void RegisterTableSessionRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_GS_Info_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_CONNECT_RES::Run, OverlayRule::Keep, Queueing::OpensContainer);
    rows.Add(Cmd_P_Connect_Version_RES::Run, OverlayRule::Keep);
    // Some servers answer under the request's own number.
    rows.AddAt(gcs_connect::Connect_Version_REQ, Cmd_P_Connect_Version_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_LOGIN_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_GCS_Error_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_CLOSE_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_Enter_Start_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Option_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Play_Option_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_Enter_Complete_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_Leave_Complete_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_App_GS_BackGround_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_App_GS_Front_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_User_Currency_INFO::Run, OverlayRule::Keep);
}

void Cmd_P_GS_Info_RES::Run(const P_GS_Info_RES& info) {
    JQDebug::Log("Cmd_P_GS_Info_RES", "GsInfoList Count [{0}]", info.gsInfoList.size());
    if (info.errorCode == _e_lcs_err_t::no_error)
        return OpenTunnels(info.gsInfoList);
    if (info.errorCode == _e_lcs_err_t::no_such_game_server)
        return OpenRemainingTunnels(info.gsInfoList);

    for (const GameServer& server : info.gsInfoList)
        GiveUpSlot(server.relay_client_key);
    GlobalFunction::ShowError(info.errorCode, "Cmd_P_GS_Info_RES");
}

void Cmd_P_CONNECT_RES::Run(const P_Connect_RES& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_CONNECT_RES", "Relay Key [{0}]", gcKey);
    const bool refused = GlobalFunction::ShowError(info._errCd, "Cmd_P_CONNECT_RES");
    // A tunnel left open would make the next table in this slot fail.
    if (refused)
        NetworkManager::Instance().req_relay_disconnect(gcKey);
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->OnTableConnected(gcKey, !refused);
}

void Cmd_P_Connect_Version_RES::Run(const P_Connect_Version_RES& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_Connect_Version_RES", "[{0}] / GC Key [{1}]", ErrorName(info._errCd), gcKey);
}

void Cmd_P_LOGIN_INFO::Run(const P_Login_INFO& info, int64_t gcKey, Command*) {
    if (GlobalFunction::ShowError(info._errCd, "Cmd_P_LOGIN_INFO"))
        CloseTunnelAndTable(gcKey);
}

void Cmd_P_GCS_Error_INFO::Run(const P_GCS_Error_INFO& info, int64_t, Command*) {
    GlobalFunction::ShowError(info.errCd, "Cmd_P_GCS_Error_INFO");
}

void Cmd_P_CLOSE_RES::Run(const P_Close_RES& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_CLOSE_RES", "Relay Key [{0}]", gcKey);
    // A refusal keeps the table open, unless the player has already left its view and could never close it again. The
    // desktop's lobby process has no views.
    if (GlobalFunction::ShowError(info._errCd, "Cmd_P_CLOSE_RES") && (DesktopLink::Current() || HasLastingView(gcKey)))
        return;
    if (CloseTunnelAndTable(gcKey))
        GlobalFunction::count_RingGameRound = 0;
}

void Cmd_P_Table_Enter_Start_INFO::Run(const P_Table_Enter_Start_INFO& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_Table_Enter_Start_INFO", "GC Key [{0}] / Table No [{1}] / Max Seat [{2}] / Reconnect [{3}]",
                 gcKey, info.table_no, int{info.byte_max_seat}, info.bool_isReconnect);
    PopupManager::Instance().HideLoadingUI();
    TableInfoManager& tables = TableInfoManager::Instance();
    tables.RemoveReserveTableIndex(static_cast<int>(gcKey));

    const bool isNew = !tables.IsExistTableInfoByGCKey(gcKey);
    const auto table = isNew ? std::make_shared<TableInfo>() : tables.GetTableInfoByGCKey(gcKey);
    table->gcKey = gcKey;
    table->index = static_cast<int>(gcKey);
    table->number = info.table_no;
    table->ringType = TableCommonFuction::GetSeatRingType(info.byte_max_seat);
    table->maxPlayer = info.byte_max_player;
    table->isReconnect = info.bool_isReconnect;
    table->tournamentIndex = info.tournament_id;
    table->tournamentStart = info.isTourStart;
    table->enterDelayCheck = true;
    if (!isNew)
        return;
    table->name = info.table_name;
    table->moneyType = info.tournament_id != 0 ? DataManager::MoneyType::Tournament : DataManager::MoneyType::Gold;
    tables.AddTableInfo(table);
}

void Cmd_P_Option_INFO::Run(const P_Option_INFO& info, int64_t gcKey, Command*) {
    const auto table = FindOpenTable(gcKey).table;
    if (!table)
        return;
    table->siNumber = info.si_no;
    table->gameType = info._enum_gameLimitTy;
    table->gameOptionType = info._enum_gameOptionTy;
    table->tourType = info.tour_type;
    table->smallBlind = info._long_SBlindChip;
    table->bigBlind = info._long_BBlindChip;
    table->ante = info._long_AnteChip;
    table->minimumBuyin = info._long_buyinMinChip;
    table->maximumBuyin = info._long_buyinMaxChip;
    PresentEnteredTable(table);
}

void PresentEnteredTable(const std::shared_ptr<TableInfo>& table) {
    GameTableController* host = GameTableController::Current();
    if (!host)
        return;
    if (FindOpenTable(table->gcKey).view) {
        host->RefreshTable(table);
    } else if (!host->AddTable(table)) {
        // A game that no view is built for: the player is told, and the slot is not left taken.
        return NetworkManager::Instance().GiveUpEntry(table->gcKey);
    }
    NetworkManager::Instance().EntryDone(table->gcKey);
    TrackEntry(*table);
}

void Cmd_P_Play_Option_INFO::Run(const P_Play_Option_INFO& info, int64_t, Command*) {
    GameConfig::handHistoryMaxCount = info.handHistoryMaxStageCnt;
}

void Cmd_P_Table_Enter_Complete_INFO::Run(const P_Table_Enter_Complete_INFO& info, int64_t gcKey, Command*) {
    constexpr auto kLog = "Cmd_P_Table_Enter_Complete_INFO";
    JQDebug::Log(kLog, "[{0}] / GC Key[{1}]", ErrorName(info._enum_errCd), gcKey);
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->RefreshTableTitle();
    TableInfoManager::Instance().RemoveReserveTableIndex(static_cast<int>(gcKey));

    // A table window whose entry failed before its table could be shown never shows it, and has no tunnel of its own
    // to close: once the player has closed the box, it asks the lobby to close the table's tunnel, which ends it.
    const DesktopLink* desktop = DesktopLink::Current();
    const bool endsWindow = desktop && desktop->IsTableProcess() && !HasLastingView(gcKey);
    const bool failed =
        endsWindow ? GlobalFunction::ShowError(info._enum_errCd, kLog,
                                               [gcKey](E_BUTTON_TYPE) { TableCommonFuction::LeaveClosedTable(gcKey); })
                   : GlobalFunction::ShowError(info._enum_errCd, kLog);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    // A record without a view would hold its slot for good.
    if (failed && !HasLastingView(gcKey) && !endsWindow)
        CloseTunnelAndTable(gcKey);
    // A table window asks through the lobby, which follows the club's answer with the club's whole balance: for a
    // table without a club that is a request that the server refuses, so none goes.
    else if (!failed && table && !(desktop && desktop->IsTableProcess() && table->clubNumber == 0))
        NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(table->clubNumber);
    // A table window's wait ends once its entry is complete.
    if (desktop && desktop->IsTableProcess())
        PopupManager::Instance().HideLoadingUI();
}

void Cmd_P_Table_Leave_Complete_INFO::Run(const P_Table_Leave_Complete_INFO&, int64_t gcKey, Command*) {
    NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
    if (!view)
        return;
    view->StopPlayback(false);
    JQDebug::Log("Cmd_P_Table_Leave_Complete_INFO", "GC Key [{0}]", gcKey);
}

void Cmd_P_App_GS_BackGround_RES::Run(const P_App_GS_BackGround_RES& info, int64_t, Command*) {
    GlobalFunction::ShowError(info.errCd, "Cmd_P_App_GS_BackGround_RES");
}

void Cmd_P_App_GS_Front_RES::Run(const P_App_GS_Front_RES& info, int64_t, Command*) {
    GlobalFunction::ShowError(info.errCd, "Cmd_P_App_GS_Front_RES");
}

// The balances follow the login server, whose messages carry sequence numbers.
void Cmd_P_User_Currency_INFO::Run(const P_User_Currency_INFO& info, int64_t, Command*) {
    JQDebug::Log("Cmd_P_User_Currency_INFO", "{0}", info._long_userCurrency);
}
