/*
 * Checks the push switch from registering a token to sending a notification, both in what the
 * caller is told and in what the sandbox receives. The switch is stored on the backend as the
 * statistic AllowedPush, so it outlives a repeated Initialize. Each test begins signed in, and
 * puts a FakePlugin in the plug-in slot where it needs a phone's token.
 */
#include "tests/sdk/SdkTest.h"

#include "sdk/push/Push.h"

namespace {

class PushTest : public SdkTest {
protected:
    void SetUp() override {
        Start();
        SignIn();
    }

    void Initialize() {
        Push::Initialize(PushPlatform::Google);
        Settle();
    }
    PushResult Switch(PushOption option) {
        return Ask<PushResult>([=](auto done) { Push::SetPushNotification(option, done); });
    }
    PushOption Stored() { return Ask<PushResult>(Push::GetPushNotification).SetPushOption; }
};

TEST_F(PushTest, ANewLoginLeavesTheSwitchOff) {
    Install<FakePlugin>(Services::Get().plugin).pushToken = "push-token";
    Initialize();
    driver.Run("sandbox last backend/RegisterPushToken token=push-token\n"
               "sandbox last backend/UpdateStatistics statistics.AllowedPush=1");
    EXPECT_EQ(attribution.pushToken, "push-token");

    EXPECT_EQ(Switch(PushOption::Off).Message, "Set Push Option Off");
    // A repeated Initialize and a token renewed by the phone both register again, which makes
    // three registrations, but neither may turn the switch back on.
    Initialize();
    NativePlugin::Send("SarvethPushObject", "OnIOSRegisterPush", "other-token");
    Settle();
    driver.Run("sandbox received backend/RegisterPushToken 3\n sandbox web backend/GetStatistics 500 1");
    // The statistics fail once during this Initialize; the failure must not be taken for a player
    // without a stored choice, which would switch push on.
    Initialize();
    EXPECT_EQ(Stored(), PushOption::Off);

    EXPECT_EQ(Switch(PushOption::On).Message, "Set Push Option");
    EXPECT_EQ(Stored(), PushOption::On);
    ExpectNeverLogged({"push-token", "other-token"});
}

TEST_F(PushTest, FailsWithoutAnImplementationOrAToken) {
    EXPECT_EQ(Switch(PushOption::On).Message, "Call RegistPush() First");
    Push::Initialize(PushPlatform::IOS);
    EXPECT_EQ(Codes(Ask<PushResult>(Push::GetPushNotification)), "Fail 101004");

    Initialize();
    Switch(PushOption::Off);
    EXPECT_EQ(Switch(PushOption::On).Message, "Regist Push First") << "the desktop has no token";
    EXPECT_EQ(Stored(), PushOption::On) << "the player's phone still wants to know";
    driver.Run("sandbox received backend/RegisterPushToken 0\n sandbox forget");

    auto& plugin = Install<FakePlugin>(Services::Get().plugin);
    Initialize();
    // The fake's token is still empty, so this single Initialize asks for it four times.
    EXPECT_EQ(plugin.tokenRequests, 4);

    plugin.pushToken = "push-token";
    driver.Run("sandbox refuse backend/RegisterPushToken 1000");
    EXPECT_EQ(Codes(Switch(PushOption::On)), "Fail 201000");
    // The token is registered before the switch is stored, so a refused registration leaves the
    // statistic unwritten.
    driver.Run("sandbox received backend/UpdateStatistics 0");
}

TEST_F(PushTest, SendsOnlyAtTheTitlesRevision) {
    Initialize();
    Push::SendPushNotification("P2", "Your turn", "Come back");
    Settle();
    driver.Run("sandbox last backend/RunFunction name=TargetSendPush revision=1 parameters.targetID=P2\n"
               "sandbox answer backend/GetTitleData data.data={}");
    Push::SendPushNotification("P2", "Your turn", "Come back");
    Settle();
    // With the title data emptied there is no revision to send at, so the second call reaches
    // neither the backend nor the event log: both counts stay at 1.
    driver.Run("sandbox received backend/RunFunction 1");
    EXPECT_EQ(Events("sarveth_push_send_localpush").size(), 1);
}

} // namespace
