/*
 * Fills the account tab and wires its buttons to popups, web pages and the logout. What is fixed
 * for a login, such as the account, the UID and the version, is drawn once in Awake, while the
 * e-mail button follows AccountManager's address and is redrawn by UpdateTab. OnEnable asks the
 * server for that address once per login, using a flag in AccountManager that the login answer
 * clears. Every button goes through the OnClick helper, which adds the click sound.
 */
#include "boot/settings/GameSettingPopupAccountTab.h"

#include "boot/AccountManager.h"
#include "desktop/relay/RelayHandlers.h"
#include "engine/services/Desktop.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "sdk/Util.h"

REGISTER_BEHAVIOUR(GameSettingPopupAccountTab);

namespace {

// Gives the sprite name for accounts that have a logo. Null means there is none, and ShowAccount
// then writes text instead.
const char* ProviderMark(AccountType type) {
    switch (type) {
    case AccountType::Google: return "bt_social1";
    case AccountType::Facebook: return "bt_social2";
    case AccountType::WeChat: return "bt_social3";
    default: return nullptr;
    }
}

void OpenEmailLink() {
    // An empty address stands for "not linked", the same test that UpdateTab uses for the button,
    // so the label and the popup it opens agree.
    if (const QString& email = AccountManager::Instance().email; email.isEmpty())
        PopupManager::Instance().ShowEmailVerificationPopup();
    else
        PopupManager::Instance().ShowEmailPopup(EmailPopupType::LinkedState, email);
}

void OpenContactUs() {
    PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Game, ContactUsPopupType::GameSetting,
                                                AccountManager::Instance().userName, 0);
}

void AskForCoupon() {
    const auto redeem = [](const QString& code) { NetworkManager::Instance().lcs_P_SYS_Coupon_REQ(code); };
    PopupManager::Instance().ShowInputDescriptionPopup(Terms::Get("common_coupon"), Terms::Get("coupon_info"), {},
                                                       Terms::Get("coupon_hint"), Terms::Get("common_confirm"), redeem,
                                                       InputContentType::Standard, InputEnableCondition::None, 0);
}

void AskToLogOut() {
    // The desktop lobby says how many table windows the logout closes, and closes them first.
    const int openTables = static_cast<int>(relay::Tables().size());
    // The count is taken when the question is put and is used just for its text; CloseAllTables
    // runs on the answer, on whatever is open by then.
    if (openTables > 0) {
        const auto onAnswer = [](E_BUTTON_TYPE answer) {
            if (answer != E_BUTTON_TYPE::Yes)
                return;
            relay::CloseAllTables();
            PopupManager::Instance().ClosePopup(PopupType::GameSetting);
            NetworkManager::Instance().Logout();
        };
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, onAnswer,
                                                Terms::Format("setting_logout_playgame", openTables));
        return;
    }
    // With no table open there is nothing to lose, so a plain notice is enough. An answer other
    // than Ok leaves the player signed in.
    const auto onAnswer = [](E_BUTTON_TYPE answer) {
        if (answer != E_BUTTON_TYPE::Ok)
            return;
        PopupManager::Instance().ClosePopup(PopupType::GameSetting);
        NetworkManager::Instance().Logout();
    };
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, onAnswer, Terms::Get("setting_logout_info"));
}

} // namespace

void GameSettingPopupAccountTab::Awake() {
    ShowAccount();
    // The same flag hides the social buttons on the sign-in panel.
    _goCoupon.SetActive(!GlobalFunction::isBlock);
    _textVersion.SetTerm("setting_version", GlobalFunction::GetAppVersion());

    OnClick(_goBindEmail, OpenEmailLink);
    OnClick(_goCoupon, AskForCoupon);
    OnClick(_buttonContactUs, OpenContactUs);
    // The addresses are read from Settings at the click and not when the tab is made.
    OnClick(_buttonTerms, [] { OpenUrl(Settings::Get().termsPage); });
    OnClick(_buttonPrivacyPolicy, [] { OpenUrl(Settings::Get().webSite + "/PrivacyPolicy"); });
    OnClick(_buttonHomePage, [] { OpenUrl(Settings::Get().webSite + "/"); });
    OnClick(_buttonLogout, AskToLogOut);
}

void GameSettingPopupAccountTab::OnEnable() {
    AccountManager& account = AccountManager::Instance();
    // exchange returns the old flag and sets it in one step. After a fresh login the flag is
    // false, so the block runs and leaves it true; the next time the tab is shown it yields true
    // and no second request goes out.
    if (!std::exchange(account.isCheckedLinkEmail, true)) {
        // What is stored may be the address of whoever was signed in before.
        account.email.clear();
        NetworkManager::Instance().conn_P_Email_Confirm_Check_REQ();
    }
    // Does not wait for the server. Right after a login the address has just been cleared, so the
    // button reads as unlinked until UpdateTab runs again with the answer stored.
    UpdateTab();
}

void GameSettingPopupAccountTab::UpdateTab() {
    const bool isLinked = !AccountManager::Instance().email.isEmpty();
    _textBindEmailButton.SetTerm(isLinked ? "setting_linked_btn" : "setting_unlink_btn");
    _textBindEmailButton.SetColor(isLinked ? "positive" : "secondary");
}

void GameSettingPopupAccountTab::ShowAccount() {
    const AccountManager& account = AccountManager::Instance();
    _textUID.SetText(Format("(UID: {0})", account.uid));
    // Linking an address is offered to user id accounts alone; other kinds do not see the button.
    _goBindEmail.SetActive(account.accountType == AccountType::UserID);

    const char* mark = ProviderMark(account.accountType);
    // Image and text are alternatives. Google shows the sprite "bt_social1"; a guest gets no image
    // and the word "Guest"; a user id account gets no image and its id. A type with neither keeps
    // whatever text the label already had.
    _imageLinkAccount.SetActive(mark != nullptr);
    if (mark)
        _imageLinkAccount.SetSprite("social", mark);
    else if (account.accountType == AccountType::Guest)
        _textLinkAccount.SetText("Guest");
    else if (account.accountType == AccountType::UserID)
        _textLinkAccount.SetText(sarveth::Util::PlayerCIDInfo.UserID);
}

// The action is taken by value and moved into the handler, so it lives as long as the handler does
// and callers may pass temporaries.
void GameSettingPopupAccountTab::OnClick(const Button& button, std::function<void()> action) {
    button.OnClick(this, [action = std::move(action)] {
        UIUtil::PlayClick();
        action();
    });
}
