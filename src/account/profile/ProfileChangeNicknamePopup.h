#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "protocol/ErrorCodes.h"

// Changes the nickname in two steps, typing and confirming. The server names the price in jewels; until it has, or
// when it refuses to, the change is offered free, and the server decides on the change itself.
class ProfileChangeNicknamePopup final : public InstantiatePopup {
public:
    static constexpr int kShortestNickname = 3;

    bool ShowPopup() override;

    // 0 is free.
    void SetDiaCount(int32_t jewels);
    void SetErrorMessage(_e_lcs_err_t code);

private:
    void Awake() override;
    void OnInputNickname(const QString& text);
    void OnClickChange();
    void OnClickConfirm();
    void ShowStep(bool confirming);

    UI_FIELD(Node, _goNormal);
    UI_FIELD(Node, _goConfirm);
    UI_FIELD(Label, _textChangeDia);
    UI_FIELD(Label, _textChangeInactiveDia);
    UI_FIELD(Label, _textChangeNick);
    UI_FIELD(Label, _textError);
    UI_FIELD(Button, _goDiaInactiveBtn);
    UI_FIELD(Button, _btnFree);
    UI_FIELD(Button, _btnConfirm);
    UI_FIELD(Button, _btnDiaConfirm);
    UI_FIELD(InputField, _inputNickname);
    UI_FIELD(Button, _buttonClose);

    int32_t _diaCount = 0;
    QString _strShortWord;
    QString _strduplicate;
};
