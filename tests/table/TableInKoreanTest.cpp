// A full nine-seat Omaha table in Korean, from the buy-in to the level-up. The pictures go to shots/korean_*.png.

#include "net/NetworkManager.h"
#include "table/core/records/TableInfo.h"
#include "tests/table/PlaybackFixture.h"

namespace {

class TableInKorean : public PlaybackFixture {};

// Four stacks of different depth all in before the flop, and five that call them down: four pots, nine hands shown.
TEST_F(TableInKorean, ANineSeatOmahaHandGoesFromTheBuyInToTheLevelUp) {
    // The scripts below write 2401 out, so they have to change together with this constant.
    constexpr int kTable = 2401;
    NetworkManager::Instance().lcs_P_Setting_Change_REQ(R"({"language":4})");
    Arrange(kTable, "1:40000:달빛여우 2:80000:바다소년 3:120000:小龍 4:2000000:CheckRaiseCharlie 5:2000000:Wren "
                    "6:2000000:PocketRockets 7:2000000:さくら 8:2000000:LuckyHeron");
    // SitAt is not used here because it would answer the buy-in itself, and this test goes through
    // the popup's own buttons.
    const int slot = OpenTable(kTable);
    TakeSeat(slot, 0);
    driver.Run(R"(until _buttonOK
                  wait 0.6
                  shot shots/korean_buy_in.png
                  tap _buttonMinimum
                  tap _buttonOK
                  gone _buttonOK)");
    // The minimum buy-in makes the player the fourth short stack, after those of 40,000, 80,000
    // and 120,000. The pots below rest on this amount.
    driver.Until([&] { return Table(slot)->GetMySeatInfo()->userInfo->GetChip() == 400000; }, "the buy-in");

    driver.Run(R"(sandbox table-deck 2401 0:AsAhKsKh 1:2c3c4d5d 2:QcJcTd9d 3:7h7s6h6s board:Kd8s7c2h3s
                  sandbox table-script 2401 3 allin allin
                  sandbox table-deal 2401 1
                  until _actionControls
                  wait 0.2
                  shot shots/korean_deal.png
                  wait 12
                  shot shots/korean_timer_warning.png)");
    Act(kTable, slot, CO_BTN_ALLIN, 400000);
    // The level-up arrives while the hand is still being played, and its effect is awaited only
    // after the showdown has been pictured.
    driver.Run(R"(sandbox push P_LEVEL_UP_INFO data_list=[{"seat":0,"beforeLevel":9,"afterLevel":10}]
                  until Seat_8/_textHand 120
                  wait 0.7
                  shot shots/korean_showdown.png)");
    // Each pot takes one layer of the stacks: 9 x 40,000 = 360,000, then 8 x 40,000 = 320,000,
    // then 7 x 40,000 = 280,000. The six players left add 400,000 - 120,000 = 280,000 each, which
    // makes 1,680,000.
    EXPECT_EQ(PotsOnScreen(slot), "360000 320000 280000 1680000");
    driver.Run(R"(
                  until _goMyEffect 8
                  wait 0.3
                  shot shots/korean_level_up.png)");
    AwaitEndOfHand(kTable);
    EXPECT_EQ(StacksOnScreen(slot), Dealer(kTable, "stacks"));

    // The player's real seat 0 is drawn at place 4, so real seat 1 is at place 5. That is why a
    // tap on Seat_5 opens the profile of 달빛여우.
    driver.Run(R"(sandbox table-emote 2401 1 phrase 3
                  sandbox table-emote 2401 3 emoji 4
                  sandbox table-emote 2401 5 phrase 8
                  sandbox table-emote 2401 7 phrase 2
                  sandbox table-emote 2401 8 emoji 7
                  wait 1
                  shot shots/korean_emoticons.png
                  wait 3
                  tap Seat_5/_buttonPlayer
                  expect popup_instantiate_layer_InGameProfile/_textNickName 달빛여우
                  wait 0.4
                  shot shots/korean_profile.png)");

    // The offer to show reads as the table gives it, in every language.
    Table(slot)->isShowdown = false;
    // Both button texts are expected in English although the language was switched at the start of
    // the test.
    driver.Run(R"(key Escape
                  sandbox push P_Show_PCard_Open_CMD
                  expect _buttonShowCard "Show Cards"
                  until _actionControls/"Don't Show" 1)");
}

} // namespace
