#include "tests/table/PlaybackFixture.h"

#include "boot/AccountManager.h"
#include "table/core/cards/CardBase.h"
#include "table/core/records/TableInfo.h"

namespace {

// The player and Ann are all in for 50,000 each before the flop. Whoever holds the aces proposes.
class RunIt : public PlaybackFixture {
protected:
    void GoAllIn(const QString& deck, const QString& annsAnswer) {
        Arrange(901, "3:6000000:Ann");
        driver.Run("sandbox table-rule 901 insurance off");
        slot = SitAt(901, 0, 5000000);
        driver.Run(QString("sandbox table-deck 901 %1\n sandbox table-script 901 3 call %2\n sandbox table-deal 901 1")
                       .arg(deck, annsAnswer));
        Act(901, slot, CO_BTN_ALLIN_RAISE, 4950000);
    }

    static int64_t Jewels() { return AccountManager::Instance().GetCurrency(_e_currency::jewel); }

    int slot = 0;
};

TEST_F(RunIt, ThePlayerBuysTimeAndRunsItTwice) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cJd3h board:Kd8c4s5h2d", "accept");
    driver.Run(R"(until _buttonRunItTwice
                  expect _textPotMoney "Pot 100,000"
                  expect _textUserNick_1 Ann
                  expect _textUserPercent_0 8*%
                  wait 0.6
                  shot shots/run-it-propose.png
                  expect _textRemainTime 10)");
    // Two hole cards lie in the middle two of each hand's four places.
    for (const QString side : {"0", "1"}) {
        QString places;
        for (const CardBase* card : driver.Until("_imageUserHand_" + side).Parent().GetBehavioursInChildren<CardBase>())
            places += card->IsActive() ? "x" : "-";
        EXPECT_EQ(places, "-xx-") << side.toStdString();
    }
    const int64_t jewels = Jewels();
    // A refusal costs nothing, even one that is not reported to the player.
    driver.Run("sandbox push P_RIT_Buy_Add_Time_RES errCd=-1116 decreaseJewel=5 remainTimeCount=99\n wait 0.1");
    EXPECT_LE(driver.TextOf("_textRemainTime").toInt(), 10);
    // The dealer adds 15 s: the countdown's limit stays, and its start moves on by the seconds bought.
    driver.Run(QString("tap _buttonBuyTime\n sandbox last P_RIT_Buy_Add_Time_REQ curJewel=%1\n wait 0.1").arg(jewels));
    EXPECT_NEAR(driver.TextOf("_textRemainTime").toInt(), 25, 1);
    EXPECT_EQ(Jewels(), jewels - 5);
    driver.Run("sandbox push P_RIT_Buy_Add_Time_RES addTimeCount=10 remainTimeCount=15\n wait 0.1");
    EXPECT_NEAR(driver.TextOf("_textRemainTime").toInt(), 35, 1);
    driver.Run("expect _buttonBuyTime \"Buy 5\"");

    driver.Run(R"(tap _buttonRunItTwice
                  until "Waiting for Ann to agree." 2
                  until "+50,000")");
    EXPECT_TRUE(SeatText(slot, 0).contains("+50,000"));
    driver.Until([&] { return SeatText(slot, 3).contains("+50,000"); }, "the second run's winner");
    driver.Shot("shots/run-it-twice.png");
    AwaitEndOfHand(901);
    EXPECT_EQ(StacksOnScreen(slot), "0:5000000 3:6000000");
}

// With the other player's seat gone the popup still shows what it can, and counts down; neither panel is drawn.
TEST_F(RunIt, APromptWhoseOtherPlayerHasGoneShowsWhatItCan) {
    Arrange(901, "3:6000000:Ann");
    SitAt(901, 0, 5000000);
    driver.Run(R"(sandbox push P_RIT_PROPOSE_CMD proposeSeatIdx=0 proposeProb10k=4523 confirmSeatIdx=5 timeCount=10
                  expect _textUserPercent_0 45.23%
                  expect _textRemainTime 10
                  gone _buttonRunItTwice 0
                  gone _buttonAccept 0
                  gone _buttonBuyTime 0
                  wait 10.7
                  gone _textUserPercent_0 0
                  sandbox received P_RIT_PROPOSE_REQ 0)");
}

TEST_F(RunIt, ThePlayerAgreesToThreeRunsAndTheNextHandPlays) {
    GoAllIn("0:KsKh 3:AsAh board:2c7d9cJd3h board:Kd8c4s5h2d board:Kc8d4h6hTd", "thrice");
    driver.Run(R"(until "Ann is choosing how many times to run it."
                  until _buttonAccept
                  expect _textConfirmComment "Ann proposes: Run it 3 times.*"
                  wait 0.6
                  shot shots/run-it-confirm.png
                  tap _buttonAccept)");
    AwaitEndOfHand(901);
    EXPECT_EQ(StacksOnScreen(slot), "0:6666666 3:4333334");

    driver.Run("sandbox table-button 901 0\n sandbox table-deal 901 1");
    Act(901, slot, CO_BTN_FOLD);
    AwaitEndOfHand(901);
    EXPECT_EQ(StacksOnScreen(slot), Dealer(901, "stacks"));
}

TEST_F(RunIt, ADeclinedProposalRunsOnce) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cJd3h", "decline");
    driver.Run("tap _buttonRunIt3Times\n until \"Ann declined.*\"\n until \"+100,000\"");
    // A proposal of neither two nor three runs names none.
    driver.Run(R"(sandbox push P_RIT_CONFIRM_CMD proposeSeatIdx=3 confirmSeatIdx=0 timeCount=2 ritTy=1
                  expect _textConfirmComment "Ann proposes: . Do you agree?"
                  gone _buttonAccept 4)");
}

TEST_F(RunIt, AnUnansweredPromptClosesAndLeavesTheChoiceToTheDealer) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cJd3h", "accept");
    driver.Run(R"(until _buttonSkip
                  wait 15
                  until _buttonSkip 0
                  gone _buttonSkip 1
                  until "+100,000"
                  sandbox received P_RIT_PROPOSE_REQ 0)");

    // Time bought just before the end is paid for all the same.
    const int64_t jewels = Jewels();
    driver.Run("sandbox push P_RIT_Buy_Add_Time_RES decreaseJewel=5 addTimeCount=10 remainTimeCount=12\n wait 0.1");
    EXPECT_EQ(Jewels(), jewels - 5);
    EXPECT_FALSE(driver.Sees("_buttonSkip"));
}

} // namespace
