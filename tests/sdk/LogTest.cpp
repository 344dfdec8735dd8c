/*
 * Follows an event log entry from SendGameLog to the two requests it can cause, a
 * backend/WriteEvent and a post under /log/, and covers the result codes, the public address and
 * the statistics beside it. The tests on the fixture start the SDK, act through its singletons,
 * call Settle so that pending answers arrive, and then question the sandbox by driver commands.
 * The plain tests do without the fixture: one works on values alone, the other brings its own web
 * server.
 */
#include "tests/sdk/SdkTest.h"

#include "boot/device/TrackingManager.h"
#include "engine/Application.h"
#include "engine/services/Http.h"
#include "sdk/log/Log.h"
#include "sdk/log/SarvethHttp.h"
#include "tests/support/FakeWebServer.h"

#include <QTimeZone>
#include <set>

namespace {

using EventLogTest = SdkTest;

TEST_F(EventLogTest, AnEntryReachesBothServicesAndReportsTheirRefusals) {
    Start();
    // A multiset ignores the order in which the two services answer but still counts duplicates,
    // so a second callback with the same code would fail the comparison.
    const auto send = [&] {
        Answers<Result> answers;
        Log::Instance().SendGameLog("test", "entry", {{"text", "a \"b\" & c"}, {"count", 3}}, answers.Callback());
        Settle();
        std::multiset<std::string> codes;
        for (const Result& result : answers)
            codes.insert(Codes(result));
        return codes;
    };
    // Before sign-in the callback stays silent and the backend gets nothing, yet the log service
    // receives the entry, with I_PID=null in place of a player.
    EXPECT_TRUE(send().empty());
    driver.Run("sandbox received backend/WriteEvent 0\n"
               "sandbox last /log/real/veltrane/add.do I_LogId=test I_LogDetailId=entry I_LogDes.count=3 I_PID=null "
               "I_ConnectIP=203.0.113.7 I_SDKVersion=1.0.0 I_GameVersion=1.7.0");

    const QString player = SignIn().PlayFabId;
    // When both services take the entry the callback hears one success, not one per service; the
    // two refusals further down are reported separately.
    EXPECT_EQ(send(), std::multiset<std::string>{"Success 200000"});
    driver.Switch({"last", "backend/WriteEvent", "name=test_entry", "body.text=a \"b\" & c"});
    driver.Switch({"last", "/log/real/*", "I_PID=" + player, "I_LogDes.text=a \"b\" & c"});

    driver.Run("sandbox refuse backend/WriteEvent 1000\n sandbox answer /log/* stored=false");
    EXPECT_EQ(send(), (std::multiset<std::string>{"LogFail 700001", "LogFail 700002"}));

    driver.Pause(1);
    EXPECT_EQ(Events("sarveth_util_pause").size(), 1);
    EXPECT_EQ(Events("sarveth_util_unpause").size(), 1);
}

// Keeps the callback instead of answering, so that the test chooses the moment and can answer
// twice. Calling answer before anything has asked for the id would throw, as the function is still
// empty.
struct AdvertisingId final : AttributionService {
    void RequestAdvertisingId(std::function<void(const QString&, bool, const QString&)> answer) override {
        this->answer = std::move(answer);
    }

    std::function<void(const QString&, bool, const QString&)> answer;
};

// The game's own requests carry the id only with the player's consent; the SDK's log takes it whenever it is read.
TEST_F(EventLogTest, TheAdvertisingIdIsLoggedOnceTheDeviceHasReadIt) {
    TrackingManager::Instance().Initialize(std::make_unique<AdvertisingId>());
    const auto& device = static_cast<AdvertisingId&>(TrackingManager::Instance().Service());
    Start();
    // An id that comes with an error text is ignored; the same id without one is kept, although
    // its flag is false.
    device.answer("ad-7", true, "not available");
    EXPECT_EQ(Log::Instance().udid, "");
    device.answer("ad-7", false, {});
    EXPECT_EQ(Log::Instance().udid, "ad-7");
    Log::Instance().SendGameLog("test", "entry", {});
    Settle();
    driver.Run("sandbox last /log/real/* I_PlatformADID=ad-7");
}

// The error boxes show the code's name, and the log service gets the time in Korea.
TEST(SdkResult, NamesItsCodeAndGivesKoreaTime) {
    EXPECT_EQ(Result(ErrorCode::LoginUserCancelled, 201332, "no").ToString(),
              "sarveth Result :: LoginUserCancelled DetailCode :: 201332 Message :: no");
    EXPECT_TRUE(Result(ErrorCode::Success, 101274, {}).IsSuccess());
    // A value without a name in the enum falls back to its number.
    EXPECT_EQ(Result(ErrorCode{77}, 0, {}).CodeName(), "77");
    // Korea is nine hours ahead of UTC, so 20:30 becomes 05:30 of the next day, here also of the
    // next month and year.
    const QDateTime utc(QDate(2026, 12, 31), QTime(20, 30), QTimeZone::utc());
    EXPECT_EQ(Util::ToSeoulTime(utc).toString("yyyy-MM-dd HH:mm"), "2027-01-01 05:30");
}

TEST_F(EventLogTest, OnlyTheLastPostBeforeTheFirstFrameIsSent) {
    // The driver's own Start leaves out the fixture's CreateSarvethGameObject(Zone::REAL), and the
    // entries go to /log/qa instead of /log/real.
    driver.Start();
    for (const char* detail : {"first", "second", "third"})
        Log::Instance().SendGameLog("test", detail, {});
    Settle();
    driver.Run("sandbox received /log/qa/* 1\n sandbox last /log/qa/* I_LogDetailId=third I_LogDes={}");

    // Once frames have run, entries no longer replace each other: these two raise the count from 1
    // to 3.
    Log::Instance().SendGameLog("test", "fourth", {});
    Log::Instance().SendGameLog("test", "fifth", {});
    Settle();
    driver.Run("sandbox received /log/qa/* 3");
}

TEST(EventLog, ASilentLogServiceHoldsUpNoOtherCallToItsHost) {
    FakeWebServer server;
    // Only /backend is given an answer, so the posts to /log stay open while the later request to
    // the same host has to finish.
    server.Answer("/backend", "{}");
    for (int entry = 0; entry < 10; ++entry) {
        SarvethHttp::Instance().MakeApiCall({}, server.Url("/log"), "test", "entry", {}, {});
        Application::StepSeconds(0.1);
    }
    ASSERT_TRUE(PumpUntil([&] { return server.requests.size() >= 6; }));
    EXPECT_TRUE(Finished(Http::Get(server.Url("/backend"))).Ok());
}

TEST_F(EventLogTest, OnlyAnAddressIsKeptAsThePublicAddress) {
    // Each fault is ordered for one request, so the Start after it uses it up and the last Start
    // reads a real address without any reset.
    for (const QString fault : {"404", "garbage"}) {
        driver.Run("sandbox web /ip " + fault + " 1");
        Start();
        EXPECT_EQ(Util::GetIP, "") << fault.toStdString();
    }
    Start();
    EXPECT_EQ(Util::GetIP, "203.0.113.7");
}

TEST_F(EventLogTest, SegmentsBecomeStatistics) {
    Start();
    const auto set = [&](const QMap<QString, int32_t>& segments) {
        return Codes(Ask<Result>([&](auto done) { Util::SetSegmentData(segments, done); }));
    };
    EXPECT_EQ(set({{"level", 3}}), "Fail 109001");
    SignIn();
    EXPECT_EQ(set({{"level", 3}, {"hands", -7}}), "Success 100000");
    EXPECT_EQ(set({}), "ParametersCanNotBeZero 100002");
    // The empty map was refused without a request: the last one received is still that of level
    // and hands.
    driver.Run("sandbox last backend/UpdateStatistics statistics.level=3 statistics.hands=-7");
}

} // namespace
