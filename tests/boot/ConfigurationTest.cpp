/*
 * Exercises process-wide state that the client fills while it starts: currency balances, server
 * addresses, recommended stakes and the banned-word mask. Balances, stakes and addresses live in
 * singletons and static fields, so the steps of a case build on one another and their order
 * matters. The word table alone is built afresh for each entry.
 */
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/tables/BanWordInfos.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

TEST(AccountManager, ALateBalanceCannotUndoANewerOne) {
    AccountManager& account = AccountManager::Instance();
    // The balance needs more than 32 bits. The next call repeats sequence 5, so its amount of 1 is
    // dropped, while jewel still accepts sequence 0 because gold's number does not hold it back.
    account.SetCurrency(_e_currency::gold, 5'000'000'000, 5);
    account.SetCurrency(_e_currency::gold, 1, 5);
    account.SetCurrency(_e_currency::jewel, 7, 0);
    account.SetCurrency(_e_currency::vt_chip, 9, 9);
    EXPECT_EQ(account.GetCurrency(_e_currency::gold), 5'000'000'000);
    EXPECT_EQ(account.GetCurrency(_e_currency::jewel), 7);
    EXPECT_EQ(account.GetCurrency(_e_currency::vt_chip), 0);

    // Without the reset, sequence 0 would count as older than the 5 already seen for gold.
    account.ResetSequence();
    account.SetCurrency(_e_currency::gold, 2, 0);
    EXPECT_EQ(account.GetCurrency(_e_currency::gold), 2);
}

TEST(GameConfig, TheZoneAndTheContentServerChooseEveryAddress) {
    ASSERT_FALSE(Settings::Load({{"base", "https://b"}, {"zones.test1.titleId", "T"}, {"zones.real.titleId", "R"}}));
    GameConfig::SetGameUrlzone(SERVERZONE::DEV2);
    // MAX names no zone of its own, so the addresses chosen for DEV2 must stay.
    GameConfig::SetGameUrlzone(SERVERZONE::MAX);
    EXPECT_EQ(GameConfig::user_url, "https://b/api/dev2/msg");
    EXPECT_EQ(GameConfig::clubimage_url, "https://b/images/dev-club/");

    // The index counts from zero: 1 gives cdn2 in the live event address.
    GameConfig::UseContentServer(1);
    GameConfig::SetWebApiUrl(SERVERZONE::REAL, "https://moved");
    GameConfig::SetGameUrlzone(SERVERZONE::REAL);
    GameConfig::UseReviewImages();
    EXPECT_EQ(GameConfig::config_url, "https://moved/conf");
    EXPECT_EQ(GameConfig::userimage_url, "https://b/images/check-user/");
    EXPECT_EQ(GameConfig::liveimage_url, "https://b/cdn2/liveevent/");

    // CHECK shares the title of the real zone, DEV takes the one under test1.
    GameConfig::SetPlayfabZone(SERVERZONE::CHECK);
    EXPECT_EQ(GameConfig::GetBackendTitleId(), "R");
    GameConfig::SetPlayfabZone(SERVERZONE::DEV);
    EXPECT_EQ(GameConfig::GetBackendTitleId(), "T");
}

TEST(DataManager, RecommendsTheFirstStakeWhoseRangeExceedsTheBankroll) {
    const auto holdem = static_cast<_e_si_no>(101);
    DataManager& data = DataManager::Instance();
    // The first entry has no options and must be passed over. Limits are exclusive: 99 is below
    // 100 and gives option 1, 100 already gives option 2, and 999, above every limit, falls back
    // to the last option.
    data.recoDataList = {{holdem, {}}, {holdem, {{100, 1}, {200, 2}}}};
    EXPECT_EQ(data.GetRecommendOption(holdem, 99)->game_option_No, 1);
    EXPECT_EQ(data.GetRecommendOption(holdem, 100)->game_option_No, 2);
    EXPECT_EQ(data.GetRecommendOption(holdem, 999)->game_option_No, 2);
    EXPECT_EQ(data.GetRecommendOption(static_cast<_e_si_no>(102), 0), nullptr);
}

TEST(BanWordInfos, MasksWholeWordsInAnyCaseAndLiteralHitsAnywhere) {
    const struct {
        const char *entry, *text, *masked;
    } cases[] = {
        {"abc", "Abc abc", "*** ***"}, {"abc", "xabcx xAbcx", "x***x xAbcx"},
        {"a?c", "aXc ac", "*** ac"},   {"ab*", "one abcde two", "one ***** two"},
        {"*ab", "one ab", "one **"},   {"a.c", "abc", "abc"},
        {"été", "ÉTÉ", "***"},         {"바보", "너는바보야", "너는**야"},
        {"", "text", "text"},
    };
    // A plain entry is masked inside a word only in its exact case, so xabcx changes and xAbcx
    // does not. A question mark stands for exactly one character, a star for none or more, and a
    // dot only for itself. Each masked character gives one star.
    for (const auto& c : cases) {
        const BanWordInfos table({c.entry});
        EXPECT_EQ(table.Mask(c.text).toStdString(), c.masked) << c.entry;
        EXPECT_EQ(table.Hits(c.text), QString(c.text) != c.masked) << c.entry;
    }
    EXPECT_EQ(DataManager::Instance().ReplaceBanString("Classic SHIT club"), "Classic **** club");
}
