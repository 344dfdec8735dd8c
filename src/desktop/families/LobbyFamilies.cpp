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
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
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

// The player count, the rank and the reward go to every table of the tournament, once the addressed one is connected;
// until then they wait in its queue alone.
bool ToWholeTournament(int64_t gcKey, MessageView message) {
    const auto* reward = As<P_TGM_Reward_NOTI>(message);
    if (!reward && !As<P_TGM_Player_Info>(message) && !As<P_TGM_Rank_INFO>(message))
        return false;
    const relay::TableRecord* table = relay::FindTable(gcKey);
    if (reward && table) {
        // The lobby's record of the entry is out of date whether the message goes on now or later.
        TournamentManager& tournaments = TournamentManager::Instance();
        if (tournaments.GetRegistInfo(table->tournamentID))
            tournaments.UpdateRegistList(table->tournamentID, reward->entry_no, reward->re_entry_cnt, true);
    }
    if (!table || !table->connected)
        return false;
    std::vector<int64_t> keys;
    for (const int64_t key : relay::SameTournamentTables(gcKey))
        if (const relay::TableRecord* other = relay::FindTable(key); key == gcKey || (other && other->connected))
            keys.push_back(key);
    ToTables(keys, message);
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

// Giving up a sit-and-go place also leaves its table at the game server.
void OnRegistrationCancel(int64_t gcKey, QByteArrayView body) {
    const auto decoded = relay::Decode(6200, body);
    if (!decoded)
        return;
    const auto& request = *static_cast<const P_MTT_Registration_Cancel_REQ*>(decoded->message.message.body.value);
    JQDebug::Log("Recv_P_MTT_Registration_Cancel_REQ_PC", "");
    NetworkManager& network = NetworkManager::Instance();
    network.lcs_tgm_P_MTT_Registration_Cancel_REQ(request._tournament_id, request._table_no);
    network.conn_P_Close_REQ(gcKey);
}

void OnRebuy(int64_t gcKey, QByteArrayView body) {
    if (const auto rebuy = relay::ReadBody<relay::P_TGM_Rebuy_REQ_PC>(body)) {
        JQDebug::Log("Recv_P_TGM_Rebuy_REQ_PC", "[{0}]", gcKey);
        NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(gcKey, rebuy->body.rebuy_ty, rebuy->body.my_club_no);
    }
}

// The structure's answer opens the tournament's information in the lobby window, which comes to the front for it.
void OnStructure(int64_t, QByteArrayView body) {
    const auto decoded = relay::Decode(8005, body);
    if (!decoded)
        return;
    JQDebug::Log("Recv_P_MTT_Tour_Struct_Info_REQ_PC", "");
    const auto& request = *static_cast<const P_MTT_Tour_Struct_Info_REQ*>(decoded->message.message.body.value);
    NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Struct_Info_REQ(request.tour_no);
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->FocusLobby();
}

// A table's request for its hand goes on through the same request operation as in the one window, which also covers
// the lobby's window until the answer comes (all but the end of a hand's playback, which waits for nothing). Unlike
// the other requests of a table, every one of these is answered by a message whose dispatch here ends that wait before
// its command hands it on, so the lobby never waits in vain.
template <class M>
void PassOn(int16_t id, void (*request)(NetworkManager&, int64_t gcKey, const M&)) {
    relay::SetLobbyHandler(id, [id, request](int64_t gcKey, QByteArrayView body) {
        const auto decoded = relay::Decode(id, body);
        if (!decoded)
            return;
        const QString name = QString("Recv_%1_PC").arg(relay::Find(id)->name);
        // Only for the table whose connection it came on.
        if (decoded->gcKey != 0 && decoded->gcKey != gcKey)
            return JQDebug::LogErr(name, "names GCKey[{0}] from GCKey[{1}]", decoded->gcKey, gcKey);
        JQDebug::Log(name, "[{0}]", gcKey);
        const MessageView message = decoded->message.message;
        relay::detail::RunRequestHooks(gcKey, message);
        request(NetworkManager::Instance(), gcKey, *static_cast<const M*>(message.body.value));
    });
}

void PassOnHandRequests() {
    using ChangeCard = gcs_gmOF::P_Arrange_Card_Change_REQ;
    using ConfirmCards = gcs_gmOF::P_Arrange_Card_Confirm_REQ;
    PassOn<P_Stage_End_Complete_REQ>(6014, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_Stage_End_Complete_REQ(gcKey, request._stageNo);
    });
    PassOn<P_Change_User_Option_REQ>(6015, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_Change_User_Option_REQ(gcKey, request._changeTy, request._flag);
    });
    PassOn<P_Blind_REQ>(6016, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_Blind_REQ(gcKey, request._byte_betActionTy, static_cast<uint32_t>(request._uint_tableState),
                                 request._rBlind);
    });
    PassOn<P_Select_REQ>(6017, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_Select_REQ(gcKey, request._uint_tableState, request._byte_betActionTy, request._uint_btnFlags,
                                  request._long_betChip);
    });
    PassOn<P_Timeout_REQ>(
        6018, [](NetworkManager& network, int64_t gcKey, const auto&) { network.game_P_Timeout_REQ(gcKey); });
    PassOn<P_Show_PCard_Open_REQ>(6019, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_Show_PCard_Open_REQ(gcKey, request._openCardValList);
    });
    PassOn<P_RIT_PROPOSE_REQ>(6020, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_RIT_PROPOSE_REQ(gcKey, request.ritTy);
    });
    PassOn<P_RIT_CONFIRM_REQ>(6021, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_RIT_CONFIRM_REQ(gcKey, request.isAccept);
    });
    PassOn<P_RIT_Buy_Add_Time_REQ>(6022, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_RIT_Buy_Add_Time_REQ(gcKey, request.curJewel);
    });
    PassOn<P_AII_Propose_REQ>(6023, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.game_P_AII_Propose_REQ(gcKey, request.potIdx, request.isBuy, request.premium,
                                       request.excludeCardValList);
    });
    PassOn<ConfirmCards>(6100, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.gameofc_Arrange_Card_Confirm_REQ(gcKey, request._changeCardList);
    });
    PassOn<ChangeCard>(6101, [](NetworkManager& network, int64_t gcKey, const auto& request) {
        network.gameofc_Arrange_Card_Change_REQ(gcKey, request._changeCard);
    });
}

} // namespace

void Register() {
    relay::AddForwardHook(Record);
    relay::AddForwardHook(ToWholeTournament);
    relay::AddRequestHook(NoteRequest);
    relay::OnTableGone(ForgetRequests);
    relay::SetLobbyHandler(6000, OnClose);
    relay::SetLobbyHandler(6200, OnRegistrationCancel);
    relay::SetLobbyHandler(6300, OnRebuy);
    relay::SetLobbyHandler(8005, OnStructure);
    PassOnHandRequests();
    RegisterTable();
}

} // namespace families
