/*
 * Takes an address through two stages: it is typed and submitted, then confirmed once the mail is
 * out. The send button's disabled state records whether the typed text is an address, and sending
 * relies on it. The server's answers come in from outside through SetError and ShowMailSent, while
 * _sendEmail remembers the stage for the closing question.
 */
#include "boot/email/EmailVerificationPopup.h"

#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(EmailVerificationPopup);

void EmailVerificationPopup::Awake() {
    _inputEmail.OnChanged(this, &EmailVerificationPopup::CheckSendEmailButton);
    _inputEmail.OnSubmit(this, &EmailVerificationPopup::OnClickSendEmail);
    _buttonSendEmail.OnClick(this, &EmailVerificationPopup::OnClickSendEmail);
    _buttonConfirm.OnClick(this, [this] {
        UIUtil::PlayClick();
        NetworkManager::Instance().conn_P_Email_Confirm_REQ(_inputEmail.Text());
    });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool EmailVerificationPopup::ShowPopup() {
    // Showing the popup again starts over: this undoes each change that ShowMailSent makes.
    _sendEmail = false;
    _inputEmail.SetText({});
    // Follows the clearing of the field, so that a hint set by its change handler would not greet
    // the player.
    SetError({});
    _textNotice.SetTerm("email_verification_main");
    _buttonSendEmail.Caption().SetTerm("email_verification_btn");
    _buttonSendEmail.SetDisable(true);
    _buttonConfirm.SetDisable(true);
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

void EmailVerificationPopup::ClosePopup() {
    if (IsClose() || !AccountManager::Instance().email.isEmpty())
        return Dismiss();
    const auto onAnswer = [this](E_BUTTON_TYPE answer) {
        // Dismiss and not ClosePopup, which would put the same question again.
        if (answer == E_BUTTON_TYPE::Yes)
            Dismiss();
    };
    PopupManager::Instance().ShowMessageBox(
        E_MESSAGEBOX_TYPE::CONFIRMCANCEL, Guarded(onAnswer),
        Terms::Get(_sendEmail ? "email_verification_cancel_send" : "email_verification_cancel"));
}

void EmailVerificationPopup::SetError(const QString& text) {
    _textError.SetText(text);
    _inputEmail.SetInvalid(!text.isEmpty());
}

void EmailVerificationPopup::ShowMailSent() {
    _sendEmail = true;
    _textNotice.SetTerm("link_leaderboard_send");
    _buttonSendEmail.Caption().SetTerm("email_verification_btn_resend");
    // Until a mail has been sent there is nothing to confirm, so this is the one place that
    // enables the button.
    _buttonConfirm.SetDisable(false);
}

void EmailVerificationPopup::CheckSendEmailButton() {
    const QString email = _inputEmail.Text();
    const bool isAddress = GlobalFunction::IsEmailFormat(email);
    _buttonSendEmail.SetDisable(!isAddress);
    // An empty field asks for input, a malformed one names the mistake. A valid address clears the
    // text, including a refusal from the server.
    SetError(isAddress ? QString() : Terms::Get(email.isEmpty() ? "email_verification_input" : "signup_error_email"));
}

// The field's submit and the button both end here, so the disabled state is tested again: it keeps
// Return from sending a malformed address.
void EmailVerificationPopup::OnClickSendEmail() {
    // Return reaches the field even under the overlay.
    if (_buttonSendEmail.IsDisable() || PopupManager::Instance().IsShowLoadingUI())
        return;
    UIUtil::PlayClick();
    NetworkManager::Instance().conn_P_Email_Validation_Before_REQ(_inputEmail.Text());
}
