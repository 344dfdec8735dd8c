#include "club/core/ClubManager.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "tools/drive/Driver.h"
#include "tournament/info/TournamentInformationPopup.h"

#include <gtest/gtest.h>

// No club in the sandbox holds a tournament yet, so the host's club and the tournament's details are made here.
TEST(ClubTournamentInformation, TheHostMayEditUntilAMinuteBeforeTheStart) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    ClubInfo club;
    club.number = 31;
    club.memberType = ClubMemberType::Master;
    ClubManager::Instance().AddClub(31, club);
    const int64_t start = GlobalFunction::GetCurrentUTCTime().toSecsSinceEpoch() + 64;
    driver.Run(QString("sandbox answer MTT_Detail_Info_REQ tour_no=9101 detailData.tour_no=9101 "
                       "detailData.tournament_name=Friday detailData.time_start=%1 detailData.buyin=100000 "
                       "detail_updateData.state=2")
                   .arg(start));
    PopupManager::Instance().ShowMTTInformationPopup(
        31,
        _s_club_list_info{
            .si_no = _e_si_no::HO_TOURNEY, .gs_no = 1, .tour_no = 9101, .name = "Friday", .time = int32_t(start)},
        TournamentInformationPanel::Info);
    driver.Run(R"(until _editButtons
                  expect _textTitle "9101 - Friday"
                  expect _buttonRegist Register
                  until _goAuthorizedBuyinButton
                  wait 1)");
    auto* popup = Tournament_InformationPopup::Find();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetClubNumber(), 31);
    EXPECT_FALSE(popup->GetEditButton().IsDisable()) << "more than a minute to go";
    driver.Wait(4);
    EXPECT_TRUE(popup->GetEditButton().IsDisable()) << "a minute or less to go";
    driver.Run(R"(shot shots/tour_info_club_host.png
                  sandbox silent Club_Main_View_REQ
                  tap _buttonClose
                  gone popup_instantiate_fullscreen_Tournament_MTT_Information
                  sandbox last Club_Main_View_REQ club_no=31)");
}
