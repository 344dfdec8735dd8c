/*
 * Follows the player's clubs from the records that the server sends to what the screens read.
 * Lists and balances are first given to the manager directly, to check roles, order and sequence
 * numbers; later the same kinds of record come as sandbox pushes through a signed-in app. The
 * manager and the terms are shared by the whole process, so a test that needs a known start sends
 * a full list first, and one that changes a term puts it back. The last tests cover a club table's
 * settings and the outline of club names.
 */
#include "club/core/ClubManager.h"
#include "club/core/ClubAdminCommands.h"
#include "engine/services/Terms.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/core/records/TableInfo.h"
#include "tools/drive/Driver.h"

#include <QtGui/QColor>
#include <gtest/gtest.h>

namespace {

// A lobby record with just a number and a role letter; the other fields keep their defaults.
_s_club_lobby_data Listed(int32_t number, const char* role) {
    return {.club_no = number, .level = role};
}

} // namespace

TEST(ClubManager, AListDropsDepartedClubsAndKeepsTheChipsOfTheRest) {
    ClubManager& clubs = ClubManager::Instance();
    clubs.UpdateList({Listed(1, "M"), Listed(2, "R")});
    clubs.GetClub(1)->SetMyChips(500, 3);

    // Club 2 is missing from this list and is dropped, while club 1 stays with a role letter that
    // the manager does not know.
    clubs.UpdateList({Listed(1, "?"), Listed(3, "A")});
    EXPECT_EQ(clubs.GetClub(2), nullptr);
    EXPECT_TRUE(clubs.IsHost(1)) << "an unknown letter keeps the role";
    EXPECT_FALSE(clubs.IsHost(3));

    // The role of club 1 changes from M to R, yet its 500 chips remain: a list updates a known
    // club and does not build it anew.
    clubs.UpdateList({Listed(1, "R"), Listed(3, "A"), Listed(4, "S")});
    EXPECT_EQ(clubs.GetClubCount(), 3);
    EXPECT_EQ(clubs.GetClub(1)->GetMyChips(), 500);
    EXPECT_FALSE(clubs.IsShowTradeRecordDetail(1));
}

// The lists show the clubs in the order their records came, not by number.
TEST(ClubManager, ClubsKeepTheOrderTheyCameIn) {
    ClubManager& clubs = ClubManager::Instance();
    // Reads the order through the same call that gives callers the clubs, so a club that is stored
    // but not listed would be noticed.
    const auto numbers = [&] {
        std::vector<int32_t> order;
        for (const ClubInfo* club : clubs.ClubsInOrder())
            order.push_back(club->number);
        return order;
    };
    const auto add = [&](int32_t number) {
        ClubInfo club;
        club.number = number;
        clubs.AddClub(number, club);
    };
    const auto list = [&](std::initializer_list<int32_t> numbers) {
        std::vector<_s_club_lobby_data> listed;
        for (const int32_t number : numbers)
            listed.push_back(Listed(number, "R"));
        clubs.UpdateList(listed);
    };
    using Order = std::vector<int32_t>;
    list({9, 4});
    EXPECT_EQ(numbers(), (Order{9, 4}));
    // Club 2 is new and goes to the end; 9 is already there, so adding it again neither moves nor
    // doubles it.
    add(2);
    add(9);
    EXPECT_EQ(numbers(), (Order{9, 4, 2})) << "a club already there keeps its place";
    // Three clubs are held and three are listed, so the held order wins: 4 leaves, 9 and 2 keep
    // their places, and 7 joins at the end.
    list({7, 2, 9});
    EXPECT_EQ(numbers(), (Order{9, 2, 7})) << "a list of the same length keeps the order and adds newcomers last";
    // Four listed against three held: the lengths differ, and the list's own order replaces the
    // old one.
    list({2, 5, 9, 7});
    EXPECT_EQ(numbers(), (Order{2, 5, 9, 7})) << "a list of another length is the order";
    clubs.RemoveClub(5);
    // Removing a club that has already gone changes nothing.
    clubs.RemoveClub(5);
    EXPECT_EQ(numbers(), (Order{2, 9, 7}));
    clubs.Clear();
    EXPECT_TRUE(clubs.ClubsInOrder().empty());
}

TEST(ClubManager, ABalanceTakesOnlyNewerAmountsAndIsNeverNegative) {
    ClubInfo club;
    club.SetMyChips(100, 3);
    // The second argument is a sequence number. Another amount with the same 3 is not newer, so
    // 100 stands.
    club.SetMyChips(500, 3);
    // The agent's chips keep a sequence of their own: 0 is accepted as their first, although the
    // player's chips are already at 3.
    club.SetAgentChips(70, 0);
    EXPECT_EQ(club.GetMyChips(), 100);
    EXPECT_EQ(club.GetAgentChips(), 70);
    // The 4 is newer, so the amount is taken, but it is raised from -200 to 0.
    club.SetMyChips(-200, 4);
    EXPECT_EQ(club.GetMyChips(), 0);
}

TEST(ClubManager, EveryNotificationHasItsTexts) {
    const auto body = [](int32_t number, int64_t time) {
        return ClubManager::GetNotification(number, "<one>", "<two>", "<three>", time).body;
    };
    constexpr int64_t start = 1'700'000'000;
    EXPECT_EQ(body(2014, 0), Terms::Format("club_send_noti_2014", "<one>", "<two>"));
    // With a time given, notice 2014 shows that moment in place of its first text; with 0 it keeps
    // the text. Notice 1001 keeps its first text even when a time is given.
    EXPECT_EQ(body(2014, start), Terms::Format("club_send_noti_2014", GlobalFunction::GetDateTime(start), "<two>"));
    EXPECT_TRUE(body(1001, start).contains("<one>"));
    EXPECT_TRUE(body(1500, 0).isEmpty());

    // A missing term shows as its key, and every key has an underscore.
    for (int32_t number = 1000; number < 3100; ++number) {
        const auto [title, text] = ClubManager::GetNotification(number, "a", "b", "c", 0);
        EXPECT_FALSE((title + text).contains('_') || text.contains('{')) << number;
    }
}

// A notice that takes no texts shows its term unformatted, even where a downloaded language file gives it braces.
TEST(ClubManager, ANoticeThatTakesNoTextsShowsItsTermAsItIs) {
    // The term is kept so that it can be put back: an import changes it for all later tests in the
    // process.
    const QByteArray before = Terms::Get("club_send_noti_2001").toUtf8();
    ASSERT_TRUE(Terms::Import("Key,EN\nclub_send_noti_2001,Ready for {0}\n"));
    // Formatting would have put "<one>" in place of {0}, so the brace left standing shows that the
    // term was not formatted.
    EXPECT_EQ(ClubManager::GetNotification(2001, "<one>", "<two>", "<three>", 0).body, "Ready for {0}");
    Terms::Import("Key,EN\nclub_send_noti_2001," + before + "\n");
    EXPECT_EQ(Terms::Get("club_send_noti_2001"), QString::fromUtf8(before));
}

TEST(ClubManager, ThePushesFillItAndALogoutEmptiesIt) {
    Driver driver;
    // The list is pushed ahead of the balance, so that club 5 is known by the time its chips
    // arrive.
    driver.Run(R"(include sign_in
                  sandbox push Club_Lobby_List_INFO list=[{"club_no":5,"level":"S"}]
                  sandbox push Club_Get_Balance_UserChip_RES club_no=5 club_chip=700 club_chip_seq=1
                  wait 1)");
    ClubManager& clubs = ClubManager::Instance();
    ASSERT_TRUE(clubs.IsHost(5));
    EXPECT_EQ(clubs.GetClub(5)->GetMyChips(), 700);
    // Both values are set away from their defaults, so that the checks after the logout can tell
    // what was cleared from what was kept.
    clubs.myClubNumber = 5;
    clubs.filter.gameType = _e_filter_club_gametype::plo;

    NetworkManager::Instance().Logout();
    // The login button shows that the logout has run its course; the manager is read only after
    // that.
    driver.Until("_buttonLogin");
    EXPECT_EQ(clubs.GetClubCount(), 0);
    EXPECT_EQ(clubs.myClubNumber, 0);
    EXPECT_EQ(clubs.filter.gameType, _e_filter_club_gametype::plo) << "the game filter lasts for the run of the app";
}

// A club table's settings: every flag is taken, and the end of the game only once it has started and has one.
TEST(ClubTableData, SetsTheRulesAndTheEndOnlyOfAStartedGame) {
    struct Case {
        const char* what;
        bool started;
        int32_t expireTime;
        int32_t tournament;
        bool hasEnd;
        DataManager::MoneyType money;
    };
    // An end time of 0 means that the game has none, and an end given to a waiting game is
    // ignored. A tournament number other than 0 makes the table play for tournament money instead
    // of club chips.
    const Case cases[] = {
        {"started with an end", true, 1'900'000'000, 0, true, DataManager::MoneyType::Club_Chip},
        {"started without an end", true, 0, 0, false, DataManager::MoneyType::Club_Chip},
        {"waiting to start", false, 1'900'000'000, 0, false, DataManager::MoneyType::Club_Chip},
        {"a club tournament's table", true, 0, 7001, false, DataManager::MoneyType::Tournament},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TableInfo table;
        // Has to be set before the settings are applied, because the kind of money is chosen from
        // it.
        table.tournamentIndex = each.tournament;
        ApplyClubTableData(table, {.union_no = 4,
                                   .clubNo = 3,
                                   .my_club_no = 2,
                                   .autoStartPlayerCount = 5,
                                   .isStarted = each.started,
                                   .expireTime = each.expireTime,
                                   .autoExtensionRemainCnt = 6,
                                   .isAuthorizedBuyin = true,
                                   .autoCopyRemainCnt = 7,
                                   .ratholingTime = 1800,
                                   .isGPSRestriction = true,
                                   .isIPRestriction = true,
                                   .callTime = 120});
        // The numbers all differ, so two fields filled from each other's values would show.
        EXPECT_EQ(std::tuple(table.unionNumber, table.clubNumber, table.myClubNumber, table.autoStartPlayerCount),
                  std::tuple(4, 3, 2, 5));
        EXPECT_EQ(std::tuple(table.ratholingTime, table.callTime, int(table.autoExtensionRemainCnt),
                             int(table.autoCopyRemainCnt)),
                  std::tuple(1800, 120, 6, 7));
        EXPECT_TRUE(table.isAuthorizedBuyin && table.isGPSRestriction && table.isIPRestriction);
        EXPECT_EQ(table.isClubGameStarted, each.started);
        // A table without an end holds an invalid time, so a reader has to ask isValid() before
        // counting down to it.
        EXPECT_EQ(table.clubGameExpireTime.isValid(), each.hasEnd);
        if (each.hasEnd) {
            EXPECT_EQ(table.clubGameExpireTime.toSecsSinceEpoch(), each.expireTime);
        }
        EXPECT_EQ(table.moneyType, each.money);
    }
}

// A club's name in the lists is outlined in the colour of a club, or of a club in a union.
TEST(ClubList, OutlinesANameByWhetherItsClubIsInAUnion) {
    Driver driver;
    // The union is made before signing in, so the club list already has it when the names are
    // first drawn.
    driver.Run("sandbox union-create 3 Southern Cross\n include sign_in\n tap _tabClubs\n"
               "until ClubPage/_scroll/\"Aurora Room\"\n gone _loadingPopup");
    const std::pair<const char*, QColor> clubs[] = {{"Aurora Room", QColor("#60320C")},
                                                    {"Harbour Club", QColor("#FF0E0D")}};
    for (const auto& [club, colour] : clubs) {
        SCOPED_TRACE(club);
        // Looks the row up by the name it shows and waits for it, as the list may still be
        // filling.
        const Node name = driver.Until(QString("ClubPage/_scroll/\"%1\"").arg(club));
        EXPECT_EQ(name.Get("style").toInt(), 1) << "outlined";
        EXPECT_EQ(name.Get("styleColor").value<QColor>(), colour);
    }
}
