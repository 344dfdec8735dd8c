/*
 * Shows a linked address in one of three sections: verification success, linked state, or unlink
 * and change. ShowPopup takes the address and the section from the parameters, and the change
 * button of the linked state switches section in place. Both unlinking buttons go through one
 * question, then to the back end and on to the login server. The account's own address is not
 * touched here; it is cleared when the login server answers.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "sdk/auth/Auth.h"

#include <algorithm>

// The account's verified address, and the way to unlink or change it.
class EmailPopup final : public InstantiatePopup {
public:
    using Type = EmailPopupType;

    bool ShowPopup() override;

private:
    // What follows a confirmed unlink: nothing more, or the verification popup for a new address.
    enum class Then { Stop, LinkAnother };

    void Awake() override;
    void OnClick(const Button& button, std::function<void()> action);
    void SetEmail(const QString& email);
    void SetType(Type type);
    void OnClickVerificationSuccessConfirm();
    void AskToUnlink(const char* titleTerm, Then then);

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textEmail);
    UI_FIELD(Icon, _goCheckMark);
    UI_FIELD(Node, _goVerificationSuccess);
    UI_FIELD(Node, _goLinkedState);
    UI_FIELD(Node, _goUnlinkedAndChange);
    UI_FIELD(Button, _buttonDone);
    UI_FIELD(Button, _buttonLinkedChange);
    UI_FIELD(Button, _buttonUnlinkEmail);
    UI_FIELD(Button, _buttonChangeEmail);
    UI_FIELD(Button, _buttonClose);
};

REGISTER_BEHAVIOUR(EmailPopup);

namespace {

// The login server holds the address that counts, so it is told whatever the back end says.
void SendUnlinkEmail() {
    // The login server's request waits for the back end's callback. That callback captures nothing
    // of the popup, so it still works after AskToUnlink has closed it.
    sarveth::Auth::RemovePlayerContactEmail([](const sarveth::EMailResult& result) {
        JQDebug::Log("EmailPopup", "OnRemoveContactResult - {0}", result.ContactEmail);
        NetworkManager::Instance().conn_P_Email_Unlinked_REQ();
    });
}

} // namespace

void EmailPopup::Awake() {
    OnClick(_buttonDone, [this] { OnClickVerificationSuccessConfirm(); });
    OnClick(_buttonLinkedChange, [this] { SetType(Type::UnlinkedAndChange); });
    OnClick(_buttonUnlinkEmail, [this] { AskToUnlink("linked_mail_pop_unliked_btn", Then::Stop); });
    OnClick(_buttonChangeEmail, [this] { AskToUnlink("linked_mail_pop_link", Then::LinkAnother); });
    OnClick(_buttonClose, [this] { ClosePopup(); });
}

void EmailPopup::OnClick(const Button& button, std::function<void()> action) {
    // The action is moved into the handler because it has to live as long as the button can be
    // clicked, well past this call.
    button.OnClick(this, [action = std::move(action)] {
        UIUtil::PlayClick();
        action();
    });
}

bool EmailPopup::ShowPopup() {
    // Address and section are set before the base class shows the popup, so it does not appear
    // with the previous contents.
    SetEmail(GetParam().GetString("Email"));
    SetType(GetParam().Get<Type>("Type"));
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

// The address sits where the template centres it, at its own length, with the check mark just left of it.
void EmailPopup::SetEmail(const QString& email) {
    _textEmail.SetText(email);
    UIUtil::ResizeTextByStringLength(_textEmail);
    // An address wider than its card would run off the popup and take the mark off screen with it: it keeps to the
    // card, shrinking and then eliding, with room for the mark.
    constexpr double kCardMargin = 24;
    // The mark stands on the left only, but its width is taken off both sides because the text is
    // centred. A card of 400 with a mark of 30 leaves 400 - 2 * (24 + 30) = 292.
    const double room = _textEmail.Parent().Size().width() - 2 * (kCardMargin + _goCheckMark.Size().width());
    // A shorter address keeps its own length. The lower bound of 0 prevents a negative width on a
    // card narrower than the margins and marks.
    if (_textEmail.Size().width() > room)
        _textEmail.SetSize({std::max(0.0, room), _textEmail.Size().height()});
    const auto half = [](double width) { return static_cast<int>(width / -2); };
    // Uses the text's width after the limit above, so it has to come last. A mark of 30 and a text
    // of 200 give -15 - 100 = -115: the mark's right edge meets the text's left edge at -100.
    _goCheckMark.SetLocalPosition({double(half(_goCheckMark.Size().width()) + half(_textEmail.Size().width())),
                                   _goCheckMark.LocalPosition().y()});
}

void EmailPopup::SetType(Type type) {
    // Run for all three sections, so that a switch also hides the one shown before. The title is
    // set only by the match; otherwise the last call would overwrite it.
    const auto section = [&](Type own, const Node& node, const char* titleTerm) {
        node.SetActive(type == own);
        if (type == own)
            _textTitle.SetTerm(titleTerm);
    };
    section(Type::VerificationSuccess, _goVerificationSuccess, "email_verification_success");
    section(Type::LinkedState, _goLinkedState, "linked_mail_pop_title");
    section(Type::UnlinkedAndChange, _goUnlinkedAndChange, "linked_mail_pop_link");
    // After a verification the confirm button is the way out, as it closes the verification popup
    // too.
    _buttonClose.SetActive(type != Type::VerificationSuccess);
}

void EmailPopup::OnClickVerificationSuccessConfirm() {
    PopupManager::Instance().ClosePopup(PopupType::EmailVerification);
    ClosePopup();
}

void EmailPopup::AskToUnlink(const char* titleTerm, Then then) {
    // Any answer but Yes leaves the popup and the address alone. The handler uses this popup,
    // hence the Guarded wrapper where it is passed on.
    const auto onAnswer = [this, then](E_BUTTON_TYPE answer) {
        if (answer != E_BUTTON_TYPE::Yes)
            return;
        SendUnlinkEmail();
        ClosePopup();
        if (then == Then::LinkAnother)
            PopupManager::Instance().ShowEmailVerificationPopup();
    };
    // The question is the same for both buttons; only the title tells the player which one was
    // chosen.
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, Guarded(onAnswer),
                                            Terms::Get("change_mail_pop_main"), Terms::Get(titleTerm));
}
