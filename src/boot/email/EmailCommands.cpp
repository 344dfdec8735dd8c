// The address is kept in two places: the hosted back end sends the mails to its copy, and the login server holds the
// verified one. Linking goes: server accepts it -> back end stores it -> back end mails it -> player confirms.

#include "boot/email/EmailCommands.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "boot/email/EmailVerificationPopup.h"
#include "boot/settings/GameSettingPopup.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"
#include "sdk/auth/Auth.h"

namespace {

constexpr auto kAccepted = _e_lcs_err_t::no_error;
// In these answers this code, elsewhere a success, means "no".
constexpr auto kRefused = _e_lcs_err_t::no_error_value_1;

// True tells the handler to stop, the error having been dealt with here. Some handlers test for
// kRefused afterwards, so they count on that code getting past this call.
bool Failed(_e_lcs_err_t code, const char* command) {
    return GlobalFunction::LogAndShowError(code, command);
}

// The back end's counterpart. A success short-circuits, so ShowErrorSarveth is reached only with a
// failed result.
bool Failed(const sarveth::Result& result) {
    return !result.IsSuccess() &&
           GlobalFunction::ShowErrorSarveth(result.CodeName(), result.DetailCode, result.Message);
}

void Tell(const QString& message, const OnCloseMessageBox& callback = {}) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, callback, message);
}

// The account is changed before the refresh, so that the tab is redrawn from the new value. An
// empty address means that none is linked.
void StoreEmail(const QString& email) {
    AccountManager::Instance().email = email;
    GameSettingPopup::RefreshAccountTab();
}

// Callers must expect null: the player can have closed the popup while an answer was on its way.
EmailVerificationPopup* VerificationPopup() {
    return PopupManager::Instance().GetInstantiatePopup<EmailVerificationPopup>(PopupType::EmailVerification);
}

QString VerificationTemplate() {
    const Settings::MailTemplates& templates = Settings::Get().verificationMail;
    // CHECK shares the template of REAL, QA has its own, and any other zone falls back to the
    // development one.
    switch (GameConfig::GetServerZone()) {
    case SERVERZONE::QA: return templates.qa;
    case SERVERZONE::CHECK:
    case SERVERZONE::REAL: return templates.real;
    default: return templates.dev;
    }
}

void OnMailSent(const sarveth::EMailResult& result) {
    if (Failed(result))
        return;
    // The login server is told whether or not the popup is still there; only the change of the
    // popup's state depends on it.
    NetworkManager::Instance().conn_P_Email_Validation_REQ();
    if (EmailVerificationPopup* popup = VerificationPopup())
        popup->ShowMailSent();
}

// The template mail takes no address and goes to the stored contact, so it may be requested only
// after storing has succeeded. A failure ends the chain here.
void OnContactStored(const sarveth::EMailResult& result) {
    if (!Failed(result))
        sarveth::Auth::SendEmailFromTemplate(VerificationTemplate(), OnMailSent);
}

struct Cmd_P_Email_Confirm_Check_RES {
    static void Run(const P_Email_Confirm_Check_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Email_Confirm_Check_RES"))
            return;
        // Stored even when empty, so that an address from an earlier answer does not linger.
        StoreEmail(info.email);
        // Only an account of type UserID without an address is asked to link one. Any other ends
        // here, with the settings already refreshed.
        if (!info.email.isEmpty() || AccountManager::Instance().accountType != AccountType::UserID)
            return;
        const auto onAnswer = [](E_BUTTON_TYPE answer) {
            if (answer == E_BUTTON_TYPE::Yes)
                PopupManager::Instance().ShowEmailVerificationPopup();
        };
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, onAnswer,
                                                Terms::Get("mail_verification_ingame"));
    }
};

struct Cmd_P_Email_Validation_Before_RES {
    static void Run(const P_Email_Validation_Before_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Email_Validation_Before_RES"))
            return;
        // Both outcomes need the popup. If it has gone, even an accepted address is neither stored
        // at the back end nor mailed, and the linking simply stops.
        EmailVerificationPopup* popup = VerificationPopup();
        if (popup && info.errCd == kRefused) {
            popup->SetError(Terms::Get("email_verification_error"));
        } else if (popup && info.errCd == kAccepted) {
            // Removes the message of an earlier refusal before the back end is called, whose own
            // errors are shown through Failed instead.
            popup->SetError({});
            sarveth::Auth::AddOrUpdateContactEmail(info.email, OnContactStored);
        }
    }
};

struct Cmd_P_Email_Validation_RES {
    static void Run(const P_Email_Validation_RES& info) {
        // This answer carries no address to the account; StoreEmail is left to the confirmation.
        if (!Failed(info.errCd, "Cmd_P_Email_Validation_RES"))
            GameSettingPopup::RefreshAccountTab();
    }
};

struct Cmd_P_Email_Confirm_RES {
    static void Run(const P_Email_Confirm_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Email_Confirm_RES"))
            return;
        // A refusal leaves the account's address and the verification popup as they were, so the
        // player can follow the link and confirm again.
        if (info.errCd == kRefused) {
            Tell(Terms::Get("email_verification_confirm_error"));
        } else if (info.errCd == kAccepted) {
            // The settings behind would otherwise go on saying that no address is linked.
            StoreEmail(info.email);
            // The verification popup is not closed here: the confirm button of the success popup
            // closes both.
            PopupManager::Instance().ShowEmailPopup(EmailPopupType::VerificationSuccess, info.email);
        }
    }
};

// The link in the mail has been followed. The address is stored only once the player has confirmed it.
struct Cmd_P_Email_Confirm_INFO {
    static void Run(const P_Email_Confirm_INFO& info) {
        if (!Failed(info.errCd, "Cmd_P_Email_Confirm_INFO"))
            PopupManager::Instance().ShowEmailPopup(EmailPopupType::VerificationSuccess, info.email);
    }
};

struct Cmd_P_Email_Unlinked_RES {
    static void Run(const P_Email_Unlinked_RES& info) {
        if (Failed(info.errCd, "Cmd_P_Email_Unlinked_RES"))
            return;
        // Emptying the address also makes EmailVerificationPopup ask again before it closes, since
        // it skips that question for an account that has one.
        StoreEmail({});
        Tell(Terms::Get("unlinked_mail_pop_result"));
    }
};

struct Cmd_P_Email_PW_Reset_RES {
    static void Run(const P_Email_PW_Reset_RES& info) {
        // Logged by hand, before the test, so that the address is recorded for a failure as well
        // as a success.
        JQDebug::Log("Cmd_P_Email_PW_Reset_RES", "error : {0} / Email : {1}", ErrorName(info.errCd), info.email);
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Email_PW_Reset_RES"))
            return;
        // The form closes only when the player acknowledges this message. After an error it stays
        // open, with the user id still in it for another try.
        Tell(Terms::Format("forgotpassward_notice", info.email), [](E_BUTTON_TYPE answer) {
            if (answer == E_BUTTON_TYPE::Ok)
                PopupManager::Instance().ClosePopup(PopupType::ForgotPassword);
        });
    }
};

} // namespace

// The handlers are local to this file, so a new one is reached only if it is added here. Each row
// passes the same overlay rule.
void RegisterEmailRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Email_Confirm_Check_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_Validation_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_Validation_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_Confirm_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_Confirm_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_Unlinked_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Email_PW_Reset_RES::Run, OverlayRule::Hide);
}
