#include "framework/PopupManager.h"
#include "framework/popups/PopupType.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// A screen closed while its web call is awaited: the loading overlay goes with the call, or with its answer when the
// call outlives the screen, and never waits for its own limit.
struct ClosedWhileAwaited {
    const char* name;
    const char* opening; // ends with the call awaited under the overlay
    PopupType screen;
    const char* after; // until the overlay is gone
};

const ClosedWhileAwaited kScreens[] = {
    {"ContactUs",
     R"(include sign_in
        include open_settings
        tap _tabAccount
        tap _buttonCancel
        tap _buttonContactUs
        type _inputContent Hello
        sandbox delay profile/5 10 1
        tap _buttonSend)",
     PopupType::ContactUs, "gone _inputContent\n gone _loadingPopup 2"},
    {"RecommendedUpdate",
     R"(set system ios
        sandbox version recommend 1.10.0
        sandbox delay conf/10 10 1
        until "Update available")",
     PopupType::ForceUpdate, "gone \"Update available\"\n gone _loadingPopup 2"},
    {"LeaderBoard",
     R"(include sign_in
        tap _tabTables
        tap item_gametype_4
        sandbox delay event/1 10 1
        tap _goLeaderBoardBtn)",
     PopupType::Tournament_LeaderBoard, "gone _buttonQuestion\n gone _loadingPopup 2"},
    {"LiveEvents",
     R"(include sign_in
        until _liveEventScroller/item_LiveEventBanner_0
        tap _liveEventScroller/item_LiveEventBanner_0
        until item_Group0
        sandbox delay event/3 10 1
        tap item_Group0)",
     PopupType::Tournament_LiveEvent, "gone item_Group0\n gone _loadingPopup 2"},
    // The note is saved after the popup has gone: the overlay waits for that answer, not for its limit.
    {"TableNote",
     R"(include sign_in
        sandbox table-hold 401
        sandbox table-opponents 401 3:500000:Ann
        wait 1
        tap _tabTables
        tap TableRow_401/_textTableName
        tap Seat_3/_buttonPlayer
        until _textLevel
        type _inputTagText Bluffs the river
        sandbox delay profile/4 3 1
        tap _buttonClose)",
     PopupType::MiniProfile, "gone _textGameType\n gone _loadingPopup 6\n gone _textMsg"},
};

class WebOverlay : public testing::TestWithParam<ClosedWhileAwaited> {};

TEST_P(WebOverlay, GoesWithTheScreenClosedWhileItsCallIsAwaited) {
    const ClosedWhileAwaited& screen = GetParam();
    Driver driver;
    driver.Run(screen.opening);
    driver.Run("until _loadingPopup\n wait 1\n until _loadingPopup 0");
    ASSERT_TRUE(PopupManager::Instance().ClosePopup(screen.screen));
    driver.Run(screen.after);
}

INSTANTIATE_TEST_SUITE_P(Screens, WebOverlay, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ClosedWhileAwaited>& info) { return info.param.name; });

} // namespace
