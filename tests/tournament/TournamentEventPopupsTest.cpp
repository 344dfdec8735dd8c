#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/tournament/TounamentRankingButton.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tests/support/IdleDesktop.h"
#include "tests/support/TournamentSeat.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kGcKey = 1;

// Whether a one-shot voice is now playing the clip of the sound table's row.
bool IsPlaying(Sound sound) {
    const SoundInfos table = SoundInfos::Load("DB/SoundInfos");
    const auto& clip = table.GetItem(static_cast<int>(sound))->audioClip.samples;
    for (int slot = 0; AudioSource* voice = SoundManager::Instance().Source(SoundManager::Channel::OneShot, slot);
         ++slot)
        if (voice->IsPlaying() && voice->Clip().samples == clip)
            return true;
    return false;
}

// Any start notice marks the tournament started, a countdown's too. The player's result, a place or none, asks for
// the gold, jewels and tickets and for the club's chips of the table's club, which outside clubs is club 0.
TEST(TournamentEventPopups, StartNoticesMarkTheStartAndAResultAsksEveryBalance) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->clubNumber, 0);
    for (const bool isStart : {false, true}) {
        SCOPED_TRACE(isStart);
        table->tournamentStart = false;
        TellTable(driver, kGcKey, P_TGM_GameStart_NOTI{.isStart = isStart, ._remain_secs = 5});
        EXPECT_TRUE(table->tournamentStart);
        EXPECT_TRUE(driver.Sees("popup_instantiate_fullscreen_TournamentStartNotice"));
    }
    for (const int32_t rank : {0, 3}) {
        SCOPED_TRACE(rank);
        view->GetTablePopupController()->CloseAllPopup();
        table->tournamentMyPlayEnd = false;
        driver.Run("sandbox forget");
        TellTable(driver, kGcKey, P_TGM_Reward_NOTI{.rank = rank, .entry_no = 1});
        driver.Run(R"J(sandbox received Get_Balance_REQ 1
                      sandbox received Club_Get_Balance_UserChip_REQ 1
                      sandbox last Club_Get_Balance_UserChip_REQ club_no=0)J");
        EXPECT_TRUE(table->tournamentMyPlayEnd);
    }
}

// The start prompt's table is entered through the club that the player has chosen, as every table is.
TEST(TournamentEventPopups, TheStartPromptEntersThroughThePlayersClub) {
    Driver driver;
    driver.Run(R"(include sign_in
                  sandbox tour-register 7015
                  sandbox tour-start 7015 60
                  until _buttonEnter)");
    ClubManager::Instance().myClubNumber = 1;
    driver.Run(R"(tap _buttonEnter
                  until Table_1
                  sandbox last Connect_REQ my_club_no=1)");
    ClubManager::Instance().myClubNumber = 0;
}

// The end of hand-for-hand lets the banner play its way out before it goes.
TEST(TournamentEventPopups, TheHandForHandBannerFadesOut) {
    Driver driver;
    // A sit-and-go that waits for its seats deals no hand, whose start would take the banner down at once.
    driver.Run(R"(include sign_in
                  sandbox tour-register 8001
                  tap _tabTables
                  tap item_gametype_3
                  tap item_ScrollPage_SNG/_btnRegistering[0]
                  until _textStartDate
                  sandbox push TGM_Notice_NOTI _code=2)");
    const Node banner = driver.Until("popup_instantiate_fullscreen_TournamentHandForHand/_goBanner");
    driver.Wait(0.5);
    driver.Run("sandbox push TGM_Notice_NOTI _code=3");
    driver.Until([&] { return banner.Alpha() < 0.9; }, "the banner fading");
    EXPECT_GT(banner.Alpha(), 0.1);
    EXPECT_TRUE(driver.Sees("popup_instantiate_fullscreen_TournamentHandForHand/_goBanner"));
    driver.Gone("popup_instantiate_fullscreen_TournamentHandForHand/_goBanner", 1);
}

// The banner stays through the hands once opened: neither a hand's start nor its end touches it, only the end
// notice takes it down, and an end notice with no banner up does nothing.
TEST(TournamentEventPopups, TheHandForHandBannerStaysUntilItsEndNotice) {
    Driver driver;
    driver.Run(R"(include sign_in
                  sandbox tour-register 8001
                  tap _tabTables
                  tap item_gametype_3
                  tap item_ScrollPage_SNG/_btnRegistering[0]
                  until _textStartDate
                  sandbox push TGM_Notice_NOTI _code=2)");
    constexpr const char* kBanner = "popup_instantiate_fullscreen_TournamentHandForHand/_goBanner";
    const Node banner = driver.Until(kBanner);
    driver.Run(R"(sandbox push Stage_Number_INFO _byte_stageNoTy=1 _long_stageNo=7
                  wait 1
                  sandbox push Stage_Number_INFO _byte_stageNoTy=2 _long_stageNo=7
                  wait 1)");
    EXPECT_TRUE(driver.Sees(kBanner));
    EXPECT_GT(banner.Alpha(), 0.9);
    driver.Run("shot shots/tour_event_hand_for_hand.png");
    driver.Run("sandbox push TGM_Notice_NOTI _code=3");
    driver.Gone(kBanner, 1);
    driver.Run(R"(sandbox push Stage_Number_INFO _byte_stageNoTy=2 _long_stageNo=8
                  sandbox push TGM_Notice_NOTI _code=3
                  wait 1)");
    EXPECT_FALSE(driver.Sees(kBanner));
}

// The start countdown reads the seconds still to go, truncated (12 s read 11 at once, 0 in the last second), and
// always draws its tens; the hundreds only from 100 on, the thousands from 1,000 on.
TEST(TournamentEventPopups, TheStartCountdownTruncatesAndAlwaysShowsItsTens) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    // The table's break clock draws digits of the same name.
    constexpr const char* kDigits = "popup_instantiate_fullscreen_TournamentStartNotice/_imageRemainTimeSec";
    const auto digits = [&] {
        QStringList shown; // the digits drawn, left to right
        for (QString target = QString(kDigits) + "[0]"; driver.Sees(target);
             target = QString("%1[%2]").arg(kDigits).arg(shown.size()))
            shown << driver.Until(target, 0).As<Image>().Sprite().section('_', -1);
        return shown.join(' ');
    };
    view->GetTablePopupController()->ShowTournamentStartNoticePopup(kGcKey, 12);
    driver.Wait(0.05);
    EXPECT_EQ(digits(), "1 1");
    driver.Wait(4);
    EXPECT_EQ(digits(), "0 7");
    driver.Wait(7.5);
    EXPECT_EQ(digits(), "0 0");
    driver.Gone(kDigits, 2);
    view->GetTablePopupController()->ShowTournamentStartNoticePopup(kGcKey, 130);
    driver.Wait(0.05);
    EXPECT_EQ(digits(), "1 2 9");
    driver.Gone(kDigits, 140);

    // A table window that took 3.6 s to open leaves out the 3 whole seconds of them.
    struct LateWindow final : IdleDesktop {
        bool IsTableProcess() const override { return true; }
        double GetTableOpenDelay() const override { return 3.6; }
    } late;
    DesktopLink::Install(&late);
    view->GetTablePopupController()->ShowTournamentStartNoticePopup(kGcKey, 12);
    driver.Wait(0.05);
    EXPECT_EQ(digits(), "0 8");
    DesktopLink::Install(nullptr);

    // From 1,000 s on the thousands take a picture of their own.
    view->GetTablePopupController()->ClosePopup(PopupType::TournamentStartNotice);
    driver.Gone(kDigits, 2);
    view->GetTablePopupController()->ShowTournamentStartNoticePopup(kGcKey, 1234);
    driver.Wait(0.05);
    EXPECT_EQ(digits(), "1 2 3 3");
}

// The result: a seat at a live event names it, without the place block of a paid place; a prize of a kind that the
// client does not know leaves its cell hidden; a place outside the money reads its number and " th"; a bubble place
// shows its prize without a second mark.
TEST(TournamentEventPopups, TheResultShowsOnlyWhatItsPrizesCallFor) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    TablePopupController* popups = view->GetTablePopupController();
    const auto show = [&](const P_TGM_Reward_NOTI& reward) {
        popups->ClosePopup(PopupType::TournamentPrize);
        driver.Wait(0.1);
        popups->ShowTournamentPrizePopup(kGcKey, 0, reward);
        driver.Until("_goWatchingBtn");
    };
    show({.rank = 4, .is_live_event_prize = true, .live_event_prize_title = "Live Series seat"});
    EXPECT_TRUE(driver.Sees("_goMultiDayWinner"));
    EXPECT_TRUE(driver.Sees("\"Live Series seat\""));
    EXPECT_FALSE(driver.Sees("_goAnotherWinner"));

    show({.rank = 5,
          .first_type = _e_currency(99),
          .first_amount = 5,
          .second_type = _e_currency::jewel,
          .second_amount = 1500});
    EXPECT_FALSE(driver.Sees("_prizeFirst"));
    driver.Expect("_prizeSecond", "1,500");

    show({.rank = 1234});
    driver.Expect("_textLoserRank", "1,234 th");

    // Goods read their name alone, without a mark.
    show({.rank = 2, .first_type = _e_currency::merchandise, .first_amount = 1, .first_name = "Watch"});
    driver.Expect("_prizeFirst", "Watch");
    EXPECT_FALSE(driver.Sees("_prizeFirst/_imageMark"));

    // The bubble's own layout says what the prize is; its cell carries only the prize, a ticket's count bare.
    show({.rank = 7,
          .first_type = _e_currency::ticket,
          .first_amount = 1200,
          .first_name = "Seat",
          .is_bubble_protection = true});
    driver.Expect("_bubblePrize", "Seat X 1200");
    EXPECT_FALSE(driver.Sees("_bubblePrize/_goBubble"));

    // Once the tournament is over, a paid or lost place has nothing left to watch; a bubble's layout and a live
    // event's seat keep the button.
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey);
    ASSERT_TRUE(table);
    table->tournamentEnd = true;
    const struct {
        P_TGM_Reward_NOTI reward;
        bool watches;
    } ended[] = {
        {{.rank = 2, .first_type = _e_currency::gold, .first_amount = 500}, false},
        {{.rank = 40}, false},
        {{.rank = 7, .first_type = _e_currency::gold, .first_amount = 500, .is_bubble_protection = true}, true},
        {{.rank = 4, .is_live_event_prize = true, .live_event_prize_title = "Seat"}, true},
    };
    for (const auto& [reward, watches] : ended) {
        SCOPED_TRACE(reward.rank);
        popups->ClosePopup(PopupType::TournamentPrize);
        driver.Wait(0.1);
        popups->ShowTournamentPrizePopup(kGcKey, 0, reward);
        driver.Until("_buttonLobby");
        EXPECT_EQ(driver.Sees("_goWatchingBtn"), watches);
    }
}

// The break counts from its notice, so a view shown a hand later starts lower; from 100 minutes on, the picture of the
// tens of minutes carries two digits.
TEST(TournamentEventPopups, BreakCountsDownFromItsNotice) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    const struct {
        double late;
        int32_t seconds;
        const char* reads;
    } cases[] = {{0, 300, "0 5 0 0"},
                 {40, 300, "0 4 2 0"},
                 {0, 6000, "10 0 0 0"},
                 {0, 7200, "12 0 0 0"},
                 {30, 7199, "11 9 2 9"}};
    const auto digits = [&] {
        QStringList shown;
        for (const char* target : {"_breakPopup/_imageRemainTimeMin[0]", "_breakPopup/_imageRemainTimeMin[1]",
                                   "_breakPopup/_imageRemainTimeSec[0]", "_breakPopup/_imageRemainTimeSec[1]"})
            shown << driver.Until(target, 0).As<Image>().Sprite().section('_', -1);
        return shown.join(' ');
    };
    for (const auto& [late, seconds, reads] : cases) {
        SCOPED_TRACE(reads);
        view->ShowBreakTimePopup(Clock::Time() - late, seconds);
        driver.Wait(0.05);
        EXPECT_EQ(digits(), reads);
    }
    driver.Run("shot shots/tour_event_break.png");
    // A table window that took 3.6 s to open, for a table entered late, leaves out the 3 whole seconds of them.
    struct LateWindow final : IdleDesktop {
        bool IsTableProcess() const override { return true; }
        double GetTableOpenDelay() const override { return 3.6; }
    } late;
    DesktopLink::Install(&late);
    TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey)->enterDelayCheck = true;
    view->ShowBreakTimePopup(Clock::Time(), 300);
    driver.Wait(0.05);
    EXPECT_EQ(digits(), "0 4 5 7");
    DesktopLink::Install(nullptr);
}

// A level clears the break on the table's record; the break's own clock stays up until it has run out.
TEST(TournamentEventPopups, ALevelEndsTheBreakButNotItsClock) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey)->breakTime = true;
    view->ShowBreakTimePopup(Clock::Time(), 2);
    driver.Until("_breakPopup/_imageRemainTimeMin");
    driver.Run(R"(sandbox push TGM_Level_NOTI _levelInfo._curLevel=2 _levelInfo._curInterval=120
                  wait 1)");
    EXPECT_FALSE(TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey)->breakTime);
    EXPECT_TRUE(driver.Sees("_breakPopup"));
    driver.Gone("_breakPopup", 3);
}

// A 30 s offer counts to nought and goes a second later without buying; the club's chips are unknown here.
TEST(TournamentEventPopups, AddOnOfferRunsOutWithoutBuying) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey);
    table->clubNumber = 99;
    table->myClubNumber = 99;
    const double opened = Clock::Time();
    view->GetTablePopupController()->ShowTournamentAddOnPopup(kGcKey,
                                                              P_TGM_AddonCheck_RES{.type = _e_mtt_addon_type::s_addon,
                                                                                   .require_gold = 10000,
                                                                                   .add_chips = 1500000,
                                                                                   .buyins = 1234,
                                                                                   .addons = 56,
                                                                                   .avg_stacks = 2500000,
                                                                                   .remain_times = 30});
    driver.Run(R"(expect _textRemainTime 00:30s
                  expect _textTotalBuyIns 1,234
                  expect _textAddOns 56
                  expect _textAverageStack 2,500,000
                  expect _textAddChips 1,500,000
                  wait 1
                  shot shots/tour_event_addon.png)");
    EXPECT_EQ(driver.TextOf("_textCurrentChips"), "");
    driver.Wait(30 - (Clock::Time() - opened) + 0.5);
    driver.Expect("_textRemainTime", "00:00s", 0);
    driver.Gone("_textRemainTime", 1);
    EXPECT_LT(Clock::Time() - opened, 31.6);
    table->clubNumber = table->myClubNumber = 0;
    driver.Run("sandbox received TGM_Addon_REQ 0");
}

TEST(TournamentEventPopups, FinishOffersAReEntryWhileOneIsLeft) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    const struct {
        int8_t entry, allowed;
        const char* count; // null: no re-entry
    } cases[] = {{2, 2, "(1/2)"}, {1, 2, "(0/2)"}, {3, 2, nullptr}, {1, 0, nullptr}};
    for (const auto& [entry, allowed, count] : cases) {
        SCOPED_TRACE(entry);
        view->GetTablePopupController()->ShowTournamentFinishPopup(
            kGcKey, P_TGM_Reward_NOTI{.re_entry_cnt = allowed, .entry_no = entry, .buyin = 10000, .fee = 1000});
        driver.Until([] { return IsPlaying(Sound::Popup); }, "the popup sound");
        EXPECT_FALSE(IsPlaying(Sound::NoPrize));
        driver.Until("_buttonWatch");
        if (count) {
            driver.Expect("_textReEntryCount", count, 0);
            driver.Expect("_textBuyInFee", "100+10", 0);
        } else {
            EXPECT_FALSE(driver.Sees("_buttonReEntry"));
            driver.Until("_goDisableReEntry", 0);
        }
        driver.Tap("_buttonWatch");
        driver.Gone("_buttonWatch");
    }
    EXPECT_TRUE(FindOpenTable<NHPLOGameTable>(kGcKey).view) << "watching keeps the table";
}

TEST(TournamentEventPopups, PayOutShowsTheFifteenPercentTableOnlyForFifteen) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    for (const auto& [percent, shown, hidden] :
         {std::tuple{15, "_goPayOut15", "_goPayOut10"}, {20, "_goPayOut10", "_goPayOut15"}}) {
        SCOPED_TRACE(percent);
        PopupManager::Instance().ShowTournamentPayOutPopup(percent);
        driver.Until(shown);
        EXPECT_FALSE(driver.Sees(hidden));
        driver.Tap("_buttonClose");
        driver.Gone(shown);
    }
}

// The in-the-money effect swells the button and lets it bounce back; a ranking that leaves the money stops it at once.
TEST(TournamentEventPopups, TheRankingButtonStopsItsEffectWhenItTurnsNormal) {
    Driver driver;
    NHPLOGameTable* view = SeatAtTournament(driver);
    ASSERT_TRUE(view);
    TounamentRankingButton* button = view->GetTounamentButton();
    ASSERT_TRUE(button);
    // The table's own ranking updates keep the gold face meanwhile.
    TournamentManager::Instance().AddInTheMoneyList(
        TableInfoManager::Instance().GetTableInfoByGCKey(kGcKey)->tournamentIndex);
    view->ShowTounamentButton(true);
    button->PlayMoneyInFX();
    driver.Wait(0.15);
    ASSERT_GT(button->Root().Scale(), 1.05);
    button->UpdateRanking(40, 60, 100, false, false);
    EXPECT_DOUBLE_EQ(button->Root().Scale(), 1);
    driver.Wait(0.3);
    EXPECT_DOUBLE_EQ(button->Root().Scale(), 1);
    // In the money, a ranking leaves the effect running.
    button->PlayMoneyInFX();
    driver.Wait(0.15);
    button->UpdateRanking(3, 60, 100, true, false);
    EXPECT_GT(button->Root().Scale(), 1.05);
}

} // namespace
