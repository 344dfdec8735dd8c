/*
 * Opens the settings' account tab under different accounts and checks which parts it shows. The
 * account, the review flag and the language are state of the whole process, so each test sets them
 * before the tab opens and has to mind what it leaves behind.
 */
#include "boot/AccountManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "net/NetworkManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

TEST(AccountTab, OffersAnAddressOnlyToUserIdsAndNoCouponInReview) {
    Driver driver;
    driver.Run("include sign_in");
    for (const AccountType type : {AccountType::Guest, AccountType::Google, AccountType::Facebook}) {
        const bool isGuest = type == AccountType::Guest;
        AccountManager::Instance().accountType = type;
        // Set for the guest's pass alone, which is the one without a coupon. The last pass leaves
        // it false for later tests.
        GlobalFunction::isBlock = isGuest;
        // A guest reads "Guest" in every language.
        Terms::SetLanguage(isGuest ? "KO" : "EN");
        driver.Run("include open_settings\n tap _tabAccount\n wait 1");
        EXPECT_FALSE(driver.Sees("_textMsg"));
        EXPECT_FALSE(driver.Sees("_goBindEmail"));
        EXPECT_EQ(driver.Sees("_goCoupon"), !isGuest);
        EXPECT_EQ(driver.Sees("\"Guest\""), isGuest);
        EXPECT_EQ(driver.Sees("_imageLinkAccount"), !isGuest);
        driver.Shot(QString("shots/settings_account_%1.png").arg(static_cast<int>(type)));
        // Waits until the tab is gone, so that the next pass opens it anew with its own account
        // type.
        driver.Run("key Escape\n gone _accountTab");
    }
    Terms::SetLanguage("EN");
}

TEST(AccountTab, ShowsNoAddressOfASessionThatEndedWithoutALogout) {
    Driver driver;
    // "Linked" has to show first, or there would be no address for the next session to inherit.
    driver.Run(R"(include sign_in
                  sandbox answer Email_Confirm_Check_REQ email=demo@example.com
                  include open_settings
                  tap _tabAccount
                  expect _textBindEmailButton Linked
                  tap _buttonClose
                  gone _accountTab
                  sandbox resume)");
    // Ends the connection without Logout, so the second sign-in cannot rely on anything a logout
    // clears.
    NetworkManager::Instance().Disconnect();
    driver.Run(R"(type _inputUserID friend
                  type _inputPassword friend-1234
                  tap _buttonLogin
                  include open_settings
                  tap _tabAccount
                  expect _textBindEmailButton Not linked)");
}
