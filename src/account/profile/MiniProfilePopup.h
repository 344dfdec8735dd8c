#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/PlayerPortrait.h"

// A player's short profile (ui/Profile/MiniProfile.qml), with the buttons that follow, block, write to the player and
// send gold. A derived popup sets _userNo, fetches the profile and fills this in: the lobby's form and the two of a
// table. Answers that come after the popup was opened again, for the same player or another, are dropped.
class MiniProfilePopup : public InstantiatePopup {
public:
    bool ShowPopup() override;

protected:
    enum class Relation { Unknown = -1, None, Following, Blocked };

    struct Profile {
        QString image;
        QString uid;
        int32_t level = 0;
        QString nickname;
        QString winPlayed; // as the server wrote it
        QString biggest;   // hundredths of gold, or any other text
    };

    void Awake() override;
    void OnDisable() override;
    virtual void OnClickClose();
    // Counts the opening and shows the popup, without the sound that the lobby's form opens with.
    bool Open();

    // What is known before the profile has come.
    void ShowPlayer(const QString& image, const QString& nickname);
    void UpdateProfileInfo(const Profile& profile);
    void ShowUserLabel(int32_t label);
    // The transfer button too, where the template has one.
    void ShowButton(Relation relation);
    // As ShowButton, leaving the transfer button as it is.
    void InGameShowButton(Relation relation);
    // The two figures; a biggest win that is a whole number is hundredths of gold.
    void SetHistoryString(const QString& winPlayed, const QString& biggest);
    void SetBiggestText(int32_t gameCode);
    // Captions the figures and the wins figure. The code is a tournament type, or else a game kind.
    void SetGameTypeText(int32_t gameCode);
    // Counts down the call time of _userNo at that table.
    void SetCallTime(int64_t gcKey);

    int64_t _userNo = 0;
    int32_t _st = 0; // the player's label, as the opener knew it
    QString _userImage;
    // Counts the openings.
    uint32_t _opening = 0;

private:
    struct RelationChange;

    Routine DoChangeRelation(RelationChange change);
    Routine DoUpdateCallTime(int64_t gcKey);
    void OnClickMessage();
    void OnClickTransfer();

protected:
    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textNickName);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Label, _textGameType);
    UI_FIELD(Label, _textHandWinPlayed);
    UI_FIELD(Label, _textWinPlayed);
    UI_FIELD(Label, _textBiggest);
    UI_FIELD(Label, _textBiggestPot);
    UI_FIELD(Label, _textCallTime);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
    UI_FIELD(Button, _buttonClose);
    UI_OPTIONAL(Button, _buttonFollow);
    UI_OPTIONAL(Button, _buttonUnFollow);
    UI_OPTIONAL(Button, _buttonBlock);
    UI_OPTIONAL(Button, _buttonRelease);
    UI_OPTIONAL(Button, _buttonMessage);
    UI_OPTIONAL(Button, _buttonTransfer);
    UI_OPTIONAL(Node, _goFollowErrorUI);
    UI_OPTIONAL(Node, _goBlockErrorUI);

private:
    RoutineHandle _callTimeCountdown;
};
