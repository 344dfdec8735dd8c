/*
 * Checks what web calls put on the wire and how their answers are judged, with a fake server in
 * place of the real zone's address. The fixture sets the address, the zone, the user and the
 * session before each test, because the calls read them from shared state. The JsonReader tests
 * need no server and read parsed text directly.
 */
#include "boot/WebApi.h"
#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "tests/support/FakeWebServer.h"

#include <gtest/gtest.h>

namespace {

class WebApiTest : public testing::Test {
protected:
    void SetUp() override {
        GameConfig::SetWebApiUrl(SERVERZONE::REAL, server.Url());
        GameConfig::SetGameUrlzone(SERVERZONE::REAL);
        // This is 2^53 + 1, the first whole number that a double cannot hold: a detour through one
        // would send ...992.
        AccountManager::Instance().userNumber = 9007199254740993;
        // A bare plus sign in a form body is read as a space, so the key has to leave as k%2By.
        AccountManager::Instance().sessionKey = "k+y";
    }

    FakeWebServer server;
};

} // namespace

TEST_F(WebApiTest, OnlyAPlayersCallsCarryTheSession) {
    for (const char* path : {"/club", "/conf", "/blob"})
        server.Answer(path, R"({"result": 0})");

    EXPECT_TRUE(Finished(WebApi::Call(WebApi::Endpoint::Club, 11, {{"memo", "a b"}, {"page", 2}})).Succeeded());
    // The command number leads, the player's identity follows, and the call's own fields come last
    // in the order given.
    EXPECT_EQ(server.requests.at(0).body, "p=11&userNo=9007199254740993&loginSessionKey=k%2By&memo=a%20b&page=2");

    EXPECT_TRUE(Finished(WebApi::Call(WebApi::Endpoint::Config, 6, {{"site", 1}})).Succeeded());
    EXPECT_EQ(server.requests.at(1).body, "p=6&site=1");

    EXPECT_TRUE(Finished(WebApi::UploadClubMark(77, "PNG")).Succeeded());
    const QByteArray upload = server.requests.at(2).body;
    // Each part is looked for by itself, which leaves the boundary text and the order of the parts
    // open.
    for (const char* part : {"name=\"loginSessionKey\"\r\nContent-Type: multipart/form-data\r\n\r\nk+y\r\n",
                             "name=\"club\"\r\nContent-Type: multipart/form-data\r\n\r\n77\r\n",
                             "name=\"image\"; filename=\"image.png\"\r\nContent-Type: multipart/form-data\r\n\r\nPNG"})
        EXPECT_TRUE(upload.contains(part)) << part;
}

TEST_F(WebApiTest, OnlyAResultOfZeroIsASuccess) {
    // An answer can arrive and still fail: -1 is a proper result that refuses. A result sent as
    // text, a page that is not JSON and a status of 500 do not even count as arrived.
    const struct {
        int status;
        const char* body;
        bool arrived;
    } failures[] = {{200, R"({"result": -1})", true},
                    {200, R"({"result": "0"})", false},
                    {200, "<html>", false},
                    {500, R"({"result": 0})", false}};
    for (const auto& failure : failures) {
        server.Answer("/msg", failure.body, failure.status);
        const WebAnswer answer = Finished(WebApi::Call(WebApi::Endpoint::User, 1));
        EXPECT_FALSE(answer.Succeeded()) << failure.body;
        EXPECT_EQ(answer.Arrived(), failure.arrived) << failure.body;
    }
}

TEST(JsonReader, OneBadKeyInAnyRowMakesTheAnswerUnusable) {
    // 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits, so it has to be
    // refused like the fraction.
    const std::pair<const char*, bool> cases[] = {
        {R"({"list": [{"no": 1, "name": "a"}]})", true},
        {R"({"list": [{"no": 1, "name": "a"}, {"no": 2}]})", false},
        {R"({"list": [{"no": 1, "name": 7}]})", false},
        {R"({"list": [{"no": 1.5, "name": "a"}]})", false},
        {R"({"list": [{"no": 4294967297, "name": "a"}]})", false},
        {R"({"list": {}})", false},
    };
    for (const auto& [json, usable] : cases) {
        const JsonReader answer(QJsonDocument::fromJson(json).object());
        // Reading is what finds a bad key, and a row's failure has to reach the answer it came
        // from. IsUsable() therefore means something only after the rows were read.
        for (const JsonReader& row : answer.List()) {
            row.Int("no");
            row.Text("name");
        }
        EXPECT_EQ(answer.IsUsable(), usable) << json;
    }
}

TEST(JsonReader, WholeNumbersKeepAllSixtyFourBits) {
    const JsonReader answer(QJsonDocument::fromJson(R"({"a": 9007199254740993, "b": -9223372036854775808})").object());
    EXPECT_EQ(answer.Long("a"), 9007199254740993);
    EXPECT_EQ(answer.Long("b"), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(answer.IsUsable());
}
