#include "engine/Widgets.h"
#include "framework/Saturating.h"
#include "framework/text/TimeText.h"
#include "net/CommandManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/table/PlayMessages.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// A Hold'em table of a club game whose window is not built.
std::shared_ptr<TableInfo> AddClubTableWithoutView(int64_t gcKey) {
    auto table = std::make_shared<TableInfo>();
    table->gcKey = gcKey;
    table->clubNumber = 12;
    table->siNumber = _e_si_no::HO_NORMAL;
    TableInfoManager::Instance().AddTableInfo(table);
    return table;
}

// A club table's tunnel may close while its record stands without a view (its window not yet built, or kept in
// another process): it is let go as any other table.
TEST(ClubHosting, AClubTableWithoutAViewIsNotKeptWhenItsTunnelCloses) {
    Driver driver({.bare = true});
    driver.Start();
    const auto table = AddClubTableWithoutView(3);
    ASSERT_TRUE(table->IsClubHomeRingGame());
    EXPECT_FALSE(NetworkManager::Instance().hooks.clubs.keepsClosedTable(3));
}

// A game's update may come before its table's view is built: the remaining counts and the end are the table's own,
// and the view reads them when it comes.
TEST(ClubHosting, AnUpdateBeforeTheViewIsKeptByTheTable) {
    Driver driver({.bare = true});
    driver.Start();
    const auto table = AddClubTableWithoutView(3);
    CommandManager::Instance().AddGSCommandContainer(3);
    QByteArray bytes;
    ASSERT_TRUE(pk_encoder::relay_write(
        P_Club_Game_Update_INFO{.expireTime = 1'900'000'000, .autoExtensionRemainCnt = 4, .autoCopyRemainCnt = 2}, 3,
        bytes));
    NetworkManager::Instance().PacketProcess().Dispatch(P_Club_Game_Update_INFO::kId, bytes, 3);
    driver.Wait(0.1);
    EXPECT_EQ(table->autoExtensionRemainCnt, 4);
    EXPECT_EQ(table->autoCopyRemainCnt, 2);
    EXPECT_EQ(table->clubGameExpireTime, GlobalFunction::ToLocalTime(1'900'000'000));
}

// A host's extension comes in minutes of 64 bits: in seconds it stops at the limit of the type, not past it.
TEST(ClubHosting, AnExtensionInSecondsStopsAtTheLimit) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(SaturatingMul<int64_t>(90, 60), 5400);
    EXPECT_EQ(SaturatingMul<int64_t>(most / 59, 60), most);
    EXPECT_EQ(SaturatingMul<int64_t>(-(most / 59), 60), std::numeric_limits<int64_t>::min());
}

// The warnings before a club game's end come once for each end: an update that names the same end again, as a server
// may in the game's last minutes, gives none of them a second time, while one that moves the end starts them anew.
TEST(ClubHosting, AnUpdateThatKeepsTheEndRepeatsNoWarning) {
    Driver driver;
    driver.Run(R"(include club_host_game
                  sandbox table-hold last
                  tap Seat_0/_goEmptyState
                  tap _buttonOK
                  gone _buttonOK
                  tap _buttonStart
                  gone _buttonStart
                  sandbox club-game-end last 280
                  until popup_instantiate_layer_ClubHomeGameTime
                  gone popup_instantiate_layer_ClubHomeGameTime 15)");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(1);
    ASSERT_TRUE(table && table->clubGameExpireTime.isValid());
    const int64_t end = table->clubGameExpireTime.toSecsSinceEpoch();
    const struct {
        int64_t expireTime;
        bool warns;
    } cases[] = {{end, false}, {end - 60, true}};
    for (const auto& [expireTime, warns] : cases) {
        SCOPED_TRACE(expireTime - end);
        driver.Run(QString("sandbox push Club_Game_Update_INFO expireTime=%1 autoExtensionRemainCnt=12\n wait 1")
                       .arg(expireTime));
        EXPECT_EQ(driver.Sees("popup_instantiate_layer_ClubHomeGameTime"), warns);
    }
}

} // namespace

// A switch of approval for one club sit-and-go table moves the switches that its table shows, asked from there or not,
// and the table's state with them; with neither shown the table keeps its state. The answer lights nothing and starts
// no asking of the list of its own.
TEST(ClubHosting, ATablesApprovalSwitchMovesWhatTheTableShows) {
    Driver driver;
    driver.Run("include club_host_sitandgo");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(1);
    ASSERT_TRUE(table && table->tournamentIndex != 0);
    ASSERT_FALSE(table->isAuthorizedBuyin);
    const auto answer = [&](int onOff) {
        return QString("sandbox push Club_Autho_OnOff_RES table_no=%1 on_off=%2\n wait 0.5")
            .arg(table->number)
            .arg(onOff);
    };
    const struct {
        bool settingsShown;
        int onOff;
        bool after;
    } cases[] = {{true, 1, true}, {false, 0, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& [settingsShown, onOff, after] : cases) {
        SCOPED_TRACE(QString("settings %1, on_off %2").arg(settingsShown).arg(onOff).toStdString());
        if (settingsShown)
            driver.Run("tap _transformMenuButton\n tap _buttonHostSetting\n until _toggleAuthorizedBuyin");
        driver.Run("sandbox forget\n" + answer(onOff));
        EXPECT_EQ(table->isAuthorizedBuyin, after);
        if (settingsShown) {
            EXPECT_EQ(Toggle(driver.Until("_toggleAuthorizedBuyin")).IsOn(), after);
            driver.Run("tap _buttonClose\n gone _toggleAuthorizedBuyin");
        }
        driver.Run("wait 4\n sandbox received Club_Autho_RegiReq_REQ 0");
        EXPECT_FALSE(driver.Sees("_goAuthorizedNotiIcon"));
    }
    // Asked from the table, the same.
    driver.Run(QString(R"(tap _transformMenuButton
                          tap _buttonHostSetting
                          until _toggleAuthorizedBuyin
                          sandbox forget
                          tap _toggleAuthorizedBuyin
                          gone _loadingPopup
                          sandbox last Club_Autho_OnOff_REQ table_no=%1 on_off=1
                          wait 4
                          sandbox received Club_Autho_RegiReq_REQ 0)")
                   .arg(table->number));
    EXPECT_TRUE(table->isAuthorizedBuyin);
    EXPECT_TRUE(Toggle(driver.Until("_toggleAuthorizedBuyin")).IsOn());
}

// A ring table's host asks for the waiting buy-ins every 3 s. Each ask waits for its answer under the overlay that
// shows nothing and takes every tap: answered, nothing is seen; unanswered, the player is told after 20 s.
TEST(ClubHosting, TheHostsPollWaitsForItsAnswerUnderTheUnseenOverlay) {
    Driver driver;
    driver.Run(R"(include club_host_game
                  sandbox table-hold last
                  tap _buttonStart
                  gone _buttonStart
                  tap _transformMenuButton
                  tap _buttonHostSetting
                  tap _toggleAuthorizedBuyin
                  sandbox club-game-state last authorized true
                  tap _buttonClose
                  gone _toggleAuthorizedBuyin
                  wait 25
                  gone "The server is not responding*" 0
                  sandbox silent P_Club_Auth_Buyin_List_REQ
                  wait 3.5
                  until _loadingPopup 0
                  gone _goLoadingImage 0
                  poke _transformMenuButton
                  wait 0.5
                  gone _buttonHostSetting 0
                  until "The server is not responding*" 20)");
}
