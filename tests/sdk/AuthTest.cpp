#include "tests/sdk/SdkTest.h"

#include "framework/Device.h"
#include "sdk/auth/SignInServices.h"

namespace {

struct FakeSocial final : SocialSignIn {
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override {
        initialized = true;
        Later(done);
    }
    bool IsSignedIn() const override { return signedIn; }
    QString AccessToken() const override { return "social-token"; }
    void SignIn(const QStringList&, std::function<void(const Answer&)> done) override {
        signedIn = !cancels;
        Later([=, this] { done({cancels, {}, R"({"access_token":"social-token"})"}); });
    }
    void SignOut() override {
        signedIn = false;
        ++signOuts;
    }

    bool initialized = false, signedIn = false, cancels = false;
    int signOuts = 0;
};

struct FakeGoogle final : GoogleSignIn {
    void Authenticate(std::function<void(bool, const QString&)> done) override {
        Later([=, this] { done(!cancels, cancels ? "Authentication canceled" : ""); });
    }
    QString ServerAuthCode() const override { return "auth-code"; }

    bool cancels = false;
};

struct FakeIosGoogle final : IosGoogleSignIn {
    void SignIn(std::function<void(const Answer&)> done) override {
        Later([=, this] { done({cancels ? Answer::Status::Cancelled : Answer::Status::Completed, "auth-code", {}}); });
    }

    bool cancels = false;
};

class SignInTest : public SdkTest {
protected:
    void SetUp() override { Start(); }

    LinkResult Link(Platform platform, const QString& id = {}, const QString& password = {}) {
        return Ask<LinkResult>([&](auto done) { Auth::LinkPlatform(platform, done, id, password); });
    }
    LinkResult Unlink(Platform platform) {
        return Ask<LinkResult>([&](auto done) { Auth::UnlinkPlatform(platform, done); });
    }
    QString Country() { return Ask<CountryInfo>(Util::GetCountry).CountryCode; }
};

TEST_F(SignInTest, RegistersSignsInAndOutWithoutLoggingASecret) {
    const auto signUp = [&] {
        return Ask<CreateAccountResult>(
            [](auto done) { Auth::RegisterAccountWithDisplayName(Platform::UserID, "alice", "p+ss w&rd", done); });
    };
    const CreateAccountResult created = signUp();
    ASSERT_EQ(Codes(created), "Success 100000");
    driver.Run("sandbox last backend/Register displayName=alice");
    EXPECT_EQ(Country().size(), 2) << "the registration opened a session";
    EXPECT_EQ(Codes(signUp()), "Fail 209002");

    const AuthResult result = SignIn(Platform::UserID, "alice", "p+ss w&rd");
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.PlayFabId, created.PlayFabId);
    EXPECT_EQ(Util::PlayfabID, created.PlayFabId);
    EXPECT_EQ(Util::PlayerCIDInfo.UserID, "alice");
    EXPECT_TRUE(result.LastLoginTime.isValid());
    EXPECT_EQ(LastEvent("sarveth_account_login")["channel_userid"], "alice");

    Util::LogOut({Platform::FaceBook, Platform::Google});
    Settle();
    EXPECT_EQ(LastEvent("sarveth_account_logout")["userid"], created.PlayFabId);
    EXPECT_EQ(Util::PlayfabID, "");
    EXPECT_EQ(Util::PlayerCIDInfo.UserID, "");
    EXPECT_EQ(Country(), "") << "the ticket is forgotten";
    ExpectNeverLogged({"p+ss w&rd", created.SessionTicket, result.SessionTicket});
}

TEST_F(SignInTest, EveryFailureIsReportedOnceAndSignsNobodyIn) {
    EXPECT_EQ(Codes(SignIn(Platform::UserID, "demo", "wrong-password")), "Fail 201003");
    EXPECT_EQ(LastEvent("sarveth_account_login_fail")["code"], 1003);
    EXPECT_EQ(Codes(SignIn(Platform::UserID, "nobody")), "Fail 201001");

    for (const QString fault : {"web NAME 500", "web NAME garbage", "web NAME truncated", "web NAME never",
                                "answer NAME data.sessionTicket=", "down web"}) {
        driver.Run("sandbox resume\n sandbox " + QString(fault).replace("NAME", "backend/SignInWithUserId"));
        const AuthResult result = SignIn();
        EXPECT_EQ(Codes(result), "Fail 209000") << fault.toStdString();
        EXPECT_NE(result.Message, "");
        EXPECT_EQ(result.SessionTicket + Util::PlayfabID, "");
    }
}

TEST_F(SignInTest, OutsideProvidersAreNotAvailableInThisBuild) {
    EXPECT_EQ(Codes(SignIn(Platform::FaceBook)), "Fail 201143");
    EXPECT_EQ(Codes(SignIn(Platform::Google)), "Fail 200000");
    EXPECT_EQ(Codes(SignIn(Platform::IosGoogle)), "Fail 201332");
    EXPECT_EQ(Codes(SignIn(Platform::IosGameCenter)), "Fail 100000");
    EXPECT_EQ(Codes(Link(Platform::FaceBook)), "Fail 400000");
    EXPECT_EQ(Codes(Link(Platform::Google)), "Fail 300000");
    EXPECT_EQ(Codes(Link(Platform::IosGoogle)), "Fail 105001");
    EXPECT_FALSE(Ask<DeviceLoginInfo>(Util::LoginToDevicePlatform).IsLoginSuccess);
    driver.Run("sandbox received backend/* 0");
}

TEST_F(SignInTest, OutsideProvidersSignInOrAreCancelled) {
    auto& social = Install<FakeSocial>(Services::Get().social);
    auto& google = Install<FakeGoogle>(Services::Get().google);
    auto& iosGoogle = Install<FakeIosGoogle>(Services::Get().iosGoogle);

    social.cancels = google.cancels = iosGoogle.cancels = true;
    EXPECT_EQ(Codes(SignIn(Platform::FaceBook)), "LoginUserCancelled 201143");
    EXPECT_EQ(Codes(SignIn(Platform::Google)), "LoginUserCancelled 201332");
    EXPECT_EQ(Codes(SignIn(Platform::IosGoogle)), "LoginUserCancelled 201332");
    EXPECT_EQ(Codes(Link(Platform::FaceBook)), "Fail 209001") << "a cancelled choice is the back end's to refuse";
    driver.Run("sandbox received backend/Link 1");
    EXPECT_EQ(Codes(Link(Platform::IosGoogle)), "Fail 101011");
    ExpectNeverLogged({"social-token"});

    social.cancels = google.cancels = iosGoogle.cancels = false;
    EXPECT_TRUE(SignIn(Platform::FaceBook).NewlyCreated);
    const AuthResult android = SignIn(Platform::Google);
    EXPECT_TRUE(android.NewlyCreated);
    EXPECT_EQ(SignIn(Platform::IosGoogle).PlayFabId, android.PlayFabId);
    EXPECT_EQ(LastEvent("sarveth_account_login")["channel_type"], "Google");
    EXPECT_NE(LastEvent("sarveth_account_login")["channel_userid"], "") << "the account's id at Google";
    ExpectNeverLogged({"social-token", "auth-code"});
}

TEST_F(SignInTest, AGuestsFirstSignInIsRecordedOnce) {
    const auto& plugin = Install<FakePlugin>(Services::Get().plugin);
    const AuthResult first = SignIn(Platform::Device);
    const AuthResult second = SignIn(Platform::Device);
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_FALSE(second.NewlyCreated);
    EXPECT_EQ(second.PlayFabId, first.PlayFabId);
    EXPECT_EQ(plugin.playerId, first.PlayFabId);
    EXPECT_EQ(Events("sarveth_account_check").size(), 1);
    EXPECT_EQ(Events("sarveth_account_login").size(), 2);
    const QList<QJsonObject> kits = Events("sarveth_util_getkit");
    EXPECT_EQ(
        std::ranges::count(kits, QJsonValue("Core_AuthKit"), [](const QJsonObject& kit) { return kit["kitName"]; }), 2)
        << "one for each call's provider";
    driver.Run("sandbox received backend/UpdateData 1");
    EXPECT_FALSE(driver.Log().join('\n').contains(GlobalFunction::GetDeviceCID()));
}

TEST_F(SignInTest, LinkingDetachesTheGuestDevice) {
    Install<FakeGoogle>(Services::Get().google);
    const QString guest = SignIn(Platform::Device).PlayFabId;

    driver.Run("sandbox refuse backend/AddCredentials 1006");
    EXPECT_EQ(Codes(Link(Platform::UserID, "bob", "bob-secret")), "Fail 201006");
    driver.Run("sandbox received backend/AddCredentials 4\n sandbox resume\n"
               "sandbox refuse backend/AddCredentials 1005 1");
    EXPECT_EQ(Codes(Link(Platform::UserID, "bob", "bob-secret")), "Success 100000");
    EXPECT_EQ(Util::PlayerCIDInfo.UserID, "bob");
    EXPECT_EQ(Util::PlayerCIDInfo.DeviceID, "");
    EXPECT_EQ(Codes(Unlink(Platform::UserID)), "Fail 100000");

    EXPECT_EQ(Link(Platform::Google).Message, "Link Google Account Success");
    EXPECT_NE(Util::PlayerCIDInfo.GoogleID, "");
    EXPECT_EQ(Unlink(Platform::Google).Message, "UnLink Google Account Success");
    EXPECT_EQ(Util::PlayerCIDInfo.GoogleID, "");
    EXPECT_EQ(Codes(Unlink(Platform::Google)), "Fail 209004");

    EXPECT_EQ(SignIn(Platform::UserID, "bob", "bob-secret").PlayFabId, guest);
    EXPECT_NE(SignIn(Platform::Device).PlayFabId, guest);

    driver.Run("sandbox refuse backend/Unlink 1000");
    EXPECT_EQ(Codes(Link(Platform::EMail, "carol@example.com", "carol-secret")), "LinkFail 201000");
    EXPECT_TRUE(SignIn(Platform::EMail, "carol@example.com", "carol-secret").IsSuccess());
    EXPECT_EQ(LastEvent("sarveth_account_login")["channel_userid"], "");
}

TEST_F(SignInTest, SignsOutOnceWhateverTheLogAnswers) {
    auto& social = Install<FakeSocial>(Services::Get().social);
    social.signedIn = true;
    Util::LogOut({Platform::FaceBook});
    EXPECT_EQ(social.signOuts, 1) << "with nobody signed in there is no write to wait for";

    SignIn(Platform::FaceBook);
    driver.Run("sandbox answer /log/* stored=false\n sandbox web backend/WriteEvent never");
    Util::LogOut({Platform::FaceBook});
    Settle();
    EXPECT_NE(Util::PlayfabID, "") << "the log service's refusal is not the back end's report";
    driver.Wait(20);
    EXPECT_EQ(Util::PlayfabID, "");
    EXPECT_EQ(social.signOuts, 2);
}

TEST_F(SignInTest, ASlowSignOutSparesTheNextPlayer) {
    SignIn();
    driver.Run("sandbox web backend/WriteEvent never 1");
    Util::LogOut({});
    Settle();
    const AuthResult next = SignIn(Platform::UserID, "friend", "friend-1234");
    driver.Wait(20);
    EXPECT_EQ(Util::PlayfabID, next.PlayFabId);
    EXPECT_NE(Country(), "");
}

TEST_F(SignInTest, ContactAddressAndMails) {
    SignIn(Platform::Device);
    const auto add = [&](const QString& address) {
        return Codes(Ask<EMailResult>([&](auto done) { Auth::AddOrUpdateContactEmail(address, done); }));
    };
    const auto mail = [&](auto send) { return Codes(Ask<EMailResult>([&](auto done) { send("T1", done); })); };

    EXPECT_EQ(Codes(Ask<EMailResult>(Auth::GetPlayerContactEmail)), "Success 101274");
    EXPECT_EQ(mail(Auth::SendEmailFromTemplate), "SendRecoveryEmailError 200000") << "the function itself failed";
    EXPECT_EQ(mail(Auth::SendPWRecoveryEmail), "SendRecoveryEmailError 200000");
    EXPECT_EQ(add("no address"), "AddContactEmailError 201005");

    EXPECT_EQ(add("a+b@example.com"), "Success 100000");
    EXPECT_EQ(Ask<EMailResult>(Auth::GetPlayerContactEmail).ContactEmail, "a+b@example.com");
    EXPECT_EQ(mail(Auth::SendEmailFromTemplate), "Success 100000");
    driver.Run("sandbox last backend/RunFunction name=SendEmailFromTemplate parameters.EmailTemplateId=T1");

    EXPECT_TRUE(Ask<EMailResult>(Auth::RemovePlayerContactEmail).IsSuccess());
    EXPECT_EQ(Ask<EMailResult>(Auth::GetPlayerContactEmail).ContactEmail, "");
}

} // namespace
