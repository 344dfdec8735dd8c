#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Stage.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/SignalManager.h"
#include "lobby/rows/SelectorRows.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/RingMessages.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

namespace {

// One-shot voices now playing, such as a click.
int VoicesPlaying() {
    int playing = 0;
    for (int slot = 0; AudioSource* voice = SoundManager::Instance().Source(SoundManager::Channel::OneShot, slot);
         ++slot)
        playing += voice->IsPlaying();
    return playing;
}

class GameLists : public testing::Test {
protected:
    void SetUp() override { driver.Run("include sign_in\n tap _tabTables\n until TableRow_401\n wait 1"); }

    ListView List() { return driver.Until("item_ScrollPage_NLH/mListView"); }

    // The height on screen of each row in view, by table number.
    std::map<int, double> ShownTables() {
        std::map<int, double> tables;
        for (const Node& row : List().ShownRows())
            tables[row.Name().section('_', 1).toInt()] = row.Position().y();
        return tables;
    }

    Driver driver;
};

TEST_F(GameLists, ScrollingAHundredTablesShowsEachOnceAndNeverJumps) {
    List().ScrollToRow(0);
    driver.Run("wait 1\n sandbox forget");
    std::set<int> seen;
    for (int drag = 0; drag < 40 && !seen.contains(1206); ++drag) {
        if (drag > 0)
            driver.Run("drag mListView 0,-500");
        driver.Until([&] { return !List().Get("moving").toBool(); }, "the list to rest");
        const auto before = ShownTables();
        ASSERT_GE(before.size(), 7u) << "a blank row";
        // The window moves and its push arrives while the list rests.
        driver.Wait(1.2);
        ASSERT_EQ(ShownTables(), before);
        for (const auto& [tableNo, y] : before)
            seen.insert(tableNo);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(List().Count(), 100);

    const auto atTheEnd = ShownTables();
    driver.Run(R"(sandbox occupy 1205 1
                  expect TableRow_1205/_textUserCount "1 / 6"
                  sandbox occupy 101 1
                  sandbox received RingGame_Table_Info_End_REQ 0)");
    EXPECT_EQ(ShownTables(), atTheEnd);

    // Table 101 has changed far outside the window, which steps back towards it one step at a time.
    driver.Run("sandbox forget");
    List().ScrollToRow(0);
    driver.Run(R"(wait 1
                  sandbox received RingGame_Table_Info_Start_REQ 1
                  sandbox last RingGame_Table_Info_Start_REQ s_idx=60 e_idx=100
                  sandbox received RingGame_Table_Info_End_REQ 0)");
}

// Another view is another list: the one that ran is ended, and the new one starts at its first row.
TEST_F(GameLists, AViewSwitchEndsTheListThatRanAndStartsAtTheTop) {
    List().ScrollToRow(60);
    driver.Run("wait 1.5\n sandbox forget");
    ASSERT_GT(List().FirstShownIndex(), 30);
    driver.Run(R"(tap _goToggleGroup
                  until StakeTile_4
                  gone TableRow_401 0
                  sandbox received RingGame_Table_Info_End_REQ 1
                  sandbox received RingGame_Group_Info_End_REQ 0
                  sandbox last RingGame_Group_Info_Start_REQ s_idx=0 e_idx=40
                  sandbox forget
                  tap _goToggleList
                  until TableRow_401
                  sandbox received RingGame_Group_Info_End_REQ 1
                  sandbox last RingGame_Table_Info_Start_REQ s_idx=0 e_idx=40)");
}

// A push moves the list only after a request for the recommended table, which a tap on either view makes.
TEST_F(GameLists, ATapOnTheViewAlreadyChosenBringsTheNextPushBackToTheRecommendedTable) {
    // Where the first push put the list.
    const int recommended = List().FirstShownIndex();
    List().ScrollToRow(recommended + 15);
    driver.Wait(1.5);
    // A table in the window, which the server pushes again as it changes.
    const QString shown = QString::number(ShownTables().begin()->first);
    driver.Run("sandbox occupy " + shown + " 2\n wait 1\n sandbox forget");
    ASSERT_GT(List().FirstShownIndex(), recommended);
    driver.Run(R"(tap _goToggleList
                  wait 1
                  sandbox received RingGame_Table_Info_End_REQ 0
                  sandbox received RingGame_Table_Info_Start_REQ 0)");
    EXPECT_GT(List().FirstShownIndex(), recommended);
    driver.Run("sandbox occupy " + shown + " 3\n wait 1");
    EXPECT_EQ(List().FirstShownIndex(), recommended);
}

// The recommended table is the first of the push's own rows at the stake, found by its place in the list: the first
// of the whole list lies far above a window further down, and the push's own count from 0 names another row.
TEST_F(GameLists, APushFurtherDownScrollsToTheRecommendedTableAmongItsOwnRows) {
    driver.Run(R"(tap _goToggleList
                  sandbox push RingGame_Table_Change_INFO s_idx=30 e_idx=70 total_cnt=100 add_list=[{"table_no":9000,"si_no":101,"table_name":"Far 0","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9001,"si_no":101,"table_name":"Far 1","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9002,"si_no":101,"table_name":"Far 2","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9003,"si_no":101,"table_name":"Far 3","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9004,"si_no":101,"table_name":"Far 4","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9005,"si_no":101,"table_name":"Far 5","max_user_cnt":6,"min_buyin":200000,"sb":2500,"bb":5000},{"table_no":9006,"si_no":101,"table_name":"Far 6","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9007,"si_no":101,"table_name":"Far 7","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9008,"si_no":101,"table_name":"Far 8","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000},{"table_no":9009,"si_no":101,"table_name":"Far 9","max_user_cnt":6,"min_buyin":100000,"sb":2500,"bb":5000}]
                  until TableRow_9005)");
    // Where the list stands with line 33 first, two lines above the recommended table.
    const int shown = List().FirstShownIndex();
    List().ScrollToRow(33);
    driver.Wait(0.1);
    EXPECT_EQ(List().FirstShownIndex(), shown);
}

// A tapped tab moves the pages at once when the strip reaches it, not when the pages have faded out, and the pages fade
// in from nothing from there.
TEST_F(GameLists, ATappedTabMovesThePagesWhenTheStripReachesIt) {
    const SnapList tabs = driver.Until("navigationList").As<SnapList>();
    const SnapList pages = driver.Until("_pageList").As<SnapList>();
    const int start = pages.Current();
    driver.Run("tap navigationList/\"SNG\"");
    const int tapped = tabs.Target();
    ASSERT_EQ(std::abs(tapped - start), 2);
    int stripFrame = -1, pageFrame = -1;
    for (int frame = 0; frame < 60 && pageFrame < 0; ++frame) {
        if (stripFrame < 0 && tabs.Current() == tapped)
            stripFrame = frame;
        if (pages.Current() == tapped) {
            pageFrame = frame;
            EXPECT_LT(pages.Alpha(), 0.2);
        }
        driver.Step();
    }
    EXPECT_GE(stripFrame, 0);
    EXPECT_EQ(pageFrame, stripFrame);
    driver.Run("until item_ScrollPage_SNG\n wait 1");
    EXPECT_DOUBLE_EQ(pages.Alpha(), 1);
}

TEST_F(GameLists, ANewLanguageAsksAgainForTheRows) {
    driver.Run("sandbox forget");
    ASSERT_TRUE(Terms::SetLanguage("KO"));
    driver.Run(R"(wait 1
                  sandbox received RingGame_Table_Info_End_REQ 1
                  sandbox received RingGame_Table_Info_Start_REQ 1
                  expect TableRow_401/_textStakeCaption 블라인드)");
    Terms::SetLanguage("EN");
}

TEST_F(GameLists, TenThousandRowsNeedNoMoreItemsThanFitTheScreen) {
    driver.Run("sandbox silent RingGame_Table_Info_Start_REQ");
    P_RingGame_Table_Change_INFO push{.e_idx = 10'000, .total_cnt = 10'000};
    for (int number = 1; number <= push.total_cnt; ++number)
        push.add_list.push_back({.table_no = number, .si_no = _e_si_no::HO_NORMAL, .table_name = "Recommend_me_not"});
    SignalManager::Emit(stringSignalUpdateTableListInfo, {{"list", push}});

    for (int row = 0; row < 9'900; row += 99)
        List().ScrollToRow(row);
    driver.Expect("TableRow_9802/_textTableName", "Recommend_me_not");
    EXPECT_LT(List().ShownRows().front().Parent().Children().size(), 24u);
}

// A row marks only the seat counts of its own game and shows the server's name as it came; a table of a game kind that
// no row shows gets none.
TEST_F(GameLists, ARowShowsItsSeatCountAndItsNameUnchanged) {
    struct Case {
        int32_t tableNo;
        _e_si_no game;
        uint8_t seats;
        QString name;
        QString shownName;
        QString shownMark; // the one seat-count mark shown, or none
    };
    const std::vector<Case> cases = {
        {9101, _e_si_no::HO_NORMAL, 6, "Dragon", "Dragon", "_go6PlayerIcon"},
        {9102, _e_si_no::OM_NORMAL, 9, "Recommend_Harbour_12", "Recommend_Harbour_12", "_go9PlayerIcon"},
        {9103, _e_si_no::HO_NORMAL, 8, "Recommend", "Recommend", {}},
        {9104, _e_si_no::HO_NORMAL, 2, "Duel", "Duel", {}},
        {9105, _e_si_no::OFC_NORMAL, 2, "Bamboo", "Bamboo", "_go2PlayerIcon"},
        {9106, _e_si_no::OFC_NORMAL, 3, "Bamboo_3", "Bamboo_3", "_go3PlayerIcon"},
        {9107, _e_si_no::OFC_NORMAL, 6, "Wide", "Wide", {}},
        {9108, _e_si_no(999), 9, "Stranger", {}, {}},
    };
    driver.Run("sandbox silent RingGame_Table_Info_Start_REQ");
    P_RingGame_Table_Change_INFO push{.e_idx = int32_t(cases.size()), .total_cnt = int32_t(cases.size())};
    for (const Case& c : cases)
        push.add_list.push_back(
            {.table_no = c.tableNo, .si_no = c.game, .table_name = c.name, .max_user_cnt = c.seats});
    SignalManager::Emit(stringSignalUpdateTableListInfo, {{"list", push}});

    // The end of the list, where the stranger's place is, is in view with the last row of a known kind.
    List().ScrollToEnd();
    driver.Run("until TableRow_9107 1\n gone TableRow_9108 0");
    List().ScrollToRow(0);
    for (const Case& c : cases) {
        const QString row = "TableRow_" + QString::number(c.tableNo);
        if (c.shownName.isEmpty())
            continue;
        driver.Expect(row + "/_textTableName", c.shownName);
        for (const char* mark : {"_go2PlayerIcon", "_go3PlayerIcon", "_go6PlayerIcon", "_go9PlayerIcon"})
            EXPECT_EQ(driver.Sees(row + "/" + mark), c.shownMark == mark) << row.toStdString() << " " << mark;
    }
}

TEST_F(GameLists, FiltersAndTheViewOutliveTheSession) {
    driver.Run(R"(tap _btnFilter
                  tap Nlh_9Table
                  tap _buttonSave
                  tap TableRow_101/_buttonTableInfo
                  tap _goToggleGroup)");
    NetworkManager::Instance().Logout();
    Preferences::Reload();
    driver.Run(R"(until _goAuth
                  include sign_in
                  tap _tabTables
                  until StakeTile_4
                  tap _goToggleList
                  until TableRow_401
                  sandbox last RingGame_Table_Info_Start_REQ filter_player=2)");
}

// A join from the in-table list clicks once: the list closes without the close button's own sound.
TEST_F(GameLists, AJoinFromTheInTableListClicksOnce) {
    driver.Run("tap TableRow_401/_textTableName\n until Table_1\n tap Slot_2\n until TableRow_402\n wait 1");
    ASSERT_EQ(VoicesPlaying(), 0);
    driver.Run("tap TableRow_402/_textTableName");
    EXPECT_EQ(VoicesPlaying(), 1);
    driver.Run("gone _ingameController 0\n until Table_2");
}

// Opening the in-table list asks for the first window once for its first page, once more for the lobby's table-list
// page behind the game room, and once as it shows; opening it for another slot ends the running list first.
TEST_F(GameLists, TheInTableListAsksForItsFirstWindowAsItOpens) {
    driver.Run(R"(tap TableRow_401/_textTableName
                  until Table_1
                  sandbox forget
                  tap Slot_2
                  until TableRow_402
                  sandbox received RingGame_Table_Info_Start_REQ 3
                  sandbox last RingGame_Table_Info_Start_REQ s_idx=0 e_idx=40 si_no=101
                  sandbox received RingGame_Table_Info_End_REQ 0
                  tap Slot_3
                  until TableRow_402
                  sandbox received RingGame_Table_Info_End_REQ 1
                  sandbox received RingGame_Table_Info_Start_REQ 6)");
}

// Opened for another slot from its club tab, the in-table list starts its public list as a first opening does, with
// no click and no start of the list that the club tab had ended.
TEST_F(GameLists, TheInTableListOpenedFromItsClubTabStartsAfresh) {
    ClubManager::Instance().Clear();
    ClubInfo club;
    club.number = 30;
    club.name = "Zeta Lounge";
    ClubManager::Instance().AddClub(club.number, club);
    driver.Run(R"(tap TableRow_401/_textTableName
                  until Table_1
                  tap Slot_2
                  until TableRow_402
                  tap _goClubBtn
                  expect _goClub/_textClubName Zeta Lounge
                  wait 1
                  sandbox forget)");
    ASSERT_EQ(VoicesPlaying(), 0);
    driver.Run("tap Slot_3");
    EXPECT_EQ(VoicesPlaying(), 1);
    driver.Run(R"(until TableRow_402
                  sandbox received RingGame_Table_Info_Start_REQ 3
                  sandbox received RingGame_Table_Info_End_REQ 0)");
}

// The in-table list's club tab is there only for a member of some club; it offers the clubs in the order they were
// joined, and starts on the first of them.
TEST_F(GameLists, TheInTableClubTabTakesTheClubsInTheOrderTheyWereJoined) {
    ClubManager& clubs = ClubManager::Instance();
    clubs.Clear();
    driver.Run("tap TableRow_401/_textTableName\n until Table_1\n tap Slot_2\n until TableRow_402\n wait 1");
    EXPECT_FALSE(driver.Sees("_goClubBtn"));
    EXPECT_TRUE(driver.Sees("_goPublicBtn"));
    driver.Shot("shots/in_table_list_without_clubs.png");
    for (const auto& [number, name] : {std::pair{30, "Zeta Lounge"}, {10, "Alpha Room"}}) {
        ClubInfo club;
        club.number = number;
        club.name = name;
        clubs.AddClub(number, club);
    }
    driver.Run(R"(tap _buttonClose
                  gone _ingameController 0
                  tap Slot_2
                  until TableRow_402
                  tap _goClubBtn
                  expect _goClub/_textClubName Zeta Lounge
                  sandbox last Club_Game_List_Start_REQ club_no=30
                  tap _buttonArrow
                  expect _goDropDown/_clubSelect Zeta Lounge 0)");
}

TEST_F(GameLists, ATournamentRowExplainsItsIconAndTakesAnEntrantToTheTable) {
    TournamentManager::Instance().AddRegistList(7002, 0, 0, 1, 0);
    driver.Run("tap item_gametype_4\n until Tournament_7002\n wait 1\n wheel mListView -10");
    const Node icon = driver.Until("item_ScrollPage_MTT/Tournament_7003/_goBubbleIcon");
    driver.Wait(1);
    icon.Call("down", QPointF());
    EXPECT_LT(driver.Until("_tableController/_goIconTootip", 0).Position().y(), icon.Position().y());
    driver.Shot("shots/lists_tooltip.png");
    icon.Call("up", QPointF());
    driver.Run(R"(gone _goIconTootip 0
                  tap _mttMy
                  expect Tournament_7002/_btnRegistering Enter
                  sandbox silent GS_Info_REQ
                  tap Tournament_7002/_btnRegistering
                  sandbox last GS_Info_REQ reqDataList.0.relay_client_key=1)");
    const TableDataInfo* pending = NetworkManager::Instance().GetTableDataInfo(1);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->tournamentNumber, 7002);
}

TEST(SelectorRows, ReportTheirLatestRecord) {
    Driver driver({.bare = true});
    driver.Start();
    auto* club = Instantiate<gridItem_TableList_clubSelectItem>("Lobby/rows/ClubSelectRow");
    auto* table = Instantiate<gridItem_Info_Table>("Lobby/rows/TournamentTableRow");
    table->Root().SetOffset({0, 100});

    std::vector<int32_t> reported;
    for (const int32_t number : {11, 12}) {
        ClubInfo info;
        info.number = info.unionNumber = number;
        info.name = "River Rats";
        club->UpdateInfo(info,
                         [&](int32_t, const QString&) { reported.push_back(ClubManager::Instance().myClubNumber); });
        table->Set(8, number, 1500, 23000, [&](auto... values) { (reported.push_back(values), ...); });
    }
    driver.Run(R"(expect TournamentTableRow 12 8 1,500 23,000
                  shot shots/selector_rows.png
                  tap ClubSelectRow
                  tap TournamentTableRow)");
    EXPECT_EQ(reported, (std::vector<int32_t>{12, 12, 1500, 23000, 8}));

    // A tournament's table line clicks when tapped, as every other row does.
    driver.Wait(2);
    ASSERT_EQ(VoicesPlaying(), 0);
    driver.Run("tap TournamentTableRow");
    EXPECT_EQ(VoicesPlaying(), 1);

    ClubInfo longest;
    longest.name = "달빛여우 포커 클럽 연합 서울 강남 본점 River Rats United";
    longest.tableCount = 99999;
    club->UpdateInfo(longest, {});
    table->Set(999, 99999, 2'147'483'647, 2'147'483'647, {});
    driver.Run(R"(expect TournamentTableRow 99999 999 2,147,483,647 2,147,483,647
                  shot shots/selector_rows_longest.png)");
}

} // namespace
