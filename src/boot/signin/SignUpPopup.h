#pragma once

// Creates a user-id account: the login server's consent, the player's confirmation, the account at the hosted back
// end, its registration, and then an ordinary sign-in. It stays open, with what was typed, until that last step.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

namespace sarveth {
struct CreateAccountResult;
}

class SignUpPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;

    // The login server allows a new account.
    void OnAuthorizedSignUp();
    // The login server has registered it.
    void Login();

private:
    void Awake() override;

    void CheckSignUpButton();
    void ShowTrackingCode(bool show);
    void OnClickSignUp();
    void CreateAccount();
    void RegistResult(const sarveth::CreateAccountResult& result);

    UI_FIELD(InputField, _inputUserID);
    UI_FIELD(Label, _textErrorUserID);
    UI_FIELD(InputField, _inputPassword);
    UI_FIELD(Label, _textErrorPassword);
    UI_FIELD(Toggle, _togglePasswordVisible);
    UI_FIELD(InputField, _inputConfirmPassword);
    UI_FIELD(Label, _textErrorConfirmPassword);
    UI_FIELD(Toggle, _toggleConfirmPasswordVisible);
    UI_FIELD(InputField, _inputTrackingCode);
    UI_FIELD(Label, _textErrorTrackingCode);
    UI_FIELD(Node, _goTrackingCodeOn);
    UI_FIELD(Toggle, _toggleTrackingCode);
    UI_FIELD(Button, _buttonSignUp);
    UI_FIELD(Button, _buttonTerms);
    UI_FIELD(Button, _buttonClose);

    // As checked and sent. The fields can still change while the answers are awaited, and the account must be
    // registered with the tracking code it was confirmed with and signed in with the password it was created with.
    struct {
        QString userId, password, trackingCode;
    } _submitted;
};
