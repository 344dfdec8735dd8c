#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

// Links an e-mail address to the account: the player has a mail sent to it, follows the link in it, and confirms here.
class EmailVerificationPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    // Asks first, unless the account has an address by now.
    void ClosePopup() override;
    void Dismiss() override { InstantiatePopup::ClosePopup(); }

    // An empty text clears it.
    void SetError(const QString& text);
    void ShowMailSent();

private:
    void Awake() override;
    void CheckSendEmailButton();
    void OnClickSendEmail();

    UI_FIELD(InputField, _inputEmail);
    UI_FIELD(Label, _textNotice);
    UI_FIELD(Label, _textError);
    UI_FIELD(Button, _buttonSendEmail);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);

    bool _sendEmail = false;
};
