#include "tournament/entry/EntryCommands.h"

#include "boot/GameConfig.h"
#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/TournamentManager.h"
#include "tournament/entry/TournamentTables.h"
#include "tournament/info/TournamentInformationPopup.h"

namespace {

Tournament_InformationPopup* InformationPopup() {
    return PopupManager::Instance().GetInstantiatePopup<Tournament_InformationPopup>(
        PopupType::Tournament_MTT_Information);
}

// The panels of the lobby's confirm popup that these answers open.
constexpr int32_t kPanelRegistered = 1;
constexpr int32_t kPanelAwaitingApproval = 2;
constexpr int32_t kPanelUnregistered = 4;
constexpr int32_t kPanelUnregisterRefused = 5;

// After a registration or its cancellation. A club that the player does not belong to ends the answer here.
bool RefreshBalance(int32_t clubNo) {
    NetworkManager& network = NetworkManager::Instance();
    if (clubNo == 0) {
        network.lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
        return true;
    }
    if (!ClubManager::Instance().GetClub(clubNo))
        return false;
    network.lcs_club_P_Club_Get_Balance_UserChip_REQ(clubNo);
    return true;
}

// The slot of the table that a re-entry was asked from, if that is still the tournament's table. The desktop lobby
// keeps no table's record: its table processes do, and it knows which tournament each of them shows.
bool IsTableOf(int64_t gcKey, int32_t tourNo) {
    if (gcKey <= 0)
        return false;
    if (const DesktopLink* desktop = DesktopLink::Current(); desktop && !desktop->IsTableProcess())
        return desktop->IsTableOfTournament(gcKey, tourNo);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    return table && table->tournamentIndex == tourNo;
}

struct Cmd_P_MTT_Registration_RES {
    static void Run(const P_MTT_Registration_RES& info) {
        using enum _e_lcs_err_t;
        JQDebug::Log("Cmd_P_MTT_Registration_RES", "[{0}] tour [{1}] entry [{2}] slot [{3}]", int(info.errCd),
                     info.tour_no, int{info.entry_no}, info.relay_gc_key);
        // Only a registration acts; the codes that are only logged record nothing.
        if (DesktopLink::ShowRefusal(info.errCd, "Cmd_P_MTT_Registration_RES")) {
            // A re-entry asked in a table window waits there for the registrations that the lobby hands it once they
            // change. A refusal changes none, so that window is handed them as they are, which ends its wait.
            if (DesktopLink* desktop = DesktopLink::Current(); desktop && info.relay_gc_key != 0)
                desktop->MirrorTournaments(info.relay_gc_key);
            return;
        }
        if (info.errCd != no_error && info.errCd != no_error_value_1 && info.errCd != no_error_value_2)
            return;
        const bool awaitsApproval = info.errCd == no_error_value_1;
        TournamentManager& tournaments = TournamentManager::Instance();
        if (awaitsApproval) {
            // The host has not answered yet: the notice says the entry waits, not that the host accepted it, which the
            // host's own answer says later.
            if (auto* popup = InformationPopup())
                popup->SetNotice(Terms::Get("clubgame_ingame_player_accept"));
            tournaments.AddRegistList(info.tour_no, info.table_no, 1, 0, 0);
        } else
            tournaments.AddRegistList(info.tour_no, info.table_no, 0, info.entry_no, info.re_entry_cnt);
        if (!RefreshBalance(info.club_no))
            return;

        if (info.tour_type == _e_tour_type::mtt_game)
            return EnterMultiTable(info, awaitsApproval);
        if (info.tour_type != _e_tour_type::sng_game)
            return;
        // The register panel stored the table's entry data before it asked.
        const int slot = TableCommonFuction::GetEmptyTableIndex(false);
        NetworkManager& network = NetworkManager::Instance();
        if (TableDataInfo* pending = slot < 0 ? nullptr : network.GetTableDataInfo(slot)) {
            pending->awaitsRegistration = false;
            network.lcs_P_GS_Info_REQ(pending->gsNo, slot);
            PopupManager::Instance().CloseClubLobbyPopup(0);
        }
    }

    static void EnterMultiTable(P_MTT_Registration_RES info, bool awaitsApproval) {
        TournamentManager& tournaments = TournamentManager::Instance();
        PopupManager& popups = PopupManager::Instance();
        // A slot that is not this tournament's table is no place to re-enter.
        if (!IsTableOf(info.relay_gc_key, info.tour_no))
            info.relay_gc_key = 0;
        if (info.quick_enter_gs_no != 0)
            tournaments.registTournamentInfo = info;
        if (awaitsApproval)
            return popups.ShowTournamentConfirmPopup(kPanelAwaitingApproval, info.tour_no, info.tour_name,
                                                     info.relay_start_time);
        if (info.entry_no <= 1)
            return popups.ShowTournamentConfirmPopup(kPanelRegistered, info.tour_no, info.tour_name,
                                                     info.relay_start_time);
        // A re-entry at the busted table closes its tunnel; with a game server to enter, the closing opens the new
        // entry in the same view.
        if (info.relay_gc_key != 0)
            return NetworkManager::Instance().req_relay_disconnect(info.relay_gc_key);
        // Without a free slot the answer stays kept, as it was.
        if (info.quick_enter_gs_no != 0 && !OpenTournamentTable(QuickEntry(info)))
            return;
        tournaments.registTournamentInfo.reset();
    }
};

struct Cmd_P_MTT_Registration_Cancel_RES {
    static void Run(const P_MTT_Registration_Cancel_RES& info) {
        using enum _e_lcs_err_t;
        JQDebug::Log("Cmd_P_MTT_Registration_Cancel_RES", "[{0}] tour [{1}]", int(info.errCd), info.tour_no);
        PopupManager& popups = PopupManager::Instance();
        if (info.errCd == tour_start_1minute)
            return popups.ShowTournamentConfirmPopup(kPanelUnregisterRefused, info.tour_no, info.tour_name, 0);
        if (info.errCd != no_error && info.errCd != no_error_value_1) {
            GlobalFunction::ShowError(info.errCd, "Cmd_P_MTT_Registration_Cancel_RES");
            return;
        }
        TournamentManager::Instance().RemoveRegistList(info.tour_no);
        if (info.tour_type == _e_tour_type::mtt_game)
            popups.ShowTournamentConfirmPopup(kPanelUnregistered, info.tour_no, info.tour_name, 0);
        else if (info.tour_type == _e_tour_type::sng_game)
            popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("tournament_reg_cancel"));
        RefreshBalance(info.club_no);
        // The player may have unregistered by closing a sit-and-go's table window: the answer shows in the lobby's.
        // Brought forward for a club the player has left too, where the balance is not asked, or the box or panel
        // opened above would wait behind the table windows.
        if (DesktopLink* desktop = DesktopLink::Current(); desktop && !desktop->IsTableProcess())
            desktop->FocusLobby();
    }
};

// The server's prompt that a tournament the player registered for starts.
struct Cmd_P_MTT_Tour_Enter_CMD {
    static void Run(const P_MTT_Tour_Enter_CMD& info) {
        JQDebug::Log("Cmd_P_MTT_Tour_Enter_CMD", "tour [{0}] table [{1}] at once [{2}]", info.tour_no, info.table_no,
                     info.is_baro_enter);
        TournamentManager& tournaments = TournamentManager::Instance();
        const TableInfoManager& tables = TableInfoManager::Instance();
        if (info.tour_type == _e_tour_type::sng_game || !tournaments.IsRegistTournament(info.tour_no) ||
            tables.IsEnterTournamentTable(info.tour_no))
            return;
        PopupManager& popups = PopupManager::Instance();
        // The desktop edition's lobby counts table windows, and opens the tournament's window at once.
        DesktopLink* desktop = DesktopLink::Current();
        if (desktop && !desktop->IsTableProcess()) {
            if (desktop->IsTournamentOpen(info.tour_no))
                return;
            if (desktop->GetEmptyTableIndex() == -1) {
                desktop->FocusLobby();
                return popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("mtt_start_fulltable"));
            }
        } else if (tables.IsExistTableFull()) {
            return popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("mtt_start_fulltable"));
        }
        if (!info.is_baro_enter && !desktop) {
            tournaments.enterTournamentInfo = info;
            return popups.ShowTournamentEnterPopup(info.tour_name, 0);
        }
        OpenTournamentTable(
            {info.gs_no, info.si_no, info.table_no, info.tour_no, ClubManager::Instance().myClubNumber});
    }
};

// The address of a tournament's table that the player asked to watch.
struct Cmd_P_MTT_Tour_Enter_RES {
    static void Run(const P_MTT_Tour_Enter_RES& info) {
        JQDebug::Log("Cmd_P_MTT_Tour_Enter_RES", "[{0}] slot [{1}]", int(info.errCd), info.relay_client_key);
        // A table window may have asked for it: the desktop edition's lobby comes to the front to say why.
        if (DesktopLink::ShowRefusal(info.errCd, "Cmd_P_MTT_Tour_Enter_RES")) {
            // Refused: the entry data kept under the slot goes, unless a tunnel has taken the slot meanwhile. Left
            // there, the next sit-and-go registration on that slot would connect to this tournament's server.
            const int64_t slot = info.relay_client_key;
            if (slot > 0 && TableInfoManager::Instance().IsFreeTableIndex(int(slot)))
                NetworkManager::Instance().RemoveTableDataInfo(slot);
            return;
        }
        GameConfig::mtt_gsIp = info.ip;
        GameConfig::mtt_gs_Port = info.port;
        NetworkManager::Instance().RelayConnect(info.ip, info.port, info.relay_client_key);
        PopupManager::Instance().CloseAllPopup(PopupType::Unknown);
    }
};

struct Cmd_P_MTT_Crash_INFO {
    static void Run(const P_MTT_Crash_INFO& info) {
        JQDebug::Log("Cmd_P_MTT_Crash_INFO", "tour [{0}]", info.tour_no);
        const int32_t tourNo = info.tour_no;
        const auto closeTable = [tourNo](E_BUTTON_TYPE answer) {
            if (answer != E_BUTTON_TYPE::Ok || SceneManager::Instance().GetCurrentSceneType() != E_SCENE_TYPE::GameRoom)
                return;
            if (const int64_t gcKey = TableInfoManager::Instance().GetGCKeyByTourNumber(tourNo); gcKey != 0)
                NetworkManager::Instance().req_relay_disconnect(gcKey);
        };
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::OK, closeTable,
            Format("{0}\n\n{1}", info.tour_name, Terms::Get("mtt_minplayer_cancel")));
        // The desktop edition's lobby tells it in its own window, and the tournament's table windows go at once.
        if (DesktopLink* desktop = DesktopLink::Current(); desktop && !desktop->IsTableProcess()) {
            desktop->FocusLobby();
            desktop->RemoveTournamentTables(tourNo);
        }
    }
};

struct Cmd_P_Prize_AutoPayOut_RES {
    static void Run(const P_Prize_AutoPayOut_RES& info) {
        GlobalFunction::ShowError(info.errCd, "Cmd_P_Prize_AutoPayOut_RES");
    }
};

struct Cmd_P_Result_Rank_RES {
    static void Run(const P_Result_Rank_RES& info) {
        JQDebug::Log("Cmd_P_Result_Rank_RES", "rank [{0}] of [{1}] rows", info.my_rank, info.rankChangeList.size());
    }
};

// The club host's answer to a registration that waited for it, or its cancellation.
struct Cmd_P_Tour_Apply_INFO {
    static void Run(const P_Tour_Apply_INFO& info) {
        JQDebug::Log("Cmd_P_Tour_Apply_INFO", "type [{0}] tour [{1}] table [{2}]", int(info.type), info.tour_no,
                     info.table_no);
        const char* term = TermOf(info.type);
        if (!term)
            return;
        // A table window is only told. The lobby has taken the decision in already: it asks for the balance, and
        // mirrors the registrations to every table window.
        if (const DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess())
            return ShowAtTable(info.table_no, Terms::Get(term), false);
        TournamentManager& tournaments = TournamentManager::Instance();
        Tournament_InformationPopup* popup = InformationPopup();
        if (info.type == _e_apply::approve) {
            // Stored again rather than changed in place, so that the table windows' copies follow.
            if (const auto* registration = tournaments.GetRegistInfo(info.tour_no)) {
                TournamentManager::Registration approved = *registration;
                approved.author = 0;
                tournaments.AddRegistList(approved);
            }
            if (popup)
                popup->HideNotice();
        } else {
            // A cancellation carries the refunded balance; a refusal's is asked for. Either needs a known club.
            if (ClubInfo* club = ClubManager::Instance().GetClub(info.club_no)) {
                if (info.type == _e_apply::calcel)
                    club->SetMyChips(info.balance, info.balance_seq);
                else
                    NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(info.club_no);
            }
            tournaments.RemoveRegistList(info.tour_no);
            if (popup) {
                popup->UpdateInfo();
                popup->HideNotice();
            }
        }
        if (info.table_no == 0)
            return PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
        if (DesktopLink* desktop = DesktopLink::Current())
            desktop->RelayToTableNumber(static_cast<uint32_t>(info.table_no), info);
        ShowAtTable(info.table_no, Terms::Get(term), info.type != _e_apply::approve);
    }

    // Null for a decision of another kind, which changes nothing.
    static const char* TermOf(_e_apply type) {
        switch (type) {
        case _e_apply::approve: return "clubgame_ingame_host_accept";
        case _e_apply::reject: return "clubgame_ingame_host_reject";
        case _e_apply::calcel: return "clubgame_mtt_cancel_host";
        default: return nullptr;
        }
    }

    // A box at the table, whose OK leaves the table once the host has refused or cancelled. An approval keeps the
    // player there: the place just granted is at that table, and leaving it on OK would throw the player out of the
    // game they were let into. A table window only tells, and stays: leaving it is the player's choice.
    static void ShowAtTable(int32_t tableNo, const QString& text, bool leaves) {
        const auto table = TableInfoManager::Instance().GetTableInfoByTableNumber(static_cast<uint32_t>(tableNo));
        NHPLOGameTable* view = table ? FindOpenTable<NHPLOGameTable>(table->gcKey).view : nullptr;
        TablePopupController* popups = view ? view->GetTablePopupController() : nullptr;
        if (!popups)
            return;
        popups->ClosePopup(PopupType::NoticeMessage);
        // The window tells the decision that was taken, an approval too, not always the refusal.
        if (const DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess())
            return popups->ShowNoticeMessage(text, 2, NoticeMessageType::Normal);
        const auto leave = [leaves](E_BUTTON_TYPE answer, int64_t gcKey) {
            if (GameTable* left = leaves && answer == E_BUTTON_TYPE::Ok ? FindOpenTable(gcKey).view : nullptr)
                left->CloseTable();
        };
        popups->ShowMessageBox(E_MESSAGEBOX_TYPE::OK, leave, text, table->gcKey);
    }
};

struct Cmd_P_Tour_Stop_INFO {
    static void Run(const P_Tour_Stop_INFO& info) {
        JQDebug::Log("Cmd_P_Tour_Stop_INFO", "tour [{0}] table [{1}]", info.tour_no, info.table_no);
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_mtt_cancel_noti"));
    }
};

// A re-entry closed the tunnel of the table the player busted at; the new entry takes over that slot and its view.
// Any other tunnel's closing leaves the kept answer alone.
bool ContinueReEntry(int64_t gcKey) {
    auto& kept = TournamentManager::Instance().registTournamentInfo;
    // Only the tunnel of the table being re-entered, and only with a server to re-enter on: any other table whose
    // tunnel closed meanwhile would keep a view that nothing shows again, and the re-entered one lose its own.
    if (!kept || kept->quick_enter_gs_no == 0 || kept->relay_gc_key == 0 || kept->relay_gc_key != gcKey)
        return false;
    const P_MTT_Registration_RES answer = *std::exchange(kept, std::nullopt);
    NetworkManager& network = NetworkManager::Instance();
    network.SetTableDataInfo(gcKey, {.connectGameType = answer.si_no,
                                     .tournamentNumber = answer.tour_no,
                                     .clubNumber = answer.club_no,
                                     .gsNo = answer.quick_enter_gs_no});
    network.lcs_P_GS_Info_REQ(answer.quick_enter_gs_no, static_cast<int32_t>(gcKey));
    TableInfoManager::Instance().RemoveTableInfoByGCKey(gcKey);
    return true;
}

} // namespace

TournamentTable QuickEntry(const P_MTT_Registration_RES& answer) {
    return {answer.quick_enter_gs_no, answer.si_no, answer.table_no, answer.tour_no, answer.club_no};
}

bool OpenTournamentTable(const TournamentTable& table) {
    const int slot = TableCommonFuction::GetEmptyTableIndex(true);
    if (slot < 0)
        return false;
    NetworkManager& network = NetworkManager::Instance();
    network.SetTableDataInfo(slot, {.connectGameType = table.siNo,
                                    .tournamentNumber = table.tourNo,
                                    .tableNumber = table.tableNo,
                                    .clubNumber = table.clubNo,
                                    .gsNo = table.gsNo});
    network.lcs_P_GS_Info_REQ(table.gsNo, slot);
    return true;
}

void RegisterEntryRows(Veltrane_PacketProcess& rows) {
    using enum OverlayRule;
    rows.Add(Cmd_P_MTT_Registration_RES::Run, Hide);
    rows.Add(Cmd_P_MTT_Registration_Cancel_RES::Run, Hide);
    rows.Add(Cmd_P_MTT_Tour_Enter_CMD::Run, Keep);
    rows.Add(Cmd_P_MTT_Tour_Enter_RES::Run, Hide);
    rows.Add(Cmd_P_MTT_Crash_INFO::Run, Hide);
    rows.Add(Cmd_P_Prize_AutoPayOut_RES::Run, Hide);
    rows.Add(Cmd_P_Result_Rank_RES::Run, Hide);
    rows.Add(Cmd_P_Tour_Apply_INFO::Run, Hide);
    rows.Add(Cmd_P_Tour_Stop_INFO::Run, Hide);
    NetworkManager::Instance().hooks.tournaments.continueReEntry = ContinueReEntry;
}
