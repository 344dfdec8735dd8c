#pragma once

// The sign-in panel of the intro. It signs in at the hosted back end and hands the account on to SignInSession.
// The kept password lives in the KeyStore and nowhere else.

#include "boot/AccountManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace sarveth {
struct AuthResult;
}

class LoginBySarveth final : public Behaviour {
public:
    // Replays the last sign-in, if the player has asked to stay signed in.
    void CheckAutoLogin();
    void LoginUserID(const QString& userId, const QString& password, bool setInputField);

private:
    void Awake() override;
    void OnEnable() override;

    void SetUpLanguage();
    void OnValueChangeLanguageComboBox(int index);
    bool CanLogIn() const;
    void CheckLoginButton() { _buttonLogin.SetDisable(!CanLogIn()); }
    void OnClickLogin();

    Routine ReplayUserIdLogin();
    // Any way in that needs no typing.
    void LoginWith(AccountType type);
    void SignIn(AccountType type, const QString& userId = {}, const QString& password = {});
    static void OnSignedIn(AccountType type, const sarveth::AuthResult& result);

    UI_FIELD(InputField, _inputUserID);
    UI_FIELD(InputField, _inputPassword);
    UI_FIELD(Toggle, _togglePasswordVisible);
    UI_FIELD(Toggle, _toggleKeepLogin);
    UI_FIELD(Button, _buttonLogin);
    UI_FIELD(Button, _buttonCreateAccount);
    UI_FIELD(Button, _buttonForgotPassword);
    UI_FIELD(Button, _buttonSupport);
    UI_FIELD(Dropdown, _comboBoxLanguage);
    UI_FIELD(Node, _goSocialButtons);
    UI_FIELD(Button, _buttonFacebook);
    UI_FIELD(Button, _buttonGoogle);

    int _attempt = 0; // only the latest sign-in's result counts
};
