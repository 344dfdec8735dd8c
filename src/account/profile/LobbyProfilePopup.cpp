/*
 * Fills the player's own profile page from two web answers and from the account data held by
 * AccountManager. ShowPopup returns the page to Hold'em, empties the statistics and starts both
 * requests, neither of which waits for the other. One answer passes through UpdateInfo to the
 * labels; the other fills _dataList, from which UpdateGameInfo picks the row of the current tab.
 * Changing the tab therefore only redraws, while changing the room asks the server again.
 */
#include "account/profile/LobbyProfilePopup.h"

#include "account/profile/ProfileFigures.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/WebApi.h"
#include "boot/tables/Countries.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/widgets/Deferred.h"
#include "net/DesktopLink.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(LobbyProfilePopup);

namespace {

constexpr int kAccountOperation = 2011;
constexpr int kStatisticsOperation = 1012;
constexpr auto kLog = "LobbyProfilePopup";

} // namespace

void LobbyProfilePopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _btnChangeImage.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowProfileChangeImagePopup();
    });
    _btnChangeNickName.OnClick(this, [] {
        UIUtil::PlayClick();
        if (CheckChangeNickName())
            PopupManager::Instance().ShowProfileChangeNickPopup(AccountManager::Instance().userName);
    });
    _btnQuestionMark.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowProfileExplanationPopup();
    });
    _goLobbyGame.OnClick(this, [this] { OnClickRoom(E_ROOM_TYPE::Gold); });
    _goClubGame.OnClick(this, [this] { OnClickRoom(E_ROOM_TYPE::Club); });
    // A toggle's position is cast to the game kind, so the toggle at 3 opens MTT. The index is
    // captured by value because the loop variable is gone when a tap comes.
    for (int i = 0; i < std::ssize(_toggleGameType); ++i)
        _toggleGameType[i].OnClick(this, [this, i] { OnClickTab(static_cast<E_GAME_TYPE>(i)); });
}

bool LobbyProfilePopup::ShowPopup() {
    // Set before the toggles are switched on: should that run their click handlers, OnClickTab and
    // OnClickRoom find nothing changed and return, with no click sound and no extra request.
    // _roomType is not reset, so the room chosen last time stays chosen.
    _curGameType = E_GAME_TYPE::NLH;
    // Rows from an earlier opening must not be drawn when the new request is refused.
    _dataList.clear();
    if (!_toggleGameType.empty())
        _toggleGameType.front().SetOn(true);
    (_roomType == E_ROOM_TYPE::Club ? _goClubGame : _goLobbyGame).SetOn(true);
    StartRoutine(DoGetAccount());
    StartRoutine(DoGetStatistics());
    return InstantiatePopup::ShowPopup();
}

Routine LobbyProfilePopup::DoGetAccount() {
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Profile, kAccountOperation);
    // A request without an answer is logged, and an answer with a result other than 0 is dropped
    // quietly. Either way the labels stay as they are.
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        co_return;
    }
    if (answer.result != 0)
        co_return;
    const JsonReader reply = answer.Reader();
    // Experience and points come as text and are parsed into 64-bit fields; the level is read
    // directly as a 32-bit number.
    const Account account{.level = reply.Int("lv"),
                          .experience = ProfileFigures::ParseNumber(reply.Text("exp")),
                          .nextLevel = ProfileFigures::ParseNumber(reply.Text("expn")),
                          .rewardPoints = ProfileFigures::ParseNumber(reply.Text("rp")),
                          .uid = reply.Text("uid")};
    UpdateInfo(account);
}

// Joins two sources: the uid, level, experience and points come from the answer, while the image,
// flag, name, label and balances are read from AccountManager. That is why the public setters can
// refresh their part later without a request.
void LobbyProfilePopup::UpdateInfo(const Account& account) {
    SetUserImage();
    SetCountry();
    _textUID.SetText(Format("(UID : {0})", account.uid));
    _textNick.SetText(AccountManager::Instance().userName);
    ShowUserLabel();
    SetCurrency();
    // The account holds hundredths of a point, so the value has to pass through WholeRewardPoints
    // before it is shown without decimals.
    _textRP.SetText(Format("{0:N0}", ProfileFigures::WholeRewardPoints(account.rewardPoints)));
    _textLevel.SetText(Format("Lv. {0}", account.level));
    _imageLevelGauge.SetValue(ProfileFigures::ExperienceShare(account.experience, account.nextLevel));
    _textExp.SetText(ProfileFigures::ExperienceText(account.experience, account.nextLevel));
}

// At most one of the two badges shows; any other label hides both.
void LobbyProfilePopup::ShowUserLabel() {
    const _e_client_label label = AccountManager::Instance().userLabel;
    _goAmbassador.SetActive(label == _e_client_label::_e_client_labelAmbassador);
    _goTeamPro.SetActive(label == _e_client_label::_e_client_labelTeamPro);
}

void LobbyProfilePopup::SetCurrency() {
    const AccountManager& account = AccountManager::Instance();
    _textGold.SetText(GlobalFunction::DisplayChipText(account.GetCurrency(_e_currency::gold)));
    _textJewel.SetText(Format("{0:N0}", account.GetCurrency(_e_currency::jewel)));
}

void LobbyProfilePopup::SetUserImage() {
    _playerPortrait->SetAvatar(AccountManager::Instance().imageName);
}

void LobbyProfilePopup::SetCountry() {
    // A flag that names no country shows none.
    const int code = Countries::IndexOf(AccountManager::Instance().nationalFlag);
    // The index is tested before the table is read, since a negative one would reach outside it.
    // Flag sprites are named by the country code in lower case.
    _imageFlag.SetSprite(code < 0 ? QString() : QString(Countries::all[code].code).toLower());
}

void LobbyProfilePopup::ChangeNickname() {
    _textNick.SetText(AccountManager::Instance().userName);
}

Routine LobbyProfilePopup::DoGetStatistics() {
    // Numbered before the wait and compared after it. If the lobby request is 1 and a tap on the
    // club toggle makes request 2, the answer to 1 finds 2 in _statisticsRequest and is dropped,
    // whichever order the answers come in.
    const uint32_t request = ++_statisticsRequest;
    // The enum value itself is sent, 11 for lobby games or 12 for club games, so renumbering
    // E_ROOM_TYPE would change the request.
    const WebApi::Fields fields{{"roomtype", static_cast<int>(_roomType)}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Profile, kStatisticsOperation, fields);
    if (request != _statisticsRequest)
        co_return; // an older answer that came last would show the other room's statistics under this one
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        co_return;
    }
    if (answer.result != 0)
        co_return UpdateGameInfo();

    std::vector<MyProfileData> rows;
    const JsonReader reply = answer.Reader();
    if (answer.json.contains("list"))
        for (const JsonReader& row : reply.List())
            rows.push_back({._siNum = row.Int("s"),
                            ._hand = row.Int("hand"),
                            ._biggest = ProfileFigures::ParseNumber(row.Text("biggest")),
                            ._winrate = row.Int("winrate"),
                            ._wint = row.Int("wint"),
                            ._besthand = row.Int("bh"),
                            ._bestHand = row.Text("bhc"),
                            ._vpip = row.Int("vpip"),
                            ._per = row.Int("per"),
                            ._cbet = row.Int("cbet"),
                            ._3bet = row.Int("bet3"),
                            ._wtsd = row.Int("wtsd"),
                            ._wmsd = row.Int("wmsd")});
    // IsUsable is asked after the last field has been read. An unusable reply discards all its
    // rows, so that the page shows no partly read statistics.
    _dataList = reply.IsUsable() ? std::move(rows) : std::vector<MyProfileData>{};
    UpdateGameInfo();
}

// The result is matched against _siNum of the rows. It does not follow the order of the tabs: MTT
// comes before SNG in the enum, yet MTT is 2 and SNG is 1.
int32_t LobbyProfilePopup::GetSiNumber(E_GAME_TYPE type) {
    switch (type) {
    case E_GAME_TYPE::NLH: return 101;
    case E_GAME_TYPE::PLO: return 102;
    case E_GAME_TYPE::OFC: return 151;
    case E_GAME_TYPE::MTT: return 2;
    case E_GAME_TYPE::SNG: return 1;
    default: return 0;
    }
}

// The pointer leads into _dataList and is good only until that list is cleared or replaced, so use
// it at once and do not keep it across a wait.
const MyProfileData* LobbyProfilePopup::GetGameInfo(int32_t siNumber) const {
    const auto row = std::ranges::find(_dataList, siNumber, &MyProfileData::_siNum);
    return row == _dataList.end() ? nullptr : &*row;
}

void LobbyProfilePopup::UpdateGameInfo() {
    // Null when the list has no row for this kind, as before the answer comes. The panels are
    // given the null too, so UpdateInfo has to accept it.
    const MyProfileData* row = GetGameInfo(GetSiNumber(_curGameType));
    // Everything is hidden first, so that the panel of the tab shown before does not stay up. The
    // question mark comes back for every kind but OFC.
    _gameInfoNLHPLO->SetActive(false);
    _gameInfoTourny.SetActive(false);
    _gameInfoOFC.SetActive(false);
    _btnQuestionMark.SetActive(false);
    switch (_curGameType) {
    case E_GAME_TYPE::NLH:
    case E_GAME_TYPE::PLO:
        _gameInfoNLHPLO->UpdateInfo(row, false);
        _btnQuestionMark.SetActive(true);
        break;
    case E_GAME_TYPE::OFC:
        if (ProfileGameInfo* info = Deferred::Show<ProfileGameInfo>(_gameInfoOFC))
            info->UpdateInfo(row, false);
        break;
    case E_GAME_TYPE::MTT:
    case E_GAME_TYPE::SNG:
        if (ProfileGameInfo* info = Deferred::Show<ProfileGameInfo>(_gameInfoTourny))
            info->UpdateInfo(row, true);
        _btnQuestionMark.SetActive(true);
        break;
    default: break;
    }
}

// Needs no request, because one answer holds the rows of all the game kinds for the room.
void LobbyProfilePopup::OnClickTab(E_GAME_TYPE type) {
    if (type == _curGameType)
        return;
    UIUtil::PlayClick();
    _curGameType = type;
    UpdateGameInfo();
}

// The tab is kept, so the answer redraws the same game kind for the other room. A tap on the
// current room sends nothing.
void LobbyProfilePopup::OnClickRoom(E_ROOM_TYPE type) {
    if (type == _roomType)
        return;
    UIUtil::PlayClick();
    _roomType = type;
    StartRoutine(DoGetStatistics());
}

// Outside the multi-client mode a change is allowed at once. Within it, one tournament
// registration or one table in play is enough to refuse; without a desktop link the tables count
// as 0.
bool LobbyProfilePopup::CheckChangeNickName() {
    if (!DataManager::isMultiClient)
        return true;
    const DesktopLink* desktop = DesktopLink::Current();
    const int playing = desktop ? desktop->GetPlayTableCount() : 0;
    if (TournamentManager::Instance().GetRegistList().empty() && playing == 0)
        return true;
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("profile_changenickname_block"));
    return false;
}
