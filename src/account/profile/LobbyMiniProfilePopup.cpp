#include "account/profile/MiniProfilePopup.h"
#include "boot/WebApi.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"

namespace {

constexpr int kInformationOperation = 1;

// The figures of one kind of game, as the server wrote them.
struct GameHistory {
    int32_t _svNum = 0;
    QString _strHandWinPlayed;
    QString _strBiggestPot;
};

// The game codes of the toggles, in their order.
constexpr int32_t kToggleCodes[] = {101, 102, 151, 1, 2};

} // namespace

// The lobby's form of a player's short profile, opened from the player lists: it fetches the player itself, and has a
// toggle for each kind of game.
class LobbyMiniProfilePopup final : public MiniProfilePopup {
public:
    enum class E_GAME_TYPE { Unknown = -1, NLH, PLO, OFC, SNG, MTT, MAX };

    bool ShowPopup() override;

private:
    void Awake() override;
    Routine DoGetUserInfo(uint32_t opening);
    void Reset();
    void CheckToggleButton();
    void OnClickGame(E_GAME_TYPE type);
    void ShowHistory(int32_t code);
    const GameHistory* GetHistoryType(int32_t code) const;

    UI_FIELDS(Toggle, _toggleGameHistory); // in the order of E_GAME_TYPE
    UI_FIELD(Node, _goTopButtons);

    std::vector<GameHistory> _historyList;
    E_GAME_TYPE _gameType = E_GAME_TYPE::Unknown;
};

REGISTER_BEHAVIOUR(LobbyMiniProfilePopup);

void LobbyMiniProfilePopup::Awake() {
    MiniProfilePopup::Awake();
    for (int i = 0; i < std::ssize(_toggleGameHistory); ++i)
        _toggleGameHistory[i].OnClick(this, [this, i] { OnClickGame(static_cast<E_GAME_TYPE>(i)); });
}

bool LobbyMiniProfilePopup::ShowPopup() {
    if (GlobalFunction::isBlock)
        _goTopButtons.SetActive(false);
    Reset();
    const JQVariant& bag = GetParam();
    _userNo = bag.GetLong("userNo");
    _userImage = bag.GetString("userImage");
    _st = bag.GetInt("st");
    _historyList.clear();
    // Opened again for another player, the buttons wait for that player's relation: those of the one shown before
    // would follow or block the new player on what was known of the old.
    ShowButton(Relation::Unknown);
    const bool shown = MiniProfilePopup::ShowPopup();
    StartRoutine(DoGetUserInfo(_opening));
    // The nickname of the player shown before goes too: it would name the new player's picture.
    ShowPlayer(_userImage, {});
    return shown;
}

void LobbyMiniProfilePopup::Reset() {
    for (const Toggle& toggle : _toggleGameHistory)
        toggle.SetActive(false);
}

Routine LobbyMiniProfilePopup::DoGetUserInfo(uint32_t opening) {
    const WebApi::Fields fields{{"uno", _userNo}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, kInformationOperation, fields);
    if (opening != _opening)
        co_return; // a late answer about the player shown before would fill in the player shown now
    if (!answer.json.contains("tier")) {
        if (!answer.Arrived())
            JQDebug::Log("MiniProfilePopup", "Response error {0}", answer.error);
        co_return;
    }
    const JsonReader reply(answer.json);
    const int32_t level = reply.Int("tier");
    const QString nickname = reply.Text("nick");
    const int32_t relation = reply.Int("relation");
    const QString uid = reply.Text("uid");
    std::vector<GameHistory> history;
    if (answer.json.contains("list"))
        for (const JsonReader& row : reply.List())
            history.push_back({row.Int("sv"), row.Text("h"), row.Text("b")});
    if (!reply.IsUsable())
        co_return;

    ShowUserLabel(_st);
    Reset();
    ShowPlayer(_userImage, nickname);
    _textLevel.SetText(Format("LV {0}", level));
    _textLevel.SetActive(true);
    _textUID.SetText(Format("(UID: {0})", uid));
    if (history.empty())
        SetHistoryString("-", "-");
    else
        _historyList = std::move(history);
    CheckToggleButton();
    ShowButton(static_cast<Relation>(relation));
}

// Shows every toggle and the Hold'em figures, with the Hold'em toggle on. Switching it on chooses Hold'em as a tap
// would: kept at the game chosen before, a popup opened again would show Hold'em's figures under that game's caption,
// and a tap on that game would do nothing.
void LobbyMiniProfilePopup::CheckToggleButton() {
    for (const Toggle& toggle : _toggleGameHistory)
        toggle.SetActive(true);
    ShowHistory(kToggleCodes[0]);
    SetBiggestText(kToggleCodes[0]);
    _gameType = E_GAME_TYPE::NLH;
    if (!_toggleGameHistory.empty())
        _toggleGameHistory.front().SetOn(true);
}

void LobbyMiniProfilePopup::OnClickGame(E_GAME_TYPE type) {
    const auto index = static_cast<size_t>(type);
    if (type == _gameType || index >= std::size(kToggleCodes))
        return;
    UIUtil::PlayClick();
    _gameType = type;
    ShowHistory(kToggleCodes[index]);
    SetBiggestText(kToggleCodes[index]);
}

void LobbyMiniProfilePopup::ShowHistory(int32_t code) {
    if (const GameHistory* history = GetHistoryType(code))
        SetHistoryString(history->_strHandWinPlayed, history->_strBiggestPot);
    else
        SetHistoryString("-", "-");
}

const GameHistory* LobbyMiniProfilePopup::GetHistoryType(int32_t code) const {
    const auto found = std::ranges::find_if(_historyList, [code](const GameHistory& history) {
        return static_cast<uint16_t>(history._svNum) == static_cast<uint16_t>(code);
    });
    return found == _historyList.end() ? nullptr : &*found;
}
