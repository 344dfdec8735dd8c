/*
 * Loads settings from JSON text into the one shared GameSettingManager and reads them back through
 * getters, as a JSON object and as ordered text. A load is tolerant: it fails only on text that
 * cannot be parsed, while single values that make no sense are passed over. Since every case works
 * on the same object, each first loads the values it depends on.
 */
#include "boot/GameSettingManager.h"
#include "engine/services/Terms.h"

#include <gtest/gtest.h>

TEST(GameSettingManager, OlderSettingsTakeTheDefaultPresets) {
    GameSettingManager& settings = GameSettingManager::Instance();
    ASSERT_TRUE(settings.Load(R"({"auto_switch_table": 0, "bet_slide_unit": 1, "bet_pre_flop_3rd": "Pot"})"));
    EXPECT_EQ(settings.GetBetSliderUnit(), BetSlideUnit::SmallBlind);

    // This text has neither auto_switch_table nor a bet key. The values that the first load
    // changed must therefore return to their defaults: the slider unit from 1 to 0 and the third
    // pre-flop preset from Pot to BigBlind:3.0.
    ASSERT_TRUE(settings.Load(R"({"language": 4, "bgm": 0})"));
    EXPECT_EQ(Terms::Language(), "KO");
    EXPECT_TRUE(settings.IsAutoSwitchTable());
    EXPECT_EQ(GameSettingManager::ToText(settings.GetBettingSettingData()).toStdString(),
              R"({"bet_slide_unit":0,"bet_pre_flop_1st":"Max","bet_pre_flop_2nd":"Pot",)"
              R"("bet_pre_flop_3rd":"BigBlind:3.0","bet_pre_flop_4th":"Min","bet_post_flop_1st":"Max",)"
              R"("bet_post_flop_2nd":"Pot","bet_post_flop_3rd":"PotTwoThird","bet_post_flop_4th":"PotOneSecond"})");
}

TEST(GameSettingManager, TheSettingsTextKeepsItsKeyOrder) {
    GameSettingManager& settings = GameSettingManager::Instance();
    ASSERT_TRUE(settings.Load(R"({"language": 3, "vibration": 0, "card_setting": 2, "auto_switch_table": 0})"));
    QJsonObject sent = settings.GetSettingData();
    // A QJsonObject sorts its keys by name, so the order has to come from ToText. A key outside
    // the fixed list, like this one, goes to the end.
    sent["zone"] = "extra";
    EXPECT_EQ(GameSettingManager::ToText(sent).toStdString(),
              R"({"language":3,"notification":1,"bgm":1,"sound_effect":1,"vibration":0,"auto_rebuy":1,)"
              R"("run_it_multi_time":1,"all_in_insurance":1,"rabbit_hunting":1,"emoji":1,"card_setting":2,)"
              R"("auto_switch_table":0,"bet_slide_unit":0,"bet_pre_flop_1st":"Max","bet_pre_flop_2nd":"Pot",)"
              R"("bet_pre_flop_3rd":"BigBlind:3.0","bet_pre_flop_4th":"Min","bet_post_flop_1st":"Max",)"
              R"("bet_post_flop_2nd":"Pot","bet_post_flop_3rd":"PotTwoThird","bet_post_flop_4th":"PotOneSecond",)"
              R"("zone":"extra"})");
}

TEST(GameSettingManager, UnusableValuesKeepTheCurrentOnes) {
    GameSettingManager& settings = GameSettingManager::Instance();
    // The comma is read in two ways: 2,5 is two and a half, while 1,000 is a thousand. The slider
    // unit given as true counts as 1, which is why the later load with 1 changes nothing.
    ASSERT_TRUE(settings.Load(R"({"language": 2, "emoji": 0, "card_setting": 3, "bet_slide_unit": true,
        "bet_pre_flop_1st": "BigBlind:2,5", "bet_post_flop_1st": "PercentOfPot:1,000"})"));
    EXPECT_EQ(settings.GetPreFlopBetAmount(0), 2.5f);
    EXPECT_EQ(settings.GetPostFlopBetAmount(0), 1000);
    const QJsonObject before = settings.GetSettingData();

    EXPECT_FALSE(settings.Load("{broken"));
    // The text parses, so the load succeeds, yet each value is refused by itself: numbers given as
    // strings, a card setting out of range, an amount that is not a number and an unknown bet
    // type.
    EXPECT_TRUE(settings.Load(R"({"language": "3", "emoji": "1", "card_setting": 5, "bet_slide_unit": 1,
        "bet_pre_flop_1st": "BigBlind:nan", "bet_post_flop_1st": "Half"})"));
    EXPECT_EQ(settings.GetSettingData(), before);
}

TEST(GameSettingManager, ALanguageThatCannotBeShownIsStillTheAccounts) {
    GameSettingManager& settings = GameSettingManager::Instance();
    ASSERT_TRUE(settings.Load(R"({"language": 2})"));
    // The stored number and the shown language part ways here. The number is kept so that it can
    // go back to the server, while the texts stay in TC, set by the 2 above.
    for (const int language : {9, 0, -1}) {
        ASSERT_TRUE(settings.Load(QString(R"({"language": %1})").arg(language)));
        EXPECT_EQ(settings.GetSettingData()["language"].toInt(), language) << "sent back as it came";
        EXPECT_EQ(Terms::Language(), "TC") << language;
    }
    ASSERT_TRUE(settings.Load(R"({"emoji": 1})"));
    EXPECT_EQ(settings.GetSettingData()["language"].toInt(), -1) << "a missing key keeps the current value";
}

TEST(GameSettingManager, ThePendingCopyCountsOnlyOnceItIsLoaded) {
    GameSettingManager& settings = GameSettingManager::Instance();
    // Changes gather in the pending copy and reach the live settings only when its text is loaded.
    // The comparison at the end also shows that the unknown key is not in one of the two alone.
    settings.ResetTempSettingData();
    settings.SetTempSettingData("vibration", false);
    settings.SetTempSettingData("unknown", 1);
    EXPECT_TRUE(settings.IsVibration());

    settings.Load(GameSettingManager::ToText(settings.GetTempSettingData()));
    EXPECT_FALSE(settings.IsVibration());
    EXPECT_EQ(settings.GetSettingData(), settings.GetTempSettingData());
}
