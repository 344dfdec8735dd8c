/*
 * Checks the popup that lets a player choose which held tables to reopen when there are more than
 * the four that fit. The list arrives by a lost link, through DataManager and ReopenLockList, or
 * directly through ShowLockListPopup, depending on how much of the path a test needs. The tests
 * cover the limit on ticks, ticks under scrolling, the running time of a tournament and the Korean
 * texts.
 */
#include "net/session/HeldTables.h"
#include "boot/DataManager.h"
#include "engine/Clock.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/table/TableFixture.h"

#include <ctime>

namespace {

class HeldTableChoice : public TableFixture {
protected:
    // Sits at four tables, and holds a fifth as if from another device.
    void HoldFiveTables() {
        for (const int table : {101, 103, 104, 401}) {
            // One arg call fills both %1 marks, as QString replaces every copy of the lowest
            // numbered one.
            driver.Run(QString("sandbox table-hold %1\n sandbox table-opponents %1 3:50000").arg(table));
            SitAt(table, 0, driver.Sandbox().GetWorld().tables.Find(table)->stake.minBuyIn);
        }
        sandbox::World& world = driver.Sandbox().GetWorld();
        // This seat is set in the sandbox only, so the client has never opened the table. The
        // latest account must exist by now, because it is read without a check.
        world.tables.SetOccupants(2301, {{0, *world.accounts.latest, 100000}});
    }
};

TEST_F(HeldTableChoice, ReopensTheChosenOnesAfterALostLink) {
    HoldFiveTables();
    // Rows run left then right: 101, 103, 104, 401, 2301. The first four taps fill the limit, so
    // the fifth, on 2301, changes nothing and the count stays at 4/4. Tapping 103 and 104 again
    // leaves 101 and 401. Cancelling the question must keep those two ticks.
    driver.Run(R"(sandbox drop
                  until "You are seated at more tables*"
                  tap "OK"
                  expect _textRecoveryCount 0/4
                  gone _goConfirm 0
                  tap _goRight[1]
                  tap _goLeft[0]
                  tap _goRight[0]
                  tap _goLeft[1]
                  tap _goLeft[2]
                  expect _textRecoveryCount 4/4
                  tap _goRight[0]
                  tap _goLeft[1]
                  tap _goConfirm
                  tap _buttonCancel
                  expect _textRecoveryCount 2/4
                  tap _goConfirm
                  tap _buttonConfirm
                  until Table_2
                  wait 2)");
    ASSERT_EQ(TableInfoManager::Instance().GetTableCount(), 2);
    // The tables open in the order of the list, not of the taps: 401 was ticked first but comes
    // second.
    EXPECT_EQ(Table(1)->number, 101u);
    EXPECT_EQ(Table(2)->number, 401u);
    EXPECT_TRUE(Table(1)->IsMyPlayerInTable() && Table(2)->IsMyPlayerInTable());
    // The list must be gone once it is used, or the choice could come up again.
    EXPECT_FALSE(DataManager::Instance().lockList);
}

TEST_F(HeldTableChoice, ATickStaysWithItsTableWhenRowsAreRecycled) {
    // 4,500 seconds are the 1h 15m expected on the row below.
    const int64_t started = GlobalFunction::GetCurrentTime().toSecsSinceEpoch() - 4500;
    std::vector<P_CONN_LockList> held{
        {.si_no = _e_si_no::HO_NORMAL, .stake = "50/100"},
        {.si_no = _e_si_no::HO_NORMAL,
         .clubNo = 7,
         .clubName = QString("The Thursday Night Regulars"),
         .stake = "2.5K/5K"},
        {.si_no = _e_si_no::OM_NORMAL, .stake = "250/500"},
        {.si_no = _e_si_no::OFC_NORMAL, .clubNo = 7, .clubName = QString("Aces"), .stake = "100"},
        {.si_no = _e_si_no::HO_TOURNEY, .tourNo = 1, .stake = "11,000", .time_start = started},
    };
    // Nineteen filler rows make the list long enough to scroll the ticked ones out, so their row
    // objects are reused for other tables.
    held.resize(24, {.si_no = _e_si_no::HO_TOURNEY, .tourNo = 2, .stake = "5,500"});
    PopupManager::Instance().ShowLockListPopup(held);
    // No filler row may show a tick taken over from a reused row, and scrolling back must bring
    // back exactly the two that were set. Closing the popup asks for no table.
    driver.Run(R"(tap "50/100"
                  tap "250/500"
                  until "1h 15m" 0
                  wait 0.3
                  shot shots/held_tables.png
                  wheel popup_instantiate_layer_MultiTable_RecoveryList/_scroll -30
                  gone gridItem_LockListItem/"50/100"
                  wait 1
                  gone _imageCheck 0
                  wheel popup_instantiate_layer_MultiTable_RecoveryList/_scroll 30
                  until _imageCheck[1]
                  gone _imageCheck[2] 0
                  tap _buttonClose
                  tap _buttonConfirm
                  gone _textRecoveryCount
                  sandbox received GS_Info_REQ 0)");
}

// London's clocks went forward at 01:00 UTC on 29 March 2026: from 00:30 to 02:00 UTC is an hour and a half, though
// the clock on the wall moved two and a half.
TEST_F(HeldTableChoice, ATournamentsTimeIsTheTimeThatPassedAcrossAChangeOfTheClocks) {
    qputenv("TZ", "Europe/London");
    tzset();
    const QDateTime start(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
    const QDateTime now = start.addSecs(90 * 60);
    // Makes sure the zone took effect. With equal offsets the test would pass even if the time
    // were worked out from local clocks.
    ASSERT_NE(start.toLocalTime().offsetFromUtc(), now.toLocalTime().offsetFromUtc());
    // The gap is in seconds and is added to the real clock, so this moves the server's time to the
    // chosen moment. It is static and outlives the test, hence the reset to 0 at the end.
    DataManager::serverTimeGap = static_cast<double>(Clock::UtcNow().msecsTo(now)) / 1000;
    PopupManager::Instance().ShowLockListPopup(
        {{.si_no = _e_si_no::HO_TOURNEY, .tourNo = 1, .stake = "11,000", .time_start = start.toSecsSinceEpoch()},
         {.si_no = _e_si_no::HO_TOURNEY, .tourNo = 2, .stake = "5,500"}});
    driver.Run(R"(until "1h 30m"
                  gone "2h 30m" 0)");
    DataManager::serverTimeGap = 0;
}

TEST_F(HeldTableChoice, ReadsInKorean) {
    NetworkManager::Instance().lcs_P_Setting_Change_REQ(R"({"language":4})");
    DataManager::Instance().lockList = {
        {.si_no = _e_si_no::HO_NORMAL, .stake = "50/100"},
        {.si_no = _e_si_no::OM_NORMAL, .clubNo = 7, .clubName = QString("목요일 밤의 단골들"), .stake = "250/500"},
        {.si_no = _e_si_no::OFC_NORMAL, .stake = "100"},
        {.si_no = _e_si_no::HO_TOURNEY, .tourNo = 2, .stake = "5,500"},
        {.si_no = _e_si_no::HO_TOURNEY, .tourNo = 3, .stake = "11,000"},
    };
    driver.Run("wait 0.3");
    // Returns false at once, while the player still has the notice and the choice ahead.
    EXPECT_FALSE(HeldTables::ReopenLockList());
    driver.Run(R"(expect popup_instantiate_topmost_MesssageBox/_textTitle Notice
                  wait 0.3
                  shot shots/held_tables_notice_korean.png
                  tap _buttonConfirm
                  expect _textTitle 참여 중인 테이블
                  tap "50/100"
                  expect _textRecoveryCount 1/4
                  until "블라인드" 0
                  wait 0.3
                  shot shots/held_tables_korean.png
                  tap _goConfirm
                  expect popup_instantiate_topmost_MesssageBox/_textTitle Notice)");
}

} // namespace
