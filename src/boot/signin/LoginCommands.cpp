/*
 * Handles the lobby server's answers about login, registration, transfer limits and blocks. A new
 * account passes through three of them in turn: permission to register, the registration and the
 * login, each starting the next step through SignInSession or the open sign-up popup. A good login
 * fills AccountManager and DataManager before the lobby is entered. Answers can come late, so the
 * registration handlers first check that the intro is still there. RegisterLoginRows ties each
 * handler to its rule for the loading overlay.
 */
#include "boot/signin/LoginCommands.h"

#include "boot/GameConfig.h"
#include "boot/device/TrackingManager.h"
#include "boot/signin/SignInSession.h"
#include "boot/signin/SignUpPopup.h"
#include "boot/startup/LoginManager.h"
#include "boot/views/GameUIManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "shop/store/IAPManager.h"

#include <QJsonDocument>

namespace {

// Codes that the protocol has no name for.
constexpr auto kInvalidAccountId = static_cast<_e_lcs_err_t>(-5506);
// The server's request to send the registration once more; Cmd_P_CONN_Register_RES leaves it to
// SignInSession whether to do so.
constexpr auto kRegisterAgain = static_cast<_e_lcs_err_t>(-103);

// The kinds of account that a sign-in can create; no other kind is ever registered.
bool IsMadeAtSignIn(AccountType type) {
    return type == AccountType::Guest || type == AccountType::Facebook || type == AccountType::Google;
}

// Null both when there is no sign-up popup and when it is already closed, so callers need one
// test.
SignUpPopup* OpenSignUpPopup() {
    auto* popup = PopupManager::Instance().GetInstantiatePopup<SignUpPopup>(PopupType::SignUp);
    return popup && !popup->IsClose() ? popup : nullptr;
}

struct Cmd_P_LOGIN_RES {
    static void Run(const P_CONN_Login_RES& info) {
        JQDebug::Log("Cmd_P_LOGIN_RES", "[{0}]", ErrorName(info.errCd));
        // Comes before the error checks, so the session learns of the answer whether it is good or
        // bad.
        SignInSession::OnLoginAnswered();
        // Not a failure for the player: the back end knows the account but the game server does
        // not, so it is registered now. It is tested before ShowRefusal, which would otherwise
        // show it as an error.
        if (info.errCd == _e_lcs_err_t::account_not_in_db)
            return SignInSession::Instance().SendRegisterAccount();
        // After a refusal the providers are signed out and nothing from the answer is stored.
        if (ShowRefusal(info))
            return SignInSession::SignOutOfProviders();

        // Stored before the signal, so that listeners which read the balance find the new one.
        Store(info);
        SignalManager::Emit(stringSignalUpdateGold);
        // A relogin happens in the middle of a session, so it reports success and leaves the
        // player where they are. A first login goes on to the store setup and the lobby.
        if (NetworkManager::Instance().isRelogin) {
            PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::Success);
        } else {
            // Not every session ends in a logout, and this may be another player's.
            AccountManager::Instance().isCheckedLinkEmail = false;
            IAPManager::Instance().Initialize(GlobalFunction::GetPlatform());
            LoginManager::Instance().SetState(LoginManager::State::Change_LobbyScene);
        }
        JQDebug::Log("Cmd_P_LOGIN_RES", "User [{0}] / [{1}] / Gold [{2}] / Tickets [{3}] / Held tables [{4}]",
                     info.userNo, QString(info.nickname), info.userGold, info.userTicketCnt,
                     std::ssize(info._lock_lists));
    }

    // Returns true if the login was refused and the player has been told. Blocked accounts and
    // invalid ids have their own popups; all other codes go to ShowError, whose false lets the
    // login continue.
    static bool ShowRefusal(const P_CONN_Login_RES& info) {
        PopupManager& popups = PopupManager::Instance();
        if (info.errCd == _e_lcs_err_t::blacklist)
            popups.ShowBlockPopup(BlockPopupType::Account, info.block_time, info.block_date, true);
        else if (info.errCd == kInvalidAccountId)
            popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("login_error_invalid_id"));
        else
            return GlobalFunction::ShowError(info.errCd, "Cmd_P_LOGIN_RES");
        return true;
    }

    static void Store(const P_CONN_Login_RES& info) {
        AccountManager& account = AccountManager::Instance();
        account.sessionKey = info.loginSessionKey;
        account.userNumber = info.userNo;
        account.userName = info.nickname;
        account.level = info.level;
        account.nationalFlag = info.country_code;
        account.imageName = info.img_name;
        account.userLabel = info.user_label;

        // The sequence numbers of an earlier login are dropped before the balances come in with
        // their own; the reverse order would wipe the ones just stored.
        account.ResetSequence();
        account.SetCurrency(_e_currency::gold, info.userGold, info.gold_seq);
        account.SetCurrency(_e_currency::jewel, info.userjewel, info.jewel_seq);
        account.SetCurrency(_e_currency::ticket, info.userTicketCnt, info.ticket_seq);

        DataManager::GoldTransferLevel = info.gold_transfer_level;
        DataManager::Instance().lockList = info._lock_lists;
    }
};

struct Cmd_P_RELOGIN_RES {
    static void Run(const P_CONN_ReLogin_RES& info) {
        JQDebug::Log("Cmd_P_RELOGIN_RES", "RunCommand");
        // ShowError returns false when the code is no error, so the success popup appears just in
        // that case.
        if (!GlobalFunction::ShowError(info._errCd, "Cmd_P_RELOGIN_RES"))
            PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::Success);
    }
};

struct Cmd_P_CONN_Register_Before_RES {
    static void Run(const P_CONN_Register_Before_RES& info) {
        const AccountType type = AccountManager::Instance().accountType;
        JQDebug::Log("Cmd_P_CONN_Register_Before_RES", EnumName(type));
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_CONN_Register_Before_RES"))
            return PopupManager::Instance().HideLoadingUI();
        // Without the intro there is no sign-up left to continue, and a late answer must not start
        // one.
        if (!GameUIManager::Instance().GetIntroUI())
            return;

        // These accounts have been made by their sign-in already; a user id is made only once this allows it.
        if (IsMadeAtSignIn(type))
            SignInSession::Instance().SendRegisterAccount();
        else if (SignUpPopup* signUp = OpenSignUpPopup(); signUp && type == AccountType::UserID)
            signUp->OnAuthorizedSignUp();
    }
};

struct Cmd_P_CONN_Register_RES {
    static void Run(const P_CONN_Register_RES& info) {
        const AccountManager& account = AccountManager::Instance();
        const AccountType type = account.accountType;
        JQDebug::Log("Cmd_P_CONN_Register_RES", "{0} / Error {1}", EnumName(type), ErrorName(info.errCd));
        if (!GameUIManager::Instance().GetIntroUI())
            return;
        // If the session declines to repeat, the code falls through and is shown like any other
        // error.
        if (info.errCd == kRegisterAgain && SignInSession::Instance().RepeatRegistration())
            return;
        // This message's row keeps the overlay, so the paths that end here have to hide it
        // themselves.
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_CONN_Register_RES"))
            return PopupManager::Instance().HideLoadingUI();

        // With the sign-up popup open, the popup logs in with what was typed there. Otherwise the
        // login uses the id and ticket kept in AccountManager, which also covers a user id whose
        // popup has been closed meanwhile.
        if (SignUpPopup* signUp = OpenSignUpPopup(); signUp && type == AccountType::UserID)
            signUp->Login();
        else if (IsMadeAtSignIn(type) || type == AccountType::UserID)
            SignInSession::Instance().LoginProcess(account.playfabID, account.sessionTicket, type);
        else
            return PopupManager::Instance().HideLoadingUI(); // no registration of ours
        TrackingManager::Instance().Tracking_Complete_Registration(Format("{0} - {1}", EnumName(type), info.uid));
    }
};

struct Cmd_P_CONN_Login_INFO {
    static void Run(const P_CONN_Login_INFO& info) {
        JQDebug::Log("Cmd_P_CONN_Login_INFO", "RunCommand");
        // Text that is not valid JSON gives an empty object, so neither key is found and both
        // limits stay as they were. The same holds for one missing key.
        const QJsonObject config = QJsonDocument::fromJson(info.config.toUtf8()).object();
        if (config.contains("tmin"))
            GameConfig::transferGoldMinCount = config["tmin"].toString().toLongLong();
        if (config.contains("tmax"))
            GameConfig::transferGoldMaxCount = config["tmax"].toString().toLongLong();
    }
};

struct Cmd_P_SYS_Block_INFO {
    static void Run(const P_SYS_Block_INFO& info) {
        JQDebug::Log("Cmd_P_SYS_Block_INFO", "Block day [{0}]", info.bolck_day);
        // The message carries days and no date, so the release is counted from now: 3 gives the
        // same time of day three days on.
        const QDateTime release = GlobalFunction::GetCurrentTime().addDays(info.bolck_day);
        // Popups outlive the lobby: left open, the lobby's would sit on the intro and their buttons would act for an
        // account that is signed out and blocked.
        PopupManager::Instance().CloseAllPopup();
        // Has to come after CloseAllPopup, which would close the notice as well.
        PopupManager::Instance().ShowBlockPopup(BlockPopupType::Account, info.bolck_day,
                                                GlobalFunction::GetTimeString(release, true), true);
        NetworkManager::Instance().Logout();
    }
};

} // namespace

// Registration keeps the overlay because a login normally follows at once, and the overlay goes
// with that login's answer. The limits keep it because they arrive on their own and say nothing
// about whether a wait is over.
void RegisterLoginRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_LOGIN_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RELOGIN_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_CONN_Register_Before_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_CONN_Register_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_CONN_Login_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_SYS_Block_INFO::Run, OverlayRule::Hide);
}
