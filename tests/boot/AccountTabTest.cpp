#include "boot/AccountManager.h"
#include "framework/GlobalFunction.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

TEST(AccountTab, OffersAnAddressOnlyToUserIdsAndNoCouponInReview) {
    Driver driver;
    driver.Run("include sign_in");
    for (const AccountType type : {AccountType::Guest, AccountType::Google, AccountType::Facebook}) {
        const bool isGuest = type == AccountType::Guest;
        AccountManager::Instance().accountType = type;
        GlobalFunction::isBlock = isGuest;
        driver.Run("include open_settings\n tap _tabAccount\n wait 1");
        EXPECT_FALSE(driver.Sees("_textMsg"));
        EXPECT_FALSE(driver.Sees("_goBindEmail"));
        EXPECT_EQ(driver.Sees("_goCoupon"), !isGuest);
        EXPECT_EQ(driver.Sees("\"Guest\""), isGuest);
        EXPECT_EQ(driver.Sees("_imageLinkAccount"), !isGuest);
        driver.Shot(QString("shots/settings_account_%1.png").arg(static_cast<int>(type)));
        driver.Run("key Escape\n gone _accountTab");
    }
}
