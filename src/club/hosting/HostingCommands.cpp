#include "club/hosting/HostingCommands.h"

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "club/hosting/HostingPopups.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/Saturating.h"
#include "framework/SignalManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/info/TournamentInformationPopup.h"

#include <deque>
#include <optional>
#include <set>

namespace {

using Option = P_Club_Option_Change_REQ::_e_opt_t;

constexpr double kDecisionNoticeSeconds = 2;

// The slots of the tables that asked for a tournament's approval switch, oldest first (-1 for the lobby's own screens).
// A whole tournament's answer names no table, and the protocol says nothing of which table it is for: the login server
// answers in order, so the oldest asker takes it. Answers sent before a lost link never come, so the askers go with
// the link.
std::deque<int64_t>& AskingTables() {
    static std::deque<int64_t> asking;
    return asking;
}

// The slots of club tables whose tunnel has closed before the player left them.
std::set<int64_t>& ClosedUnderResult() {
    static std::set<int64_t> closed;
    return closed;
}

TablePopupController* PopupsOf(const GameTable* view) {
    return view ? view->GetTablePopupController() : nullptr;
}

template <class Popup>
Popup* OpenPopup(TablePopupController* popups, PopupType type) {
    Popup* popup = popups ? popups->GetPopup<Popup>(type) : nullptr;
    return popup && !popup->IsClose() ? popup : nullptr;
}

ClubHomeGameHostSettingPopup* HostSettingsOf(TablePopupController* popups) {
    return OpenPopup<ClubHomeGameHostSettingPopup>(popups, PopupType::ClubHomeGameHostSetting);
}

ClubAuthorizedBuyinListPopup* ApprovalListOf(TablePopupController* popups) {
    return OpenPopup<ClubAuthorizedBuyinListPopup>(popups, PopupType::ClubAuthorizedBuyinList);
}

// Changes of the end restart the warnings before it, so that those already given come again for the new end. An
// update that leaves the end where it was leaves the watch alone, or its last warning would come again.
void SetExpiry(TableInfo& table, GameTable& view, const QDateTime& expiry) {
    if (expiry == table.clubGameExpireTime && view.IsWatchingClubGameEnd())
        return;
    table.clubGameExpireTime = expiry;
    view.CheckClubHomeGameRemainTime();
}

void OpenStartPopup(const TableInfo& table, TablePopupController& popups) {
    using enum ClubHomeGameStartType;
    popups.ShowClubHomeGameStartPopup(ClubManager::Instance().IsHost(table.clubNumber) ? Host : Player, table.gcKey);
}

// --- The game at its table

struct Cmd_P_Club_Game_Start_RES {
    static void Run(const P_Club_Game_Start_RES& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Game_Start_RES", "[{0}]", EnumName(info.errCd));
        const auto [table, view] = FindOpenTable(gcKey);
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Game_Start_RES") || !view)
            return;
        if (TablePopupController* popups = PopupsOf(view))
            popups->ClosePopup(PopupType::ClubHomeGameStart);
    }
};

struct Cmd_P_Club_Game_Start_INFO {
    static void Run(const P_Club_Game_Start_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Game_Start_INFO", "Expire [{0}]", info.expireTime);
        const auto [table, view] = FindOpenTable(gcKey);
        TablePopupController* popups = PopupsOf(view);
        if (!popups)
            return;
        table->isClubGameStarted = true;
        popups->ClosePopup(PopupType::ClubHomeGameStart);
        // An end of 0 is none given, as in the club table data: taken as 1970 it would read as long past, and every
        // warning before the end would come at once.
        SetExpiry(*table, *view, info.expireTime != 0 ? GlobalFunction::ToLocalTime(info.expireTime) : QDateTime());
        if (auto* holdem = dynamic_cast<NHPLOGameTable*>(view))
            holdem->DisplayInfo(*table);
    }
};

struct Cmd_P_Club_Game_Update_INFO {
    static void Run(const P_Club_Game_Update_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Game_Update_INFO", "Expire [{0}] Extensions [{1}] Copies [{2}]", info.expireTime,
                     int{info.autoExtensionRemainCnt}, int{info.autoCopyRemainCnt});
        // The counts and the end are the record's: a view built later reads them from there.
        const auto [table, view] = FindOpenTable(gcKey);
        if (!table)
            return;
        table->autoExtensionRemainCnt = info.autoExtensionRemainCnt;
        table->autoCopyRemainCnt = info.autoCopyRemainCnt;
        // An end of 0 is none given (see the start push).
        const QDateTime expiry = info.expireTime != 0 ? GlobalFunction::ToLocalTime(info.expireTime) : QDateTime();
        if (!view) {
            table->clubGameExpireTime = expiry;
            return;
        }
        SetExpiry(*table, *view, expiry);
        if (ClubHomeGameHostSettingPopup* settings = HostSettingsOf(PopupsOf(view)))
            settings->UpdateInfo();
    }
};

struct Cmd_P_Club_Game_Result_INFO {
    static void Run(const P_Club_Game_Result_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Game_Result_INFO", "Players [{0}] Insurance [{1}]", info.resultList.size(),
                     info.aii_profit);
        const auto [table, view] = FindOpenTable(gcKey);
        if (TablePopupController* popups = PopupsOf(view))
            popups->ShowClubHomeGameResultPopup(gcKey, info.resultList, info.aii_profit);
    }
};

// The host's own change, answered.
struct Cmd_P_Club_Option_Change_RES {
    static void Run(const P_Club_Option_Change_RES& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Option_Change_RES", "[{0}] [{1}] [{2}]", EnumName(info.errCd), EnumName(info.optTy),
                     info.param1);
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Option_Change_RES"))
            return;
        const auto [table, view] = FindOpenTable(gcKey);
        TablePopupController* popups = PopupsOf(view);
        if (!popups)
            return;
        const bool on = info.param1 == 1;
        switch (info.optTy) {
        case Option::auto_extension_off: table->autoExtensionRemainCnt = static_cast<uint8_t>(info.param1); break;
        case Option::auto_copy_off: table->autoCopyRemainCnt = static_cast<uint8_t>(info.param1); break;
        case Option::set_authorized_buyin:
            table->isAuthorizedBuyin = on;
            view->SetAuthorizedBuyin(on);
            view->ShowAuthorizedNotiIcon(on);
            break;
        case Option::set_extend_table_duration:
            popups->ShowMessageBox(
                E_MESSAGEBOX_TYPE::OK, {},
                Terms::Format("clubgame_extend_time_byhost", GlobalFunction::GetTimeStringMinute2(info.param1)), gcKey);
            // An end not yet known stays unknown: moved from nothing it would read as long past, and warn at once.
            if (table->clubGameExpireTime.isValid())
                SetExpiry(*table, *view, table->clubGameExpireTime.addSecs(SaturatingMul<int64_t>(info.param1, 60)));
            break;
        default: break;
        }
        if (ClubHomeGameHostSettingPopup* settings = HostSettingsOf(popups)) {
            settings->SetSlider(info.optTy, on);
            settings->UpdateInfo();
        }
        if (info.optTy == Option::set_authorized_buyin)
            if (ClubAuthorizedBuyinListPopup* list = ApprovalListOf(popups))
                list->SetAuthToggle(on);
    }
};

// A change, told to everyone at the table. Open-face tables take it as well.
struct Cmd_P_Club_Option_Change_INFO {
    static void Run(const P_Club_Option_Change_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Option_Change_INFO", "[{0}] [{1}] [{2}]", EnumName(info.optTy), info.param1,
                     info.param2);
        // Open-face club tables take the push as well: their host's own answer is applied there, and their
        // remaining-time warnings and buy-in approval follow the table's record, so without it every other player
        // would keep the old end, the old approval switch and no word of a disband.
        const auto [table, view] = FindOpenTable(gcKey);
        TablePopupController* popups = PopupsOf(view);
        if (!popups)
            return;
        const bool on = info.param1 == 1;
        switch (info.optTy) {
        case Option::set_authorized_buyin:
            if (on && table->IsClubHomeRingGame() && !table->isClubGameStarted &&
                ClubManager::Instance().GetClub(table->clubNumber))
                OpenStartPopup(*table, *popups);
            else if (!on)
                popups->ClosePopup(PopupType::NoticeMessage);
            table->isAuthorizedBuyin = on;
            if (ClubAuthorizedBuyinListPopup* list = ApprovalListOf(popups))
                list->SetAuthToggle(on);
            break;
        case Option::set_disband_table:
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_mtt_disband_host"));
            break;
        case Option::set_extend_table_duration:
            SetExpiry(*table, *view, GlobalFunction::ToLocalTime(info.param2));
            break;
        default: break;
        }
        if (ClubHomeGameHostSettingPopup* settings = HostSettingsOf(popups)) {
            settings->SetSlider(info.optTy, on);
            settings->UpdateInfo();
        }
    }
};

// --- Buy-ins that wait for a host, at a ring table

struct Cmd_P_Club_Auth_Buyin_List_RES {
    static void Run(const P_Club_Auth_Buyin_List_RES& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Auth_Buyin_List_RES", "[{0}] [{1}]", EnumName(info.errCd), info.userDataList.size());
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Auth_Buyin_List_RES"))
            return;
        SignalManager::Emit(stringSignal_GetClubAuthListInGameInfo, {{"info_res", info}, {"gcKey", gcKey}});
        if (GameTable* view = FindOpenTable(gcKey).view)
            view->ShowAuthorizedNotiIcon(!info.userDataList.empty());
    }
};

struct Cmd_P_Club_Auth_Buyin_Process_RES {
    static void Run(const P_Club_Auth_Buyin_Process_RES& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Auth_Buyin_Process_RES", "[{0}] User [{1}] [{2}]", EnumName(info.errCd), info.userNo,
                     info.isAuth);
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Auth_Buyin_Process_RES"))
            return;
        NetworkManager::Instance().game_club_P_Club_Auth_Buyin_List_REQ(gcKey);
    }
};

// The host's decision on a buy-in, which only the player it concerns shows.
struct Cmd_P_Club_Auth_Buyin_Process_INFO {
    static void Run(const P_Club_Auth_Buyin_Process_INFO& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Club_Auth_Buyin_Process_INFO", "User [{0}] [{1}] Club [{2}]", info.userNo, info.isAuth,
                     info.club_no);
        if (info.userNo != AccountManager::Instance().userNumber)
            return;
        TablePopupController* popups = PopupsOf(FindOpenTable(gcKey).view);
        if (!popups)
            return;
        popups->ClosePopup(PopupType::NoticeMessage);
        popups->ShowNoticeMessage(
            Terms::Get(info.isAuth ? "clubgame_ingame_host_accept" : "clubgame_ingame_host_reject"),
            kDecisionNoticeSeconds, NoticeMessageType::Normal);
        if (!info.isAuth && ClubManager::Instance().GetClub(info.club_no))
            NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(info.club_no);
    }
};

// --- A club tournament's approvals, over the login server

NHPLOGameTable* OpenTableNumbered(int32_t tableNumber) {
    const auto table = TableInfoManager::Instance().GetTableInfoByTableNumber(static_cast<uint32_t>(tableNumber));
    return table ? FindOpenTable<NHPLOGameTable>(table->gcKey).view : nullptr;
}

// A switch moves the host settings' and the approval list's switches of a table that shows them, and the table's own
// state with them; a table that shows neither keeps its state. The table that asked for a whole tournament's switch
// takes the new state in any case: it names no table, and without it that table could never switch back.
void ApplySwitch(NHPLOGameTable* view, bool on, bool asked) {
    TablePopupController* popups = PopupsOf(view);
    const auto table = view ? view->GetTableInfo() : nullptr;
    if (!popups || !table)
        return;
    if (asked)
        table->isAuthorizedBuyin = on;
    if (ClubHomeGameHostSettingPopup* settings = HostSettingsOf(popups)) {
        table->isAuthorizedBuyin = on;
        settings->SetSlider(Option::set_authorized_buyin, on);
    }
    if (ClubAuthorizedBuyinListPopup* list = ApprovalListOf(popups)) {
        table->isAuthorizedBuyin = on;
        list->SetAuthToggle(on);
    }
}

struct Cmd_P_Club_Autho_OnOff_RES {
    static void Run(const P_Club_Autho_OnOff_RES& info) {
        JQDebug::Log("Cmd_P_Club_Autho_OnOff_RES", "[{0}] Table [{1}] [{2}]", EnumName(info.result), info.table_no,
                     int{info.on_off});
        std::optional<int64_t> asking;
        if (!AskingTables().empty()) {
            asking = AskingTables().front();
            AskingTables().pop_front();
        }
        DesktopLink* desktop = DesktopLink::Current();
        if (desktop && desktop->IsRefusalAtTable(info.result))
            return;
        const bool lobbyOfWindows = desktop && !desktop->IsTableProcess();
        // A whole tournament's switch names no table: every table window hears it, and the one that asked applies it.
        if (lobbyOfWindows) {
            if (info.table_no != 0)
                desktop->RelayToTableNumber(static_cast<uint32_t>(info.table_no), info);
            else
                desktop->RelayToAllTables(info);
        }
        if (DesktopLink::ShowRefusal(info.result, "Cmd_P_Club_Autho_OnOff_RES"))
            return;
        const bool on = info.on_off == 1;
        if (info.table_no != 0) {
            // The window that shows the table applies it; the lobby's own screens are left as they are.
            if (lobbyOfWindows)
                return;
            NHPLOGameTable* view = OpenTableNumbered(info.table_no);
            if (!PopupsOf(view))
                return;
            ApplySwitch(view, on, false);
        } else if (asking) {
            ApplySwitch(FindOpenTable<NHPLOGameTable>(*asking).view, on, true);
        } else if (!lobbyOfWindows) {
            // The lobby of the desktop edition answers for its table windows, which keep their own askers.
            JQDebug::Log("Cmd_P_Club_Autho_OnOff_RES", "No request waits for it");
            return;
        }
        // A table window shows no lobby.
        if (desktop && desktop->IsTableProcess())
            return;
        PopupManager& lobby = PopupManager::Instance();
        if (auto* information =
                lobby.GetInstantiatePopup<Tournament_InformationPopup>(PopupType::Tournament_MTT_Information))
            information->SetAuthorizedBuyin(on);
        if (auto* list =
                lobby.GetInstantiatePopup<ClubAuthorizedBuyinListLobbyPopup>(PopupType::ClubAuthorizedBuyinListLobby))
            list->SetAuthorizedBuyin(on);
    }
};

struct Cmd_P_Club_Autho_RegiReq_RES {
    static void Run(const P_Club_Autho_RegiReq_RES& info) {
        JQDebug::Log("Cmd_P_Club_Autho_RegiReq_RES", "[{0}] Tournament [{1}] Table [{2}] [{3}]", EnumName(info.errCd),
                     info.tour_no, info.table_no, info.list.size());
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Autho_RegiReq_RES"))
            return;
        if (DesktopLink* desktop = DesktopLink::Current())
            desktop->RelayToTableNumber(static_cast<uint32_t>(info.table_no), info);
        if (info.table_no != 0) {
            SignalManager::Emit(stringSignal_GetClubAuthListInGameInfo, {{"info_res", info}});
            if (NHPLOGameTable* view = OpenTableNumbered(info.table_no))
                view->ShowAuthorizedNotiIcon(!info.list.empty());
            return;
        }
        SignalManager::Emit(stringSignal_GetClubAuthListInGameInfoLobby, {{"info_res", info}});
        if (auto* information = PopupManager::Instance().GetInstantiatePopup<Tournament_InformationPopup>(
                PopupType::Tournament_MTT_Information))
            information->ShowAuthorizedNotiIcon(!info.list.empty());
    }
};

// A table window that decided waits for the list that the lobby then asks for it; a refusal brings no list, so the
// refusal itself goes to that window.
template <class Answer>
void AskTournamentListAgain(const Answer& info, const char* command) {
    JQDebug::Log(command, "[{0}] Tournament [{1}] Table [{2}]", EnumName(info.result), info.tour_no, info.table_no);
    DesktopLink* desktop = DesktopLink::Current();
    if (desktop && desktop->IsRefusalAtTable(info.result))
        return;
    if (desktop && GlobalFunction::IsShownError(info.result))
        desktop->RelayToTableNumber(static_cast<uint32_t>(info.table_no), info);
    if (!DesktopLink::ShowRefusal(info.result, command))
        NetworkManager::Instance().lcs_club_P_Club_Auth_Buyin_List_REQ(info.tour_no, info.table_no);
}

struct Cmd_P_Club_Autho_Buyin_Approve_RES {
    static void Run(const P_Club_Autho_Buyin_Approve_RES& info) {
        AskTournamentListAgain(info, "Cmd_P_Club_Autho_Buyin_Approve_RES");
    }
};

struct Cmd_P_Club_Autho_Buyin_Reject_RES {
    static void Run(const P_Club_Autho_Buyin_Reject_RES& info) {
        AskTournamentListAgain(info, "Cmd_P_Club_Autho_Buyin_Reject_RES");
    }
};

struct Cmd_P_Club_Set_StartTime_RES {
    static void Run(const P_Club_Set_StartTime_RES& info) {
        JQDebug::Log("Cmd_P_Club_Set_StartTime_RES", "[{0}] Tournament [{1}]", EnumName(info.errCd), info.tour_no);
        if (!GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Set_StartTime_RES"))
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_mtt_timechange"));
    }
};

struct Cmd_P_Club_Stop_MTT_RES {
    static void Run(const P_Club_Stop_MTT_RES& info) {
        JQDebug::Log("Cmd_P_Club_Stop_MTT_RES", "[{0}] Tournament [{1}] Table [{2}]", EnumName(info.errCd),
                     info.tour_no, info.table_no);
        // The table windows that asked for the stop wait for its answer. A whole tournament's stop names no table, and
        // the host may have asked it at any window of the tournament, so it is the asking windows that hear it; a
        // table's stop that no window asked for goes to the tournament's first window.
        DesktopLink* desktop = DesktopLink::Current();
        const std::vector<int64_t> askers = desktop ? desktop->TakeStopAskers(info.tour_no) : std::vector<int64_t>{};
        if (desktop && desktop->IsRefusalAtTable(info.errCd))
            return;
        // A refusal goes to the windows that asked, and the lobby says why.
        if (desktop && GlobalFunction::IsShownError(info.errCd))
            desktop->RelayToTables(askers, info);
        if (DesktopLink::ShowRefusal(info.errCd, "Cmd_P_Club_Stop_MTT_RES"))
            return;
        if (desktop && !askers.empty())
            desktop->RelayToTables(askers, info);
        else if (desktop && info.table_no != 0)
            desktop->RelayToTableOrTournament(0, info.tour_no, info);
        if (info.table_no == 0)
            PopupManager::Instance().ClosePopup(PopupType::Tournament_MTT_Information);
    }
};

} // namespace

namespace ClubHosting {

void LeaveTable(int64_t gcKey) {
    const bool closed = ClosedUnderResult().erase(gcKey) > 0;
    if (GameTable* view = FindOpenTable(gcKey).view)
        view->CloseTable();
    if (closed)
        TableInfoManager::Instance().RemoveReserveTableIndex(static_cast<int>(gcKey));
}

void SendAuthorizedSwitch(int32_t tourNumber, int32_t tableNumber, bool on, int64_t askingGcKey) {
    AskingTables().push_back(askingGcKey);
    NetworkManager::Instance().lcs_club_P_Club_Autho_OnOff_REQ(tourNumber, tableNumber, on ? 1 : 0);
}

} // namespace ClubHosting

void RegisterClubHostingRows(Veltrane_PacketProcess& rows) {
    // A table of one of the player's clubs whose tunnel closes stays while a club game's result is read; otherwise
    // the club's home opens and the table goes, also when the player's own leaving has opened that home already.
    NetworkManager::Instance().hooks.clubs.keepsClosedTable = [](int64_t gcKey) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (!table || !view || table->myClubNumber == 0)
            return false;
        const ClubInfo* club = ClubManager::Instance().GetClub(table->myClubNumber);
        if (!club)
            return false;
        if (OpenPopup<TablePopup>(PopupsOf(view), PopupType::ClubHomeGameResult)) {
            ClosedUnderResult().insert(gcKey);
            return true;
        }
        PopupManager::Instance().ShowClubLobbyPopup(table->myClubNumber, club->memberType);
        NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(table->myClubNumber);
        return false;
    };
    NetworkManager::Instance().hooks.clubs.linkLost = [] { AskingTables().clear(); };
    rows.Add(Cmd_P_Club_Game_Start_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Game_Start_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Game_Update_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Game_Result_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Option_Change_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Option_Change_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Auth_Buyin_List_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Auth_Buyin_Process_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Auth_Buyin_Process_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Autho_OnOff_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Autho_RegiReq_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Autho_Buyin_Approve_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Autho_Buyin_Reject_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Set_StartTime_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Stop_MTT_RES::Run, OverlayRule::Hide);
}
