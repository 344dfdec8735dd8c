#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// A player's profile embedded in a screen rather than opened as a popup (ui/Profile/UserInfoPanel.qml): level,
// nickname, the figures of each kind of game the player has played, and the relation and contact buttons. It loads
// the player each time it becomes visible.
class UserInfo_Panel final : public Behaviour {
public:
    enum class E_GAME_TYPE { Unknown = -1, NLH, PLO, OFC, TOURNEY, MAX };

    // Shows the panel for that player; a visible panel is not loaded again.
    void UpdateInfo(int64_t userNo);

private:
    struct GameHistory {
        int32_t _svNum = 0;
        QString _strHandWinPlayed;
        QString _strBiggestPot;
    };
    enum class Relation { Unknown = -1, None, Following, Blocked };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DoGetUserInfo();
    Routine DoChangeRelation(int action, Relation result, int32_t refusal, Node refusalMark);
    void Reset();
    void CheckToggleButton();
    void OnClickGame(E_GAME_TYPE type);
    void SetHistoryString(const QString& winPlayed, const QString& biggest);
    void ShowButton(Relation relation);

    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textNickName);
    UI_OPTIONAL(Button, _buttonRelease);
    UI_OPTIONAL(Button, _buttonFollow);
    UI_OPTIONAL(Button, _buttonUnFollow);
    UI_OPTIONAL(Button, _buttonBlock);
    UI_OPTIONAL(Button, _buttonMessage);
    UI_OPTIONAL(Button, _buttonTransfer);
    UI_FIELDS(Toggle, _toggleGameHistory); // in the order of E_GAME_TYPE
    UI_FIELD(Label, _textWinPlayed);
    UI_FIELD(Label, _textBiggestPot);
    UI_OPTIONAL(Node, _goFollowErrorUI);
    UI_OPTIONAL(Node, _goBlockErrorUI);
    UI_FIELD(Button, _buttonClose);

    std::vector<GameHistory> _historyList;
    E_GAME_TYPE _gameType = E_GAME_TYPE::Unknown;
    int64_t _userNo = 0;
};
