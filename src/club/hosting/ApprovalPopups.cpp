// The two lists of buy-ins that wait for a host: one at a table (a ring table's, or a club tournament's from its
// table) and one in the lobby for a club tournament. Both fill the same row, which accepts or rejects.

#include "club/hosting/HostingCommands.h"
#include "club/hosting/HostingPopups.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/info/TournamentInformationPopup.h"

namespace {

// Shows the players whose buy-in waits for a host's decision and sends that decision to the
// server. Each popup keeps the list from the latest answer, turns an entry into a Request when a
// row is filled, and hands it to the shared row, which picks the right message from the numbers
// inside. Answers come back through signals, so the handlers are connected before the list is
// asked for and dropped in OnDisable. The approval switch works the same way: a click sends a
// request, and a separate setter moves the toggle and clears the list when approval goes off.
constexpr auto kRow = "Popup/Club/rows/ClubAuthorizedBuyinRow";

// One waiting player, whichever list shows them.
struct Request {
    // The field order matters, because the popups fill this struct by position. tableSessionNumber
    // holds the table number for a tournament and the player's tbSessionNo at a ring table.
    int64_t userNumber = -1;
    QString nickname;
    QString flag;
    int64_t buyIn = 0;
    int32_t tableSessionNumber = -1;
    int32_t tourNumber = -1; // -1 at a ring table
    int64_t gcKey = -1;      // -1 in the lobby
};

} // namespace

class gridItem_ClubAuthorizedToBuyin final : public Behaviour {
public:
    // The request is moved into the member first, so the labels below read _request; the parameter
    // is empty of its strings by then. The flag's name is lower-cased to match the sprite's.
    void Set(Request request) {
        _request = std::move(request);
        _textNickname.SetText(_request.nickname);
        _textBuyIn.SetText(GlobalFunction::DisplayClubChipText(_request.buyIn));
        _imageFlag.SetSprite(_request.flag.toLower());
    }

private:
    void Awake() override {
        _buttonAccept.OnClick(this, [this] { Decide(true); });
        _buttonReject.OnClick(this, [this] { Decide(false); });
    }

    void Decide(bool accept) const {
        UIUtil::PlayClick();
        NetworkManager& network = NetworkManager::Instance();
        // The tournament test has to come first, because a tournament's row at a table carries a
        // gcKey too. Tour 12 with gcKey 500 goes out as a tournament decision, tour -1 with gcKey
        // 500 as a ring table's, and with both at -1 nothing is sent.
        if (_request.tourNumber != -1) {
            if (accept)
                network.lcs_club_P_Club_Autho_Buyin_Approve_REQ(_request.tourNumber, _request.tableSessionNumber,
                                                                _request.userNumber);
            else
                network.lcs_club_P_Club_Autho_Buyin_Reject_REQ(_request.tourNumber, _request.tableSessionNumber,
                                                               _request.userNumber);
        } else if (_request.gcKey != -1) {
            // A ring table has one message for both answers, with accept as its last argument,
            // where a tournament has a message for each.
            network.game_club_P_Club_Auth_Buyin_Process_REQ(_request.gcKey, _request.userNumber,
                                                            _request.tableSessionNumber, accept);
        }
    }

    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Button, _buttonAccept);
    UI_FIELD(Button, _buttonReject);

    // Kept whole, since Decide needs the numbers that the labels do not show.
    Request _request;
};

REGISTER_BEHAVIOUR(gridItem_ClubAuthorizedToBuyin);

// --- At a table

void ClubAuthorizedBuyinListPopup::Awake() {
    // The kind of table decides which of the two lists is read. An index at or past the end gives
    // an empty node, so a row asked for after the list has shrunk does no harm.
    _scroll.OnFillRow(this, [this](int index) -> Node {
        Request request{.gcKey = _gcKey};
        if (IsTournament()) {
            if (index >= std::ssize(_listSNGUser))
                return {};
            const _s_autho_reg& user = _listSNGUser[index];
            // The cast is required: _tableNumber is unsigned, and a braced list does not allow the
            // silent narrowing to int32_t.
            request = {user.user_no,     user.name, user.flag, user.buyin_chip, static_cast<int32_t>(_tableNumber),
                       _tournamentIndex, _gcKey};
        } else {
            if (index >= std::ssize(_listRingGameUser))
                return {};
            const auto& user = _listRingGameUser[index];
            // The -1 in the tour number's place marks a ring table and sends the row's decision to
            // the game message.
            request = {user.userNo, user.nickname, user.flag, user.buyinChip, user.tbSessionNo, -1, _gcKey};
        }
        const Node row = _scroll.NewRow(kRow);
        row.GetBehaviour<gridItem_ClubAuthorizedToBuyin>()->Set(std::move(request));
        return row;
    });
    _toggleAuthorizedBuyin.OnClick(this, &ClubAuthorizedBuyinListPopup::OnClickToggle);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ClubAuthorizedBuyinListPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _gcKey = bag.Get<int64_t>("gcKey", -1);
    _tournamentIndex = bag.Get<int32_t>("TournamentIndex");
    _tableNumber = bag.Get<uint32_t>("TableNo");
    // The table must still be known, since its approval setting fills the toggle below. On failure
    // nothing has been connected or sent.
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table || !TablePopup::ShowPopup())
        return false;
    // Both lists are emptied before anything is drawn, so players from an earlier showing do not
    // appear while the new answer is on its way.
    _listRingGameUser.clear();
    _listSNGUser.clear();
    SetAuthToggle(table->isAuthorizedBuyin);
    // Both kinds listen to the same signal, but the payload under "info_res" has a different type,
    // so just the handler for this kind is connected. Connecting comes before the request so that
    // the answer finds its handler in place.
    if (IsTournament()) {
        SignalManager::Connect(stringSignal_GetClubAuthListInGameInfo, this,
                               &ClubAuthorizedBuyinListPopup::OnTournamentList);
        NetworkManager::Instance().lcs_club_P_Club_Auth_Buyin_List_REQ(_tournamentIndex,
                                                                       static_cast<int32_t>(_tableNumber));
    } else {
        SignalManager::Connect(stringSignal_GetClubAuthListInGameInfo, this, &ClubAuthorizedBuyinListPopup::OnRingList);
        // With approval off at a ring table no list is asked for, and the popup shows its empty
        // note.
        if (table->isAuthorizedBuyin)
            NetworkManager::Instance().game_club_P_Club_Auth_Buyin_List_REQ(_gcKey);
    }
    ShowList();
    return true;
}

// Drops both handlers without asking which of them ShowPopup connected.
void ClubAuthorizedBuyinListPopup::OnDisable() {
    SignalManager::Disconnect(stringSignal_GetClubAuthListInGameInfo, this, &ClubAuthorizedBuyinListPopup::OnRingList);
    SignalManager::Disconnect(stringSignal_GetClubAuthListInGameInfo, this,
                              &ClubAuthorizedBuyinListPopup::OnTournamentList);
}

// A host with lists open at two tables hears the answers of both: each list takes only its own.
void ClubAuthorizedBuyinListPopup::OnRingList(const JQVariant& bag) {
    const auto* info = bag.GetObject<P_Club_Auth_Buyin_List_RES>("info_res");
    // A bag without a key reads as -1, which does not match the key of a real table.
    if (!info || bag.Get<int64_t>("gcKey", -1) != _gcKey)
        return;
    _listRingGameUser = info->userDataList;
    ShowList();
}

void ClubAuthorizedBuyinListPopup::OnTournamentList(const JQVariant& bag) {
    const auto* info = bag.GetObject<P_Club_Autho_RegiReq_RES>("info_res");
    // Both numbers are needed, as tables of one tournament share its number: a popup for tour 12,
    // table 3 ignores the answer for tour 12, table 4.
    if (!info || info->tour_no != _tournamentIndex || info->table_no != static_cast<int32_t>(_tableNumber))
        return;
    JQDebug::Log("ClubAuthorizedBuyinListPopup", "Waiting [{0}]", info->list.size());
    _listSNGUser = info->list;
    ShowList();
}

// Moves the toggle to a known state without sending anything. Off also empties both lists and
// redraws, while on leaves them as they are.
void ClubAuthorizedBuyinListPopup::SetAuthToggle(bool on) {
    _toggleAuthorizedBuyin.SetOn(on);
    if (!on) {
        _listRingGameUser.clear();
        _listSNGUser.clear();
        ShowList();
    }
}

// Call it after every change to a list: the count given here is what makes the list view ask for
// rows, and the empty note depends on it too.
void ClubAuthorizedBuyinListPopup::ShowList() {
    const auto count = IsTournament() ? std::ssize(_listSNGUser) : std::ssize(_listRingGameUser);
    _scroll.SetCount(static_cast<int>(count));
    _goEmpty.SetActive(count == 0);
}

// The toggle is not moved here; SetAuthToggle does that. If the table is gone, the click makes its
// sound and sends nothing.
void ClubAuthorizedBuyinListPopup::OnClickToggle() {
    UIUtil::PlayClick();
    if (const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey))
        ClubHosting::SwitchAuthorizedBuyin(*table);
}

REGISTER_BEHAVIOUR(ClubAuthorizedBuyinListPopup);

// --- In the lobby

void ClubAuthorizedBuyinListLobbyPopup::Awake() {
    _scroll.OnFillRow(this, [this](int index) -> Node {
        if (index >= std::ssize(_listUser))
            return {};
        const _s_autho_reg& user = _listUser[index];
        const Node row = _scroll.NewRow(kRow);
        // The tour number sends the row's decision by the tournament messages; -1 stands for the
        // missing gcKey.
        row.GetBehaviour<gridItem_ClubAuthorizedToBuyin>()->Set(
            {user.user_no, user.name, user.flag, user.buyin_chip, _tableNumber, _tourNumber, -1});
        return row;
    });
    _toggleAuthorizedBuyin.OnClick(this, &ClubAuthorizedBuyinListLobbyPopup::OnClickToggle);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

// The list is asked for only when the caller says approval is on. The rows are cleared either way,
// so the popup opens with its empty note until OnList brings players.
bool ClubAuthorizedBuyinListLobbyPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _tableNumber = bag.Get<int32_t>("table_number", -1);
    _tourNumber = bag.Get<int32_t>("tour_number", -1);
    _listUser.clear();
    const bool on = bag.Get<bool>("authorized_buyin");
    _toggleAuthorizedBuyin.SetOn(on);
    if (on)
        AskList();
    ShowList();
    return InstantiatePopup::ShowPopup();
}

// Connects first and asks second, so the answer cannot arrive unheard.
void ClubAuthorizedBuyinListLobbyPopup::AskList() {
    SignalManager::Connect(stringSignal_GetClubAuthListInGameInfoLobby, this,
                           &ClubAuthorizedBuyinListLobbyPopup::OnList);
    NetworkManager::Instance().lcs_club_P_Club_Auth_Buyin_List_REQ(_tourNumber, _tableNumber);
}

void ClubAuthorizedBuyinListLobbyPopup::OnDisable() {
    SignalManager::Disconnect(stringSignal_GetClubAuthListInGameInfoLobby, this,
                              &ClubAuthorizedBuyinListLobbyPopup::OnList);
}

// Sets the toggle to a given state and brings the rest in line: on asks for the waiting players,
// off clears them.
void ClubAuthorizedBuyinListLobbyPopup::SetAuthorizedBuyin(bool on) {
    _toggleAuthorizedBuyin.SetOn(on);
    if (on) {
        AskList();
    } else {
        _listUser.clear();
        // With approval off nobody can be waiting, so the mark on the tournament's information
        // popup goes out too, if that popup is open.
        if (auto* information = PopupManager::Instance().GetInstantiatePopup<Tournament_InformationPopup>(
                PopupType::Tournament_MTT_Information))
            information->ShowAuthorizedNotiIcon(false);
    }
    ShowList();
}

void ClubAuthorizedBuyinListLobbyPopup::OnList(const JQVariant& bag) {
    const auto* info = bag.GetObject<P_Club_Autho_RegiReq_RES>("info_res");
    if (!info || info->tour_no != _tourNumber)
        return;
    // The answer is the full list and replaces the old one, so a player who has been dealt with
    // disappears once a new answer comes without him.
    _listUser = info->list;
    ShowList();
}

void ClubAuthorizedBuyinListLobbyPopup::ShowList() {
    _scroll.SetCount(static_cast<int>(_listUser.size()));
    _goEmpty.SetActive(_listUser.empty());
}

void ClubAuthorizedBuyinListLobbyPopup::OnClickToggle() {
    UIUtil::PlayClick();
    // Sends the opposite of what the toggle shows now: shown on, it asks for off. The toggle
    // itself moves in SetAuthorizedBuyin.
    ClubHosting::SendAuthorizedSwitch(_tourNumber, _tableNumber, !_toggleAuthorizedBuyin.IsOn(), -1);
}

REGISTER_BEHAVIOUR(ClubAuthorizedBuyinListLobbyPopup);
