/*
 * Checks all-in insurance from the arithmetic up to the screen. The first test takes InsuranceOdds
 * alone and needs no table. The others put the player all in against scripted opponents with a
 * fixed deck, answer the offers in the popup and compare the stacks at the end with the premiums
 * and payouts. Two of them skip the dealer's own messages and hand the client offers or pushes
 * that it would hardly meet in play. Chips are counted in hundredths, so 1000000 is 10,000 on
 * screen.
 */
#include "tests/table/PlaybackFixture.h"

#include "engine/services/Terms.h"
#include "table/actions/insurance/InsuranceOdds.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfo.h"

namespace {

TEST(InsuranceOdds, FollowTheGameAndTheOutsAndPayExactly) {
    using enum _e_si_no;
    // Omaha has its own table, with 24 for one out where Hold'em has 31. No outs, twenty in Omaha
    // or an unknown game all end at 0.5.
    const std::tuple<_e_si_no, int, const char*> cases[] = {
        {HO_NORMAL, 1, "31"},   {HO_NORMAL, 8, "3.5"},  {HO_NORMAL, 0, "0.5"}, {OM_NORMAL, 1, "24"},
        {OM_NORMAL, 19, "0.6"}, {OM_NORMAL, 20, "0.5"}, {_e_si_no{}, 4, "0.5"}};
    for (const auto& [game, outs, text] : cases)
        EXPECT_EQ(GetOddsInfo(game, outs).Text(), text) << outs;

    // game, outs, pot, the server's limit, the largest premium; a premium and its payout, both cut off.
    const std::tuple<_e_si_no, int, int64_t, int64_t, int64_t, int64_t, int64_t> amounts[] = {
        {HO_NORMAL, 8, 10000, 5000, 2857, 1428, 4998}, {HO_NORMAL, 8, 10000, 2000, 2000, 2000, 7000},
        {HO_NORMAL, 11, 1000, 1000, 434, 100, 230}, // 2.3 * 100 falls short in floating point
        {OM_NORMAL, 5, 1000, 1000, 222, 222, 999},     {OM_NORMAL, 17, 1000, 5000, 1250, 1250, 1000},
        {OM_NORMAL, 0, 1000, 5000, 2000, 3, 1},        {HO_NORMAL, 1, 0, 5000, 0, 0, 0},
    };
    // The largest premium is the pot divided by the odds, cut off, or the server's limit if that
    // is lower: 10,000 / 3.5 gives 2,857, but a limit of 2,000 wins over it. At odds of 0.5 a
    // premium of 3 pays 1, as the half is dropped.
    for (const auto& [game, outs, pot, limit, most, premium, payout] : amounts) {
        const InsuranceOdds odds = GetOddsInfo(game, outs);
        EXPECT_EQ(odds.MaxPremium(pot, limit), most) << outs << " outs, pot " << pot;
        EXPECT_EQ(odds.Payout(premium), payout) << outs << " outs, premium " << premium;
    }
    // Multiplying this by 31 does not fit in 64 bits. The exact result is left open, but it must
    // not wrap round to a negative payout.
    EXPECT_GT(GetOddsInfo(HO_NORMAL, 1).Payout(INT64_MAX), 0);
}

class Insurance : public PlaybackFixture {
protected:
    // The player and Ann are all in for 10,000 each before the flop.
    void GoAllIn(const QString& deck) {
        Arrange(701, "3:1000000:Ann");
        slot = SitAt(701, 0, 1000000);
        driver.Run(QString("sandbox table-deck 701 %1\n sandbox table-deal 701 1").arg(deck));
        // The other 10,000 of the 1,000,000 is already posted, so this amount is exactly what is
        // left.
        Act(701, slot, CO_BTN_ALLIN_RAISE, 990000);
    }

    int slot = 0;
};

TEST_F(Insurance, IsBoughtAndPaidAndShowsInTheHistory) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cKd3h");
    // Two kings beat the aces, which gives odds of 16. The popup starts at 10,000 / 16 = 625, the
    // player's own stake, and the slider goes up to 20,000 / 16 = 1,250, the whole pot. With one
    // out left the odds are 31 and the most is 20,000 / 31 = 645.16. The turn brings the king that
    // was kept, so 645.16 x 31 = 19,999.96 is paid, which leaves 19,354.80 after the premium.
    driver.Run(R"~(sandbox table-script 701 3 insure:50000
                  until _btnBuyPremium
                  expect _textOutsCount "2 / 2"
                  expect _textOdds 16
                  expect _textPremium 625
                  expect _textPayout 10,000
                  expect _UserItemList[1] "Ann *%(2 Outs)"
                  shot shots/insurance-offer.png
                  drag _sliderInvestment 400,0
                  expect _textPremium 1,250
                  tap _OutsItemList[0]
                  tap _OutsItemList[1]
                  expect _textOutsCount "0 / 2"
                  expect _textPayout 0
                  poke _btnBuyPremium
                  shot shots/insurance-no-outs.png
                  tap _OutsItemList[1]
                  expect _textOdds 31
                  expect _textBuyPremium 645.16
                  tap _btnBuyPremium
                  until "645.16" 2
                  sandbox received P_AII_Propose_REQ 1
                  shot shots/insurance-bought.png
                  until "+19,999.96" 10
                  wait 0.3
                  shot shots/insurance-paid.png)~");
    // The payout comes less its own premium, which is due all the same.
    driver.Until([&] { return StacksOnScreen(slot) == "0:1935480 3:0"; }, "the pay-out in the stack", 2);

    // Now Ann leads, and insures the river.
    driver.Run(R"(until "Waiting for the insurance*" 15
                  shot shots/insurance-waiting.png
                  gone "Waiting for the insurance*" 4)");
    AwaitEndOfHand(701);
    // Ann wins the pot of 20,000 and loses her premium of 500, because the river is no ace.
    EXPECT_EQ(StacksOnScreen(slot), "0:1935480 3:1950000");
    driver.Run(R"~(tap _goHandHistoryButton
                  expect item_Summary_InsuranceResult[0] "Ann * -500 Payout 0"
                  expect item_Summary_InsuranceResult[1] "* -645.16 Payout +19,999.96"
                  wait 0.6
                  shot shots/history-insurance.png
                  tap _buttonDetail
                  expect item_Detail_Insurace[0] "* 645.16(Outs: 1, Odds: 31)"
                  shot shots/history-insurance-detail.png)~");
}

TEST_F(Insurance, SkippedOrUnansweredItCostsNothing) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cJd3h");
    // The banner that leads to the choice is over by then, but it stays until its time is up.
    driver.Until("_buttonSkip");
    // The reference is used again inside the wait below, so the view must stay open until then.
    const TablePopupController& host = *ViewOf(slot)->GetTablePopupController();
    EXPECT_TRUE(host.IsShowPopup(PopupType::TableNotice));
    driver.Until([&] { return !host.IsShowPopup(PopupType::TableNotice); }, "the banner's time", 2.5);
    // The skip sends one answer. The second offer, on the turn, runs out after 15 seconds, and
    // that sends the second answer, which is why the count ends at 2.
    driver.Run(R"(tap _buttonSkip
                  gone _buttonSkip 1
                  sandbox last P_AII_Propose_REQ isBuy=false premium=0
                  until _buttonSkip
                  expect _textRemainTime 15s
                  wait 15.2
                  expect _textRemainTime 0s
                  gone _buttonSkip 0.6
                  wait 0.2
                  sandbox received P_AII_Propose_REQ 2)");
    AwaitEndOfHand(701);
    EXPECT_EQ(StacksOnScreen(slot), "0:2000000 3:0");
}

TEST_F(Insurance, APremiumLostOnTheTurnMakesRiverCoverMandatory) {
    GoAllIn("0:AsAh 3:KsKh board:2c7d9cJd3h");
    // The cover wins back the 625 lost and its own premium: 41.67 x 16 - 41.67 >= 625.
    driver.Run(R"(tap _btnBuyPremium
                  expect _textMandatoryPremium "Mandatory premium: 41.67"
                  shot shots/insurance-mandatory.png
                  tap _buttonSkip
                  gone _buttonSkip 1
                  until "Mandatory premium: 41.67" 1)");
    AwaitEndOfHand(701);
    // No king comes, so both premiums are lost: 20,000 - 625 - 41.67 = 19,333.33. The skip on the
    // river did not avoid the mandatory one. It is rounded up, since 41.66 x 15 is only 624.90.
    EXPECT_EQ(StacksOnScreen(slot), "0:1933333 3:0");
}

TEST_F(Insurance, TakesTheSidePotAfterTheMainPotOnOneCountdown) {
    Arrange(2501, "2:2000000:Maximilian_Montgomery 4:5000000:바람의파이터김철수");
    slot = SitAt(2501, 0, 5000000);
    driver.Run(R"(sandbox table-deck 2501 0:KcKh2c2d 2:QsJsTh7h 4:AdJdTd4c board:Kd9s8s3h3c
                  sandbox table-script 2501 2 allin allin allin
                  sandbox table-script 2501 4 allin allin allin
                  sandbox table-deal 2501 1)");
    // Pot limit forbids going all in at once. From the button a call of 1,000 makes the pot 2,500,
    // so 3,500 is the highest first raise; the remaining 46,500 follow when the others have
    // raised.
    Act(2501, slot, CO_BTN_RAISE, 350000);
    Act(2501, slot, CO_BTN_ALLIN_RAISE, 4650000);
    // The shortest stack is 20,000, so the main pot is 3 x 20,000 and the side pot 2 x 30,000. The
    // wait uses up part of the time, and 11s on the second pot shows that the countdown runs on
    // instead of starting again at 15. The third player has no share in the side pot and must
    // leave the list.
    driver.Run(R"(until _buttonSkip
                  expect _PotItemList[0] "Main pot 60,000"
                  expect _PotItemList[1] "Side pot 1 60,000"
                  until _PotItemList[0]/_imageSelectPot 0
                  wait 3
                  shot shots/insurance-omaha.png
                  tap _buttonSkip
                  until _PotItemList[1]/_imageSelectPot 1
                  expect _textRemainTime 11s
                  gone _UserItemList[2] 0
                  shot shots/insurance-side-pot.png
                  tap _btnBuyPremium
                  gone _btnBuyPremium 1
                  sandbox last P_AII_Propose_REQ potIdx=1 isBuy=true)");
    AwaitEndOfHand(2501);
    // Compared with the dealer's own stacks, so the test holds whatever the split between the pots
    // comes to.
    EXPECT_EQ(StacksOnScreen(slot), Dealer(2501, "stacks"));
    driver.Run(R"(tap _goHandHistoryButton
                  expect _textTitle "PLO (500/1,000) - 2501"
                  until item_Summary_UserInfo[2]
                  wait 0.6
                  shot shots/history-omaha.png
                  tap _buttonDetail
                  shot shots/history-omaha-detail.png)");
}

// More of everything than the dealer ever offers, with seats and cards that do not exist.
TEST_F(Insurance, AnOversizedOfferFitsAndEachPotStartsAfresh) {
    GoAllIn("0:AsAh 3:AdAc board:2c7d9hJs3h");
    // The offer below is made up by the test, so it has to wait until the table has its three
    // cards.
    driver.Until([&] { return Table(slot)->GetCommunityCards(0)->size() == 3; }, "the flop");
    P_AII_Propose_CMD::InsuranceData pot{.potChip = 99999999999,
                                         .maxPercentPremium = 99999999999,
                                         .investmentChip = 33333333333,
                                         .winProb10k = 5025,
                                         .mandatoryPremium = 123456789,
                                         .otherDataList = {{3, 1250, 21}, {3, 1250, 3}, {3, 5, 3}, {77, 0, 0}}};
    P_AII_Propose_CMD offer{.timeCount = 15};
    for (; pot.potIdx < 10; ++pot.potIdx) {
        // The same pot object is changed and copied on each round, so both lists must be set anew
        // or the cards of pot 2 would carry over to the later ones.
        pot.outsLoseCardList = {pot.potIdx};
        pot.outsChopCardList = {40};
        // Only pot 2 gets the long lists, odd cards to lose and even ones to chop. Numbers from 52
        // are no cards and must be dropped, which leaves 42 from 10 to 51. With the pot's own card
        // 2 and the chop card 40, which is then listed twice, that makes the 44 expected below.
        for (uint16_t card = 10; pot.potIdx == 2 && card < 60; ++card)
            (card % 2 ? pot.outsLoseCardList : pot.outsChopCardList).push_back(card);
        offer.insurDataList.push_back(pot);
    }
    Terms::SetLanguage("KO");
    ViewOf(slot)->GetTablePopupController()->ShowAllinInsurancePopup(slot, offer);
    // Both cards of the first pot are switched off before it is skipped; the next pot must still
    // start with its full 2 / 2.
    driver.Run(R"(tap _OutsItemList[0]
                  tap _ChopItemList[0]
                  tap _buttonSkip
                  expect _textOutsCount "2 / 2"
                  wait 0.3
                  shot shots/insurance-korean.png)");
    EXPECT_TRUE(driver.Until("_btnBuyPremium").Get("interactable").toBool());
    driver.Run(R"(tap _buttonSkip
                  wait 0.3
                  poke _OutsItemList[0]
                  expect _textOutsCount "44 / 44"
                  expect _textOdds 0.5
                  shot shots/insurance-crowded.png)");
}

TEST_F(Insurance, EntriesForMissingSeatsAndPotsSpoilNoOthers) {
    Arrange(701, "3:1000000:Ann");
    slot = SitAt(701, 0, 1000000);
    // Entries without a seat count for seat 0. Their 300 and 200 add up to 500, shown as 5, even
    // though one names pot 200, and the 900 for seat 3 stays out. Among the payouts, the empty
    // seat and seat -9 come first, so Ann's new stack proves that they do not stop the loop.
    driver.Run(R"(
        sandbox push P_AII_Mandatory_INFO mandatoryDataList=[{"potIdx":200,"mandatoryPremium":300,"totalPremium":300},{"seat":3,"mandatoryPremium":900},{"potIdx":1,"mandatoryPremium":200}]
        until "Mandatory premium: 5" 1
        sandbox push P_AII_Payout_INFO isTurnCard=true payoutDataList=[{"seatIdx":1},{"seatIdx":-9},{"seatIdx":3,"changeChip":500,"userChip":1000500}]
        wait 0.5)");
    EXPECT_EQ(StacksOnScreen(slot), "0:1000000 3:1000500");

    // A payout on the river shows in the stack at once, also for a seat that the result will not redraw.
    driver.Run(
        R"(sandbox push P_AII_Payout_INFO isTurnCard=false payoutDataList=[{"seatIdx":0,"changeChip":700,"userChip":1000700}]
        wait 0.5)");
    EXPECT_EQ(StacksOnScreen(slot), "0:1000700 3:1000500");
}

} // namespace
