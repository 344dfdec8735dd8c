/*
 * Carries the messages that the lobby process and its table processes exchange about themselves.
 * The lobby greets a table that is ready with settings, account, configuration, clubs, tournaments
 * and chat bubbles, and the table's handlers copy what they get into their own managers. In the
 * other direction a table asks for things only the lobby can do, such as arranging windows or
 * opening the shop. Register must run before messages arrive, since it binds the handlers of both
 * sides. The senders write a message to bytes and pass it to the relay under its kId.
 */
#include "desktop/control/ControlLink.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "club/core/ClubInfo.h"
#include "club/core/ClubManager.h"
#include "desktop/families/Routing.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/windows/DesktopWindows.h"
#include "desktop/windows/WindowLayout.h"
#include "engine/services/Terms.h"
#include "engine/services/TopWindow.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/LoginMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/TournamentManager.h"

namespace control {
namespace {

constexpr auto kLobbyLog = "PCLobbyNetworkManager";
constexpr auto kTableLog = "PCTableNetworkManager";

// The key 0 stands for all tables, and another key for that one table. The message is written
// once, before the target is chosen. A message that cannot be written is logged and sent to
// nobody. The body declared in the if stays in scope in the else branches, which is why they can
// use it.
template <class T>
void ToTable(int64_t gcKey, T message) {
    if (const auto body = Write(message); !body)
        JQDebug::LogErr(kLobbyLog, "A control message [{0}] is too long to send", T::kId);
    else if (gcKey == 0)
        relay::SendToAllTables(T::kId, *body);
    else
        relay::SendToTable(gcKey, T::kId, *body);
}

// A message that cannot be written is dropped without a log, and the caller is not told.
template <class T>
void ToLobby(T message) {
    if (const auto body = Write(message))
        relay::SendToLobby(T::kId, *body);
}

// Binds a handler that gets the message read; a body that does not read is dropped.
template <class T, class Handle>
void OnLobby(Handle handle) {
    // The key comes from the relay and not from the message, so a handler can rely on it to say
    // which table is asking. The handler is captured by copy because the relay keeps it after this
    // function returns.
    relay::SetLobbyHandler(T::kId, [handle](int64_t gcKey, QByteArrayView body) {
        if (std::optional<T> message = Read<T>(body))
            handle(gcKey, *message);
    });
}

// `waits`: the table window shows the loading overlay until the first of these comes.
template <class T, class Handle>
void OnTable(Handle handle, bool waits = false) {
    relay::SetTableHandler(T::kId, [handle, waits](int64_t, QByteArrayView body) {
        // Done before the body is read, so that a message that does not read still ends the wait
        // and the table is not left under the overlay.
        if (waits)
            PopupManager::Instance().HideLoadingUI();
        if (std::optional<T> message = Read<T>(body))
            handle(*message);
    });
}

// A table process has no login of its own. Its handler for this message writes the same seven
// values into its AccountManager, so a field added here must be added there too.
void SendAccount(int64_t gcKey) {
    const AccountManager& account = AccountManager::Instance();
    JQDebug::Log(kLobbyLog, "Send_P_Account_Data_INFO_PC GCKey[{0}]", gcKey);
    P_Account_Data_INFO_PC message{._userNumber = account.userNumber,
                                   ._userName = account.userName,
                                   ._level = account.level,
                                   ._nationalFlag = account.nationalFlag,
                                   ._avatarImageName = account.imageName,
                                   ._userlabel = account.userLabel,
                                   ._sessionKey = account.sessionKey};
    message._gcKey = gcKey;
    ToTable(gcKey, message);
}

// The zone travels as a plain int32_t and is cast back to SERVERZONE on the table's side, so both
// processes must number the zones alike.
void SendConfig(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_Config_INFO_PC GCKey[{0}]", gcKey);
    ToTable(gcKey, P_Config_INFO_PC{._serverZone = static_cast<int32_t>(GameConfig::GetServerZone()),
                                    .serverTimeGap = DataManager::serverTimeGap});
}

void SendChatBubbles(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_Chat_Bubble_String_INFO_PC GCKey[{0}]", gcKey);
    P_Chat_Bubble_String_INFO_PC message;
    // Each list of texts is rebuilt from its iterators, as the message has its own container type;
    // the table's handler does the reverse.
    for (const DataManager::ChatBubble& bubble : DataManager::Instance().chatBubbleStrings)
        message.chatBubbleStrings.push_back({bubble.number, {bubble.texts.begin(), bubble.texts.end()}});
    ToTable(gcKey, message);
}

// The player's settings as the login server last answered them: the table's sounds, bet buttons and switching.
void SendSettings(int64_t gcKey) {
    // Put into the form of the login server's own answer and sent through families, not through
    // ToTable. For that reason RegisterTableSide has no handler for it.
    P_Setting_Change_RES settings;
    settings.settingData = GameSettingManager::ToText(GameSettingManager::Instance().GetSettingData());
    families::ToTables({gcKey}, settings);
}

// What a table process needs in place of a login, before any message of its table.
void Welcome(int64_t gcKey) {
    // Runs for one table when the relay reports it ready. The table's own key is passed on and not
    // 0, so the tables already open do not get everything a second time.
    SendSettings(gcKey);
    SendAccount(gcKey);
    SendConfig(gcKey);
    SendClubs(gcKey);
    SendTournaments(gcKey);
    SendChatBubbles(gcKey);
}

void Arrange(const P_Table_Sort_REQ_PC& request) {
    JQDebug::Log(kLobbyLog, "Recv_P_Table_Sort_REQ_PC");
    if (request._type == Table_Sort_Type::MainLobby)
        return DesktopWindows::FocusLobby();
    const std::vector<QRect> screens = TopWindow::Screens();
    // Stays empty when no screen is reported, and the height below is then 0. WindowLayout has to
    // cope with both.
    std::optional<WindowLayout::Displays> displays;
    if (!screens.empty()) {
        displays = WindowLayout::Displays{.mainWidth = screens[0].width(),
                                          .monitorCount = static_cast<int32_t>(screens.size())};
        // The first screen counts as the main one, and only the second adds a width and a side.
        // With the main screen at x 0, a second at x -1920 is on the left and one at x 1920 is
        // not. Further screens only raise monitorCount.
        if (screens.size() > 1) {
            displays->secondWidth = screens[1].width();
            displays->secondIsLeft = screens[1].x() < screens[0].x();
        }
    }
    const std::vector<relay::TableRecord> tables = relay::Tables(); // in key order
    const int32_t screenHeight = screens.empty() ? 0 : screens[0].height();
    const std::vector<WindowLayout::Place> places = WindowLayout::Arrange(
        static_cast<int32_t>(request._type), static_cast<int>(tables.size()), screenHeight, displays);
    // The lobby moves and raises each window itself, by the handle of its handshake, in the order of the keys: the
    // window of the highest key ends in front, and the tables are told nothing, so a table that waits for an answer
    // keeps its overlay. A window whose handle is 0 keeps its place in the order, and does not move.
    const auto& placeWindow = relay::Calls().placeWindow;
    // Stops at the shorter of the two lists: with 5 tables and 4 places, the table with the
    // highest key stays where it is.
    for (size_t index = 0; index < tables.size() && index < places.size(); ++index) {
        const WindowLayout::Place& place = places[index];
        JQDebug::Log(kLobbyLog, "Table_Sort GcKey [{0}] / Handle [{1}]", tables[index].gcKey,
                     tables[index].windowHandle);
        // The call is a hook that may not be set; the loop then only writes its log lines.
        if (placeWindow)
            placeWindow(tables[index].windowHandle, QRect(place.left, place.top, place.width, place.height));
    }
}

void OpenTournamentTable(const P_MTT_Open_Table_REQ_PC& request) {
    JQDebug::Log(kLobbyLog, "Recv_P_MTT_Open_Table_REQ_PC");
    // The lobby comes to the front to say so. The table's window is not asked forward first: it would come to the
    // front after the lobby, over the box.
    if (relay::FindTableByNumber(static_cast<uint32_t>(request.tableNumber)) >= 0) {
        DesktopWindows::FocusLobby();
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, nullptr, Terms::Get("multi_already_enter"));
        return;
    }
    // The free slot's index becomes the key of the new table, and a negative index means there is
    // none.
    const int gcKey = TableCommonFuction::GetEmptyTableIndex(true);
    // With no free slot the limit's box opens in the lobby, which must come to the front: the request came from a
    // table's window, and the box would stay hidden behind it.
    if (gcKey < 0)
        return DesktopWindows::FocusLobby();
    NetworkManager& network = NetworkManager::Instance();
    // Recorded under the new key before the request to enter goes out, so that the table's data is
    // there by the time the answer for this key arrives.
    network.SetTableDataInfo(gcKey, {.connectGameType = request.sino,
                                     .tournamentNumber = request.tournamentIndex,
                                     .tableNumber = request.tableNumber,
                                     .clubNumber = request.clubNumber});
    network.lcs_tgm_P_MTT_Tour_Enter_REQ(request.tournamentIndex, gcKey);
}

void OpenShop(const P_Shop_Open_REQ_PC& request) {
    DesktopWindows::FocusLobby();
    // The tab arrives as a bare number from another process, so its range is checked before the
    // cast. A value such as -1, or one above REWARD, opens the DIAMOND tab.
    const bool known = request.tabType >= 0 && request.tabType <= static_cast<int32_t>(LobbyShopTab::REWARD);
    PopupManager::Instance().ShowLobbyShopPopup(known ? static_cast<LobbyShopTab>(request.tabType)
                                                      : LobbyShopTab::DIAMOND);
}

void OpenCounter(const P_Club_Counter_Open_REQ_PC& request) {
    DesktopWindows::FocusLobby();
    PopupManager::Instance().ShowClubCounterPopup(request.clubNumber);
}

void OpenLiveEvents() {
    DesktopWindows::FocusLobby();
    PopupManager& popups = PopupManager::Instance();
    // A second request while the popup is open only brings the lobby forward and does not stack
    // another popup.
    if (!popups.GetInstantiatePopup(PopupType::Tournament_LiveEvent))
        popups.ShowTournamentLiveEventPopup();
}

// Apart from the forced close, these handlers ignore the key of the table that asked, since what
// they do happens in the lobby.
void RegisterLobbySide() {
    OnLobby<P_Table_Sort_REQ_PC>([](int64_t, const P_Table_Sort_REQ_PC& request) { Arrange(request); });
    OnLobby<P_MTT_Open_Table_REQ_PC>([](int64_t, const auto& request) { OpenTournamentTable(request); });
    OnLobby<P_Shop_Open_REQ_PC>([](int64_t, const auto& request) { OpenShop(request); });
    OnLobby<P_Club_Counter_Open_REQ_PC>([](int64_t, const auto& request) { OpenCounter(request); });
    OnLobby<P_Live_Event_Popup_REQ_PC>([](int64_t, const auto&) { OpenLiveEvents(); });
    // The connection's own key, never one from the body: a table can close only itself. Its tunnel goes with it, or
    // the game server would keep the player there and the key taken.
    OnLobby<P_Force_Table_Close_REQ_PC>([](int64_t gcKey, const auto&) {
        JQDebug::Log(kLobbyLog, "Recv_P_Force_Table_Close_REQ_PC");
        NetworkManager::Instance().req_relay_disconnect(gcKey);
        relay::RemoveTable(gcKey);
    });
    // Only stores Welcome; it is called later, for each table that becomes ready.
    relay::OnTableReady(Welcome);
}

// The handlers bound with true take part in ending the loading overlay. Those for a failed entry,
// the table count and a re-entry are bound without it, so such a notice leaves the overlay as it
// is.
void RegisterTableSide() {
    OnTable<P_Account_Data_INFO_PC>(
        [](const P_Account_Data_INFO_PC& message) {
            AccountManager& account = AccountManager::Instance();
            account.userNumber = message._userNumber;
            account.userName = message._userName;
            account.level = message._level;
            account.nationalFlag = message._nationalFlag;
            account.imageName = message._avatarImageName;
            account.userLabel = message._userlabel;
            account.sessionKey = message._sessionKey;
        },
        true);
    OnTable<P_Table_Sort_RES_PC>(
        [](const P_Table_Sort_RES_PC& place) {
            DesktopWindows::MoveTableWindow(QRect(place.posX, place.posY, place.width, place.height), place.delay);
        },
        true);
    OnTable<P_MTT_Enter_Fail_NOTI_PC>([](const auto&) {
        JQDebug::Log(kTableLog, "Recv_P_MTT_Enter_Fail_NOTI_PC");
        // SendEnterFailed goes to all tables, so only the process whose window is active shows the
        // box. Without this test one failure would open a box in each table window.
        if (TopWindow::IsActive())
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, nullptr, Terms::Get("mtt_start_fulltable"));
    });
    OnTable<P_Club_Data_ToTable_INFO_PC>(
        [](const P_Club_Data_ToTable_INFO_PC& message) { ClubManager::Instance().SetClubList(message.Clubs()); }, true);
    OnTable<P_Chat_Bubble_String_INFO_PC>(
        [](const P_Chat_Bubble_String_INFO_PC& message) {
            // Built aside and then put in place of the old list, so that receiving the message
            // again does not double the entries.
            std::vector<DataManager::ChatBubble> bubbles;
            for (const ChatBubbleEntry& entry : message.chatBubbleStrings)
                bubbles.push_back({entry.key, QStringList(entry.texts.begin(), entry.texts.end())});
            DataManager::Instance().chatBubbleStrings = std::move(bubbles);
        },
        true);
    OnTable<P_Tournament_Data_INFO_PC>(
        [](const P_Tournament_Data_INFO_PC& message) {
            JQDebug::Log(kTableLog, "Recv_P_Tournament_Data_INFO_PC Regist Count[{0}]", message._registLists.size());
            TournamentManager& tournaments = TournamentManager::Instance();
            // Both lists come in one message and each is handed over whole, so the sender must
            // fill both: one left empty would be handed over as empty.
            tournaments.SetRegistList(message._registLists);
            tournaments.SetLiveEventList(message._liveEventLists);
        },
        true);
    OnTable<P_Config_INFO_PC>(
        [](const P_Config_INFO_PC& message) {
            const auto zone = static_cast<SERVERZONE>(message._serverZone);
            // Both settings take the same zone and must change together, so that the process does
            // not work with two zones at once.
            GameConfig::SetPlayfabZone(zone);
            GameConfig::SetGameUrlzone(zone);
            DataManager::serverTimeGap = message.serverTimeGap;
        },
        true);
    OnTable<P_Table_Focus_REQ_PC>([](const auto&) { DesktopWindows::RaiseTableWindow(); }, true);
    OnTable<P_Table_Count_INFO_PC>([](const P_Table_Count_INFO_PC& message) {
        JQDebug::Log(kTableLog, "Recv_P_Table_Count_INFO_PC Count[{0}]", message.count);
        // Arranging is switched off for a count of exactly 1, as a single window has nothing to be
        // arranged with.
        DesktopWindows::SetArrangementEnabled(message.count != 1);
    });
    OnTable<P_MTT_ReEntry_RES_PC>([](const auto&) {
        // There may be no table info yet; the notice is then dropped without a log line.
        if (const auto table = TableInfoManager::Instance().GetTableInfo()) {
            table->tournamentMyPlayEnd = false;
            JQDebug::Log(kTableLog, "Recv_P_MTT_ReEntry_RES_PC");
        }
    });
    // Set as a hook so that the relay's users can ask for the live events without depending on
    // this code.
    relay::Calls().requestLiveEvents = AskLiveEvents;
}

} // namespace

// Binds both sides without asking which process this is, so the same call serves the lobby and a
// table.
void Register() {
    RegisterLobbySide();
    RegisterTableSide();
}

// Used for the greeting with one key. As the key goes straight to ToTable, a call with 0 sends the
// present club list to all tables.
void SendClubs(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_Club_Data_ToTable_INFO_PC");
    ToTable(gcKey, P_Club_Data_ToTable_INFO_PC::From(ClubManager::Instance().GetClubList()));
}

void SendTournaments(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_Tournament_Data_INFO_PC");
    const TournamentManager& tournaments = TournamentManager::Instance();
    ToTable(gcKey, P_Tournament_Data_INFO_PC{._registLists = tournaments.GetRegistList(),
                                             ._liveEventLists = tournaments.GetLiveEventList()});
}

void SendFocus(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_Table_Focus_REQ_PC GCKey[{0}]", gcKey);
    // The key is used twice: as a field of the message and as the address that ToTable sends to.
    P_Table_Focus_REQ_PC message;
    message._gcKey = gcKey;
    ToTable(gcKey, message);
}

void SendEnterFailed() {
    JQDebug::Log(kLobbyLog, "BroadCast_P_MTT_Enter_Fail_NOTI_PC");
    // Sent to all tables, because the message names none; the receiving side decides which window
    // speaks up.
    ToTable(0, P_MTT_Enter_Fail_NOTI_PC{});
}

void SendReEntry(int64_t gcKey) {
    JQDebug::Log(kLobbyLog, "Send_P_MTT_ReEntry_RES_PC");
    P_MTT_ReEntry_RES_PC message;
    message._gcKey = gcKey;
    ToTable(gcKey, message);
}

// The lobby answers by moving the windows itself in Arrange; for MainLobby it only brings its own
// window to the front.
void AskArrangement(Table_Sort_Type type) {
    ToLobby(P_Table_Sort_REQ_PC{._type = type});
}

// The tab may be any number, since OpenShop checks the range on the lobby's side.
void AskShop(int32_t tab) {
    JQDebug::Log(kTableLog, "Send_P_Shop_Open_REQ_PC GCKey[{0}]", relay::OwnKey());
    P_Shop_Open_REQ_PC message{.tabType = tab};
    message._gcKey = relay::OwnKey();
    ToLobby(message);
}

void AskClubCounter(int32_t clubNumber) {
    JQDebug::Log(kTableLog, "Send_P_Club_Counter_Open_REQ_PC GCKey[{0}]", relay::OwnKey());
    P_Club_Counter_Open_REQ_PC message{.clubNumber = clubNumber};
    message._gcKey = relay::OwnKey();
    ToLobby(message);
}

void AskLiveEvents() {
    JQDebug::Log(kTableLog, "Send_P_Live_Event_Popup_REQ_PC");
    ToLobby(P_Live_Event_Popup_REQ_PC{});
}

// Nothing is opened in this process. The lobby looks whether the table is open already, finds a
// free slot and sends the request to enter.
void AskTournamentTable(_e_si_no gameKind, int32_t tableNumber, int32_t tournament, int32_t clubNumber) {
    JQDebug::Log(kTableLog, "Send_P_MTT_Open_Table_REQ_PC GCKey[{0}]", relay::OwnKey());
    P_MTT_Open_Table_REQ_PC message{
        .sino = gameKind, .tableNumber = tableNumber, .tournamentIndex = tournament, .clubNumber = clubNumber};
    message._gcKey = relay::OwnKey();
    ToLobby(message);
}

} // namespace control

// Does nothing outside the lobby process, so shared code can call it without asking which process
// it runs in.
void DesktopLink::TellReEntry(int64_t gcKey) {
    if (relay::IsLobbyProcess())
        control::SendReEntry(gcKey);
}

// The counterpart for a table process; elsewhere the call has no effect. The table number is cast
// to int32_t for the message and back to uint32_t when the lobby searches by it, which keeps its
// value: 3000000000 travels as -1294967296 and is 3000000000 again in the search.
void DesktopLink::OpenLobbyTournamentTable(_e_si_no gameKind, uint32_t tableNumber, int32_t tournamentID,
                                           int32_t clubNumber) {
    if (relay::IsTableProcess())
        control::AskTournamentTable(gameKind, static_cast<int32_t>(tableNumber), tournamentID, clubNumber);
}
