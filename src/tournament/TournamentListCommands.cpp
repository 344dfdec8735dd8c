/*
 * Connects the tournament list, detail and event schedule messages to the code that handles them.
 * RegisterTournamentListRows adds one row after another to the packet process, each pairing a
 * handler with an overlay rule. A handler with its own struct gets the decoded message and, as a
 * rule, passes it on as a signal, so it needs no knowledge of the screens. The exceptions are the
 * event schedule, which is stored in TournamentManager before the lobby is refreshed, and two
 * answers that open the information popup. The handlers keep no state of their own.
 */
#include "tournament/TournamentListCommands.h"

#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "lobby/lists/LobbyTableController.h"
#include "lobby/lists/PlainCommands.h"
#include "lobby/shell/LobbyController.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/ErrorCodes.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tournament/TournamentManager.h"

using namespace PlainCommand;
using enum OverlayRule;

namespace {

// Names two signals and leaves the choice between them to EmitByScene. The whole message is the
// payload, not just its rows, so a receiver also has total_cnt and the index range at hand.
struct Cmd_P_MTT_Lists_Change_INFO {
    static void Run(const P_MTT_Lists_Change_INFO& info) {
        JQDebug::Log("Cmd_P_MTT_Lists_Change_INFO", "total_cnt [{0}] s_idx [{1}] e_idx [{2}]", info.total_cnt,
                     info.s_idx, info.e_idx);
        EmitByScene(stringSignalUpdateListMTT, stringSignalUpdateMTTData, {{"change_Info", info}});
    }
};

// The sit-and-go counterpart of the handler above: the same "change_Info" key, but another message
// type, sent through its own pair of signals.
struct Cmd_P_SNG_List_Change_INFO {
    static void Run(const P_SNG_List_Change_INFO& info) {
        JQDebug::Log("Cmd_P_SNG_List_Change_INFO", "total_cnt [{0}] s_idx [{1}]", info.total_cnt, info.s_idx);
        EmitByScene(stringSignalUpdateListSNG, stringSignalUpdateSNGData, {{"change_Info", info}});
    }
};

struct Cmd_P_MTT_Ticket_View_Lists_Change_INFO {
    static void Run(const P_MTT_Ticket_View_Lists_Change_INFO& info) {
        Log(info);
        // Here "change_Info" holds only the rows, not the message as in the handlers above. The
        // typed reference fixes the payload as a vector of _s_list_info, which a receiver has to
        // read it back as.
        const std::vector<_s_list_info>& tournaments = info.datas;
        SignalManager::Emit(stringSignalUpdateTicketDetailList, {{"change_Info", tournaments}});
    }
};

struct Cmd_P_MTT_Blinds_Start_RES {
    static void Run(const P_MTT_Blinds_Start_RES& info) {
        Log(info);
        // A failure shows nothing, but still ends the wait of a table window that asked.
        RelayToTables<ToTournament>(info);
        if (info.errCd != _e_lcs_err_t::no_error)
            return;
        // The row for P_SNG_Blinds_RES names this signal too, so whoever listens has to expect the
        // blinds of either kind of tournament.
        SignalManager::Emit(stringSignalGetTournamentBlindUpdate, {{"info_res", info}});
    }
};

struct Cmd_P_MTT_Live_Event_Lists_Change_INFO {
    static void Run(const P_MTT_Live_Event_Lists_Change_INFO& info) {
        JQDebug::Log("Cmd_P_MTT_Live_Event_Lists_Change_INFO", "total_cnt [{0}] group_no [{1}]", info.total_cnt,
                     info.group_no);
        SignalManager::Emit(stringSignalGetLiveEventUpdate, {{"change_Info", info}});
    }
};

struct Cmd_P_MTT_Tour_Tag_Change_Info {
    static void Run(const P_MTT_Tour_Tag_Change_Info& info) {
        JQDebug::Log("Cmd_P_MTT_Tour_Tag_Change_Info", "total_cnt [{0}] s_idx [{1}] e_idx [{2}]", info.total_cnt,
                     info.s_idx, info.e_idx);
        // This is the signal and the key that the live event list's changes use, with a payload of
        // another type. A receiver must tell the two messages apart before it reads the fields.
        SignalManager::Emit(stringSignalGetLiveEventUpdate, {{"change_Info", info}});
    }
};

struct Cmd_P_MTT_Tour_Struct_RES {
    static void Run(const P_MTT_Tour_Struct_RES& info) {
        JQDebug::Log("Cmd_P_MTT_Tour_Struct_RES", "tour_struct_no [{0}]", info.tour_struct_no);
        // Only the rows travel with the signal; tour_struct_no goes no further than the log. An
        // empty list is emitted as well, so a receiver has to cope with one.
        SignalManager::Emit(stringSignalGetMultiDayTournyList, {{"InfoList", info.list_data}});
    }
};

// Opens the popup directly from the answer instead of emitting a signal. The tournament id decides
// whether there is anything to show, and without one the answer ends silently.
struct Cmd_P_MTT_Tour_Struct_Info_RES {
    static void Run(const P_MTT_Tour_Struct_Info_RES& info) {
        Log(info);
        // The wire always carries a row; an absent one is all zeroes.
        if (info.list_info.tournament_id != 0)
            PopupManager::Instance().ShowMTTInformationPopup(info.list_info, TournamentInformationPanel::Info);
    }
};

struct Cmd_P_MTT_Lobby_Banner_RES {
    static void Run(const P_MTT_Lobby_Banner_RES& info) {
        // Failed is asked first, so that it sees every answer, even one whose numbers disagree.
        // After that the row must belong to the tournament that the answer names: with tour_no 500
        // and an absent row, whose tournament_id is 0, nothing opens.
        if (!Failed(info) && info.tour_no == info.data.tournament_id)
            PopupManager::Instance().ShowMTTInformationPopup(info.data, TournamentInformationPanel::Info);
    }
};

struct Cmd_P_Live_Event_RES {
    static void Run(const P_Live_Event_RES& info) {
        JQDebug::Log("Cmd_P_Live_Event_RES", "errCd [{0}]", ErrorName(info.errCd));
        // A failed answer leaves the schedule that was stored earlier in place, and the lobby is
        // not refreshed.
        if (Failed(info))
            return;
        // Must come before the lobby calls below. They pass no schedule along, and
        // TournamentManager is where screens read it.
        TournamentManager::Instance().SetLiveEventList(info.list);
        // The lobby or either of its controllers may be absent. Each is tested separately, so one
        // that is missing does not keep the other from being refreshed, and the schedule is stored
        // in any case.
        LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
        if (LobbyMainController* home = lobby ? lobby->GetLobbyMainController() : nullptr)
            home->CheckLiveEvent();
        if (LobbyTableController* lists = lobby ? lobby->GetTableController() : nullptr)
            lists->ShowLeaderBoardButton();
    }
};

// The groups are only emitted. Unlike the schedule above they are not put into TournamentManager,
// so nothing here can supply them again later.
struct Cmd_P_Live_Event_Info_RES {
    static void Run(const P_Live_Event_Info_RES& info) {
        JQDebug::Log("Cmd_P_Live_Event_Info_RES", "count [{0}]", info.list.size());
        SignalManager::Emit(stringSignalGetLiveEventGroupList, {{"GroupList", info.list}});
    }
};

// Add gets no message number: the handler's parameter type is all that tells which message a row
// is for. The overlay rule differs by message, not by list: the changes of the two main lists are
// Keep while their starts and ends are Hide, and the recommended and ticket lists are Hide
// throughout.
void RegisterLists(Veltrane_PacketProcess& rows) {
    rows.Add(Check<P_MTT_Lists_Start_RES>, Hide);
    rows.Add(Cmd_P_MTT_Lists_Change_INFO::Run, Keep);
    rows.Add(Log<P_MTT_Lists_End_RES>, Hide);

    rows.Add(Check<P_SNG_List_Start_RES>, Hide);
    rows.Add(Cmd_P_SNG_List_Change_INFO::Run, Keep);
    rows.Add(Log<P_SNG_List_End_RES>, Hide);

    rows.Add(Check<P_MTT_Recommended_RES>, Hide);
    rows.Add(Change<P_MTT_Recommended_Change_INFO, stringSignalRecommendUpdateListMTT>, Hide);
    rows.Add(Log<P_MTT_Recommended_End_RES>, Hide);

    rows.Add(Cmd_P_MTT_Ticket_View_Lists_Change_INFO::Run, Hide);
    rows.Add(Log<P_MTT_Ticket_View_Lists_End_RES>, Hide);
    rows.Add(Cmd_P_MTT_Lobby_Banner_RES::Run, Hide);
}

// The schedule and its groups come as single answers, the event and tag lists as a start, changes
// and an end. The rows of both lists arrive in the change messages, whose handlers share one
// signal.
void RegisterLiveEvents(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Live_Event_RES::Run, Hide);
    rows.Add(Cmd_P_Live_Event_Info_RES::Run, Hide);

    rows.Add(Check<P_MTT_Live_Event_Lists_Start_RES>, Hide);
    rows.Add(Cmd_P_MTT_Live_Event_Lists_Change_INFO::Run, Hide);
    rows.Add(Log<P_MTT_Live_Event_Lists_End_RES>, Hide);

    rows.Add(Log<P_MTT_Tour_Tag_Start_RES>, Hide);
    rows.Add(Cmd_P_MTT_Tour_Tag_Change_Info::Run, Hide);
    rows.Add(Log<P_MTT_Tour_Tag_Start_End_RES>, Hide);
}

void RegisterDetails(Veltrane_PacketProcess& rows) {
    // The first answer and the later changes name the same signal, so one listener gets both.
    rows.Add(Answer<P_MTT_Detail_Info_RES, stringSignalGetTournamentDetailUpdate>, Hide);
    rows.Add(Change<P_MTT_Detail_Change_INFO, stringSignalGetTournamentDetailUpdate>, Keep);
    rows.Add(Log<P_MTT_Detail_Info_End_RES>, Hide);

    // Only the start and end of the sit-and-go details are added here. Their changes, like those
    // of the prizes and the in-game lists, are in RegisterDetailsShownAtTables, because table
    // windows need them too.
    rows.Add(Check<P_SNG_Detail_Start_RES>, Hide);
    rows.Add(Log<P_SNG_Detail_End_RES>, Hide);

    rows.Add(Answer<P_MTT_Prize_Start_RES, stringSignalGetTournamentPrizeUpdate>, Hide);
    rows.Add(Log<P_MTT_Prize_End_RES>, Hide);

    rows.Add(Log<P_MTT_InGame_Info_End_RES>, Hide);
    rows.Add(Check<P_MTT_InGame_Ranking_RES>, Hide);
    rows.Add(Log<P_MTT_InGame_Ranking_End_RES>, Hide);
    rows.Add(Check<P_MTT_InGame_Tables_RES>, Hide);
    rows.Add(Log<P_MTT_InGame_Tables_End_RES>, Hide);
    // This answer may also come under the number of its request.
    rows.Add(Check<P_MTT_InGame_Tables_Detail_RES>, Hide);
    // AddAt names the number itself, as the handler's type alone could only lead to the row above.
    // Both rows need the same handler, or the result would depend on the number the answer came
    // under.
    rows.AddAt(lcs_tgm::MTT_InGame_Tables_Detail_REQ, Check<P_MTT_InGame_Tables_Detail_RES>, Hide);
    rows.Add(Check<P_MTT_InGame_Tables_Detail_End_RES>, Hide);

    rows.Add(Answer<P_MTT_Blind_Structure_RES, stringSignalGetMTTBlindInfo>, Hide);
    rows.Add(Cmd_P_MTT_Tour_Struct_RES::Run, Hide);
    rows.Add(Cmd_P_MTT_Tour_Struct_Info_RES::Run, Hide);
}

// In the desktop edition each of these goes to the table processes of its tournament (a sit-and-go's: of its table)
// as well.
void RegisterDetailsShownAtTables(Veltrane_PacketProcess& rows) {
    rows.Add(AnswerAtTables<P_MTT_InGame_Info_RES, stringSignalGetTournamentDetailInGameUpdate, ToTournament>, Hide);
    rows.Add(ChangeAtTables<P_MTT_InGame_Change_INFO, stringSignalGetTournamentDetailInGameUpdate, ToTournament>, Keep);
    rows.Add(ChangeAtTables<P_MTT_InGame_Ranking_Change_INFO, stringSignalGetTournamentEntryUpdate, ToTournament>,
             Keep);
    rows.Add(ChangeAtTables<P_MTT_InGame_Tables_Change_INFO, stringSignalGetTournamentTableUpdate, ToTournament>, Keep);
    rows.Add(ChangeAtTables<P_MTT_InGame_Tables_Detail_Change_INFO, stringSignalGetTournamentTableDetailUpdate,
                            ToTournament>,
             Hide);
    rows.Add(ChangeAtTables<P_MTT_Prize_Change_INFO, stringSignalGetTournamentPrizeUpdate, ToTournament>, Keep);
    // No table template here: the handler relays by itself, because the relay has to happen before
    // the error check.
    rows.Add(Cmd_P_MTT_Blinds_Start_RES::Run, Hide);
    // Sit-and-go messages are addressed by table, the multi-table ones above by tournament.
    rows.Add(ChangeAtTables<P_SNG_Detail_Change_INFO, stringSignalGetTournamentDetailUpdate, ToTable>, Keep);
    rows.Add(AnswerAtTables<P_SNG_Blinds_RES, stringSignalGetTournamentBlindUpdate, ToTable>, Hide);
}

} // namespace

// No message type is passed to Add twice across these four groups, so no group touches a row of
// another. A new message belongs in exactly one of them.
void RegisterTournamentListRows(Veltrane_PacketProcess& rows) {
    RegisterLists(rows);
    RegisterLiveEvents(rows);
    RegisterDetails(rows);
    RegisterDetailsShownAtTables(rows);
}
