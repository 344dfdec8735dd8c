#include "engine/Stage.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"
#include "tournament/info/InformationRows.h"
#include "tournament/info/ingame/TournamentInfoInGamePopup.h"

#include <gtest/gtest.h>

namespace {

using Panel = TournamentBlindsInfoPanel;

TEST(TournamentBlindsInfo, CountsTheBreakFromItsLatestStart) {
    const struct {
        QTime now;
        int64_t left, toNext;
    } cases[] = {
        {{15, 2}, 3 * 60, 53 * 60},  // in a :55 break of 10 minutes that began the hour before
        {{14, 57}, 8 * 60, 58 * 60}, // in the same break, before the hour
        {{14, 50}, 0, 5 * 60},       // between breaks
        {{14, 56}, 9 * 60, 59 * 60},
        {{14, 55}, 10 * 60, 0},
        {{14, 57, 0, 300}, 7 * 60 + 59, 57 * 60 + 59}, // the whole seconds left, not one more
    };
    for (const auto& [now, left, toNext] : cases) {
        EXPECT_EQ(Panel::BreakSecondsLeft(now, 55, 10), left) << now.toString().toStdString();
        EXPECT_EQ(Panel::SecondsToNextBreak(now, 55), toNext) << now.toString().toStdString();
    }
}

// The sit-and-go's information passes no break minute: its break has no end to count to.
TEST(TournamentBlindsInfo, ABreakWithoutABreakMinuteReadsDashes) {
    Driver driver({.bare = true});
    driver.Start();
    auto table = std::make_shared<TableInfo>();
    table->gcKey = 5;
    table->breakTime = true;
    table->tournamentBlindCountingStartTime = GlobalFunction::GetCurrentTime();
    TableInfoManager::Instance().AddTableInfo(table);
    auto* panel = Instantiate<Panel>("Popup/Tournament/TourInfoBlindsPanel");
    ASSERT_TRUE(panel);
    const QTime now = GlobalFunction::GetCurrentTime().time();
    const QString counted = GlobalFunction::GetTimeStringSecond(Panel::BreakSecondsLeft(now, 55, 10), false);
    const struct {
        bool onBreak;
        int32_t breakMinute;
        QString left;
    } cases[] = {{true, -1, "--:--"}, {true, 55, counted}, {false, -1, "10:00"}};
    for (const auto& [onBreak, breakMinute, left] : cases) {
        SCOPED_TRACE(breakMinute);
        table->breakTime = onBreak;
        panel->Set(5, 3, 600, 50, 100, 0, 75, 150, 0, breakMinute, 10);
        EXPECT_EQ(driver.TextOf("_textLeftTime"), left);
        EXPECT_EQ(driver.TextOf("_textLevel"), onBreak ? "Break" : "Level 3");
    }
    TableInfoManager::Instance().RemoveTableInfoByGCKey(5);
}

// The player's own place stands out; a player without one (0, or -1 watching) matches no row.
TEST(TournamentRankingRow, HighlightsOnlyThePlayersOwnPlace) {
    Driver driver({.bare = true});
    driver.Start();
    auto* row = Instantiate<gridItem_TournamentRankingListItem>("Popup/Tournament/TourRankingRow");
    ASSERT_TRUE(row);
    row->Root().Set("width", 680);
    const QString highlight = "#fffb99";
    const auto colorOf = [&](const char* label) {
        return driver.Until(QString("TourRankingRow/") + label, 0).Get("color").toString().toLower();
    };
    const struct {
        int32_t rank, myRanking;
        int64_t stack;
        bool mine;
        const char* stackText;
    } cases[] = {{3, 3, 1500, true, "1,500"},
                 {2, 3, 1500, false, "1,500"},
                 {0, 0, 1500, false, "1,500"},
                 {4, 4, 0, true, "Finished"},
                 {5, 4, 0, false, "Finished"}};
    for (const auto& [rank, myRanking, stack, mine, stackText] : cases) {
        SCOPED_TRACE(rank);
        row->Set(1, rank, "Demo", "GB", stack, myRanking, 0);
        EXPECT_EQ(driver.TextOf("TourRankingRow/_textChips"), stackText);
        EXPECT_EQ(colorOf("_textNickname") == highlight, mine);
        EXPECT_EQ(colorOf("_textRank") == highlight, mine);
        // A sit-and-go's list greys the stack of one who went out, not the name.
        EXPECT_NE(colorOf("_textNickname"), "#a4a4a4");
    }
    // A paid place shows its prize in place of the stack; the watcher's -1 highlights nothing.
    P_MTT_InGame_Rank_Change paid{.user_name = "Demo", .flag = "gb", .ranking = 1, .entry_no = 2};
    paid.prize_data.curreny_1 = _e_currency::gold;
    paid.prize_data.curreny_1_Cnt = 150000;
    row->Set(0, paid, -1, 0);
    EXPECT_EQ(driver.TextOf("TourRankingRow/_textNickname"), "Demo [2]");
    EXPECT_FALSE(driver.Sees("TourRankingRow/_textChips"));
    EXPECT_TRUE(driver.Sees("TourRankingRow/_prize1"));
    EXPECT_NE(colorOf("_textNickname"), highlight);
    row->Set(0, paid, 1, 0);
    EXPECT_EQ(colorOf("_textNickname"), highlight);

    // A place that also wins added money takes the wide row, its two prizes side by side.
    paid.prize_data.moneyAdd = int32_t(_e_currency::jewel);
    paid.prize_data.moneyAdd_Cnt = 20;
    ASSERT_TRUE(HasTwoPrizes(paid.prize_data));
    auto* wide = Instantiate<gridItem_TournamentRankingListItem>("Popup/Tournament/TourRankingRowTwoPrizes");
    ASSERT_TRUE(wide);
    wide->Root().Set("width", 680);
    wide->Set(0, paid, -1, 0);
    EXPECT_EQ(driver.TextOf("TourRankingRowTwoPrizes/_prize1"), "1,500");
    EXPECT_EQ(driver.TextOf("TourRankingRowTwoPrizes/_prize2"), "20");
    const Node first = driver.Until("TourRankingRowTwoPrizes/_prize1", 0);
    const Node second = driver.Until("TourRankingRowTwoPrizes/_prize2", 0);
    EXPECT_EQ(first.Get("y"), second.Get("y")) << "side by side";
}

std::shared_ptr<TableInfo> TournamentTable() {
    auto table = std::make_shared<TableInfo>();
    table->gcKey = 3;
    table->siNumber = _e_si_no::HO_TOURNEY;
    table->tournamentIndex = 7002;
    table->tourType = _e_tour_type::mtt_game;
    table->currentLevel = 2;
    table->blindsTime = 600;
    table->smallBlind = 50;
    table->bigBlind = 100;
    table->nextSmallBlind = 75;
    table->nextBigBlind = 150;
    table->breakTime = true;
    table->tournamentBlindCountingStartTime = GlobalFunction::GetCurrentTime();
    TableInfoManager::Instance().AddTableInfo(table);
    return table;
}

TournamentInfoInGamePopup* OpenPopup(Driver& driver) {
    auto* popup = Instantiate<TournamentInfoInGamePopup>(
        "Popup/Tournament/popup_instantiate_fullscreen_TournamentInfoInGame", driver.Until("Veltrane_Lobby/Lobby"));
    if (!popup)
        return nullptr;
    popup->SetParam({{"gcKey", int64_t(3)}, {"TournamentIndex", 7002}});
    return popup->ShowPopup() ? popup : nullptr;
}

// Four levels end, so that the tournament's first break, of five minutes, begins on the hour as the table says.
void CallTheBreak(Driver& driver) {
    driver.Run("sandbox tour-level 7002\n sandbox tour-level 7002\n sandbox tour-level 7002\n"
               " sandbox tour-level 7002\n sandbox tour-state 7002 break true");
}

// No scene opens this popup without a tournament table, which the sandbox does not deal yet: the test makes one.
TEST(TournamentInfoInGame, ShowsTheClocksAndTheFieldOfTheTablesTournament) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    CallTheBreak(driver);
    const std::shared_ptr<TableInfo> table = TournamentTable();
    ASSERT_TRUE(OpenPopup(driver));
    driver.Run(R"J(expect _textTitle "7002 - Turbo Sprint"
                  expect _textLRTime "(Late reg. ends in 00:1*)"
                  expect _blindsInfoPanel/_textLevel Break)J");
    // The journeys' clock starts on the hour, and the details name the break's minute and length.
    const QTime now = GlobalFunction::GetCurrentTime().time();
    ASSERT_LT(now.minute(), 2);
    // Half a second before 3:00 is left, the break still reads it: a clock that cut now to its second would read
    // 03:01.
    driver.Wait(now.msecsTo(QTime(now.hour(), 2)) / 1000.0 - 0.5);
    driver.Run(R"J(expect _textLeftTime 03:00
                  until TourRankingRow_0
                  expect _textMyPosition -
                  shot shots/tour_info_ingame.png
                  wait 1)J");

    table->breakTime = false;
    const QString change = "sandbox push MTT_InGame_Change_INFO tour_no=7002 InGame_Detail_update_Info.state=3 "
                           "InGame_Detail_update_Info.remain_user_cnt=%1 InGame_Detail_update_Info.join_user_cnt=96\n";
    driver.Run(change.arg(50) + R"(expect _textLeftTime 08:00
                  sandbox push MTT_InGame_Change_INFO tour_no=9999 InGame_Detail_update_Info.remain_user_cnt=1
                  wait 0.5
                  expect _textEntries "50 / 96")");
    // Only a level whose next one changes nothing has no end to count to; each update judges it anew.
    const struct {
        int64_t nextSmall, nextBig, nextAnte;
        const char* left;
    } levels[] = {{50, 100, 0, "--:--"}, {50, 100, 25, "0*:*"}, {50, 150, 0, "0*:*"},
                  {75, 150, 0, "0*:*"},  {50, 100, 0, "--:--"}, {75, 150, 0, "0*:*"}};
    for (const auto& [nextSmall, nextBig, nextAnte, left] : levels) {
        table->nextSmallBlind = nextSmall;
        table->nextBigBlind = nextBig;
        table->nextAnte = nextAnte;
        driver.Run(change.arg(50) + "wait 0.2\n expect _textLeftTime " + left);
    }
    // The figures sit with the ranking: an update while the tables are shown is not applied.
    driver.Run(R"(tap "Tables"
                  until TournamentTableRow_0)");
    driver.Run(change.arg(40) + R"(wait 0.2
                  tap TournamentTableRow_0
                  until TourInfoPlayerRow_0
                  tap _buttonBack
                  until TournamentTableRow_0
                  tap "Ranking"
                  expect _textEntries "50 / 96"
                  tap "Blinds"
                  until TourInfoBlindRow_0
                  shot shots/tour_info_ingame_blinds.png)");
    TableInfoManager::Instance().RemoveTableInfoByGCKey(3);
}

// Scrolling the tables tab asks for nothing; the next update moves its window, a second after it arrives.
TEST(TournamentInfoInGame, TheTablesWindowMovesOnlyWhenAnUpdateArrives) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    TournamentTable();
    ASSERT_TRUE(OpenPopup(driver));
    QStringList rows;
    for (int row = 0; row < 40; ++row)
        rows += QString(R"({"table_no":%1,"min_stack":1000,"max_stack":2000,"user_cnt":9})").arg(row + 1);
    const QString update =
        "sandbox push MTT_InGame_Tables_Change_INFO tour_no=7002 s_idx=0 e_idx=40 total_cnt=100 datas=[" +
        rows.join(',') + "]";
    driver.Run("tap \"Tables\"\n wait 1\n sandbox last MTT_InGame_Tables_REQ s_idx=0 e_idx=40\n" + update +
               "\n until TournamentTableRow_0\n wait 1.5");
    driver.Until("_goPanel/_list").As<ListView>().ScrollToRow(30);
    driver.Run("until TournamentTableRow_30\n wait 3\n sandbox last MTT_InGame_Tables_REQ s_idx=0 e_idx=40\n" + update +
               "\n wait 0.8\n sandbox last MTT_InGame_Tables_REQ s_idx=0 e_idx=40\n wait 0.4\n"
               " sandbox last MTT_InGame_Tables_REQ s_idx=15 e_idx=95");
    TableInfoManager::Instance().RemoveTableInfoByGCKey(3);
}

// The information asks with the player's entry and whether the table is a club's, each in its own field.
TEST(TournamentInfoInGame, AsksWithTheEntryAndTheClubFlag) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    const std::shared_ptr<TableInfo> table = TournamentTable();
    const struct {
        const char* before;
        int32_t club;
        QString asked;
    } cases[] = {{"", 5, "is_club=true entry_no=0"}, {"sandbox tour-register 7002\n", 0, "is_club=false entry_no=1"}};
    for (const auto& [before, club, asked] : cases) {
        SCOPED_TRACE(asked.toStdString());
        driver.Run(QString(before) + "wait 1");
        table->clubNumber = club;
        TournamentInfoInGamePopup* popup = OpenPopup(driver);
        ASSERT_TRUE(popup);
        driver.Run("wait 0.1\n sandbox last MTT_InGame_Info_REQ tour_no=7002 " + asked);
        popup->Root().Destroy();
    }
    TableInfoManager::Instance().RemoveTableInfoByGCKey(3);
}

TEST(TournamentInfoInGame, InKorean) {
    Driver driver;
    driver.Run("prefer IntroLanguage 4\n include sign_in\n wait 1");
    CallTheBreak(driver);
    TournamentTable();
    ASSERT_TRUE(OpenPopup(driver));
    driver.Run(R"(until TourRankingRow_0
                  wait 1
                  shot shots/tour_info_ingame_korean.png
                  tap "테이블"
                  until TournamentTableRow_0
                  shot shots/tour_info_ingame_korean_tables.png)");
    TableInfoManager::Instance().RemoveTableInfoByGCKey(3);
}

} // namespace

namespace {

// Watching a table of a tournament whose table is already open, from the lobby, opens no second one.
TEST(TournamentInformation, WatchingATableOfAnOpenTournamentSaysItIsOpen) {
    Driver driver;
    driver.Run("include sign_in\n wait 1");
    auto table = std::make_shared<TableInfo>();
    table->gcKey = 4;
    table->siNumber = _e_si_no::HO_TOURNEY;
    table->tournamentIndex = 7002;
    table->tourType = _e_tour_type::mtt_game;
    TableInfoManager::Instance().AddTableInfo(table);
    driver.Run(R"(tap _tabTables
                  tap item_gametype_4
                  tap Tournament_7002/_buttonInformation
                  tap "Tables"
                  tap TournamentTableRow_1
                  until TourInfoPlayerRow_0
                  sandbox silent GS_Info_REQ
                  tap _buttonOpenTable
                  expect _textMsg "You are already at this table."
                  wait 1
                  shot shots/tour_info_already_open.png
                  tap "OK"
                  until _tournamentPlayerInfoInTable)");
    EXPECT_FALSE(NetworkManager::Instance().GetTableDataInfo(1)) << "no slot was taken";
    TableInfoManager::Instance().RemoveTableInfoByGCKey(4);
    driver.Run(R"(tap _buttonOpenTable
                  gone popup_instantiate_fullscreen_Tournament_MTT_Information
                  sandbox last GS_Info_REQ reqDataList.0.relay_client_key=1)");
    const TableDataInfo* pending = NetworkManager::Instance().GetTableDataInfo(1);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->tournamentNumber, 7002);
    EXPECT_GT(pending->tableNumber, 700200);
}

} // namespace

namespace {

// A sit-and-go that filled by itself counts its running time from when it filled, and a detail that names no start
// keeps the start that the table knows: neither reads as a clock begun in 1970.
TEST(SitAndGoInfoInGame, RunsFromTheStartOfPlay) {
    Driver driver;
    driver.Run(R"J(include sign_in
                  sandbox tour-register 8001
                  tap _tabTables
                  tap item_gametype_3
                  tap item_ScrollPage_SNG/_btnRegistering[0]
                  until Table_1
                  until _tounamentButton
                  wait 12
                  sandbox tour-state 8001 phase playing)J");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(1);
    ASSERT_TRUE(table);
    // First from the server's start alone, then from the table's.
    table->tounamentStartTime = {};
    driver.Run(R"J(tap _tounamentButton
                  expect _textPlayTime "(Running For 00:00:*)"
                  wait 1
                  shot shots/tour_reg_sng_running.png)J");
    EXPECT_TRUE(table->tounamentStartTime.isValid());
    driver.Run(QString("sandbox push SNG_Detail_Change_INFO tour_no=8001 table_no=%1 data.state=3 data.time_start=0\n"
                       "wait 1\n"
                       "expect _textPlayTime \"(Running For 00:00:*)\"")
                   .arg(table->number));
}

} // namespace
