#pragma once

// What follows a sign-in at the hosted back end: the login to the login server, and before that, for a new account,
// its registration there. The player id, the ticket and the account type are kept in AccountManager.

#include "boot/AccountManager.h"
#include "framework/JQMonoSingleton.h"

class SignInSession final : public JQMonoSingleton<SignInSession> {
public:
    // Records the account, also as the one for a kept login to replay, and logs in.
    void LoginProcess(const QString& playerId, const QString& sessionTicket, AccountType type);
    // Registers the stored account. Without the overlay while the country is awaited, the request shows its own when
    // it goes.
    void SendRegisterAccount(const QString& agentCode = {}, bool showOverlay = true);
    // Sends the last registration again, as the server may ask. False once that has been done three times.
    bool RepeatRegistration();
    // Drops a request that has not gone out yet.
    void Cancel() { _sender.Stop(); }

    // The login request for the stored account, at once.
    static void SendLogin(bool isRelogin);
    // A first login has gone and no answer to it has come: the link was lost in between.
    static bool IsLoginUnanswered() { return _loginUnanswered; }
    static void OnLoginAnswered() { _loginUnanswered = false; }
    // So that the next social or Google sign-in starts afresh.
    static void SignOutOfProviders();

    // The type of the last sign-in on this device, or None.
    static AccountType LastAccountType();

    // The player has used the language list of the sign-in panel that led to this login.
    bool isLanguagePicked = false;

private:
    void SendRegistration(bool showOverlay);
    void SendOnceCountryIsKnown(std::function<void()> send, bool showOverlay = true);
    static Routine AwaitCountry(std::function<void()> send);

    static inline bool _loginUnanswered = false;
    RoutineHandle _sender;
    QString _agentCode;
    int _repeats = 0;
};
