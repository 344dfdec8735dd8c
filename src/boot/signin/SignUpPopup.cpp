/*
 * Checks the sign-up fields as they change and takes a new user-id account through its requests.
 * OnClickSignUp copies the input to _submitted, and the later steps, up to the sign-in by Login,
 * use that copy and not the fields. If the player declines or the creation fails, the sequence
 * ends with the popup still open, and the next press starts it from the beginning.
 */
#include "boot/signin/SignUpPopup.h"

#include "boot/device/SoundManager.h"
#include "boot/signin/LoginBySarveth.h"
#include "boot/signin/SignInSession.h"
#include "boot/views/GameUIManager.h"
#include "boot/views/IntroController.h"
#include "engine/services/Desktop.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "sdk/auth/Auth.h"

REGISTER_BEHAVIOUR(SignUpPopup);

namespace {

// No blank anywhere: a tab or a line break pasted at either end counts as one.
bool IsPlain(const QString& text, int shortest, int longest) {
    return text.size() >= shortest && text.size() <= longest && !GlobalFunction::CheckSpecialCharacter(text, true) &&
           text == text.trimmed();
}

// The check that must fail for a user id must hold here, so a password of the right length can
// still be wrong, and none would pass as a user id.
bool IsGoodPassword(const QString& text) {
    return text.size() >= 6 && text.size() <= 15 && GlobalFunction::CheckSpecialCharacter(text, true);
}

// An empty field is not yet a mistake. True when the field has none.
bool Mark(const InputField& input, const Label& error, bool isGood, const char* term) {
    const bool wrong = !input.Text().isEmpty() && !isGood;
    input.SetInvalid(wrong);
    error.SetText(wrong ? Terms::Get(term) : QString());
    return !wrong;
}

} // namespace

void SignUpPopup::Awake() {
    for (const InputField& input : {_inputUserID, _inputPassword, _inputConfirmPassword, _inputTrackingCode})
        input.OnChanged(this, &SignUpPopup::CheckSignUpButton);
    _inputUserID.OnSubmit(this, [this] { _inputPassword.Focus(); });
    _inputPassword.OnSubmit(this, [this] { _inputConfirmPassword.Focus(); });
    for (const InputField& input : {_inputConfirmPassword, _inputTrackingCode})
        input.OnSubmit(this, &SignUpPopup::OnClickSignUp);

    for (const auto& [toggle, input] : {std::pair(_togglePasswordVisible, _inputPassword),
                                        std::pair(_toggleConfirmPasswordVisible, _inputConfirmPassword)}) {
        // The input is copied into the handler, which outlives the pairs of this loop; a reference
        // to it would dangle.
        toggle.OnChanged(this, [input = input](bool visible) {
            UIUtil::PlayClick();
            input.SetMasked(!visible);
        });
    }
    _toggleTrackingCode.OnClick(this, &UIUtil::PlayClick);
    _toggleTrackingCode.OnChanged(this, &SignUpPopup::ShowTrackingCode);

    _buttonSignUp.OnClick(this, &SignUpPopup::OnClickSignUp);
    _buttonTerms.OnClick(this, [] {
        UIUtil::PlayClick();
        OpenUrl(Settings::Get().termsPage);
    });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool SignUpPopup::ShowPopup() {
    _toggleTrackingCode.SetOn(false);
    // No field need have changed yet: with all of them empty this disables the button and shows no
    // message.
    CheckSignUpButton();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

void SignUpPopup::ShowTrackingCode(bool show) {
    _goTrackingCodeOn.SetActive(show);
    // Cleared on hiding too: a code left in the hidden field would still be checked and sent.
    _inputTrackingCode.SetText({});
}

void SignUpPopup::CheckSignUpButton() {
    const QString userId = _inputUserID.Text();
    const QString password = _inputPassword.Text();
    const QString confirmation = _inputConfirmPassword.Text();

    // Mark lets empty fields pass, so the three required ones are tested here. The tracking code
    // is not, as it is optional.
    bool ready = !userId.isEmpty() && !password.isEmpty() && !confirmation.isEmpty();
    // With &= instead of && each Mark still runs after a failure, and no field keeps an outdated
    // message. The id "ab", two characters where three are needed, is marked and leaves the button
    // disabled, whatever the other fields hold.
    ready &= Mark(_inputUserID, _textErrorUserID, IsPlain(userId, 3, 20), "signup_id_noti");
    ready &= Mark(_inputPassword, _textErrorPassword, IsGoodPassword(password), "signup_error_pw");
    ready &= Mark(_inputConfirmPassword, _textErrorConfirmPassword, confirmation == password,
                  "signup_error_password_confrim");
    ready &= Mark(_inputTrackingCode, _textErrorTrackingCode, IsPlain(_inputTrackingCode.Text(), 2, 12),
                  "signup_error_trackingcode");
    _buttonSignUp.SetDisable(!ready);
}

void SignUpPopup::OnClickSignUp() {
    // Return reaches a field even under the overlay or a box.
    const PopupManager& popups = PopupManager::Instance();
    // Two of the fields call this on submit without the button, so its disabled state has to be
    // tested here.
    if (_buttonSignUp.IsDisable() || popups.IsShowLoadingUI() || popups.IsMessageBoxUp())
        return;
    UIUtil::PlayClick();
    _submitted = {_inputUserID.Text(), _inputPassword.Text(), _inputTrackingCode.Text()};
    // Only the account type and the tracking code go out here; the id and the password wait in
    // _submitted for CreateAccount.
    NetworkManager::Instance().conn_P_CONN_Register_Before_REQ(AccountType::UserID, _submitted.trackingCode);
}

void SignUpPopup::OnAuthorizedSignUp() {
    UIUtil::PlayClick();
    const auto onAnswer = [this](E_BUTTON_TYPE answer) {
        if (answer == E_BUTTON_TYPE::Yes)
            CreateAccount();
    };
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRMCANCEL, Guarded(onAnswer),
                                            Terms::Get("sIgnup_result_pop"));
}

void SignUpPopup::CreateAccount() {
    // Keeps OnClickSignUp from starting again while the account is created; RegistResult takes it
    // down first, on success and failure alike.
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME);
    sarveth::Auth::RegisterAccountWithDisplayName(
        sarveth::Platform::UserID, _submitted.userId, _submitted.password,
        Guarded([this](const sarveth::CreateAccountResult& result) { RegistResult(result); }));
}

void SignUpPopup::RegistResult(const sarveth::CreateAccountResult& result) {
    PopupManager::Instance().HideLoadingUI();
    if (!result.IsSuccess()) {
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::OK, {}, Format("{0}\n{1}\n{2}\n", result.CodeName(), result.DetailCode, result.Message));
        return;
    }
    JQDebug::Log("SignUpPopup", "Register Success {0}", result.PlayFabId);
    // SendRegistration reads the id and the ticket from AccountManager, so they must be stored
    // before the registration is started.
    AccountManager& account = AccountManager::Instance();
    account.playfabID = result.PlayFabId;
    account.sessionTicket = result.SessionTicket;
    account.isNewCreatedUserID = true;
    GlobalFunction::isFirstRegistUser = true;
    SignInSession::Instance().SendRegisterAccount(_submitted.trackingCode, false);
}

void SignUpPopup::Login() {
    ClosePopup();
    if (IntroController* intro = GameUIManager::Instance().GetIntroUI())
        intro->GetSignIn()->LoginUserID(_submitted.userId, _submitted.password, true);
}
