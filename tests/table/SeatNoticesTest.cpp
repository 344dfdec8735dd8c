/*
 * Pushes server messages at a seated player and checks what the records and the screen make of
 * them: removal from the table, being stood up, call time, and answers that carry an error. Each
 * test starts from SetUp, where Bob holds seat 3 and the player seat 0 of table 401. Effects are
 * read from the player's user record or from the message boxes on screen.
 */
#include "tests/table/PlaybackFixture.h"

#include "table/actions/panel/NHPLOInputController.h"
#include "table/core/records/TableInfo.h"

namespace {

class SeatNotices : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        Arrange(401, "3:700000:Bob");
        slot = SitAt(401, 0, 500000);
    }

    int slot = 0;
};

TEST_F(SeatNotices, BeingRemovedReplacesAnOpenBoxAndLeavesTheTable) {
    driver.Run(R"(sandbox push P_NOTICE_INFO noticeTy=2
                  until "You ran out of time*" 2
                  sandbox table-kick 401
                  until "You can no longer play*" 2
                  gone "You ran out of time*" 1
                  tap "OK"
                  gone Table_1 5)");
}

TEST_F(SeatNotices, BeingStoodUpOffersTheShopOnlyBelowTheMinimumBuyIn) {
    // The limit itself is still enough: with 2,000 gold no box has opened after a second, while
    // with 1,999 the same notice opens one.
    driver.Run(R"(sandbox balance gold 2000
                  wait 0.5
                  sandbox push P_NOTICE_INFO noticeTy=5
                  wait 1
                  gone _textMsg 0
                  sandbox balance gold 1999
                  wait 0.5
                  sandbox push P_NOTICE_INFO noticeTy=5
                  until _textMsg 2)");
}

TEST_F(SeatNotices, CallTimeStartsAndEnds) {
    const auto me = Table(slot)->GetMySeatInfo()->userInfo;
    driver.Run("sandbox push P_Call_Time_Start_RES remainTime=300\n until \"Your call time has started.\" 2");
    EXPECT_TRUE(me->callTimeExcuted);
    EXPECT_EQ(me->GetRemainCallTime(), 300);

    driver.Run("sandbox push P_Call_Time_Start_INFO seatIdx=3 remainTime=120\n wait 0.3");
    EXPECT_EQ(Table(slot)->GetSeatInfoByRealSeatIndex(3)->userInfo->GetRemainCallTime(), 120);

    // Seat 9 stands before the player's seat 0 in the list, so the flags below change only if
    // handling goes on past the first entry.
    driver.Run(R"(sandbox push P_Call_Time_Data_INFO isEnd=true seatDataList=[{"seatIdx":9},{"seatIdx":0}]
                  until "Your call time is over*" 2)");
    EXPECT_FALSE(me->callTimeExcuted);
    EXPECT_TRUE(me->callTimeComplete);
}

TEST_F(SeatNotices, AnAnswerWithAnErrorChangesNothingEvenWhenTheErrorIsOnlyLogged) {
    const auto me = Table(slot)->GetMySeatInfo()->userInfo;
    // already_sitout and invalid_seat_state go to the log only.
    driver.Run(R"(sandbox push P_Change_User_Option_RES _errCd=-1149 _changeTy=1 _flag=true
                  sandbox push P_Call_Time_Start_RES errCd=-1117 remainTime=300
                  wait 0.5)");
    EXPECT_FALSE(ViewOf(slot)->GetNHPLOInputController()->IsCheckedWaitForBB());
    EXPECT_FALSE(me->callTimeExcuted);
    EXPECT_FALSE(driver.Sees("_textMsg"));

    // The same answer without an error code does tick the box, so above it was the error alone
    // that held it back.
    driver.Run("sandbox push P_Change_User_Option_RES _changeTy=1 _flag=true\n wait 0.5");
    EXPECT_TRUE(ViewOf(slot)->GetNHPLOInputController()->IsCheckedWaitForBB());
}

} // namespace
