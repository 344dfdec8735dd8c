#include "desktop/families/Families.h"

#include "boot/AccountManager.h"
#include "desktop/families/MessageCast.h"
#include "desktop/families/Routing.h"
#include "desktop/families/SeatCount.h"
#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubHostingMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/core/view/GameTableController.h"
#include "tournament/TournamentManager.h"

namespace families {

void RegisterTable();

namespace {

constexpr auto kLog = "PCLobbyNetworkManager";

// The table's game is known. One that no window is built for is given up here, where the player can be told.
bool Entered(int64_t gcKey, _e_game_limit limit) {
    NetworkManager& network = NetworkManager::Instance();
    if (!network.IsEntering(gcKey))
        return false;
    if (GameTableController::HasTableFor(limit)) {
        network.EntryDone(gcKey);
        return false;
    }
    network.GiveUpEntry(gcKey);
    return true;
}

// What the lobby keeps of a table before the message goes on: it is needed before the table's process has connected.
bool Record(int64_t gcKey, MessageView message) {
    if (const auto* option = As<P_Option_INFO>(message))
        return Entered(gcKey, option->_enum_gameLimitTy);
    if (const auto* option = As<gcs_gmOF::P_Option_INFO>(message))
        return Entered(gcKey, option->_gameLimitTy);
    if (const auto* entry = As<P_Table_Enter_Start_INFO>(message)) {
        JQDebug::Log(kLog, "Send_P_Table_Enter_Start_INFO_PC GC Key[{0}] / Table No [{1}], [{2}]", gcKey,
                     entry->table_no, entry->table_name);
        PopupManager::Instance().HideLoadingUI();
        relay::SetTableInfo(gcKey, entry->tournament_id, entry->table_no);
    } else if (const auto* club = As<P_Club_Data_INFO>(message)) {
        relay::SetClubNumber(gcKey, club->my_club_no);
    } else if (const auto* registration = As<P_Registration_RES>(message);
               registration && registration->errCd == _e_gcs_err_t::no_error) {
        // A place taken at the table is the lobby's to know too: the registrations that it hands every window would
        // otherwise leave it out, and the window would forget it, and with it the unregistration when it is closed.
        TournamentManager::Instance().AddRegistList(registration->tour_no, registration->table_no,
                                                    registration->isClubAuthBuyin ? 1 : 0, 0, 0);
    } else if (const std::optional<bool> seated = SeatedAfter(message, AccountManager::Instance().userNumber)) {
        relay::SetSeated(gcKey, *seated);
    }
    return false;
}

// The lobby's record of the entry is out of date once the player's reward has come, whether the message goes on now
// or later.
void NoteReward(int64_t gcKey, MessageView message) {
    const auto* reward = As<P_TGM_Reward_NOTI>(message);
    const relay::TableRecord* table = relay::FindTable(gcKey);
    if (!reward || !table)
        return;
    TournamentManager& tournaments = TournamentManager::Instance();
    if (tournaments.GetRegistInfo(table->tournamentID))
        tournaments.UpdateRegistList(table->tournamentID, reward->entry_no, reward->re_entry_cnt, true);
}

// The connected tables of that table's tournament, in key order, with or without that table itself.
std::vector<int64_t> TournamentTables(int64_t gcKey, bool itself) {
    std::vector<int64_t> keys;
    for (const int64_t key : relay::SameTournamentTables(gcKey)) {
        const relay::TableRecord* table = relay::FindTable(key);
        if (key == gcKey ? itself : table && table->connected)
            keys.push_back(key);
    }
    return keys;
}

// The player count, the rank and the reward go to every connected table of the tournament, once the addressed one is
// connected. Until then they wait in its queue, and at their turn they go to the whole tournament as it is then, the
// reward's note of the entry taken again.
bool ToWholeTournament(int64_t gcKey, MessageView message) {
    if (!As<P_TGM_Reward_NOTI>(message) && !As<P_TGM_Player_Info>(message) && !As<P_TGM_Rank_INFO>(message))
        return false;
    const relay::TableRecord* table = relay::FindTable(gcKey);
    if (!table)
        return false;
    NoteReward(gcKey, message);
    if (!table->connected) {
        ToTableAtItsTurn(gcKey, message, [](int64_t key, MessageView again) {
            NoteReward(key, again);
            ToTables(TournamentTables(key, false), again);
        });
        return true;
    }
    ToTables(TournamentTables(gcKey, true), message);
    return true;
}

void OnClose(int64_t gcKey, QByteArrayView body) {
    const auto close = relay::ReadBody<relay::P_Close_REQ_PC>(body);
    if (!close)
        return;
    JQDebug::Log("Recv_P_Close_REQ_PC", "[{0}]", gcKey);
    NetworkManager& network = NetworkManager::Instance();
    if (close->body._isDirectClose) {
        network.req_relay_disconnect(gcKey);
        relay::RemoveTable(gcKey);
    } else {
        network.conn_P_Close_REQ(gcKey);
    }
}

// A request that a table window makes of the login server, or of a tournament table's game server, is asked by the
// lobby with the same request operation as its own: the lobby window, too, waits under that operation's overlay until
// its answer comes. `ask` is given the table's key and the request.
template <class Request>
void Ask(int16_t id, void (*ask)(NetworkManager&, int64_t gcKey, const Request&)) {
    relay::SetLobbyHandler(id, [id, ask](int64_t gcKey, QByteArrayView body) {
        const auto decoded = relay::Decode(id, body);
        if (!decoded)
            return;
        const MessageView message = decoded->message.message;
        // As on the generic path: a table asks only for itself.
        if (decoded->gcKey != 0 && decoded->gcKey != gcKey)
            return JQDebug::LogErr(kLog, "Recv_{0}_PC names GCKey[{1}] from GCKey[{2}]", decoded->message.name,
                                   decoded->gcKey, gcKey);
        JQDebug::Log(QString("Recv_%1_PC").arg(decoded->message.name), "[{0}]", gcKey);
        relay::detail::RunRequestHooks(gcKey, message);
        ask(NetworkManager::Instance(), gcKey, *static_cast<const Request*>(message.body.value));
    });
}

void AskForTables() {
    using Network = NetworkManager;
    // Registrations, tickets and the player's account.
    Ask<P_MTT_Registration_REQ>(6199, [](Network& network, int64_t gcKey, const P_MTT_Registration_REQ& request) {
        network.lcs_tgm_P_MTT_Registration_REQ(request.tournament_id, request.table_no, request._cnt, request._ticket,
                                               request.relay_start_time, request.my_club_no, gcKey);
    });
    // Giving up a sit-and-go place also leaves its table at the game server.
    Ask<P_MTT_Registration_Cancel_REQ>(
        6200, [](Network& network, int64_t gcKey, const P_MTT_Registration_Cancel_REQ& request) {
            network.lcs_tgm_P_MTT_Registration_Cancel_REQ(request._tournament_id, request._table_no);
            network.conn_P_Close_REQ(gcKey);
        });
    Ask<P_Live_Event_Info_REQ>(
        6201, [](Network& network, int64_t, const P_Live_Event_Info_REQ&) { network.lcs_P_Live_Event_Info_REQ(); });
    Ask<P_Club_Get_Balance_UserChip_REQ>(6202,
                                         [](Network& network, int64_t, const P_Club_Get_Balance_UserChip_REQ& request) {
                                             network.lcs_club_P_Club_Get_Balance_UserChip_REQ(request.club_no);
                                         });
    Ask<P_Buyin_Ticket_Check_REQ>(6232, [](Network& network, int64_t, const P_Buyin_Ticket_Check_REQ& request) {
        network.lcs_tgm_P_Buyin_Ticket_Check_REQ(request.tour_no, request.table_no, request.cnt);
    });

    // A sit-and-go's information.
    Ask<P_SNG_Detail_Start_REQ>(6221, [](Network& network, int64_t, const P_SNG_Detail_Start_REQ& request) {
        network.lcs_tgm_P_SNG_Detail_Start_REQ(request.tour_no, request.table_no);
    });
    Ask<P_SNG_Detail_End_REQ>(6222, [](Network& network, int64_t, const P_SNG_Detail_End_REQ& request) {
        network.lcs_tgm_P_SNG_Detail_End_REQ(request.tour_no, request.table_no);
    });
    Ask<P_SNG_Prize_Start_REQ>(6224, [](Network& network, int64_t, const P_SNG_Prize_Start_REQ& request) {
        network.lcs_tgm_P_SNG_Prize_Start_REQ(request.tour_no, request.table_no, request.s_idx, request.e_idx);
    });
    Ask<P_SNG_Prize_End_REQ>(6225, [](Network& network, int64_t, const P_SNG_Prize_End_REQ& request) {
        network.lcs_tgm_P_SNG_Prize_End_REQ(request.tour_no, request.table_no);
    });
    Ask<P_SNG_Ranking_Start_REQ>(6227, [](Network& network, int64_t, const P_SNG_Ranking_Start_REQ& request) {
        network.lcs_tgm_P_SNG_Ranking_Start_REQ(request.tour_no, request.table_no, request.s_idx, request.e_idx,
                                                request.is_club);
    });
    Ask<P_SNG_Ranking_End_REQ>(6228, [](Network& network, int64_t, const P_SNG_Ranking_End_REQ& request) {
        network.lcs_tgm_P_SNG_Ranking_End_REQ(request.tour_no, request.table_no);
    });
    Ask<P_SNG_Blinds_REQ>(6230, [](Network& network, int64_t, const P_SNG_Blinds_REQ& request) {
        network.lcs_tgm_P_SNG_Blinds_REQ(request.tour_no, request.table_no);
    });

    // A tournament table's add-on, on that table's tunnel.
    Ask<P_TGM_Addon_REQ>(6301, [](Network& network, int64_t gcKey, const P_TGM_Addon_REQ& request) {
        network.tgm_P_TGM_Addon_REQ(gcKey, request._type, request.my_club_no);
    });
    Ask<P_TGM_AddonCheck_REQ>(6302, [](Network& network, int64_t gcKey, const P_TGM_AddonCheck_REQ& request) {
        network.tgm_P_TGM_AddonCheck_REQ(gcKey, request.type);
    });

    // Balances and settings. A balance asked at a table waits for nothing: its answer reaches every table.
    Ask<P_Get_Balance_REQ>(8000, [](Network& network, int64_t, const P_Get_Balance_REQ& request) {
        network.lcs_P_Get_Balance_REQ(static_cast<_e_currency>(request.currency), request.club_no, false);
    });
    Ask<P_Setting_Change_REQ>(8002, [](Network& network, int64_t, const P_Setting_Change_REQ& request) {
        network.lcs_P_Setting_Change_REQ(request.settingData);
    });
    // The structure's answer opens the tournament's information in the lobby window, which comes to the front for it.
    Ask<P_MTT_Tour_Struct_Info_REQ>(8005, [](Network& network, int64_t, const P_MTT_Tour_Struct_Info_REQ& request) {
        network.lcs_tgm_P_MTT_Tour_Struct_Info_REQ(request.tour_no);
        if (DesktopLink* desktop = DesktopLink::Current())
            desktop->FocusLobby();
    });

    // A club host's decisions, each under the lobby window's overlay until its answer comes.
    Ask<P_Club_Stop_MTT_REQ>(9003, [](Network& network, int64_t, const P_Club_Stop_MTT_REQ& request) {
        network.lcs_club_P_Club_Stop_MTT_REQ(request.tour_no, request.table_no, request.club_no);
    });
    // The approval list's poll, every 3 s, puts up no overlay of its own: as it arrives, before it is read, it takes
    // down whatever overlay the lobby window is under, with its time-out. The host's other decisions hide nothing
    // first: each puts up its overlay at once, and a hide, which takes effect a frame later, would take that down.
    Ask<P_Club_Autho_RegiReq_REQ>(9005, [](Network& network, int64_t, const P_Club_Autho_RegiReq_REQ& request) {
        network.lcs_club_P_Club_Auth_Buyin_List_REQ(request.tour_no, request.table_no);
    });
    relay::SetLobbyHandler(9005, [asked = *relay::detail::LobbyHandler(9005)](int64_t gcKey, QByteArrayView body) {
        PopupManager::Instance().HideLoadingUI(false, 0);
        asked(gcKey, body);
    });
    Ask<P_Club_Autho_Buyin_Approve_REQ>(
        9007, [](Network& network, int64_t, const P_Club_Autho_Buyin_Approve_REQ& request) {
            network.lcs_club_P_Club_Autho_Buyin_Approve_REQ(request.tour_no, request.table_no, request.target_no);
        });
    Ask<P_Club_Autho_Buyin_Reject_REQ>(
        9009, [](Network& network, int64_t, const P_Club_Autho_Buyin_Reject_REQ& request) {
            network.lcs_club_P_Club_Autho_Buyin_Reject_REQ(request.tour_no, request.table_no, request.target_no);
        });
    Ask<P_Club_Autho_OnOff_REQ>(9011, [](Network& network, int64_t, const P_Club_Autho_OnOff_REQ& request) {
        network.lcs_club_P_Club_Autho_OnOff_REQ(request.tour_no, request.table_no, request.on_off);
    });
}

// A hand's requests, on the table's tunnel. Each is answered by a message whose dispatch here ends the lobby window's
// wait before its command hands it on; the end of a hand's playback waits for nothing.
void AskForHands() {
    using Network = NetworkManager;
    Ask<P_Stage_End_Complete_REQ>(6014, [](Network& network, int64_t gcKey, const P_Stage_End_Complete_REQ& request) {
        network.game_Stage_End_Complete_REQ(gcKey, request._stageNo);
    });
    Ask<P_Change_User_Option_REQ>(6015, [](Network& network, int64_t gcKey, const P_Change_User_Option_REQ& request) {
        network.game_Change_User_Option_REQ(gcKey, request._changeTy, request._flag);
    });
    Ask<P_Blind_REQ>(6016, [](Network& network, int64_t gcKey, const P_Blind_REQ& request) {
        network.game_P_Blind_REQ(gcKey, request._byte_betActionTy, static_cast<uint32_t>(request._uint_tableState),
                                 request._rBlind);
    });
    Ask<P_Select_REQ>(6017, [](Network& network, int64_t gcKey, const P_Select_REQ& request) {
        network.game_P_Select_REQ(gcKey, request._uint_tableState, request._byte_betActionTy, request._uint_btnFlags,
                                  request._long_betChip);
    });
    Ask<P_Timeout_REQ>(
        6018, [](Network& network, int64_t gcKey, const P_Timeout_REQ&) { network.game_P_Timeout_REQ(gcKey); });
    Ask<P_Show_PCard_Open_REQ>(6019, [](Network& network, int64_t gcKey, const P_Show_PCard_Open_REQ& request) {
        network.game_P_Show_PCard_Open_REQ(gcKey, request._openCardValList);
    });
    Ask<P_RIT_PROPOSE_REQ>(6020, [](Network& network, int64_t gcKey, const P_RIT_PROPOSE_REQ& request) {
        network.game_P_RIT_PROPOSE_REQ(gcKey, request.ritTy);
    });
    Ask<P_RIT_CONFIRM_REQ>(6021, [](Network& network, int64_t gcKey, const P_RIT_CONFIRM_REQ& request) {
        network.game_P_RIT_CONFIRM_REQ(gcKey, request.isAccept);
    });
    Ask<P_RIT_Buy_Add_Time_REQ>(6022, [](Network& network, int64_t gcKey, const P_RIT_Buy_Add_Time_REQ& request) {
        network.game_P_RIT_Buy_Add_Time_REQ(gcKey, request.curJewel);
    });
    Ask<P_AII_Propose_REQ>(6023, [](Network& network, int64_t gcKey, const P_AII_Propose_REQ& request) {
        network.game_P_AII_Propose_REQ(gcKey, request.potIdx, request.isBuy, request.premium,
                                       request.excludeCardValList);
    });
    using ConfirmCards = gcs_gmOF::P_Arrange_Card_Confirm_REQ;
    Ask<ConfirmCards>(6100, [](Network& network, int64_t gcKey, const ConfirmCards& request) {
        network.gameofc_Arrange_Card_Confirm_REQ(gcKey, request._changeCardList);
    });
    using ChangeCard = gcs_gmOF::P_Arrange_Card_Change_REQ;
    Ask<ChangeCard>(6101, [](Network& network, int64_t gcKey, const ChangeCard& request) {
        network.gameofc_Arrange_Card_Change_REQ(gcKey, request._changeCard);
    });
}

// A table's requests at its table, on its tunnel; the host's poll for waiting buy-ins waits for nothing.
void AskForTableRequests() {
    using Network = NetworkManager;
    Ask<P_Seat_REQ>(6001, [](Network& network, int64_t gcKey, const P_Seat_REQ& request) {
        network.game_P_Seat_REQ(gcKey, request._byte_isAdd, request._byte_seatIdx, request._byte_actSeatState,
                                request.gps.gpsTy, request.gps.latitude, request.gps.longititude);
    });
    Ask<P_Buyin_REQ>(6002, [](Network& network, int64_t gcKey, const P_Buyin_REQ& request) {
        network.game_P_Buyin_REQ(gcKey, request._byte_buyinTy, request._long_buyinCurrency, request._long_curCurrency);
    });
    Ask<P_Chat_REQ>(6003, [](Network& network, int64_t gcKey, const P_Chat_REQ& request) {
        network.game_P_Chat_REQ(gcKey, request.chatMsg);
    });
    Ask<P_Emoji_REQ>(6004, [](Network& network, int64_t gcKey, const P_Emoji_REQ& request) {
        network.game_P_Emoji_REQ(gcKey, request.emodiIdx, request.emojiTy);
    });
    Ask<P_Club_Game_Start_REQ>(6005, [](Network& network, int64_t gcKey, const P_Club_Game_Start_REQ&) {
        network.game_club_P_Club_Game_Start_REQ(gcKey);
    });
    Ask<P_Club_Option_Change_REQ>(6006, [](Network& network, int64_t gcKey, const P_Club_Option_Change_REQ& request) {
        network.game_club_P_Club_Option_Change_REQ(gcKey, request.optTy, request.param1);
    });
    Ask<P_Registration_REQ>(6007, [](Network& network, int64_t gcKey, const P_Registration_REQ& request) {
        network.game_P_Registration_REQ(gcKey, request.tournament_id, request.table_no, request.my_club_no,
                                        request._cnt, request._ticket, request.gps.gpsTy, request.gps.latitude,
                                        request.gps.longititude);
    });
    Ask<P_Call_Time_Start_REQ>(6008, [](Network& network, int64_t gcKey, const P_Call_Time_Start_REQ&) {
        network.game_P_Call_Time_Start_REQ(gcKey);
    });
    Ask<P_Club_Auth_Buyin_List_REQ>(6009, [](Network& network, int64_t gcKey, const P_Club_Auth_Buyin_List_REQ&) {
        network.game_club_P_Club_Auth_Buyin_List_REQ(gcKey);
    });
    using Decide = P_Club_Auth_Buyin_Process_REQ;
    Ask<Decide>(6010, [](Network& network, int64_t gcKey, const Decide& request) {
        network.game_club_P_Club_Auth_Buyin_Process_REQ(gcKey, request.userNo, request.tbSessionNo, request.isAuth);
    });
    Ask<P_Hnd_Hst_List_REQ>(6011, [](Network& network, int64_t gcKey, const P_Hnd_Hst_List_REQ& request) {
        network.game_P_Hnd_Hst_List_REQ(gcKey, request.stage_no_list);
    });
    Ask<P_App_GS_BackGround_REQ>(6012, [](Network& network, int64_t gcKey, const P_App_GS_BackGround_REQ&) {
        network.game_P_App_GS_BackGround_REQ(gcKey);
    });
    Ask<P_App_GS_Front_REQ>(6013, [](Network& network, int64_t gcKey, const P_App_GS_Front_REQ&) {
        network.game_P_App_GS_Front_REQ(gcKey);
    });
}

// A tournament's information as a table window shows it: the player's requests at the login server, whichever
// window asks. Each start and end waits in the lobby window for its answer there.
void AskForTournamentInformation() {
    using Network = NetworkManager;
    Ask<P_MTT_InGame_Info_REQ>(6203, [](Network& network, int64_t, const P_MTT_InGame_Info_REQ& request) {
        network.lcs_tgm_P_MTT_InGame_Info_REQ(request.tour_no, request.entry_no, request.is_club);
    });
    Ask<P_MTT_InGame_Info_End_REQ>(6204, [](Network& network, int64_t, const P_MTT_InGame_Info_End_REQ& request) {
        network.lcs_tgm_P_MTT_InGame_Info_End_REQ(request.tour_no);
    });
    Ask<P_MTT_InGame_Ranking_REQ>(6207, [](Network& network, int64_t, const P_MTT_InGame_Ranking_REQ& request) {
        network.lcs_tgm_P_MTT_InGame_Ranking_REQ(request.tour_no, request.s_idx, request.e_idx, request.is_club);
    });
    using RankingEnd = P_MTT_InGame_Ranking_End_REQ;
    Ask<RankingEnd>(6208, [](Network& network, int64_t, const RankingEnd& request) {
        network.lcs_tgm_P_MTT_InGame_Ranking_End_REQ(request.tour_no);
    });
    Ask<P_MTT_Prize_Start_REQ>(6210, [](Network& network, int64_t, const P_MTT_Prize_Start_REQ& request) {
        network.lcs_tgm_P_MTT_Prize_Start_REQ(request.tour_no, request.s_idx, request.e_idx);
    });
    Ask<P_MTT_Prize_End_REQ>(6211, [](Network& network, int64_t, const P_MTT_Prize_End_REQ& request) {
        network.lcs_tgm_P_MTT_Prize_End_REQ(request.tour_no);
    });
    Ask<P_MTT_InGame_Tables_REQ>(6213, [](Network& network, int64_t, const P_MTT_InGame_Tables_REQ& request) {
        network.lcs_tgm_P_MTT_InGame_Tables_REQ(request.tour_no, request.s_idx, request.e_idx);
    });
    using TablesEnd = P_MTT_InGame_Tables_End_REQ;
    Ask<TablesEnd>(6214, [](Network& network, int64_t, const TablesEnd& request) {
        network.lcs_tgm_P_MTT_InGame_Tables_End_REQ(request.tour_no);
    });
    using Detail = P_MTT_InGame_Tables_Detail_REQ;
    Ask<Detail>(6216, [](Network& network, int64_t, const Detail& request) {
        network.lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(request.tour_no, request.table_no);
    });
    using DetailEnd = P_MTT_InGame_Tables_Detail_End_REQ;
    Ask<DetailEnd>(6217, [](Network& network, int64_t, const DetailEnd& request) {
        network.lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(request.tour_no, request.table_no);
    });
    Ask<P_MTT_Blinds_Start_REQ>(6219, [](Network& network, int64_t, const P_MTT_Blinds_Start_REQ& request) {
        network.lcs_tgm_P_MTT_Blinds_Start_REQ(request.tour_no);
    });
}

void OnRebuy(int64_t gcKey, QByteArrayView body) {
    if (const auto rebuy = relay::ReadBody<relay::P_TGM_Rebuy_REQ_PC>(body)) {
        JQDebug::Log("Recv_P_TGM_Rebuy_REQ_PC", "[{0}]", gcKey);
        NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(gcKey, rebuy->body.rebuy_ty, rebuy->body.my_club_no);
    }
}

} // namespace

void Register() {
    relay::AddForwardHook(Record);
    relay::AddForwardHook(ToWholeTournament);
    relay::AddRequestHook(NoteRequest);
    relay::OnTableGone(ForgetRequests);
    relay::SetLobbyHandler(6000, OnClose);
    relay::SetLobbyHandler(6300, OnRebuy);
    AskForTables();
    AskForHands();
    AskForTableRequests();
    AskForTournamentInformation();
    RegisterTable();
}

} // namespace families
