/*
 * Carries the account of a finished sign-in to the login server, as a login or as a registration.
 * Unless SendLogin is called directly, both wait in one routine until a country code is known or
 * the wait runs out, and take the account from AccountManager only when they go. They share the
 * one _sender, so starting either drops the other if it is still waiting. The account type also
 * goes into the preferences, from which LastAccountType reads it back.
 */
#include "boot/signin/SignInSession.h"

#include "boot/DataConstants.h"
#include "engine/services/Preferences.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sdk/Util.h"
#include "sdk/push/Push.h"

namespace {

// A server that answers every registration with "again" would otherwise be sent registrations without end.
constexpr int kMaxRepeats = 3;
constexpr int kCountryWaits = 20;
constexpr double kCountryWaitTime = 0.5;

constexpr auto kLoginTypeKey = "LoginType";
// These names are what the preferences hold: after a change to one, a type stored under the old
// name would read back as None.
constexpr std::pair<AccountType, const char*> kLoginTypes[] = {
    {AccountType::Guest, "Guest"},   {AccountType::UserID, "UserID"}, {AccountType::Facebook, "Facebook"},
    {AccountType::Google, "Google"}, {AccountType::WeChat, "WeChat"},
};

// True when it is known already. One question at a time: unanswered ones would take up every connection to the host.
bool AskForCountry() {
    static std::weak_ptr<bool> openQuestion; // lives as long as its callback
    // Once this block ends only the callback holds the question, so the pointer expires when the
    // callback is destroyed, answered or not, and the next call can ask again.
    if (openQuestion.expired()) {
        const auto question = std::make_shared<bool>();
        openQuestion = question;
        sarveth::Util::GetCountry([question](const sarveth::CountryInfo& info) {
            GlobalFunction::GetCountryCode(info.CountryCode, info.ContinentCode);
        });
    }
    return !AccountManager::Instance().GetCountryCode().isEmpty();
}

} // namespace

AccountType SignInSession::LastAccountType() {
    const QString stored = Preferences::GetString(kLoginTypeKey);
    for (const auto& [type, name] : kLoginTypes) {
        if (stored == name)
            return type;
    }
    return AccountType::None;
}

void SignInSession::LoginProcess(const QString& playerId, const QString& sessionTicket, AccountType type) {
    AccountManager& account = AccountManager::Instance();
    account.playfabID = playerId;
    account.playfabCID = GlobalFunction::GetDeviceCID();
    account.sessionTicket = sessionTicket;
    account.accountType = type;
    // A type without a name in the table leaves the stored one as it was.
    for (const auto& [knownType, name] : kLoginTypes) {
        if (knownType == type)
            Preferences::SetString(kLoginTypeKey, name);
    }
    sarveth::Push::Initialize(sarveth::PushPlatform::Google);
    SendOnceCountryIsKnown([] { SendLogin(false); });
}

void SignInSession::SendLogin(bool isRelogin) {
    // A relogin clears the mark, so only a first login counts as unanswered.
    _loginUnanswered = !isRelogin;
    const AccountManager& account = AccountManager::Instance();
    NetworkManager::Instance().conn_P_LOGIN_REQ(account.playfabID, account.playfabCID, account.accountType,
                                                GlobalFunction::GetPlatform(), account.sessionTicket, isRelogin);
}

void SignInSession::SendRegisterAccount(const QString& agentCode, bool showOverlay) {
    _agentCode = agentCode;
    // One request and its three repeats make four at most; only a new registration starts the
    // count again.
    _repeats = 0;
    SendRegistration(showOverlay);
}

// The repeat carries the agent code of the first request: a sign-up's tracking code is not lost on the way.
bool SignInSession::RepeatRegistration() {
    if (_repeats == kMaxRepeats)
        return false;
    ++_repeats;
    SendRegistration(true);
    return true;
}

void SignInSession::SendRegistration(bool showOverlay) {
    SendOnceCountryIsKnown(
        [this] {
            const AccountManager& account = AccountManager::Instance();
            NetworkManager::Instance().conn_P_CONN_Register_REQ(
                account.playfabID, account.sessionTicket, GlobalFunction::GetDeviceCID(), GlobalFunction::GetPlatform(),
                AccountManager::GetAccounTypeString(account.accountType), {}, _agentCode);
        },
        showOverlay);
}

void SignInSession::SendOnceCountryIsKnown(std::function<void()> send, bool showOverlay) {
    if (showOverlay)
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME);
    _sender.Stop();
    _sender = StartRoutine(AwaitCountry(std::move(send)));
}

// Without a country, the request takes that of the system's language.
Routine SignInSession::AwaitCountry(std::function<void()> send) {
    // The first check comes at once, and after 20 waits of 0.5 seconds the 21st ends the loop:
    // some ten seconds in all. The request is sent either way.
    for (int waits = 0; !AskForCountry(); ++waits) {
        if (waits == kCountryWaits) {
            JQDebug::Log("Time out", "Fail to get Country Code");
            break;
        }
        co_await Seconds(kCountryWaitTime);
    }
    send();
}

void SignInSession::SignOutOfProviders() {
    sarveth::Util::LogOut({sarveth::Platform::FaceBook, sarveth::Platform::Google});
}
