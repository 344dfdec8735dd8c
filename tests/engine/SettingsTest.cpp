/*
 * Writes small JSON files, points an environment variable at them and checks what the settings
 * become. A load answers with nothing on success or with the text of a fault, and the values are
 * then read from one shared object. As that object outlives a test, the fixture loads once more
 * without the variable after each one.
 */
#include "engine/services/Settings.h"
#include "engine/services/Paths.h"

#include <gtest/gtest.h>

namespace {

class SettingsFile : public testing::Test {
protected:
    std::optional<QString> Load(const QByteArray& content) {
        Paths::WriteFile(path, content);
        qputenv("VELTRANE_SETTINGS", path.toUtf8());
        return Settings::Load();
    }

    void TearDown() override {
        // The variable must go before the load, or the load would read this test's file again and
        // leave its values to the next test.
        qunsetenv("VELTRANE_SETTINGS");
        Settings::Load();
    }

    const QString path = Paths::Data("settings.json");
};

} // namespace

TEST_F(SettingsFile, AddressesDeriveFromBaseUnlessSetOnTheirOwn) {
    // The base ends in a slash, yet the derived addresses have a single one before "api" and
    // "cdn1". The "qa" entry lands in zones[4] while zones[6] still follows the base, and the seed
    // is the largest that 32 bits hold.
    ASSERT_EQ(Load(R"({"base": "https://poker.test/", "system": "ios", "cdn2": {"root": "https://far.test"},
                       "zones": {"qa": {"webApi": "http://[::1]:9"}}, "scrambler": {"seed": 4294967295}})"),
              std::nullopt);
    const Settings::Values& settings = Settings::Get();
    EXPECT_EQ(settings.zones[6].webApi, "https://poker.test/api/real");
    EXPECT_EQ(settings.zones[4].webApi, "http://[::1]:9");
    EXPECT_EQ(settings.contentServers[0].testFile, "https://poker.test/cdn1/test.txt");
    EXPECT_EQ(settings.contentServers[1].userImages, "https://far.test/user/");
    EXPECT_EQ(settings.system, Settings::System::Ios);
    EXPECT_EQ(settings.scrambler.seed, UINT32_MAX);
    EXPECT_FALSE(settings.scrambler.adders);
}

TEST_F(SettingsFile, AFaultNamesTheFileAndItsCauseAndChangesNothing) {
    // Some cases sit just past a limit: ports 0 and 65536 on either side of 1 to 65535, and a host
    // that merely begins like the loopback address, for which plain http is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"base\": }", "line 2"},
        {"[]", "JSON object"},
        {R"({"base": "http://poker.test"})", "\"base\" must be an https address"},
        {R"({"backend": "http://127.0.0.1.evil.test"})", "\"backend\" must be an https address"},
        {R"({"base": 5})", "\"base\" must be a text"},
        {R"({"system": "linux"})", "\"system\""},
        {R"({"base": "https://poker.test", "keys": {"typo": ""}})", "\"keys.typo\" is not a setting"},
        {R"({"scrambler": {"adders": [1, 2, 3]}})", "four numbers"},
        {R"({"scrambler": {"seed": -1}})", "whole numbers"},
        {R"({"relayPort": 0})", "\"relayPort\" takes port numbers"},
        {R"({"relayPort": 65536})", "\"relayPort\" takes port numbers"},
        {R"({"desktop": "yes"})", "\"desktop\" must be true or false"},
    };
    for (const auto& [content, cause] : cases) {
        // A file that loads without a fault turns into "accepted", which does not start with the
        // path and so fails the check below.
        const QString fault = Load(content).value_or("accepted");
        EXPECT_TRUE(fault.startsWith(path) && fault.contains(cause)) << content << ": " << fault.toStdString();
        // Holds even for the case whose own base is valid and whose fault lies in a later key, so
        // a file is taken whole or not at all.
        EXPECT_EQ(Settings::Get().base, "http://127.0.0.1:47600");
    }
}

TEST_F(SettingsFile, WithoutAFileTheClientBehavesAsWindowsOnTheSandboxWithNoKeys) {
    qunsetenv("VELTRANE_SETTINGS");
    ASSERT_EQ(Settings::Load(), std::nullopt);
    const Settings::Values& settings = Settings::Get();
    EXPECT_EQ(settings.base, "http://127.0.0.1:47600");
    EXPECT_EQ(settings.system, Settings::System::Windows);
    EXPECT_FALSE(settings.desktop);
    EXPECT_EQ(settings.relayPort, 8888);
    EXPECT_EQ(settings.backend, "http://127.0.0.1:47600/backend");
    for (const Settings::Zone& zone : settings.zones) {
        EXPECT_TRUE(zone.webApi.startsWith("http://127.0.0.1:47600/api/")) << zone.webApi.toStdString();
        EXPECT_EQ(zone.titleId + zone.secretKey, "");
    }
    for (const QString& key :
         {settings.geolocationKey, settings.crashReporterKey, settings.attributionKey, settings.storePackage,
          settings.socialAppId, settings.iosGoogleClientId, settings.assetAccount, settings.assetPassword})
        EXPECT_EQ(key, "");
}
