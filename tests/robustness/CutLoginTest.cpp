// The link cut after each message that the server sends while the client signs in again. Whatever the cut, the client
// retries until it is signed in, in the lobby: never on the sign-in form, never with the link down and nobody trying.
// VELTRANE_SEED chooses how long the cut takes after its message.

#include "boot/views/SceneManager.h"
#include "engine/Probe.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/session/ReconnectPopup.h"
#include "protocol/Catalogue.h"
#include "sandbox/core/World.h"
#include "sandbox/login/Connection.h"
#include "tests/robustness/Robustness.h"

namespace {

class CutLogin : public Robustness {
protected:
    sandbox::Traffic& Traffic() { return driver.Sandbox().GetWorld().traffic; }

    // Signed in, in the lobby, with nothing more to come of the loss.
    static bool IsBack() {
        const NetworkManager& network = NetworkManager::Instance();
        return network.IsLsConnected() && !network.isRelogin &&
               SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Lobby &&
               !PopupManager::Instance().GetInstantiatePopup(PopupType::Reconnect);
    }

    void SignInOnTheForm() {
        for (const auto& [field, text] : {std::pair{"_inputUserID", "demo"}, {"_inputPassword", "demo-1234"}}) {
            driver.Until(QString("_goAuth/") + field);
            ASSERT_TRUE(TapIfReachable(QString("_goAuth/") + field));
            Probe::Key("Ctrl+A");
            Probe::Type(text);
        }
        driver.Step();
        ASSERT_TRUE(TapIfReachable("_buttonLogin"));
    }

    // Signs in on the form, or after losing the link signs in again, and lets the server send `cutAfter` messages
    // before the link goes; 0 lets it send everything. Gives the names of what was sent.
    QStringList SignIn(bool onTheForm, int cutAfter) {
        if (onTheForm) {
            NetworkManager::Instance().Logout();
            driver.Until("_goAuth/_inputUserID");
        }
        QStringList sent;
        Traffic().sent = [&](MessageView message, bool) {
            const CatalogueEntry* entry = Catalogue::Find(message.header->message_id());
            sent << (entry ? QString(entry->name) : QString::number(message.header->message_id()));
            if (sent.size() != cutAfter)
                return;
            // At once, when the client may read the message and the loss together, or a moment later.
            if (random.Percent(50)) {
                for (sandbox::Link* link : driver.Sandbox().GetWorld().links)
                    static_cast<sandbox::Connection*>(link)->Cut();
            } else {
                Traffic().linkSilent = true;
            }
        };
        if (onTheForm) {
            SignInOnTheForm();
        } else {
            driver.Switch({"drop"});
            driver.Until([] { return NetworkManager::Instance().isRelogin; }, "the loss", 5);
        }
        driver.Until([&] { return (cutAfter > 0 && sent.size() >= cutAfter) || IsBack(); }, "the relogin or its cut",
                     30);
        const QStringList beforeTheCut = sent;
        if (Traffic().linkSilent) {
            Traffic().sent = nullptr;
            driver.Wait(random.Between(0, 5) / 10.0);
            driver.Run("sandbox drop\n sandbox resume");
        }
        Traffic().sent = nullptr;
        driver.Until([&] { return IsBack() || driver.Sees("_goAuth/_inputUserID"); }, "the lobby again", 90);
        // Stays so.
        driver.Wait(3);
        EXPECT_TRUE(IsBack()) << (onTheForm ? "signing in" : "signing in again") << ", cut after " << cutAfter << " of "
                              << beforeTheCut.join(' ').toStdString();
        return beforeTheCut;
    }
};

class CutLoginAt : public CutLogin, public testing::WithParamInterface<bool> {};

TEST_P(CutLoginAt, EveryCutEndsSignedIn) {
    ReachLobby();
    driver.Wait(3);
    const QStringList messages = SignIn(GetParam(), 0);
    ASSERT_GE(messages.size(), 4) << messages.join(' ').toStdString();
    for (int cutAfter = 1; cutAfter <= messages.size() && !HasFailure(); ++cutAfter)
        SignIn(GetParam(), cutAfter);
    std::printf("%lld messages: %s\n", static_cast<long long>(messages.size()), qUtf8Printable(messages.join(' ')));
}

INSTANTIATE_TEST_SUITE_P(CutLogin, CutLoginAt, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SigningIn" : "SigningInAgain"; });

} // namespace
