/*
 * Feeds encoded setting messages to the registered handlers and watches three results: the
 * language shown, the language kept in the preferences and the change requests sent back. The
 * handlers weigh the account's language against the one chosen on the intro, and when the intro's
 * wins, the server is asked to change. Only the accepted answer to such a request is loaded as the
 * new settings.
 */
#include "boot/SettingCommands.h"
#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "boot/signin/SignInSession.h"
#include "engine/Application.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The fixture is itself the transport, so requests made by the handlers land in sent. The
// Transport base is private, which means that this can be passed as one only inside the fixture's
// own members.
class SettingCommands : public testing::Test, Transport {
protected:
    void SetUp() override {
        RegisterSettingRows(rows);
        NetworkManager::Instance().transport = this;
    }
    // The manager outlives the fixture, so a pointer left behind would dangle in the next test.
    void TearDown() override { NetworkManager::Instance().transport = nullptr; }

    // Takes the way of a real message, encoded to bytes and dispatched by its id, then steps the
    // application for work that is put off. A failed assertion in here leaves only this helper,
    // not the test that called it.
    template <class M>
    void Receive(const M& message) {
        QByteArray bytes;
        ASSERT_TRUE(pk_encoder::write(message, bytes));
        rows.Dispatch(M::kId, bytes);
        Application::StepSeconds(0.1);
    }

    // Each message is decoded as a setting change without looking at its id, so cases must not
    // cause other requests to the login server.
    void SendToLogin(MessageView message) override {
        QByteArray bytes;
        ASSERT_TRUE(pk_encoder::write(message, bytes));
        ASSERT_TRUE(pk_encoder::read(sent.emplace_back(), bytes));
    }
    void SendToTable(int64_t, MessageView) override {}

    Veltrane_PacketProcess rows;
    std::vector<P_Setting_Change_REQ> sent;
    const P_Setting_Data_INFO account{.settingData = R"({"language": 2, "bet_pre_flop_1st": "BigBlind:2.5"})"};
};

} // namespace

TEST_F(SettingCommands, TheIntroLanguageWinsWithoutCostingTheBetPresets) {
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, 4);
    Receive(account);
    EXPECT_EQ(Terms::Language(), "KO");
    ASSERT_EQ(sent.size(), 1u);

    // The request has to carry the account's whole text with only the language replaced. Once the
    // answer is loaded, bet keys missing from it would fall back to defaults and the preset of 2.5
    // would be lost.
    const QJsonObject request = QJsonDocument::fromJson(sent[0].settingData.toUtf8()).object();
    EXPECT_EQ(request["language"].toInt(), 4);
    EXPECT_FALSE(request.contains("auto_switch_table")) << "the account's settings had none";

    Receive(P_Setting_Change_RES{.settingData = sent[0].settingData});
    EXPECT_EQ(GameSettingManager::Instance().GetLanguage(), DataManager::Language::KO);
    EXPECT_EQ(GameSettingManager::Instance().GetPreFlopBetType(0), PreFlopBetType::BigBlind);
    EXPECT_EQ(GameSettingManager::Instance().GetPreFlopBetAmount(0), 2.5f);
}

TEST_F(SettingCommands, OnlyAnAcceptedChangeCounts) {
    Receive(account);
    EXPECT_TRUE(sent.empty()) << "no language was chosen on the intro";

    // The refused change names language 3, but the texts stay in TC, from the account's 2.
    Receive(P_Setting_Change_RES{.errCd = static_cast<_e_lcs_err_t>(-1), .settingData = R"({"language": 3})"});
    EXPECT_EQ(Terms::Language(), "TC");

    // An accepted change is also written to the intro preference, so the next intro agrees with
    // the account.
    Receive(P_Setting_Change_RES{.settingData = R"({"language": 3})"});
    EXPECT_EQ(Terms::Language(), "SC");
    EXPECT_EQ(Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE), 3);

    // The preference is moved to 1 first, so that a write of the unusable 9 would be noticed.
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, 1);
    Receive(P_Setting_Change_RES{.settingData = R"({"language": 9})"});
    EXPECT_EQ(Terms::Language(), "SC");
    EXPECT_EQ(Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE), 1) << "a language that cannot be shown";
}

TEST_F(SettingCommands, AKoreanAccountYieldsOnlyToAPickedLanguage) {
    const P_Setting_Data_INFO korean{.settingData = R"({"language": 4})"};
    // Unlike an account with language 2, one with 4 overrides a preference that is merely stored:
    // the preference is rewritten and nothing is sent.
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, 1);
    Receive(korean);
    EXPECT_EQ(Terms::Language(), "KO");
    EXPECT_EQ(Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE), 4);
    EXPECT_TRUE(sent.empty());

    // The preference must be set again because the message before replaced it with 4. With the
    // picked flag up, the same message now yields to it and causes one request.
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, 1);
    SignInSession::Instance().isLanguagePicked = true;
    Receive(korean);
    EXPECT_EQ(Terms::Language(), "EN");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SettingCommands, AnAccountLanguageThatCannotBeShownGivesWayToTheIntros) {
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, 1);
    // This makes the current language equal to the intro's. The request can then come only from
    // comparing the intro with the 9 that the account sent.
    ASSERT_TRUE(GameSettingManager::Instance().Load(R"({"language": 1})"));
    Receive(P_Setting_Data_INFO{.settingData = R"({"language": 9})"});
    ASSERT_EQ(sent.size(), 1u) << "the account's language is not the intro's";
    EXPECT_EQ(QJsonDocument::fromJson(sent[0].settingData.toUtf8())["language"].toInt(), 1);
    EXPECT_EQ(Terms::Language(), "EN");
}
