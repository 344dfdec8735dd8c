/*
 * Runs the lobby through a Driver: scripts sign in, tap buttons and push server messages, while
 * the tests also call the lobby controller, emit signals and set stored values directly. The
 * outcome is read from the requests the sandbox has received or from what stands on the screen.
 * Where a test counts requests, it first makes the sandbox forget those of the sign-in.
 */
#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "engine/services/Preferences.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "lobby/shell/LobbyController.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class LobbyShell : public testing::Test {
protected:
    static LobbyController& Lobby() { return *GameUIManager::Instance().GetLobbyUI(); }

    // The wait gives a late call time to arrive, which matters most when none is expected. The
    // forget at the end makes the next count start from zero.
    void ExpectPromotionsShown(int times) {
        driver.Wait(1);
        driver.Run(QString("sandbox received backend/RunFunction %1\n sandbox forget").arg(times));
    }

    Driver driver;
};

} // namespace

TEST_F(LobbyShell, PromotionsShowOnceForEachDate) {
    constexpr auto key = GameConfig::KEY_SHOW_PROMOTION_WEB;
    driver.Run("include sign_in\n sandbox forget");
    Lobby().SetLobbyPopupList({});
    ExpectPromotionsShown(0);

    const QDateTime now = GlobalFunction::GetCurrentUTCTime();
    // A date years back and a text that is no date at all must both let the promotions show again,
    // once.
    for (const QString& last : {now.addYears(-4).toString(Qt::ISODate), QString("no date")}) {
        Preferences::SetString(key, last);
        Lobby().SetLobbyPopupList({});
        ExpectPromotionsShown(1);
    }
}

TEST_F(LobbyShell, ThePopupQueueWaitsForEachPopupAndSkipsUnknownOnes) {
    driver.Run("include sign_in\n sandbox forget");
    Preferences::DeleteKey(GameConfig::KEY_SHOW_PROMOTION_WEB);
    // Any template will do, as long as a popup of each type is open.
    for (const PopupType type : {PopupType::TransferNotice, PopupType::DailyBonus})
        PopupManager::Instance().OpenPopup(type, {{"Object_path", QString("popup_instantiate_layer_SubMenu")}});
    // Types 1 and 2 each hold the queue until a CheckLobbyPopupList, while 9 and 0 need no call of
    // their own. So two calls reach the end of the list, and only then do the promotions show.
    driver.Run(R"(sandbox push PupUpList_RES data_list=[{"type":1},{"type":9},{"type":2},{"type":0}])");
    ExpectPromotionsShown(0);
    Lobby().CheckLobbyPopupList();
    ExpectPromotionsShown(0);
    Lobby().CheckLobbyPopupList();
    ExpectPromotionsShown(1);
}

TEST_F(LobbyShell, AQueuedPopupThatCannotOpenLetsTheQueueGoOn) {
    driver.Run("include sign_in\n sandbox forget");
    Preferences::DeleteKey(GameConfig::KEY_SHOW_PROMOTION_WEB);
    // No CheckLobbyPopupList follows, so the queue has to get past type 3 by itself.
    driver.Run(R"(sandbox push PupUpList_RES data_list=[{"type":3}])");
    ExpectPromotionsShown(1);
}

TEST_F(LobbyShell, TheRecommendedTournamentsMoveTheirWindowUntilThePageIsLeft) {
    driver.Run("include sign_in\n wait 1\n sandbox answer MTT_Recommended_REQ errCd=0\n sandbox forget");
    // Forty rows that end at 40 make a window from 0 to 40, so scrolling to row 30 asks for 10 to
    // 50.
    P_MTT_Recommended_Change_INFO push{.e_idx = 40, .total_cnt = 100};
    push.datas.resize(40);
    SignalManager::Emit(stringSignalRecommendUpdateListMTT, {{"change_Info", push}});
    ListView(driver.Until("_mainController/_scroll")).ScrollToRow(30);
    driver.Run("wait 1\n sandbox last MTT_Recommended_REQ s_idx=10 e_idx=50\n tap _tabClubs\n wait 1");

    // The page has been left, so the same push must not lead to a request: the count stays at the
    // one sent by the scroll.
    SignalManager::Emit(stringSignalRecommendUpdateListMTT, {{"change_Info", push}});
    driver.Run("wait 1\n sandbox received MTT_Recommended_REQ 1");
}

TEST_F(LobbyShell, TheTopBarShowsTheFlagOfAKnownCountryOnly) {
    driver.Run("include sign_in");
    const Image flag(driver.Until("_goTopUI/_imageNationalFlag", 0));
    // Upper and lower case both find the flag. The known codes come first, so that the unknown
    // ones have a sprite to clear.
    for (const auto& [code, sprite] : {std::pair{"KR", "kr"}, {"ca", "ca"}, {"XX", ""}, {"", ""}, {"../kr", ""}}) {
        AccountManager::Instance().nationalFlag = code;
        SignalManager::Emit(stringSignalUpdateFlag, {});
        EXPECT_EQ(flag.Sprite(), sprite) << code;
    }
}

TEST_F(LobbyShell, ATransferBelowItsLevelIsRefusedAndTheMenuStays) {
    driver.Run("include sign_in");
    // One above the account's own level is the lowest level that still refuses.
    DataManager::GoldTransferLevel = AccountManager::Instance().level + 1;
    driver.Run(R"(tap _buttonMenu
                  tap btn_Transfer
                  expect _textMsg You can transfer gold from level *
                  tap _buttonConfirm
                  gone _textMsg
                  wait 1
                  until btn_Transfer 0)");
}

TEST_F(LobbyShell, AStoreReviewHidesPromotionsAndTransfers) {
    driver.Run("sandbox version review 1.7.0\n include sign_in\n tap _buttonMenu\n wait 1");
    // Shows that the menu is open; without it the two missing buttons below would prove nothing.
    EXPECT_TRUE(driver.Sees("btn_Setting"));
    EXPECT_FALSE(driver.Sees("btn_Notice"));
    EXPECT_FALSE(driver.Sees("btn_Transfer"));
}
