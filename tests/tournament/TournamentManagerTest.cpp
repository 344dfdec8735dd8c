/*
 * Follows the tournament manager's registrations and events, first through direct calls and then
 * through pushes from the sandbox. The tests share the one Instance(), so entries left behind by
 * one would be seen by the next; the first removes its own and the last ends with a logout.
 */
#include "tournament/TournamentManager.h"
#include "boot/DataManager.h"
#include "engine/Clock.h"
#include "net/NetworkManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

TEST(TournamentManager, ARegistrationFollowsItsEntries) {
    TournamentManager& tournaments = TournamentManager::Instance();
    // A tournament without a registration counts as open to re-entry, though not as being played.
    EXPECT_TRUE(tournaments.IsPossibleReEntry(7));
    EXPECT_FALSE(tournaments.IsPlayingTournament(7));

    tournaments.AddRegistList(7, 30, 1, 0, 2);
    EXPECT_FALSE(tournaments.IsReEntryTournament(7)) << "it still waits for the host";
    tournaments.UpdateRegistList(7, 2, 2, true);
    EXPECT_TRUE(tournaments.IsRegistTournament(7));
    EXPECT_FALSE(tournaments.IsPlayingTournament(7));
    EXPECT_TRUE(tournaments.IsReEntryTournament(7));
    EXPECT_TRUE(tournaments.IsPossibleReEntry(7));

    tournaments.AddRegistList(7, 99, 0, 3, 9);
    EXPECT_TRUE(tournaments.IsPlayingTournament(7));
    // The 9 passed with this entry does not raise the allowance, and the table stays 30 rather
    // than 99.
    EXPECT_FALSE(tournaments.IsPossibleReEntry(7)) << "a further entry keeps the old allowance";
    EXPECT_EQ(tournaments.GetRegistInfo(7)->table_no, 30);

    // A removal takes back an entry, not the whole registration: two leave the tournament
    // registered at entry 1, and the third empties the list.
    tournaments.RemoveRegistList(7);
    tournaments.RemoveRegistList(7);
    ASSERT_TRUE(tournaments.IsRegistTournament(7));
    EXPECT_EQ(tournaments.GetRegistInfo(7)->last_entry_no, 1);
    tournaments.RemoveRegistList(7);
    EXPECT_TRUE(tournaments.GetRegistList().empty());
}

TEST(TournamentManager, AnEventRunsFromItsStartUpToItsEndInServerTime) {
    qputenv("TZ", "Europe/London");
    // In summer London is an hour ahead of UTC, so mixing up local time and UTC would miss these
    // windows of a minute or two.
    Clock::UseVirtual(QDateTime({2026, 7, 1}, {12, 0}, Qt::UTC));
    DataManager::serverTimeGap = 100;
    // The gap of 100 seconds is longer than the 60 that the earliest event reaches back, so by the
    // clock alone no event would have started.
    const int64_t now = Clock::UnixSeconds() + 100;

    TournamentManager& tournaments = TournamentManager::Instance();
    tournaments.SetLiveEventList({{1, 10, now - 60, now},
                                  {1, 11, now, now + 1},
                                  {1, 12, now - 60, now + 60},
                                  {2, 20, now + 1, now + 60},
                                  {3, 30, now - 1, now + 60}});
    // The start counts and the end does not: event 10 ends at now and is over, event 11 begins at
    // now and runs. Event 12 runs too, but 11 stands before it in the list.
    EXPECT_EQ(tournaments.GetExistLeaderBoardEventNo(), 11);
    EXPECT_FALSE(tournaments.IsExistLiveEvent());
    EXPECT_EQ(tournaments.GetExistRakeRaceEventNo(), 30);
}

TEST(TournamentManager, ThePushesFillItAndALogoutEmptiesIt) {
    Driver driver;
    driver.Run(R"(include sign_in
                  sandbox push CONN_TourList_INFO lists=[{"tour_no":7},{"tour_no":8}]
                  sandbox push CONN_Tour_Update_INFO data.tour_no=7 data.is_bust_out=true
                  sandbox push CONN_Tour_Update_INFO data.tour_no=9
                  wait 1)");
    TournamentManager& tournaments = TournamentManager::Instance();
    // Tournament 9 was in no list push; its update alone registers it.
    EXPECT_EQ(tournaments.GetRegistTourNoList(), (std::vector{7, 8, 9}));
    EXPECT_FALSE(tournaments.IsPlayingTournament(7));
    tournaments.AddInTheMoneyList(8);

    NetworkManager::Instance().Logout();
    // The lists are read once the login screen is back.
    driver.Until("_buttonLogin");
    EXPECT_TRUE(tournaments.GetRegistList().empty());
    EXPECT_FALSE(tournaments.IsInTheMoney(8));
}
