#include "sdk/auth/Providers.h"

#include "engine/services/Settings.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
#include "sdk/Services.h"
#include "sdk/auth/SignInServices.h"
#include "sdk/log/Log.h"

#include <QRandomGenerator>

namespace sarveth {
namespace {

using LoginCallback = Callback<AuthResult>;
using LinkCallback = Callback<LinkResult>;

void SignIn(Platform platform, const QString& call, const QJsonObject& request, LoginCallback callback) {
    Backend::OpenSession(
        call, request, [=](const QJsonObject& answer) { Auth::OnLoginLogAuth(platform, answer, callback); },
        [=](const BackendError& error) { Auth::OnFailLogAuth(error, callback); });
}

QJsonObject Credential(const QString& provider, const QString& token) {
    return {{"provider", provider}, {"token", token}};
}

void SignInOrCreate(Platform platform, QJsonObject credential, LoginCallback callback) {
    credential.insert("createAccount", true);
    SignIn(platform, "SignInWithProvider", credential, std::move(callback));
}

void Link(Platform platform, const QJsonObject& credential, LinkCallback onLinked, LinkCallback onRefused) {
    Backend::Call(
        "Link", credential, [=](const QJsonObject&) { Auth::OnAccountLink(platform, onLinked); },
        [=](const BackendError& error) { Report(onRefused, error.WithMessage()); });
}

void Unlink(Platform platform, const QString& provider, LinkCallback onUnlinked, LinkCallback onRefused) {
    Backend::Call(
        "Unlink", {{"provider", provider}}, [=](const QJsonObject&) { Auth::OnAccountUnLink(platform, onUnlinked); },
        [=](const BackendError& error) { Report(onRefused, error.WithMessage()); });
}

class DeviceAuth final : public IAuth {
    static QJsonObject ThisDevice() {
        QJsonObject credential = Credential("device", GlobalFunction::GetDeviceCID());
        credential.insert("deviceModel", GlobalFunction::GetDeviceModel());
        credential.insert("os", GlobalFunction::GetOSVersion());
        return credential;
    }

    void LoginPlatform(LoginCallback callback, const QString&, const QString&) override {
        SignInOrCreate(Platform::Device, ThisDevice(), callback);
    }

    void LinkPlatform(LinkCallback callback, const QString&, const QString&) override {
        Link(Platform::Device, ThisDevice(), callback, callback);
    }

    void UnlinkPlatform(LinkCallback callback) override {
        Backend::Call(
            "Unlink", ThisDevice(), [=](const QJsonObject&) { Auth::OnAccountUnLink(Platform::Device, callback); },
            [=](const BackendError& error) { Report(callback, error.WithReport(ErrorCode::LinkFail)); });
    }
};

// The back end adds a user name and an e-mail address only together, so each of the next two makes up the other one.
class EMailAuth final : public IAuth {
    static QString RandomUserName() {
        static const QString letters = "abcdefghijklmnopqrstuvwxyz0123456789";
        QRandomGenerator& random = *QRandomGenerator::global();
        QString name;
        for (int left = random.bounded(3, 15); left > 0; --left)
            name += letters[random.bounded(letters.size())];
        return name;
    }

    void LoginPlatform(LoginCallback callback, const QString& email, const QString& password) override {
        SignIn(Platform::EMail, "SignInWithEmail", {{"email", email}, {"password", password}}, callback);
    }

    void LinkPlatform(LinkCallback callback, const QString& email, const QString& password) override {
        Backend::Call(
            "AddCredentials", {{"userId", RandomUserName()}, {"email", email}, {"password", password}},
            [=](const QJsonObject&) { Auth::OnAccountLink(Platform::EMail, callback); },
            [=](const BackendError& error) { Report(callback, error.WithReport()); });
    }
};

class UserIDAuth final : public IAuth, public IRegister {
    // A back end that refuses every made-up address must not keep the link going for ever.
    static constexpr int kLinkRetries = 3;

    // From the low half of the time in ticks of 100 ns since the year 1.
    static QString PlaceholderEmail() {
        constexpr int64_t kTicksBefore1970 = 621'355'968'000'000'000;
        const auto low = static_cast<int32_t>(kTicksBefore1970 + Clock::UtcNow().toMSecsSinceEpoch() * 10'000);
        return QString::number(std::abs(int64_t{low})) + "@placeholder.invalid";
    }

    static void AddCredentials(const QString& id, const QString& password, int retries, LinkCallback callback) {
        const auto refused = [=](const BackendError& error) {
            if (retries > 0 && (error.number == BackendError::InvalidEmail || error.number == BackendError::EmailTaken))
                AddCredentials(id, password, retries - 1, callback);
            else
                Report(callback, error.WithReport());
        };
        Backend::Call(
            "AddCredentials", {{"userId", id}, {"email", PlaceholderEmail()}, {"password", password}},
            [=](const QJsonObject&) { Auth::OnAccountLink(Platform::UserID, callback); }, refused);
    }

    void LoginPlatform(LoginCallback callback, const QString& id, const QString& password) override {
        SignIn(Platform::UserID, "SignInWithUserId", {{"userId", id}, {"password", password}}, callback);
    }

    void LinkPlatform(LinkCallback callback, const QString& id, const QString& password) override {
        AddCredentials(id, password, kLinkRetries, callback);
    }

    void RegisterAccount(const QString& id, const QString& password, const QString& displayName,
                         Callback<CreateAccountResult> callback) override {
        JQDebug::Log(kLog, "Enter UserIDAuth");
        QJsonObject request{{"userId", id}, {"password", password}};
        if (!displayName.isEmpty())
            request.insert("displayName", displayName);
        const auto created = [=](const QJsonObject& answer) {
            Log::Instance().SendGameLog("sarveth_account", "check", {{"check_type", 1}});
            Report(callback, Auth::AccountCreated(answer, "Create UserID Account Success"));
        };
        Backend::OpenSession("Register", request, created, [=](const BackendError& error) {
            JQDebug::Log(kLog, error.Report());
            Report(callback, error.WithMessage());
        });
        JQDebug::Log(kLog, "End Register");
    }

    void SetDisplayName(const QString& name, Callback<SetDisplayResult> callback) override {
        const auto set = [=](const QJsonObject&) {
            Report(callback, SetDisplayResult{Result::Success("Set Display Name Success"), name});
        };
        Backend::Call("SetDisplayName", {{"displayName", name}}, set,
                      [=](const BackendError& error) { Report(callback, error.WithMessage()); });
    }
};

class FaceBookAuth final : public IAuth {
    static SocialSignIn& Social() { return *Services::Get().social; }
    static QJsonObject SignedInUser() { return Credential("social", Social().AccessToken()); }

    static void WhenActive(std::function<void()> next) {
        const auto activate = [next] {
            Social().ReportActive();
            next();
        };
        if (Social().IsInitialized())
            activate();
        else
            Social().Initialize(activate);
    }

    // The raw answer is shown and logged, so it must lose the token that it may carry.
    static QString TextOf(const SocialSignIn::Answer& answer) {
        const QString token = Social().AccessToken();
        return token.isEmpty() ? answer.raw : QString(answer.raw).remove(token);
    }

    static void OnSignInAnswer(LoginCallback callback, const SocialSignIn::Answer& answer) {
        if (answer.cancelled || !answer.error.isEmpty() || !Social().IsSignedIn())
            Auth::OnFailLogAuth({BackendError::SocialApiError, {}, TextOf(answer)}, callback, answer.cancelled);
        else
            SignInOrCreate(Platform::FaceBook, SignedInUser(), callback);
    }

    // Only an error text stops the link: after a cancelled choice the back end is asked too, and refuses the missing
    // token itself.
    static void OnLinkAnswer(LinkCallback callback, const SocialSignIn::Answer& answer) {
        if (!answer.error.isEmpty())
            Report(callback, {ErrorCode::Fail, Result::Error_FaceBook, TextOf(answer)});
        else
            Link(Platform::FaceBook, SignedInUser(), callback, callback);
    }

    static void SignOut() {
        if (Social().IsSignedIn())
            Social().SignOut();
    }

    void LoginPlatform(LoginCallback callback, const QString&, const QString&) override {
        WhenActive([callback] {
            if (Social().IsSignedIn())
                SignInOrCreate(Platform::FaceBook, SignedInUser(), callback);
            else
                Social().SignIn({"email", "public_profile"}, std::bind_front(OnSignInAnswer, callback));
        });
    }

    void LinkPlatform(LinkCallback callback, const QString&, const QString&) override {
        WhenActive([callback] {
            SignOut(); // so that the player can choose the account
            Social().SignIn({"email", "public_profile", "user_friends"}, std::bind_front(OnLinkAnswer, callback));
        });
    }

    void UnlinkPlatform(LinkCallback callback) override { Unlink(Platform::FaceBook, "social", callback, callback); }
    void LogOut() override { SignOut(); }
};

// The Android and the iOS library lead to the same account at the back end.
class GoogleAccountAuth : public IAuth {
protected:
    static void SignInWithCode(const QString& authCode, LoginCallback callback) {
        SignInOrCreate(Platform::Google, Credential("google", authCode), callback);
    }

    static void LinkWithCode(const QString& authCode, LinkCallback callback) {
        Link(Platform::Google, Credential("google", authCode), Succeed(callback, "Link Google Account Success"),
             callback);
    }

private:
    static LinkCallback Succeed(LinkCallback callback, const QString& message) {
        return [=](const LinkResult&) { Report(callback, Result::Success(message)); };
    }

    void UnlinkPlatform(LinkCallback callback) override {
        Unlink(Platform::Google, "google", Succeed(callback, "UnLink Google Account Success"), callback);
    }
};

class GoogleAuth final : public GoogleAccountAuth {
public:
    GoogleAuth() { Library().Activate({}); }

private:
    static GoogleSignIn& Library() { return *Services::Get().google; }

    // Signing out first brings up the choice of accounts again.
    void Authenticate(std::function<void(bool success, const QString& error)> done) {
        LogOut();
        Library().Authenticate(std::move(done));
    }

    void LoginPlatform(LoginCallback callback, const QString&, const QString&) override {
        Authenticate([callback](bool success, const QString& error) {
            if (success)
                SignInWithCode(Library().ServerAuthCode(), callback);
            else if (error == "Authentication canceled")
                Auth::OnFailLogAuth({BackendError::GoogleAccountInvalid, {}, error}, callback, true);
            else
                Auth::OnFailLogAuth({}, callback);
        });
    }

    void LinkPlatform(LinkCallback callback, const QString&, const QString&) override {
        Authenticate([callback](bool success, const QString& error) {
            if (success)
                LinkWithCode(Library().ServerAuthCode(), callback);
            else
                Report(callback, {ErrorCode::Fail, Result::Error_Google, error});
        });
    }

    void LogOut() override {
        if (Library().IsAuthenticated())
            Library().SignOut();
    }
};

class IosGoogleAuth final : public GoogleAccountAuth {
    using Answer = IosGoogleSignIn::Answer;

    static void Authenticate(std::function<void(const Answer&)> done) {
        IosGoogleSignIn& library = *Services::Get().iosGoogle;
        if (!library.IsConfigured())
            library.Configure({Settings::Get().iosGoogleClientId});
        library.SignIn(std::move(done));
    }

    void LoginPlatform(LoginCallback callback, const QString&, const QString&) override {
        JQDebug::Log(kLog, "Enter ios Login Google");
        Authenticate([callback](const Answer& answer) {
            if (answer.status == Answer::Status::Completed)
                return SignInWithCode(answer.authCode, callback);
            const bool cancelled = answer.status == Answer::Status::Cancelled;
            const QString message = cancelled ? "Google Login User Cancled" : answer.fault;
            Auth::OnFailLogAuth({BackendError::GoogleAccountInvalid, {}, message}, callback, cancelled);
        });
    }

    void LinkPlatform(LinkCallback callback, const QString&, const QString&) override {
        Authenticate([callback](const Answer& answer) {
            if (answer.status == Answer::Status::Completed)
                LinkWithCode(answer.authCode, callback);
            else if (answer.status == Answer::Status::Cancelled)
                Report(callback, {ErrorCode::Fail, Result::Detail(ErrorCode::LoginUserCancelled),
                                  "Google Account Login Canceled"});
            else
                Report(callback, {ErrorCode::Fail, Result::Detail(ErrorCode::GoogleLoginFailed), answer.fault});
        });
    }

    void LogOut() override { Services::Get().iosGoogle->SignOut(); }
};

class IosGameCenterAuth final : public IAuth {
    static Result Refusal() { return {ErrorCode::Fail, Result::Error_Sarveth, "Game Center sign-in is not supported"}; }

    void LoginPlatform(LoginCallback callback, const QString&, const QString&) override { Report(callback, Refusal()); }
    void LinkPlatform(LinkCallback callback, const QString&, const QString&) override { Report(callback, Refusal()); }
    void UnlinkPlatform(LinkCallback callback) override { Report(callback, Refusal()); }
};

} // namespace

void IAuth::UnlinkPlatform(LinkCallback callback) {
    Report(callback, {ErrorCode::Fail, Result::Error_Sarveth, "Fail"});
}

std::unique_ptr<IAuth> MakeProvider(Platform platform) {
    switch (platform) {
    case Platform::Google: return std::make_unique<GoogleAuth>();
    case Platform::FaceBook: return std::make_unique<FaceBookAuth>();
    case Platform::EMail: return std::make_unique<EMailAuth>();
    case Platform::Device: return std::make_unique<DeviceAuth>();
    case Platform::IosGameCenter: return std::make_unique<IosGameCenterAuth>();
    case Platform::UserID: return std::make_unique<UserIDAuth>();
    case Platform::IosGoogle: return std::make_unique<IosGoogleAuth>();
    }
    return nullptr;
}

} // namespace sarveth
