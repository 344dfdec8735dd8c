#include "boot/views/GameUIManager.h"
#include "lobby/shell/LobbyController.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

// A change of a club's union, whatever its kind, asks for the club's chips again and goes back to the club page; only
// the kinds that have a notice say anything.
TEST(ClubUnion, APushRefreshesTheClubAndTellsOnlyAKnownChange) {
    const struct {
        int kind;
        const char* notice;
    } cases[] = {
        {0, nullptr},
        {1, "Your union has been created."},
        {2, "Your club has joined the union."},
        {3, "Your club has been removed from its union."},
        {4, "A club has left the union."},
        {5, "The union has been disbanded."},
        {9, nullptr},
    };
    Driver driver;
    driver.Run("include sign_in");
    for (const auto& [kind, notice] : cases) {
        SCOPED_TRACE(kind);
        driver.Run(QString("sandbox forget\n sandbox push Club_Union_INFO club_no=1 info_type=%1\n wait 1").arg(kind));
        driver.Run("sandbox last Get_Balance_REQ currency=12 club_no=1");
        if (notice)
            driver.Run(QString("expect _textMsg %1\n tap \"OK\"\n gone _textMsg").arg(notice));
        else
            driver.Run("gone _textMsg 0");
        const LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->GetPageView(), E_PAGE_TYPE::Page_Club);
    }
}
