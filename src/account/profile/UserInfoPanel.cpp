/*
 * Loads a player's details when the panel is enabled and lets the viewer follow, block or message
 * that player. UpdateInfo stores the player's number and activates the panel, which starts
 * DoGetUserInfo through OnEnable. The reply fills _historyList, from which the game toggles pick
 * their figures, and its relation decides which buttons ShowButton leaves visible. Changes of
 * relation run through one routine, DoChangeRelation, which sets the buttons again only when the
 * server accepts.
 */
#include "account/profile/UserInfoPanel.h"

#include "account/social/Relations.h"
#include "boot/WebApi.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(UserInfo_Panel);

namespace {

constexpr int kInformationOperation = 1;
// These two results have a mark of their own on the panel, which DoChangeRelation shows for
// kErrorTime seconds.
constexpr int32_t kFollowRefused = -20101;
constexpr int32_t kBlockRefused = -20102;
constexpr double kErrorTime = 2;
constexpr int32_t kMessageLabel = 1;
constexpr auto kLog = "UserInfo_Panel";

// The game codes of the toggles, in their order.
constexpr int32_t kToggleCodes[] = {101, 102, 151, 201};

} // namespace

void UserInfo_Panel::Awake() {
    using Relations::Action;
    // Ties a button to its action, the relation to show on success, and the refusal code with its
    // mark. Unfollow and release pass 0 and an empty node, as they have no such mark. The inner
    // lambda copies these values because it runs long after bind has returned.
    const auto bind = [this](const Button& button, Action action, Relation result, int32_t refusal, Node mark) {
        button.OnClick(this, [=, this] { StartRoutine(DoChangeRelation(int(action), result, refusal, mark)); });
    };
    bind(_buttonFollow, Action::Follow, Relation::Following, kFollowRefused, _goFollowErrorUI);
    bind(_buttonUnFollow, Action::Unfollow, Relation::None, 0, {});
    bind(_buttonBlock, Action::Block, Relation::Blocked, kBlockRefused, _goBlockErrorUI);
    bind(_buttonRelease, Action::Release, Relation::None, 0, {});
    // Toggle i, the E_GAME_TYPE value i and kToggleCodes[i] must keep the same order: toggle 2 is
    // OFC with code 151.
    for (int i = 0; i < std::ssize(_toggleGameHistory); ++i)
        _toggleGameHistory[i].OnClick(this, [this, i] { OnClickGame(static_cast<E_GAME_TYPE>(i)); });
    _buttonMessage.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowUserMessageDetailPopup(_userNo, kMessageLabel);
    });
    _buttonTransfer.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Under development");
    });
    _buttonClose.OnClick(this, [this] { SetActive(false); });
}

void UserInfo_Panel::UpdateInfo(int64_t userNo) {
    // The number must be set before activation, because OnEnable starts the routine that reads it.
    _userNo = userNo;
    SetActive(true);
}

void UserInfo_Panel::OnEnable() {
    StartRoutine(DoGetUserInfo());
}

void UserInfo_Panel::OnDisable() {
    // A panel closed within the two seconds of a refusal would otherwise still show the mark when
    // it is opened again.
    _goFollowErrorUI.SetActive(false);
    _goBlockErrorUI.SetActive(false);
}

Routine UserInfo_Panel::DoGetUserInfo() {
    const WebApi::Fields fields{{"uno", _userNo}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, kInformationOperation, fields);
    // An error alone ends the load; an answer that carries a body as well is still read.
    if (!answer.error.isEmpty() && answer.json.isEmpty()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        PopupManager::Instance().HideLoadingUI();
        co_return;
    }
    const JsonReader reply(answer.json);
    const int32_t level = reply.Int("tier");
    const QString nickname = reply.Text("nick");
    reply.Text("uid");
    const int32_t relation = reply.Int("relation");
    std::vector<GameHistory> history;
    // A reply without a list is accepted and leads to dashes instead of figures.
    if (answer.json.contains("list"))
        for (const JsonReader& row : reply.List())
            history.push_back({row.Int("sv"), row.Text("h"), row.Text("b")});
    // The fields above went into locals only, so leaving here has not touched a label, a toggle or
    // _historyList.
    if (!reply.IsUsable())
        co_return; // the panel stays as it was

    // Hides all toggles first, since CheckToggleButton only switches on those that the new list
    // contains.
    Reset();
    _textLevel.SetText(Format("LV {0}", level));
    _textNickName.SetText(nickname);
    if (history.empty()) {
        SetHistoryString("-", "-");
    } else {
        _historyList = std::move(history);
        CheckToggleButton();
    }
    ShowButton(static_cast<Relation>(relation));
}

void UserInfo_Panel::Reset() {
    for (const Toggle& toggle : _toggleGameHistory)
        toggle.SetActive(false);
}

// Shows the toggles of the kinds that the player has played, and the first kind's figures with its toggle on.
void UserInfo_Panel::CheckToggleButton() {
    // Gives a code's position in kToggleCodes: 151 gives 2, and an unknown code such as 300 gives
    // 4, the table's length. Comparing with the number of toggles leaves out unknown codes and
    // also kinds for which the panel has no toggle.
    const auto indexOf = [](int32_t code) { return std::ranges::find(kToggleCodes, code) - std::begin(kToggleCodes); };
    for (const GameHistory& history : _historyList)
        if (const auto index = indexOf(history._svNum); index < std::ssize(_toggleGameHistory))
            _toggleGameHistory[index].SetActive(true);
    // Needs a list that is not empty; DoGetUserInfo calls this only after storing at least one
    // row.
    const GameHistory& first = _historyList.front();
    if (const auto index = indexOf(first._svNum); index < std::ssize(_toggleGameHistory))
        _toggleGameHistory[index].SetOn(true);
    SetHistoryString(first._strHandWinPlayed, first._strBiggestPot);
}

void UserInfo_Panel::OnClickGame(E_GAME_TYPE type) {
    // As an unsigned value, Unknown (-1) becomes huge and fails the range test below. A second tap
    // on the kind already chosen is ignored too.
    const auto index = static_cast<size_t>(type);
    if (type == _gameType || index >= std::size(kToggleCodes))
        return;
    UIUtil::PlayClick();
    _gameType = type;
    const auto found = std::ranges::find(_historyList, kToggleCodes[index], &GameHistory::_svNum);
    if (found == _historyList.end())
        SetHistoryString("-", "-");
    else
        SetHistoryString(found->_strHandWinPlayed, found->_strBiggestPot);
}

// The panel shows the biggest win as the server wrote it.
void UserInfo_Panel::SetHistoryString(const QString& winPlayed, const QString& biggest) {
    _textWinPlayed.SetText(winPlayed);
    _textBiggestPot.SetText(biggest);
}

void UserInfo_Panel::ShowButton(Relation relation) {
    // Blocking, messaging and transfer are offered to a followed player and to one without a
    // relation. A blocked player leaves only the release button, and a value outside these three,
    // such as 5, hides all six buttons.
    const bool isReachable = relation == Relation::None || relation == Relation::Following;
    _buttonFollow.SetActive(relation == Relation::None);
    _buttonUnFollow.SetActive(relation == Relation::Following);
    _buttonBlock.SetActive(isReachable);
    _buttonMessage.SetActive(isReachable);
    _buttonTransfer.SetActive(isReachable);
    _buttonRelease.SetActive(relation == Relation::Blocked);
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle across the waits.
Routine UserInfo_Panel::DoChangeRelation(int action, Relation result, int32_t refusal, Node refusalMark) {
    UIUtil::PlayClick();
    // The panel changes only its own buttons.
    const WebAnswer answer =
        co_await Relations::Change(_userNo, static_cast<Relations::Action>(action), /*tellsLists=*/false);
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        PopupManager::Instance().HideLoadingUI();
        co_return;
    }
    // The buttons follow the server's answer, not the tap. A result that is neither 0 nor this
    // action's refusal code leaves the panel as it is.
    if (answer.result == 0) {
        ShowButton(result);
    } else if (answer.result == refusal && refusal != 0) {
        refusalMark.SetActive(true);
        co_await Seconds(kErrorTime);
        refusalMark.SetActive(false);
    }
}
