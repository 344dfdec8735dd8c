#include "tests/sandbox/SandboxFixture.h"

using SandboxWeb = SandboxFixture;

TEST_F(SandboxWeb, ServesEveryFileThatItsTablesName) {
    QStringList paths{"/cdn2/localize/" + Web("/api/qa/conf", "p=12")["filenm"].toString(), "/ip", "/site/Notice"};
    for (const QJsonValue banner : Web("/api/real/conf", "p=8")["list"].toArray()) {
        for (const QJsonValue image : banner["images"].toArray())
            paths << "/cdn1/banner/" + image["img"].toString() << "/images/qa-banner/" + image["img"].toString();
    }
    EXPECT_GT(paths.size(), 3);
    for (const QString& path : paths)
        EXPECT_FALSE(Web(path).body.isEmpty()) << path.toStdString();
    EXPECT_TRUE(Web("/cdn1/config/pc/GameConfig_1.7.0.xml").body.contains(server.BaseUrl().toEncoded() + "/api/real"));

    for (const char* outside : {"/cdn1/banner/..%2F..%2Faccounts.json", "/nowhere"}) {
        EXPECT_EQ(Web(outside).status, 404) << outside;
        expectedFaults << "unhandled web request";
    }
}

TEST_F(SandboxWeb, TheBackEndRefusesWithItsErrorNumbers) {
    const QString ticket = SignIn("demo").sessionTicket;
    const std::tuple<const char*, QJsonObject, QString, int> cases[] = {
        {"SignInWithUserId", {{"userId", "nobody"}, {"password", "demo-1234"}}, "", 1001},
        {"SignInWithUserId", {{"userId", "demo"}, {"password", "wrong"}}, "", 1003},
        {"SignInWithEmail", {{"email", ""}, {"password", "demo-1234"}}, "", 1000},
        {"SignInWithProvider", {{"provider", "device"}, {"token", "new"}}, "", 1001},
        {"Register", {{"userId", "DEMO"}, {"password", "long enough"}}, "", 9002},
        {"Register", {{"userId", "fresh"}, {"password", "short"}}, "", 1000},
        {"SetContactEmail", {{"email", "no-at-sign"}}, ticket, 1005},
        {"GetProfile", {}, "", 9001},
        {"GetProfile", {}, "made-up", 9001},
    };
    for (const auto& [call, body, key, number] : cases)
        EXPECT_EQ(Call(call, body, key)["error"]["number"].toInt(), number) << call;
}

TEST_F(SandboxWeb, AGuestIsCreatedOnceAndKeepsItsData) {
    const QJsonObject device{{"provider", "device"}, {"token", "abc"}, {"createAccount", true}};
    const QJsonValue first = Call("SignInWithProvider", device)["data"];
    Call("UpdateStatistics", {{"statistics", QJsonObject{{"AllowedPush", 0}}}}, first["sessionTicket"].toString());

    const QJsonValue second = Call("SignInWithProvider", device)["data"];
    const QString ticket = second["sessionTicket"].toString();
    EXPECT_TRUE(first["newlyCreated"].toBool() && !second["newlyCreated"].toBool(true));
    EXPECT_EQ(Call("GetStatistics", {}, ticket)["data"]["statistics"]["AllowedPush"], 0);
    EXPECT_EQ(Call("GetProfile", {}, ticket)["data"]["locations"][0]["country"], "GB");
    EXPECT_EQ(Call("Link", device, SignIn("demo").sessionTicket)["error"]["number"], 9003);
}

TEST_F(SandboxWeb, AnOrderIsPaidOnceAndReturnsOnlyToLoopback) {
    const QString ticket = SignIn("demo").sessionTicket;
    const QString token = Call("GetPaymentToken", {}, ticket)["data"]["token"].toString();
    const QString pay = "/pay/real/paystation3/?choice=pay&access_token=" + token + "&return_url=";
    EXPECT_EQ(Web(pay + "http%3A%2F%2Fexample.com%2F").status, 400);
    EXPECT_EQ(Web(pay + "http%3A%2F%2F127.0.0.1%3A9%2Fr%3Fk%3D1").location,
              QUrl("http://127.0.0.1:9/r?k=1&status=paid"));
    EXPECT_EQ(Web(pay + "http%3A%2F%2F127.0.0.1%3A9%2F").status, 400);
    EXPECT_EQ(Call("GetInventory", {}, ticket)["data"]["items"].toArray().size(), 1);
}

TEST_F(SandboxWeb, MaintenanceAndVersionGatesShowInTheConfiguration) {
    const Player player = LogIn();
    // Until then, the last maintenance was early in the morning a week before.
    EXPECT_EQ(Web("/api/real/conf", "p=1")["down_start"], "2031-04-29 06:00:00");
    ASSERT_TRUE(Switch("version force 1.7.0"));
    ASSERT_TRUE(Switch("maintenance on"));
    const WebResult config = Web("/api/real/conf", "p=1");
    EXPECT_EQ(config["down_no"], player.link->Next<P_Maintenance_INFO>().maintenance_no);
    EXPECT_EQ(config["v_force"], "1.7.0");
    const QString now = "2031-05-06 12:00:00";
    EXPECT_TRUE(config["down_start"].toString() <= now && now < config["down_end"].toString());
    EXPECT_NE(Web("/api/real/conf", "p=9")["txt"], "");
    ASSERT_TRUE(Switch("maintenance listed"));
    EXPECT_EQ(Web("/api/real/conf", "p=9")["txt"], "");
}

TEST_F(SandboxWeb, SwitchesBreakNamedCalls) {
    const auto after = [&](const char* line) {
        EXPECT_TRUE(Switch(line));
        return Web("/api/real/conf", "p=2&note=a%2Bb+c");
    };
    EXPECT_EQ(after("web conf/2 500 1").status, 500);
    EXPECT_FALSE(after("web conf/* truncated 1").ok);
    EXPECT_TRUE(after("web conf/2 garbage 1")["result"].isUndefined());
    EXPECT_EQ(after("refuse conf/2 -7 1")["result"], -7);
    const WebResult changed = after("answer conf/2 banner=5");
    EXPECT_TRUE(changed["banner"] == 5 && changed["shopj"] == 1);
    EXPECT_TRUE(Switch("received conf/2 5"));
    EXPECT_TRUE(server.Command({"last", "conf/2", "p=2", "note=a+b c"}).ok);

    ASSERT_TRUE(Switch("web /cdn1/* never"));
    QNetworkReply* abandoned = Start("/cdn1/test.txt");
    QNetworkReply* held = Start("/cdn1/test.txt");
    EXPECT_TRUE(Await([&] { return server.HeldWebRequests() == 2; }));
    EXPECT_TRUE(Web("/cdn2/test.txt").ok);
    abandoned->abort();
    EXPECT_TRUE(Await([&] { return server.HeldWebRequests() == 1; }));
    ASSERT_TRUE(Switch("resume"));
    EXPECT_FALSE(Finish(held).ok);
    EXPECT_EQ(server.HeldWebRequests(), 0);
}
