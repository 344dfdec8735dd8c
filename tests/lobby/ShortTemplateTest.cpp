#include "engine/Stage.h"
#include "framework/SignalManager.h"
#include "lobby/rows/TablePreview.h"
#include "protocol/lobby/RingMessages.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

// A preview whose template holds fewer seat views than the table has seats fills the ones it has.
TEST(ShortTemplate, APreviewWithFewerSeatViewsSkipsTheOthers) {
    Driver driver({.bare = true});
    driver.Start();
    auto* preview = Instantiate<TableInfo_UserPanel>("ShortTablePreview");
    ASSERT_TRUE(preview);
    preview->Show({.table_no = 7, .max_user_cnt = 9});
    P_RingGame_Table_detail_Change_INFO push{.table_no = 7};
    push.list = {{.seat_idx = 0, .userName = "Wren", .chip = 500}, {.seat_idx = 5, .userName = "Ada", .chip = 900}};
    SignalManager::Emit(stringSignalUpdateTableUserInfo, {{"change_Info", push}});
    driver.Step();
    EXPECT_EQ(driver.TextOf("_textNickName"), "Wren");
}
