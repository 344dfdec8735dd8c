#pragma once

#include <QStringList>
#include <functional>

// The outside parties' sign-in libraries. Each base class is that of a build without the library: nobody is ever
// signed in, and a sign-in fails on the next frame. Tokens and auth codes are secrets.
namespace sarveth {

class SocialSignIn {
public:
    struct Answer {
        bool cancelled = false;
        QString error;
        QString raw; // may hold the access token
    };

    virtual ~SocialSignIn() = default;
    virtual bool IsInitialized() const { return true; }
    virtual void Initialize(std::function<void()> done);
    virtual void ReportActive() {}
    virtual bool IsSignedIn() const { return false; }
    virtual QString AccessToken() const { return {}; }
    virtual void SignIn(const QStringList& readPermissions, std::function<void(const Answer&)> done);
    virtual void SignOut() {}
};

class GoogleSignIn {
public:
    struct Configuration {
        QString scope = "profile";
        bool requestServerAuthCode = true;
        bool forceRefresh = false;
        bool debugLog = true;
    };

    virtual ~GoogleSignIn() = default;
    // Makes it the device's games platform.
    virtual void Activate(const Configuration&) {}
    virtual bool IsAuthenticated() const { return false; }
    virtual void Authenticate(std::function<void(bool success, const QString& error)> done);
    virtual QString ServerAuthCode() const { return {}; }
    virtual void SignOut() {}
};

class IosGoogleSignIn {
public:
    struct Configuration {
        QString webClientId;
        bool requestIdToken = true;
        bool gameMode = false;
    };
    struct Answer {
        enum class Status { Completed, Cancelled, Faulted } status;
        QString authCode;
        QString fault;
    };

    virtual ~IosGoogleSignIn() = default;
    virtual bool IsConfigured() const { return false; }
    virtual void Configure(const Configuration&) {}
    virtual void SignIn(std::function<void(const Answer&)> done);
    virtual void SignOut() {}
};

} // namespace sarveth
