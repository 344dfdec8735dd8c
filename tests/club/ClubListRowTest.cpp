// A row of the player's clubs, refilled as a list recycles it.
#include "club/list/ClubListRow.h"
#include "club/core/ClubInfo.h"
#include "engine/Widgets.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// Each hosting role has its own icon; a member's row shows none, and a role the row does not know keeps what the row
// showed, also after it showed another club.
TEST(ClubListRow, TheRoleIconFollowsEachClubTheRowShows) {
    Driver driver;
    driver.Run("include sign_in\n tap _tabClubs\n until ClubPage/_scroll/\"Harbour Club\"\n gone _loadingPopup");
    const Node row = driver.Until("ClubPage/_scroll/ClubRow");
    const Node mark = row.Find("_memberClassMark");
    ClubInfo club;
    club.number = 1;
    club.name = "Harbour Club";
    club.image1 = "club_mark_01";

    using enum ClubMemberType;
    struct Case {
        ClubMemberType role;
        bool shown;
        QString icon; // while shown
    };
    const Case cases[] = {
        {Master, true, "workspace_premium"},
        {Member, false, {}},
        {Agent, true, "support_agent"},
        {None, true, "support_agent"},
        {Manager, true, "manage_accounts"},
        {Member, false, {}},
        {None, false, {}},
    };
    for (int step = 0; const Case& one : cases) {
        club.memberType = one.role;
        row.GetBehaviour<griditem_ClubList>()->Set(club);
        EXPECT_EQ(mark.IsActiveSelf(), one.shown) << "step " << step;
        if (one.shown) {
            EXPECT_EQ(mark.Get("icon").toString(), one.icon) << "step " << step;
        }
        ++step;
    }
}

} // namespace
