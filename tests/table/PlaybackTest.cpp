/*
 * Plays hands against the sandbox's dealer, or hands messages straight to a table's effect
 * sequencer, and checks the stacks, pots, cards and texts that the client then shows. Whole hands
 * start with Arrange and a dealer's script, are played through Act and end in AwaitEndOfHand.
 * Tests of order and timing use Request, which queues a message together with the effect that
 * consumes it. Amounts are hundredths of what the screen prints, so 70000 reads as 700. The
 * records and the seat helpers take real seats, while paths such as Seat_3 name places on the
 * screen; the two can differ once the player sits down.
 */
#include "tests/table/PlaybackFixture.h"

#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "table/core/cards/HoleCard.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/view/GameTableController.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Gives the tests the sequencer of one table, so that they can queue effects without a dealer
// dealing a hand.
class Playback : public PlaybackFixture {
protected:
    static NHPLOResultFXController& Sequencer(int slot) { return *ViewOf(slot)->GetNHPLOResultFXController(); }

    // The message has to be pushed before its state is set: an idle sequencer runs the first step
    // inside SetFXState and would find nothing to play. While another effect is running, both wait
    // for their turn.
    template <class M>
    static void Request(int slot, FXState state, const M& message) {
        Sequencer(slot).Push(message);
        Sequencer(slot).SetFXState(state, slot);
    }

    // A real seat's large cards, with ? for one that lies face down.
    static QString CardsOnScreen(int slot, int seat) {
        QStringList cards;
        // Inactive cards are left out, so a seat that shows no large cards gives an empty string
        // rather than question marks.
        for (const HoleCard* card :
             FindOccupiedSeat(*ViewOf(slot), seat).view->Root().GetBehavioursInChildren<HoleCard>())
            if (card->IsActive())
                cards << (card->GetFace() == CardDefine::Face::Front
                              ? Card(card->GetNumber(), card->GetSuit()).ToString()
                              : "?");
        return cards.join(' ');
    }

    static bool HearsAnEffect() {
        return SoundManager::Instance().Source(SoundManager::Channel::OneShot, 0)->IsPlaying();
    }
};

// With the button on seat 0, seats 2 and 4 post 5000 and 10000. All three put in 10000 before the
// flop; then Ann bets 20000, the player calls and Bob folds. The player's three aces win 30000 + 2
// * 20000 = 70000, which makes 500000 - 30000 + 70000 = 540000.
TEST_F(Playback, PlaysAHandFromTheBlindsToThePayout) {
    Arrange(401, "2:600000:Ann 4:700000:Bob");
    const int slot = SitAt(401, 0, 500000);
    driver.Run(R"(sandbox table-deck 401 0:AsAh 2:KsKh 4:7c2d board:Ad9c4sJd3h
                  sandbox table-script 401 2 call bet:20000
                  sandbox table-script 401 4 call fold
                  sandbox table-deal 401 1
                  expect _textMainPot "Pot 150")");
    EXPECT_EQ(StacksOnScreen(slot), "0:500000 2:595000 4:690000");

    Act(401, slot, CO_BTN_CALL, 10000);
    Act(401, slot, CO_BTN_CALL, 20000);
    // The two bets of 20000 do not count here yet: bets join the pot when the street is over, so
    // the sum of 70000 is first seen at the player's next turn.
    EXPECT_EQ(PotsOnScreen(slot), "30000");
    Act(401, slot, CO_BTN_CHECK);
    EXPECT_EQ(PotsOnScreen(slot), "70000");
    EXPECT_EQ(Table(slot)->GetCommunityCards(0)->size(), 4u);
    Act(401, slot, CO_BTN_CHECK);

    // The text is the whole pot of 70000. The names of the hands are read right after it appears,
    // before AwaitEndOfHand sees the result through to its end.
    driver.Until("\"+700\"");
    EXPECT_TRUE(SeatText(slot, 0).contains("Three of a kind", Qt::CaseInsensitive));
    EXPECT_TRUE(SeatText(slot, 2).contains("pair", Qt::CaseInsensitive));
    AwaitEndOfHand(401);
    EXPECT_EQ(StacksOnScreen(slot), "0:540000 2:570000 4:690000");
    EXPECT_EQ(PotsOnScreen(slot), "");
    EXPECT_FALSE(driver.Sees("_textMainPot"));
}

struct Game {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* name;
    int tableNo;
};

class HandsInARow : public Playback, public testing::WithParamInterface<Game> {};

// Against the table's own opponents, who bet, go broke, rebuy, come and go. The player checks, or else folds.
TEST_P(HandsInARow, KeepEveryStackAndPotAsTheDealerHasThem) {
    const QString check = "_actionControls/\"CHECK\"", fold = "_actionControls/\"FOLD\"";
    const int tableNo = GetParam().tableNo;
    driver.Switch({"table-hold", QString::number(tableNo)});
    const int slot = OpenTable(tableNo);
    // Looks for the lowest real seat without a record, since the table's own opponents may sit
    // anywhere.
    int mySeat = 0;
    while (Table(slot)->GetSeatInfoByRealSeatIndex(mySeat))
        ++mySeat;
    TakeSeat(slot, mySeat);
    BuyIn(slot, 1000000);

    for (int hand = 0; hand < 6; ++hand) {
        driver.Switch({"table-deal", QString::number(tableNo), "1"});
        // The turn that was compared last, kept between polls. It starts empty for each hand.
        QString checkedTurn;
        const auto checkEachTurn = [&] {
            const QString turn = Dealer(tableNo, "prompt") == "move" ? Dealer(tableNo, "turn") : QString();
            // Until polls this many times during one turn, and the exchange lets only the first
            // poll compare and tap. A poll that finds no move due stores an empty turn, so seat 2
            // acting, a pause and seat 2 acting again count as two turns.
            if (std::exchange(checkedTurn, turn) != turn && !turn.isEmpty()) {
                // Gives the screen half a second to catch up with the dealer before the two are
                // compared.
                driver.Wait(0.5);
                EXPECT_EQ(StacksOnScreen(slot), Dealer(tableNo, "stacks")) << "hand " << hand;
                EXPECT_EQ(PotsOnScreen(slot), Dealer(tableNo, "pots")) << "hand " << hand;
                // The tap comes after both comparisons because it moves the dealer on, and the
                // books would then no longer match the screen.
                if (turn.toInt() == mySeat)
                    driver.Tap(driver.Sees(check) ? check : fold);
            }
            return Dealer(tableNo, "phase") == "result";
        };
        driver.Until(checkEachTurn, "the result", 300);
        AwaitEndOfHand(tableNo);
        // An assertion rather than an expectation: a wrong stack would be carried into the
        // following hands and make each of them fail as well.
        ASSERT_EQ(StacksOnScreen(slot), Dealer(tableNo, "stacks")) << "after hand " << hand;
    }
}

INSTANTIATE_TEST_SUITE_P(, HandsInARow, testing::Values(Game{"Holdem", 401}, Game{"Antes", 501}, Game{"Omaha", 2401}),
                         [](const auto& row) { return row.param.name; });

// The stacks of 500000, 250000 and 900000 all go in. Each seat matches Ann's 250000, for a main
// pot of 750000; the player and Bob each add 250000, for a side pot of 500000; Bob's other 400000
// come back to him. Ann's aces win the main pot, and the player's kings beat Bob's queens for the
// side pot.
TEST_F(Playback, AThreeWayAllInPaysItsSidePots) {
    Arrange(401, "2:250000:Ann 4:900000:Bob");
    const int slot = SitAt(401, 0, 500000);
    driver.Run(R"(sandbox table-deck 401 0:KsKh 2:AsAh 4:QsQh board:2c7d9cJd3h
                  sandbox table-script 401 2 allin
                  sandbox table-script 401 4 allin
                  sandbox table-deal 401 1)");
    Act(401, slot, CO_BTN_CALL, 10000);
    Act(401, slot, CO_BTN_ALLIN, 490000);

    // Equities are on the screen by now but nothing is paid yet, so both pots are still full and
    // two stacks are 0.
    driver.Until("\"100%\"");
    EXPECT_EQ(PotsOnScreen(slot), "750000 500000");
    EXPECT_EQ(StacksOnScreen(slot), "0:0 2:0 4:400000") << "what nobody could call has gone back";
    driver.Until("\"+7,500\"");
    EXPECT_TRUE(SeatText(slot, 0).contains("+5,000"));
    AwaitEndOfHand(401);
    EXPECT_EQ(StacksOnScreen(slot), "0:500000 2:750000 4:400000");
}

TEST_F(Playback, ATableBehindAnotherKeepsPlayingUnheard) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    Arrange(402, "1:600000:Cy");
    const int behind = OpenTable(401);
    OpenTable(402);
    driver.Run("sandbox table-deck 401 0:AsAh 3:KsKh board:2c7d9cJd3h\n wait 2\n sandbox table-deal 401 1");
    // A sound ends the wait as well as the end of the hand does. The check that follows thus fails
    // at the first effect heard, and not only if one happens to play at the end.
    driver.Until([&] { return HearsAnEffect() || Table(behind)->state == CO_STATE_END; }, "the end of the hand");
    EXPECT_FALSE(HearsAnEffect());
    driver.Wait(1);
    EXPECT_FALSE(ViewOf(behind)->IsShow());

    GameTableController::Current()->SelectTable(behind);
    // Ann's aces have won Bob's big blind of 10000, so the stacks are 610000 and 690000. A limit
    // of 0 seconds means that they must be right as soon as the table is brought to the front.
    driver.Until("\"6,100\"", 0);
    driver.Until("\"6,900\"", 0);
    driver.Run("sandbox table-deal 401 1");
    // The counterpart to the silence above: the same probe does hear the deal once the table is in
    // front, so it is able to report a sound.
    driver.Until(HearsAnEffect, "the deal");
    EXPECT_TRUE(driver.Sees("HoleCard"));
}

// Three antes of 1000 first lie before their seats as 10 each, with no pot drawn, although the
// stacks are already lower. Then the amounts before the seats vanish, the pot of 3000 appears as
// 30, and the chip images go last.
TEST_F(Playback, AntesLieBeforeTheirSeatsAndThenMakeThePot) {
    Arrange(401, "0:600000:Ann 2:700000:Bob 4:800000:Cy");
    const int slot = OpenTable(401);
    driver.Run(R"(sandbox table-rule 401 ante 1000
                  sandbox table-deal 401 1
                  expect Seat_0/Chip 10
                  expect Seat_2/Chip 10
                  expect Seat_4/Chip 10
                  gone _potList 0)");
    EXPECT_EQ(StacksOnScreen(slot), "0:599000 2:699000 4:799000");
    driver.Run(R"(shot shots/antes_1.png
                  wait 0.3
                  gone Chip/_textChips 0
                  shot shots/antes_2.png
                  expect _textMainPot "Pot 30"
                  expect _potList[0] 30
                  gone Chip/_imageChips 0
                  shot shots/antes_3.png)");
}

// The server does not wait for a slow client for ever.
TEST_F(Playback, ANextHandThatWaitsBehindAResultLosesNothing) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    const P_Result_INFO result{.resultList = {{.seatIdx = 3, .returnHiChip = 500, .userChip = 700000}}};
    Request(slot, FXState::Rusult, result);
    // The start of the next hand is queued behind the result, and the ante of that hand arrives
    // before it has run. When the start does run it must not wipe the ante: 1000 still has to read
    // as a pot of 10.
    Request(slot, FXState::TableState, P_Table_State_INFO{._uint_tableState = CO_STATE_START_TIME});
    driver.Run(R"(sandbox push P_Ante_INFO seatDataList=[{"seatIdx":3,"userChip":699000,"postedAnteChip":1000}]
                  expect _textMainPot "Pot 10"
                  wait 1)");

    Request(slot, FXState::Rusult, result);
    // Here the blind itself waits in the queue behind a second result. Its 10000 must still lie
    // before seat 3 as 100 once the result is over.
    Request(slot, FXState::BlindAndPostChips,
            P_Blind_INFO{.seatIdx = 3, .userChip = 690000, .rBlind = {CO_BTN_BIG, 10000}});
    driver.Run("wait 3\n until Seat_3/Chip/\"100\" 0");
}

// The table has six places and the player's own is number 3. After sitting down on real seat 1,
// real seat 3 lies two seats further on and is drawn at 3 + 2 = 5. Its blind of 100 has to move
// there and leave nothing behind at Seat_3.
TEST_F(Playback, SittingDownTurnsTheBetsButBringsNoneBackFromThePot) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    // Stands for a bet made earlier in the hand. The sweep has to clear it from the record too, or
    // drawing the turned ring would lay 150 before the seat again.
    Table(slot)->GetSeatInfoByRealSeatIndex(0)->bettings = 15000;
    Request(slot, FXState::BettingChipsMoveToPot,
            P_ChipTable_INFO{._rPot = {30000, 1, {30000}, {{0, 15000}, {3, 15000}}}});
    driver.Wait(1);
    Table(slot)->bigBlindSeatIndex = 3;
    Request(slot, FXState::BlindAndPostChips,
            P_Blind_INFO{.seatIdx = 3, .userChip = 690000, .rBlind = {CO_BTN_BIG, 10000}});
    TakeSeat(slot, 1);
    driver.Run(R"(wait 1
                  until Seat_5/Chip/"100" 0
                  gone Seat_3/Chip/_textChips 0
                  gone Chip/"150" 0)");
}

// A server need not pause for the client's animations.
TEST_F(Playback, AnActionIsNotUndoneByTheBlindsOrTheSweepThatItOvertook) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    Table(slot)->smallBlindSeatIndex = 0;
    Table(slot)->bigBlindSeatIndex = 3;
    Request(slot, FXState::BlindAndPostChips,
            P_Blind_INFO{.seatIdx = 0, .userChip = 595000, .curTotalPot = 5000, .rBlind = {CO_BTN_SMALL, 5000}});
    Request(slot, FXState::BlindAndPostChips,
            P_Blind_INFO{.seatIdx = 3, .userChip = 690000, .curTotalPot = 15000, .rBlind = {CO_BTN_BIG, 10000}});
    Request(slot, FXState::HoleCardDealing, P_PCard_INFO{});
    // Bob's raise arrives while both blinds and the deal are still queued. It adds 20000 to his
    // blind of 10000, so 300 lie before him, the pot is 350 and his stack 670000. The big blind's
    // older figures, 690000 and 15000, must not overwrite these when their effect is played later.
    driver.Run(
        R"(sandbox push Select_INFO seatIdx=3 userChip=670000 curTotalPot=35000 rSelect={"_int_btnFlags":512,"_long_raiseChip":20000}
                  wait 4
                  until "Pot 350" 0
                  until Seat_3/Chip/"300" 0)");
    EXPECT_EQ(StacksOnScreen(slot), "0:595000 3:670000");

    Request(slot, FXState::TableState, P_Table_State_INFO{._uint_tableState = CO_STATE_BET_SECOND});
    // The sweep gathers 60000 for the street before, while the bet of 20000 pushed next belongs to
    // the new street. The sweep must leave that bet lying as 200, and the total must stay 60000 +
    // 20000 = 80000, shown as 800.
    Request(slot, FXState::BettingChipsMoveToPot, P_ChipTable_INFO{._rPot = {60000, 1, {60000}}});
    driver.Run(
        R"(sandbox push Select_INFO seatIdx=0 userChip=550000 curTotalPot=80000 rSelect={"_int_btnFlags":128,"_long_betChip":20000}
                  wait 3
                  until "Pot 800" 0
                  until Seat_0/Chip/"200" 0)");
}

TEST_F(Playback, ShownCardsAndWinnersAppearAtOnce) {
    Arrange(401, "0:600000:Ann 2:700000:Bob 4:800000:Cy");
    const int slot = OpenTable(401);
    // This state lasts until it is ended from outside, so whatever appears below cannot have come
    // through the queue.
    Sequencer(slot).SetFXState(FXState::RunItMultiTime, slot); // they wait for no effect
    const auto shown = [](int seat, uint32_t flag, const char* cards) {
        return QString(R"({"_byte_seatIdx":%1,"_uint_btnFlag":%2,"_rPCard":{"_list_cardVal":[%3]}})")
            .arg(seat)
            .arg(flag)
            .arg(cards);
    };
    // Seat 77 does not exist and comes first on purpose, here and among the winners: it must be
    // skipped without losing the entries after it. Seat 0 carries the flag for not showing, so its
    // cards must stay hidden although the message holds them.
    const QStringList entries{shown(77, CO_BTN_SHOWCARDS, "1,2"), shown(0, CO_BTN_YOUWONDONTSHOW, "3,4"),
                              shown(2, CO_BTN_SHOWCARDS, "52,39"), shown(4, CO_BTN_SHOWCARDS, "12,25")};
    driver.Switch({"push", "P_Show_INFO", "showDataList=[" + entries.join(',') + ']'});
    driver.Run(R"(sandbox push P_Table_WinnerPos_INFO _list_winnerPos=[{"_byte_seatIdx":77},{"_byte_seatIdx":4}]
                  until Seat_4/_goWinImage 0.5
                  wait 0.5
                  gone Seat_2/_goWinImage 0
                  shot shots/shown_cards.png)");
    EXPECT_EQ(CardsOnScreen(slot, 0), "");
    // Seat 2 has one card to show and one that stays face down, while seat 4 shows both of its
    // kings.
    EXPECT_EQ(CardsOnScreen(slot, 2), "As ?");
    EXPECT_EQ(CardsOnScreen(slot, 4), "Kc Kd");
    // Named again, as the result names it, the winner keeps the time of the first highlight.
    driver.Run(R"(sandbox push P_Table_WinnerPos_INFO _list_winnerPos=[{"_byte_seatIdx":4}]
                  wait 1.7
                  until _goWinImage 0
                  gone _goWinImage 0.5)");
}

// Seats 2 and 4 hold the blinds. When the player takes seat 1, which is drawn at place 3 of six,
// seat 2 moves to place 4 and seat 4 to place (3 + 3) % 6 = 0, and their tags have to follow.
TEST_F(Playback, TheBlindsTurnWithTheRingWhenThePlayerSitsDown) {
    Arrange(401, "0:600000:Ann 2:700000:Bob 4:800000:Cy");
    const int slot = OpenTable(401);
    driver.Run("sandbox table-rule 401 ante 1000\n sandbox table-deal 401 1");
    driver.Until([&] { return Table(slot)->state == CO_STATE_ANTE; }, "the antes");
    TakeSeat(slot, 1);
    driver.Until("Seat_4/\"SB\"", 3);
    driver.Until("Seat_0/\"BB\"", 1);
}

// As for a client that enters after the blinds' seats were named.
TEST_F(Playback, AnUnannouncedBlindStillLeavesItsStack) {
    Arrange(401, "0:600000:Ann 4:700000:Bob");
    const int slot = OpenTable(401);
    // Neither blind's seat is set in the table's record here, so the seat must be taken from the
    // message alone.
    Request(slot, FXState::BlindAndPostChips,
            P_Blind_INFO{.seatIdx = 4, .userChip = 690000, .rBlind = {CO_BTN_BIG, 10000}});
    driver.Until("Seat_4/Chip/\"100\"", 1);
    EXPECT_EQ(StacksOnScreen(slot), "0:600000 4:690000");
}

// Bob folds to the raise to 25000, so the player wins only his big blind of 10000 and ends with
// 510000. The tap on the button must send exactly one request to the server, though the cards were
// never seen in a showdown.
TEST_F(Playback, AHandWonUnseenCanBeShown) {
    Arrange(401, "3:700000:Bob");
    const int slot = SitAt(401, 0, 500000);
    driver.Run("sandbox table-deck 401 0:7c2d\n sandbox table-script 401 3 fold\n sandbox table-deal 401 1");
    Act(401, slot, CO_BTN_RAISE, 25000);
    driver.Run("tap _buttonShowCard\n wait 0.3\n sandbox received P_Show_PCard_Open_REQ 1");
    AwaitEndOfHand(401);
    EXPECT_EQ(StacksOnScreen(slot), "0:510000 3:690000");
}

TEST_F(Playback, TheFinalTableIsAnnouncedAndItsSeatsDrawnAnew) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    const P_TGM_Enter_Final_Table_INFO entry{.event_ty = P_TGM_Enter_Final_Table_INFO::Event_t::stage_start,
                                             .is_seat_shuffle = true};
    const P_TGM_Notice_NOTI shuffle{._code = e_notice_type::final_table_shuffle};
    Request(slot, FXState::FinalTableNotice, entry);
    Request(slot, FXState::FinalTableShuffleSeat, shuffle);
    // The flag has to be set as soon as the requests are made, before the notice has finished
    // playing.
    EXPECT_TRUE(Table(slot)->finalTable);
    // The new seating arrives while the notice still plays.
    const QString snapshot = R"(sandbox push P_Table_Data_INFO seatDataList=[)"
                             R"({"byte_seatIdx":1,"userData":{"userNo":5,"nickName":"Ann"}},)"
                             R"({"byte_seatIdx":2,"userData":{"userNo":6,"nickName":"Bob"}}])";
    driver.Run(snapshot);
    // After three seconds the new names must still be hidden, although the snapshot has long
    // arrived. They return only after the text about the draw, Ann now on seat 1 and Bob on seat
    // 2.
    driver.Run(R"(wait 3
                  gone "Ann" 0
                  until "Seats are being drawn*" 1
                  until "Ann" 2
                  until "Bob" 1)");

    // A stay in the background swallows the shuffle.
    Request(slot, FXState::FinalTableNotice, entry);
    Request(slot, FXState::FinalTableShuffleSeat, shuffle);
    // The names are hidden for the second shuffle before the pause begins. Coming back from the
    // background must restore them even though the shuffle itself was not played to its end.
    driver.Gone("\"Ann\"", 1);
    driver.Pause(2);
    driver.Until("\"Ann\"", 5);
}

TEST_F(Playback, EffectsPlayInTheOrderAskedAndAHoldKeepsThemWaiting) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    Request(slot, FXState::TableState, P_Table_State_INFO{._uint_tableState = CO_STATE_BET_THIRD | CO_STATE_SHOW});
    EXPECT_EQ(Table(slot)->state, CO_STATE_BET_THIRD | CO_STATE_SHOW) << "the first step runs inside the request";
    // The next two requests have nothing to play and must be passed over without blocking the
    // queue. RunItMultiTime then holds it, so the END requested last may not take effect yet.
    Request(slot, FXState::ActionTime, P_Time_INFO{._rTD = {_e_time::turnWaitTime, 20, 200}}); // no such seat
    Sequencer(slot).SetFXState(FXState::WinProb, slot);                                        // no message
    Sequencer(slot).SetFXState(FXState::RunItMultiTime, slot);
    Request(slot, FXState::TableState, P_Table_State_INFO{._uint_tableState = CO_STATE_END});

    // After 1.3 seconds the first state change is still being played. Five seconds later the
    // sequencer has gone past both empty requests and stands at the hold.
    driver.Wait(1.3);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::TableState);
    driver.Wait(5);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::RunItMultiTime);
    // Releases the hold by hand. The waiting state change is applied within this call and leaves
    // the queue empty, so no wait is needed before the checks.
    Sequencer(slot).DoReserveFXState();
    EXPECT_EQ(Table(slot)->state, CO_STATE_END);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::Waiting);
}

TEST_F(Playback, ClearStopsTheResultThatIsPlaying) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    Request(slot, FXState::Rusult, P_Result_INFO{.resultList = {{.seatIdx = 3, .returnHiChip = 500, .userChip = 1}}});
    // Waits behind the result and serves as a marker: if Clear ended only the running effect, this
    // one would be next and would set the state to END.
    Request(slot, FXState::TableState, P_Table_State_INFO{._uint_tableState = CO_STATE_END});
    driver.Wait(0.2);
    Sequencer(slot).Clear();
    // Five seconds leave time for a result that was still running to finish and tell the server
    // that the hand is over. No such message may have been sent.
    driver.Run("wait 5\n sandbox received P_Stage_End_Complete_REQ 0");
    EXPECT_NE(Table(slot)->state, CO_STATE_END);
}

// A snapshot keeps a final table's shuffle that waits behind the hand; leaving the table does not.
TEST_F(Playback, LeavingTheTableDropsTheNoticesThatWaitBehindTheHand) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    Request(slot, FXState::Rusult, P_Result_INFO{.resultList = {{.seatIdx = 3, .returnHiChip = 500, .userChip = 1}}});
    Request(slot, FXState::FinalTableShuffleSeat, P_TGM_Notice_NOTI{._code = e_notice_type::final_table_shuffle});
    driver.Wait(0.2);
    driver.Run("sandbox push P_Table_Leave_Complete_INFO");
    driver.Wait(0.1);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::Waiting);
    // Looks every tenth of a second for three seconds, because a notice that came and went would
    // escape a single look at the end.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Wait(0.1);
        ASSERT_FALSE(driver.Sees("\"Seats are being drawn*\""));
    }
    driver.Run("wait 3\n sandbox received P_Stage_End_Complete_REQ 0");
}

TEST_F(Playback, ARefusedBuyInOrAVacatedSeatSpoilsOnlyItsOwnEntry) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    // The first three entries are only pushed; the one effect requested after them has to work
    // through all four. Two are refused and one names the empty seat 5, so of the stacks sent only
    // the 800000 of seat 3 may reach the screen.
    Sequencer(slot).Push(P_Buyin_INFO{.errCd = _e_gcs_err_t::buyin_overflow_chip, .seat = 0, .userChip = 1});
    Sequencer(slot).Push(P_Buyin_INFO{.errCd = _e_gcs_err_t::not_your_turn, .seat = 0, .userChip = 2});
    Sequencer(slot).Push(P_Buyin_INFO{.seat = 5, .userChip = 3});
    Request(slot, FXState::BuyIn, P_Buyin_INFO{.seat = 3, .userChip = 800000});
    driver.Until("\"The chips were not added*\"", 2);
    EXPECT_EQ(StacksOnScreen(slot), "0:600000 3:800000");

    // The returned bets hold the amount, the seat and the new stack. The entry for the empty seat
    // 5 comes first and must not keep seat 0 from getting its 610000.
    Request(slot, FXState::BettingChipsMoveToPot,
            P_ChipTable_INFO{._rPot = {30000, 1, {30000}, {{0, 15000}, {3, 15000}}},
                             .returnDataList = {{100, 5, 100}, {100, 0, 610000}}});
    driver.Wait(1.2);
    EXPECT_EQ(StacksOnScreen(slot), "0:610000 3:800000");
    EXPECT_EQ(PotsOnScreen(slot), "30000");
}

// A bet that nobody called comes back, and the seat that went all in with it has chips again.
TEST_F(Playback, AnUncalledAllInThatComesBackTakesItsTagAlong) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    Request(slot, FXState::SeatAction,
            P_Select_INFO{.seatIdx = 0, .rSelect = {._int_btnFlags = CO_BTN_ALLIN, ._long_betChip = 600000}});
    driver.Run("until Seat_0/_textAction 2\n gone Seat_3/_textAction 0");
    // Only 15000 of the 600000 were matched, so 585000 come back and the pot is 2 * 15000 = 30000.
    // With chips behind again the seat is no longer all in, and the tag must go within two
    // seconds.
    Request(slot, FXState::BettingChipsMoveToPot,
            P_ChipTable_INFO{._rPot = {30000, 1, {30000}, {{0, 15000}, {3, 15000}}},
                             .returnDataList = {{585000, 0, 585000}}});
    driver.Run("gone Seat_0/_textAction 2");
    EXPECT_EQ(StacksOnScreen(slot), "0:585000 3:700000");
}

// The other seats of the same message are still shown and paid.
TEST_F(Playback, ASeatThatTheTableLacksIsSkippedInEquitiesAndPayouts) {
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    // Equities come in hundredths of a percent, so 7500 reads as 75%. Seat 200 is listed first, so
    // that giving up at an unknown seat would leave the other two blank.
    Request(slot, FXState::WinProb, P_Win_Prob_INFO{.seatDataList = {{200, 9000}, {0, 7500}, {3, 2500}}});
    driver.Run("expect Seat_0/_textWinProbability 75%\n expect Seat_3/_textWinProbability 25%");
    // Seats -1 and 99 take shares of the pot but do not exist. Chips must fly to seat 3 only, and
    // -1 must not end up at seat 0.
    const P_Result_INFO result{.resultList = {{.seatIdx = 3, .returnHiChip = 50000, .userChip = 750000}},
                               .potReturnList = {{50000, {{-1, 25000}, {3, 25000}, {99, 1}}}}};
    Request(slot, FXState::Rusult, result);
    driver.Run("until Seat_3/AcquiredChips/Chips 1\n gone Seat_0/AcquiredChips/Chips 0\n expect "
               "Seat_3/_textAcquiredChips +500");
    EXPECT_EQ(StacksOnScreen(slot), "0:600000 3:750000");
}

// A stack that the server sends belongs to the record, also for a seat whose view the table lacks.
TEST_F(Playback, AStackReachesTheRecordOfASeatThatIsNotDrawn) {
#if defined(__SANITIZE_ADDRESS__)
    // Qt's QML engine never frees what it kept for a seat destroyed under a ring that still holds it.
    __lsan::ScopedDisabler qtKeepsTheDestroyedSeat;
#endif
    Arrange(401, "0:600000:Ann 3:700000:Bob");
    const int slot = OpenTable(401);
    driver.Until("Seat_3").Destroy();
    // Lets the destruction of the view take effect. The assertion then makes sure that the seat
    // can no longer be found on the screen, without which the rest would prove nothing.
    driver.Wait(0.1);
    ASSERT_FALSE(FindOccupiedSeat(*ViewOf(slot), 3));
    const auto bobsChips = [&] { return Table(slot)->GetSeatInfoByRealSeatIndex(3)->userInfo->GetChip(); };

    StoreAntes(*ViewOf(slot),
               P_Ante_INFO{.seatDataList = {{.seatIdx = 3, .userChip = 699000, .postedAnteChip = 1000}}});
    EXPECT_EQ(bobsChips(), 699000);
    Request(slot, FXState::BuyIn, P_Buyin_INFO{.seat = 3, .userChip = 800000});
    driver.Wait(0.5);
    EXPECT_EQ(bobsChips(), 800000);
    Request(slot, FXState::BettingChipsMoveToPot,
            P_ChipTable_INFO{._rPot = {30000, 1, {30000}, {{0, 15000}}}, .returnDataList = {{5000, 3, 805000}}});
    driver.Wait(1.2);
    EXPECT_EQ(bobsChips(), 805000);
    // From the antes on, each step sends a new stack for the seat without a view, and the record
    // must take that figure as sent.
    driver.Run(R"(sandbox push P_AII_Payout_INFO payoutDataList=[{"seatIdx":3,"changeChip":500,"userChip":805500}]
                  wait 0.1)");
    EXPECT_EQ(bobsChips(), 805500);
    // The record takes the stack of the message instead of adding the winnings: 805500 + 30000
    // would be 835500, but 835000 was sent. The hand is also noted in the record, though nothing
    // can be drawn for it.
    Request(slot, FXState::Rusult,
            P_Result_INFO{.resultList = {{.seatIdx = 3, .returnHiChip = 30000, .userChip = 835000},
                                         {.seatIdx = 0, .userChip = 585000}},
                          .potReturnList = {{30000, {{3, 30000}}}}});
    driver.Wait(0.6);
    EXPECT_EQ(bobsChips(), 835000);
    EXPECT_EQ(Table(slot)->GetSeatInfoByRealSeatIndex(3)->resultHands.size(), 1u);

    // A ring that has lost a view is past drawing the next hand.
    Sequencer(slot).Clear();
}

TEST_F(Playback, ALevelUpIsShownOnceWithTheNextResult) {
    Arrange(401, "3:700000:Bob");
    const int slot = SitAt(401, 0, 500000);
    // An earlier level-up is already waiting when the push brings the step from 41 to 42. After
    // the hand the account must stand at the later level.
    Sequencer(slot).SetLevelUpInfo({{0, 40, 41}});
    driver.Run(R"(sandbox push P_LEVEL_UP_INFO data_list=[{"seat":0,"beforeLevel":41,"afterLevel":42}]
                  sandbox table-deal 401 1)");
    Act(401, slot, CO_BTN_FOLD);
    EXPECT_NE(AccountManager::Instance().level, 42);
    AwaitEndOfHand(401);
    EXPECT_EQ(AccountManager::Instance().level, 42);
    // Returns 0 because the result has already used up what was waiting; with one new entry below
    // it returns 1.
    EXPECT_EQ(Sequencer(slot).DisplayLevelUp(), 0);

    // The level is the account's, also when its seat is no longer drawn.
    Table(slot)->GetSeatInfoByRealSeatIndex(0)->userInfo.reset();
    Sequencer(slot).SetLevelUpInfo({{0, 42, 43}});
    EXPECT_EQ(Sequencer(slot).DisplayLevelUp(), 1);
    EXPECT_EQ(AccountManager::Instance().level, 43);
}

TEST_F(Playback, TheLevelUpsOfAHandRunSeveralTimesComeWithTheLastBoardsPayOut) {
    Arrange(401, "3:700000:Bob");
    const int slot = SitAt(401, 0, 500000);
    // Set to the old level first, so that the 8 found later can only come from the level-up.
    AccountManager::Instance().level = 7;
    Sequencer(slot).SetLevelUpInfo({{0, 7, 8}});
    P_RIT_Result_INFO::HAND_DATA river{.mainPotChip = 5'000, .bCardList = {{4, 40}}};
    river.resultList = {{.seatIdx = 0, .returnHiChip = 5'000}};
    ViewOf(slot)->ProcessRunItMulti({.userDataList = {{0, 505'000}}, .handDataList = {river}});

    // The river and its pause take 1.85 s; then 3.5 s of pay-out and 1 s more for the level-up.
    driver.Wait(2.1);
    EXPECT_EQ(AccountManager::Instance().level, 8);
    // The whole run takes 1.85 + 3.5 + 1 = 6.35 seconds. It is probed on either side of that, at
    // 6.2 seconds while it still plays and at 6.6 when the sequencer is idle.
    driver.Wait(6.2 - 2.1);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::RunItMultiTime);
    driver.Wait(0.4);
    EXPECT_EQ(Sequencer(slot).GetState(), FXState::Waiting);
}

// The offer to show comes with the result, and also to a seat that sits out the next hands.
TEST_F(Playback, AnOfferToShowMadeInTheShowdownWaitsForTheResult) {
    Arrange(401, "3:700000:Bob");
    const int slot = SitAt(401, 0, 500000);
    Table(slot)->GetMySeatInfo()->AddState(SD_SITOUT);
    // With the showdown flag set the offer is held back, so the button must still be missing after
    // 0.3 seconds. The result requested next brings it out.
    Table(slot)->isShowdown = true;
    driver.Run("sandbox push P_Show_PCard_Open_CMD\n wait 0.3\n gone _buttonShowCard 0");
    Request(slot, FXState::Rusult, P_Result_INFO{.resultList = {{.seatIdx = 3, .userChip = 700000}}});
    driver.Run("until _buttonShowCard 1");
}

} // namespace
