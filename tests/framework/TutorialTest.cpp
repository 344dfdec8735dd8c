/*
 * Opens the club tutorials on a bare stage and taps through them, checking which ones appear and
 * what is remembered afterwards. What has been seen is kept in Preferences under keys that end in
 * the user's ID, so the fixture sets that ID before any tutorial is asked for.
 */
#include "boot/AccountManager.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class Tutorial : public testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        AccountManager::Instance().userID = "ann";
        GlobalFunction::isFirstRegistUser = true;
    }

    // Reports whether a popup is up after the request, so an earlier one must have closed before a
    // false result means that the request was refused.
    static bool Opens(TutorialType type, int page) {
        PopupManager::Instance().ShowTutorialPopup(type, page);
        return PopupManager::Instance().IsShowInstantiatePopup();
    }

    Driver driver{{.bare = true}};
};

TEST_F(Tutorial, EachClubNoteShowsOnceAndARepeatEndsAllTours) {
    ASSERT_TRUE(Opens(TutorialType::ClubDetail, 3));
    driver.Run("expect text_ClubDetailTitle Rakeback\n wait 1\n shot shots/tour_club_note.png\n"
               "poke btn_Background\n wait 1");
    // The key joins the page number and the user ID: page 3 for ann.
    EXPECT_EQ(Preferences::GetString("FIRST_CLUB_DETAIL_3ann"), "TRUE");

    ASSERT_TRUE(Opens(TutorialType::ClubDetail, 1));
    driver.Run("expect text_ClubDetailTitle Members\n poke btn_Background\n wait 1");

    EXPECT_FALSE(Opens(TutorialType::ClubDetail, 6));
    EXPECT_FALSE(Opens(TutorialType::ClubDetail, 3));
    // The same tour opens in the next test; here it is refused because a note was asked for twice.
    EXPECT_FALSE(Opens(TutorialType::Club, 12));
}

TEST_F(Tutorial, ClubTourTakesFourTapsAndHasNoButtons) {
    // The tour's marks point at the club home, which a bare stage does not have; the journeys show them in place.
    driver.Allow("The tour points at *");
    ASSERT_TRUE(Opens(TutorialType::Club, 12));
    // Each background tap moves on one step, and the tap on the fourth closes the tour. The
    // expected text comes from Terms, in quotes because it may contain spaces.
    for (const char* step : {"tutorial_club_id", "tutorial_club_chips", "tutorial_club_games", "tutorial_club_manage"})
        driver.Run(QString("expect text_Context \"%1\"\n gone btn_Right 0\n wait 0.6\n"
                           "shot shots/tour_club.png\n poke btn_Background")
                       .arg(Terms::Get(step)));
    driver.Run("wait 1");
    EXPECT_FALSE(PopupManager::Instance().IsShowInstantiatePopup());
    EXPECT_TRUE(Preferences::HasKey("FIRST_CLUB_TUTORIALann"));
}

} // namespace
