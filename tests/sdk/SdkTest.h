/*
 * Runs the SDK inside a Driver against the sandbox and replaces the services that would need a
 * phone or a partner with recording fakes. A test calls Start, mostly SignIn, then starts
 * operations through Ask or with an Answers callback, and looks at the fakes, the sandbox or the
 * screen. The fakes live in the slots of Services, which own them; tests hold plain references.
 */
#pragma once

#include "sdk/Services.h"
#include "sdk/Util.h"
#include "sdk/auth/Auth.h"
#include "sdk/native/DesktopPlugin.h"
#include "tools/drive/Driver.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace sarveth;

// Every entry of the event log passes through the attribution service, which makes it the place to watch them.
struct FakeAttribution final : InstallAttribution {
    void SendEvent(const QString& name, const QJsonObject& fields) override { events[name] << fields; }
    void SetPushToken(const QString& token) override { pushToken = token; }

    QHash<QString, QList<QJsonObject>> events;
    QString pushToken;
};

// A phone's plug-in: it records what it is asked, and the test plays its pages.
struct FakePlugin final : NativePlugin {
    // One recorded ShowWebView call; its number is what Play sends back to name the page.
    struct Page {
        WebViewMode mode;
        QString settings;
        int32_t number;
        QString address;
    };

    void SetSelfAuth(const QString&) override {}
    void SetCouponURL(const QString&) override {}
    void SetTermsURL(const QString&) override {}
    void SetNoticeURL(const QString&) override {}
    bool SetCallBackObject(const QString& name) override { return !(callbackObject = name).isEmpty(); }
    void SetLanguage(const QString& code) override { language = code; }
    void SetPID(const QString& id) override { playerId = id; }
    void ShowWebView(WebViewMode mode, const QString& settings, int32_t number, const QString& address) override {
        pages.push_back({mode, settings, number, address});
    }
    void GetFCMToken(const QString& object, const QString& method) override {
        ++tokenRequests;
        // The token is read when the delayed call runs, not when it is asked for, so a value set
        // in between is the one sent. The plug-in must still exist by then.
        Later([=, this] { Send(object, method, pushToken); });
    }

    // Reports a state for the page shown last, so at least one page must have been recorded.
    // Numbers travel as strings: state 9 is sent as "9".
    void Play(WebState state) const {
        const QJsonObject message{{"callBackNum", QString::number(pages.back().number)},
                                  {"WebViewState", QString::number(static_cast<int>(state))},
                                  {"WebLocation", pages.back().mode == WebViewMode::Promotion ? "Promotion" : "Link"}};
        Send(callbackObject, "Callback", QJsonDocument(message).toJson());
    }

    std::vector<Page> pages;
    QString callbackObject, language, playerId, pushToken;
    int tokenRequests = 0;
};

// Collects what a callback is told.
template <class Record>
struct Answers : std::vector<Record> {
    // The callback holds a pointer to this object, which must therefore stay in place for as long
    // as an operation may answer.
    auto Callback() {
        return [this](const Record& record) { this->push_back(record); };
    }
};

// The SDK against the sandbox, over real HTTP.
class SdkTest : public testing::Test {
protected:
    // Destroys whatever the slot held before, so references to an earlier fake end here.
    template <class Fake, class Service>
    static Fake& Install(std::unique_ptr<Service>& slot) {
        slot = std::make_unique<Fake>();
        return static_cast<Fake&>(*slot);
    }

    void Start() {
        driver.Start();
        EXPECT_TRUE(Util::CreateSarvethGameObject(Zone::REAL));
        Settle();
    }

    // Lets answers under way arrive. Checks that something did not happen need it as much as the
    // others, since without the wait they would pass too early.
    void Settle() { driver.Wait(1); }

    // Runs an operation to its end, and requires that it answers exactly once.
    template <class Record, class Operation>
    Record Ask(Operation operation) {
        // Shared with the callback, so that an answer arriving after the return still finds a
        // living vector.
        const auto answers = std::make_shared<std::vector<Record>>();
        operation([answers](const Record& record) { answers->push_back(record); });
        driver.Until([&] { return !answers->empty(); }, "the answer", 20);
        // The wait goes on after the first answer, to catch a second one.
        Settle();
        EXPECT_EQ(answers->size(), 1u);
        return answers->front();
    }

    AuthResult SignIn(Platform platform = Platform::UserID, const QString& id = "demo",
                      const QString& password = "demo-1234") {
        return Ask<AuthResult>([&](auto done) { Auth::LoginPlatform(platform, done, id, password); });
    }

    // "Fail 201003", which reads well in a failed comparison.
    static std::string Codes(const Result& result) {
        return result.CodeName().toStdString() + ' ' + std::to_string(result.DetailCode);
    }

    QList<QJsonObject> Events(const QString& name) const { return attribution.events.value(name); }
    // Without any event the index is -1, for which value() gives an empty object instead of
    // failing.
    QJsonObject LastEvent(const QString& name) const { return Events(name).value(Events(name).size() - 1); }

    // Searches both the driver's log and the fields of every recorded event. An empty secret fails
    // the check, because every text contains it; a value that could not be read therefore does not
    // pass unnoticed.
    void ExpectNeverLogged(const QStringList& secrets) const {
        QString written = driver.Log().join('\n');
        for (const QList<QJsonObject>& entries : attribution.events)
            for (const QJsonObject& fields : entries)
                written += QJsonDocument(fields).toJson();
        for (const QString& secret : secrets)
            EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
    }

    // Members are built in this order, so the driver exists before the fake goes into its slot.
    // The reference holds until a test installs another attribution service.
    Driver driver{{.bare = true}};
    FakeAttribution& attribution = Install<FakeAttribution>(Services::Get().attribution);
};
