/*
 * Checks how web answers about club statistics become typed totals, games and players, and how the
 * sandbox gathers a club's hands. The first two tests wrap a JSON object in an answer, hand it to
 * a reader of ClubStatisticsReply, and look inside the result only once it is known to hold
 * something. The last test starts a world at a fixed time, installs the web server and the clubs
 * before the statistics that are built on both, reports hands through the world's listeners and
 * then asks by club and period.
 */
#include "club/admin/stats/ClubStatistics.h"
#include "sandbox/club/AdminStats.h"
#include "sandbox/core/Fixtures.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

WebAnswer Answer(QJsonObject json) {
    WebAnswer answer;
    // The code is read before the object is moved away on the next line; in the other order it
    // would come from a moved-from object. An object without "result" would give 0, the code that
    // the accepted answers here carry.
    answer.result = json.value("result").toInt();
    answer.json = std::move(json);
    return answer;
}

} // namespace

TEST(Stats, AmountsAreReadInSixtyFourBits) {
    const qint64 large = 5'000'000'000; // beyond 32 bits
    const auto totals =
        ClubStatisticsReply::Totals(Answer({{"result", 0}, {"g", 85}, {"r", large}, {"h", 3}, {"i", 7}}));
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->games, 85);
    EXPECT_EQ(totals->rakeAndFees, large);

    const QJsonObject game{{"si_no", 151},
                           {"num", 9},
                           {"table", 900001},
                           {"dt", "2026-03-14 17:00:00"},
                           {"str", "Night Owls"},
                           {"per", "1%"},
                           {"b", large},
                           {"sb", 100},
                           {"bb", 0},
                           {"r", large}};
    const auto games = ClubStatisticsReply::Games(Answer({{"result", 0}, {"list", QJsonArray{game}}}));
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().siNumber, _e_si_no::OFC_NORMAL);
    // Cut to 32 bits, 5,000,000,000 would arrive as 705,032,704.
    EXPECT_EQ(games->front().totalRakeFee, large);

    // The rows do not name their game type: the caller passes it in, and the player comes back
    // with it. The negative value is a loss too large for 32 bits.
    const auto players = ClubStatisticsReply::Players(
        Answer({{"result", 0}, {"list", QJsonArray{QJsonObject{{"nick", "Ann"}, {"h", 3}, {"v", -large}}}}}),
        _e_si_no::HO_TOURNEY);
    ASSERT_TRUE(players);
    EXPECT_EQ(players->front().value, -large);
    EXPECT_EQ(players->front().siNumber, _e_si_no::HO_TOURNEY);
}

// A refusal or a reply of the wrong shape changes nothing: the screen keeps what it shows.
TEST(Stats, ARefusedOrMisshapenReplyGivesNothing) {
    EXPECT_FALSE(ClubStatisticsReply::Totals(Answer({{"result", 3}, {"g", 1}, {"r", 1}, {"h", 1}, {"i", 1}})));
    // The count is the text "1". QJsonValue::toInt would quietly make that 0, so the reader has to
    // refuse the type and not merely convert it.
    EXPECT_FALSE(ClubStatisticsReply::Totals(Answer({{"result", 0}, {"g", "1"}, {"r", 1}, {"h", 1}, {"i", 1}})));
    // One row that lacks its other fields spoils the whole list; it is not skipped to leave an
    // empty list.
    EXPECT_FALSE(
        ClubStatisticsReply::Games(Answer({{"result", 0}, {"list", QJsonArray{QJsonObject{{"si_no", 101}}}}})));
    EXPECT_FALSE(ClubStatisticsReply::Detail(Answer({{"result", 0}})));
    // A text that merely holds the word is an answer like any other.
    const auto players = ClubStatisticsReply::Players(
        Answer({{"result", 0}, {"list", QJsonArray{QJsonObject{{"nick", "undefined"}, {"h", 1}, {"v", 0}}}}}),
        _e_si_no::HO_NORMAL);
    ASSERT_TRUE(players);
    EXPECT_EQ(players->front().nickname, "undefined");
}

// The sandbox keeps the hands of club ring tables, and a period holds only the hands played within it.
TEST(Stats, TheSandboxCountsTheHandsOfClubTablesWithinThePeriod) {
    sandbox::World world{{.startTime = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC)}};
    sandbox::LoadAccounts(world);
    sandbox::WebServer& web = world.Install<sandbox::WebServer>();
    sandbox::Clubs& clubs = world.Install<sandbox::Clubs>();
    const sandbox::ClubStatistics& statistics = world.Install<sandbox::ClubStatistics>(web, clubs);
    clubs.ringGames.games[1].push_back({.si_no = _e_si_no::HO_NORMAL, .table_no = 900001, .sb = 100, .bb = 200});
    // Both hands at table 900001 carry number 1 and still count as two below, so the number alone
    // must not identify a hand.
    const auto play = [&](int table, int64_t won) {
        for (const auto& told : world.handsPlayed)
            told({.tableNo = table, .number = 1, .players = {{{.userNo = 1, .nickname = "Ann"}, won}}});
    };
    play(900001, 150);
    play(401, 999); // a lobby table, no club's
    world.scheduler.Advance(std::chrono::hours(24));
    play(900001, -50);

    const QDateTime day(QDate(2026, 3, 14), QTime(0, 0), Qt::UTC);
    // The clock began at noon on 14 March and moved on 24 hours, so the first day holds only the
    // hand won with 150; the two-day period also takes in the loss of 50 at noon on the 15th.
    const std::vector<sandbox::ClubGame> first = statistics.GamesOf(1, day, day.addDays(1));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first.front().hands.size(), 1u);
    EXPECT_EQ(first.front().hands.front().players.front().result, 150);
    EXPECT_EQ(statistics.GamesOf(1, day, day.addDays(2)).front().hands.size(), 2u);
    EXPECT_TRUE(statistics.GamesOf(2, day, day.addDays(2)).empty()) << "another club's";
    EXPECT_TRUE(statistics.GamesOf(1, day.addDays(-1), day).empty()) << "the day before";
}
