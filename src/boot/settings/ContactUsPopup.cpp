#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

// A message to support, or a report on another player. Before a login the player gives an address for the reply.
// It stays open, with what was written, until the server has taken the message.
class ContactUsPopup final : public InstantiatePopup {
public:
    using Category = ContactUsCategory;
    using Type = ContactUsPopupType;

    bool ShowPopup() override;

private:
    void Awake() override;
    bool NeedsEmail() const { return _type == Type::Login; }
    void ShowReportWarning();
    void CheckSignUpButton();
    void OnClickSend();
    Pending<WebAnswer> Post() const;
    Routine Send();

    UI_FIELD(Node, _goNickname);
    UI_FIELD(Node, _goEmail);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(InputField, _inputEmail);
    UI_FIELD(Label, _textErrorEmail);
    UI_FIELD(Label, _textReportWarning);
    UI_FIELD(Dropdown, _dropdownCategory); // in the order of Category
    UI_FIELD(Button, _buttonSend);
    UI_FIELD(InputField, _inputContent);
    UI_FIELD(Button, _buttonClose);

    Type _type = Type::Shop;
    int64_t _userNumber = 0; // the reported player
};

REGISTER_BEHAVIOUR(ContactUsPopup);

namespace {

constexpr int kContactBeforeLogin = 7;
constexpr int kContactAsPlayer = 5;
// The server's number for each Category.
constexpr std::array kCategoryNumbers{1, 2, 3, 4, 9};

} // namespace

void ContactUsPopup::Awake() {
    _dropdownCategory.OnChanged(this, &ContactUsPopup::ShowReportWarning);
    _inputEmail.OnChanged(this, &ContactUsPopup::CheckSignUpButton);
    _inputEmail.OnSubmit(this, [this] { _inputContent.Focus(); });
    _inputContent.OnChanged(this, &ContactUsPopup::CheckSignUpButton);
    _buttonSend.OnClick(this, &ContactUsPopup::OnClickSend);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ContactUsPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _type = bag.Get<Type>("Type");
    _userNumber = bag.Get<int64_t>("UserNumber");

    _textTitle.SetTerm(_type == Type::IngameProfile ? "contactus_report" : "common_contactus");
    _textNickname.SetText(bag.GetString("Nickname"));
    _goNickname.SetActive(!NeedsEmail());
    _goEmail.SetActive(NeedsEmail());
    _dropdownCategory.Select(static_cast<int>(bag.Get<Category>("Category")));
    _inputContent.SetText({});
    ShowReportWarning();
    CheckSignUpButton();

    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

void ContactUsPopup::ShowReportWarning() {
    _textReportWarning.SetActive(static_cast<Category>(_dropdownCategory.Selected()) == Category::Other);
}

void ContactUsPopup::CheckSignUpButton() {
    const QString email = _inputEmail.Text();
    const bool isAddress = GlobalFunction::IsEmailFormat(email);
    const bool isMistyped = !email.isEmpty() && !isAddress;
    _inputEmail.SetInvalid(isMistyped);
    _textErrorEmail.SetText(isMistyped ? Terms::Get("signup_error_email") : QString());
    _buttonSend.SetDisable((NeedsEmail() && !isAddress) || _inputContent.Text().isEmpty());
}

void ContactUsPopup::OnClickSend() {
    if (IsClose())
        return;
    UIUtil::PlayClick();
    StartRoutine(Send());
}

Pending<WebAnswer> ContactUsPopup::Post() const {
    const int category = kCategoryNumbers.at(_dropdownCategory.Selected());
    JQDebug::Log("ContactUsPopup", "Category {0} / Type {1} / User {2}", category, static_cast<int>(_type),
                 _userNumber);
    const QString reason = _inputContent.Text();
    if (NeedsEmail())
        return WebApi::Call(WebApi::Endpoint::Config, kContactBeforeLogin,
                            {{"email", _inputEmail.Text()}, {"category", category}, {"reason", reason}});
    return WebApi::Call(
        WebApi::Endpoint::Profile, kContactAsPlayer,
        {{"uno", _userNumber}, {"type", static_cast<int>(_type)}, {"category", category}, {"reason", reason}});
}

// A lost answer leaves the overlay up until its limit, which tells the player; the form stays behind it.
Routine ContactUsPopup::Send() {
    PopupManager& popups = PopupManager::Instance();
    const WebAnswer answer = co_await WebApi::WithOverlay(Post(), {.waitsOutFailure = true});
    if (answer.Succeeded()) {
        ClosePopup();
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("contactus_send_success"));
    } else if (answer.Arrived()) {
        // Closing would throw away what the player wrote: the refusal is shown over the form, kept for another try.
        GlobalFunction::ShowErrorWebAPI(answer.result);
    } else if (answer.malformed) {
        // An answer without a result is no sign that the message was taken.
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("contactus_send_failed"));
    }
}
