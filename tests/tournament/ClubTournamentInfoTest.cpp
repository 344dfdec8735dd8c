/*
 * Opens the tournament information popup on details made up by the sandbox and checks what depends
 * on time: the host's edit button, the two countdowns and the poll for buy-in requests. In each
 * test the sign-in comes first, and where details are made up their answer is set before the popup
 * asks for them. The tests run against the real clock, so start times are computed from now and
 * the waits are part of the checks.
 */
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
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
    // The membership makes the player the host of club 31; the edit buttons awaited below depend
    // on it.
    club.memberType = ClubMemberType::Master;
    ClubManager::Instance().AddClub(31, club);
    // Editing ends 60 seconds before the start, so 64 leaves about four seconds to open the popup
    // and find the button still enabled.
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
    // Looked up only after the script has seen the popup's contents. The pointer is used up to the
    // wait below, while the popup is still open.
    auto* popup = Tournament_InformationPopup::Find();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetClubNumber(), 31);
    EXPECT_FALSE(popup->GetEditButton().IsDisable()) << "more than a minute to go";
    // With the second waited in the script above, at least five seconds have passed since the
    // start was set: 64 - 5 leaves 59 at most, which is under the minute.
    driver.Wait(4);
    EXPECT_TRUE(popup->GetEditButton().IsDisable()) << "a minute or less to go";
    // Closing asks for the club's main view again. The sandbox is told beforehand to leave that
    // request unanswered, and the last line checks that it was sent for club 31.
    driver.Run(R"(shot shots/tour_info_club_host.png
                  sandbox silent Club_Main_View_REQ
                  tap _buttonClose
                  gone popup_instantiate_fullscreen_Tournament_MTT_Information
                  sandbox last Club_Main_View_REQ club_no=31)");
}

// Read half way through a second, the clock to the start and the late registration's count both show the whole
// seconds that are left, not one more.
TEST(TournamentInformationClock, CountdownsReadTheWholeSecondsLeft) {
    struct Case {
        const char* name;
        int state;
        const char* label;
    };
    // State 2 counts down to the start, state 3 to the end of late registration, and each has its
    // own label.
    const Case cases[] = {{"to the start", 2, "_textTime"}, {"late registration", 3, "_textSuffixTime"}};
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    int32_t number = 9200;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case gets its own number, 9201 and 9202, so the title check below cannot be met by
        // the other case's tournament.
        ++number;
        const int64_t now = GlobalFunction::GetCurrentUTCTime().toSecsSinceEpoch();
        // Running: started a minute ago with late registration open for two more; else starting in 100 s.
        const int64_t start = each.state == 3 ? now - 60 : now + 100;
        // Late registration lasts 180 seconds from a start 60 seconds ago, so 120 are left; before
        // the start the count runs to the start itself.
        const int64_t end = each.state == 3 ? start + 180 : start;
        driver.Run(QString("sandbox answer MTT_Detail_Info_REQ tour_no=%1 detailData.tour_no=%1 "
                           "detailData.tournament_name=Clock detailData.time_start=%2 detailData.lr_type=1 "
                           "detailData.lr_time=180 detail_updateData.state=%3")
                       .arg(number)
                       .arg(start)
                       .arg(each.state));
        PopupManager::Instance().ShowMTTInformationPopup(_s_list_info{.si_no = _e_si_no::HO_TOURNEY,
                                                                      .gs_no = 1,
                                                                      .tournament_id = number,
                                                                      .name = "Clock",
                                                                      .time_start = int32_t(start),
                                                                      .state = _e_state(each.state)},
                                                         TournamentInformationPanel::Info);
        driver.Run(QString("expect _textTitle \"%1 - Clock\"").arg(number));
        // On to half past a second; the clock has ticked within the last 0.2 s.
        const int64_t ms = GlobalFunction::GetCurrentUTCTime().toMSecsSinceEpoch();
        // At 300 ms past the second this waits 0.2 + 1 s, at 700 ms it waits 0.8 + 1 s; both land
        // on half past. The added second makes sure that the clock has ticked at least once since
        // the popup opened.
        driver.Wait(double((1500 - ms % 1000) % 1000) / 1000 + 1);
        const int64_t readAt = GlobalFunction::GetCurrentUTCTime().toMSecsSinceEpoch();
        // Outside this window the comparison would prove nothing: near a full second, rounding up
        // and rounding down could give the same text, or the label might not have ticked yet.
        ASSERT_GE(readAt % 1000, 500);
        ASSERT_LT(readAt % 1000, 700);
        // The division drops the fraction: with 98,500 ms left it gives 98 seconds, where a count
        // rounded up would show 99.
        const QString left = GlobalFunction::GetTimeStringHour((end * 1000 - readAt) / 1000);
        const QString expected = each.state == 3 ? "(" + Terms::Get("mtt_info_time6") + " " + left + ")" : left;
        EXPECT_EQ(driver.TextOf(each.label), expected);
        // The next case looks for labels of the same names, so this popup has to be gone first.
        PopupManager::Instance().ClosePopup(PopupType::Tournament_MTT_Information);
        driver.Run("gone popup_instantiate_fullscreen_Tournament_MTT_Information");
    }
}

// The host's poll for buy-in requests follows the popup to the tournament it shows now.
TEST(ClubTournamentInformation, TheApprovalPollFollowsARefresh) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    ClubInfo club;
    club.number = 31;
    club.memberType = ClubMemberType::Master;
    ClubManager::Instance().AddClub(31, club);
    // An hour ahead, so that the start does not come while the test runs.
    const auto start = int32_t(GlobalFunction::GetCurrentUTCTime().toSecsSinceEpoch() + 3600);
    // The second round shows 9102 without closing the popup on 9101, which is the refresh under
    // test.
    for (const int32_t number : {9101, 9102}) {
        PopupManager::Instance().ShowMTTInformationPopup(31,
                                                         _s_club_list_info{.si_no = _e_si_no::HO_TOURNEY,
                                                                           .gs_no = 1,
                                                                           .tour_no = number,
                                                                           .name = "Friday",
                                                                           .time = start,
                                                                           .authorized = true},
                                                         TournamentInformationPanel::Info);
        // The wait leaves time for a poll after the switch. The last request must name the
        // tournament now shown; a poll still tied to the first one would send 9101 in the second
        // round.
        driver.Run(QString("expect _textTitle \"%1 - Friday\"\n wait 3.5\n sandbox last Club_Autho_RegiReq_REQ "
                           "tour_no=%1")
                       .arg(number));
    }
}
