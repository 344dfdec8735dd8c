/*
 * Runs the Dealer inside a simulated World and judges it by the packets that its clients receive.
 * Stage prepares table 1 through text switches and seats a player, Wait moves the simulated clock
 * and lets the clients answer, and Next waits for a packet of one type. The tests then compare
 * packets, stacks, hand histories and gold with figures worked out by hand. All clients of a test
 * share one World, and TearDown checks its fault list and its ledger after each test. The last
 * test lets two erratic clients play for simulated hours and compares their picture of the table
 * with the table itself.
 */
#include "protocol/lobby/AccountMessages.h"
#include "sandbox/table/Dealer.h"
#include "sandbox/table/rules/Deck.h"
#include "tests/sandbox/InboxLink.h"
#include "tests/sandbox/TableClient.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using Code = _e_gcs_err_t;

// The gold that SignUp grants. Tests state results relative to it, such as purse - 100 after
// losing one big blind.
constexpr int64_t purse = 100'000'000;

class DealerWire : public testing::Test {
protected:
    DealerWire() {
        // Table 1 is Hold'em for six and table 2 Omaha for nine, both 50/100 with buy-ins from 2,000 to 10,000.
        world.tables.rows[1] = {
            1, 1, "One", {1, Game::Holdem, Variant::Normal, Speed::Normal, 6, 50, 100, 0, 2000, 10000}};
        world.tables.rows[2] = {
            2, 1, "Two", {2, Game::Omaha, Variant::Normal, Speed::Normal, 9, 50, 100, 10, 2000, 10000}};
        world.Install<Dealer>();
    }
    // The lobby is destroyed before the world, so its pointer must leave the world's links first.
    // In tests that do not register it, this erases nothing.
    ~DealerWire() override { std::erase(world.links, &lobby); }

    // The session key equals the name, which lets a client log in without further setup. Tests
    // keep the returned reference while others sign up, so accounts must stay where they are in
    // memory. Gold and jewels are set through the ledger, whose audit ends every test.
    Account& SignUp(const QString& name) {
        Account& account = world.accounts.Add();
        account.userNo = std::ssize(world.accounts.All());
        account.nickname = account.sessionKey = name;
        world.ledger.Set(account.gold, purse, "a test's account");
        world.ledger.Set(account.jewels, 7, "a test's account");
        return account;
    }

    // A player who reconnects gets a new client for the same account. The old one stays in the
    // list, and references to both remain valid.
    TableClient& Enter(Account& account, int tableNo = 1) {
        TableClient& client = clients.emplace_back(world, account);
        client.Connect(tableNo);
        return client;
    }

    // Seats "Me" with the button and 5,000 at seat 0 of table 1, for one hand.
    TableClient& Stage(const QString& opponents, const QString& deck = {}) {
        // Opponents are written seat:stack, with an optional name, as in "1:1000:Ann". Everything
        // is arranged before the player sits down, so that the first hand already follows it.
        Switch("table-opponents 1 " + opponents);
        // A deck names hole cards by seat and boards by "board:", one for each run. Without one,
        // Switch drops the empty part and the command ends after the table number.
        Switch("table-deck 1 " + deck);
        Switch("table-button 1 0");
        Switch("table-deal 1 1");
        TableClient& me = Enter(SignUp("Me"));
        me.Sit(0, 5000);
        return me;
    }

    // A refused switch fails the test but does not stop it. The text is returned because the
    // table-state switches answer with it.
    std::string Switch(const QString& line) {
        const Reply reply = world.switches.Run(line.split(' ', Qt::SkipEmptyParts));
        EXPECT_TRUE(reply.ok) << reply.text.toStdString();
        return reply.text.toStdString();
    }

    void Wait(Duration time) {
        // Time passes in steps of 100 ms, and a time between two steps is rounded up. The clients
        // react after each step, so an answer comes at most one step after its prompt. A handler
        // must not call Enter, because growing the deque invalidates the iterators of this loop.
        for (; time > 0s; time -= 100ms) {
            world.scheduler.Advance(100ms);
            for (TableClient& client : clients)
                client.React();
        }
    }

    template <class T>
    T Next(TableClient& client) {
        // Packets that came before the call do not count, even if no test has looked at them yet.
        // The wait ends after 6000 steps, ten simulated minutes, and at() then throws, which fails
        // the test. If several arrive in one step, the first of them is returned.
        const size_t before = client.Count<T>();
        for (int step = 0; step < 6000 && client.Count<T>() == before; ++step)
            Wait(100ms);
        return client.All<T>().at(before);
    }

    // Calls the first handler registered for closed tunnels, as the router would. The client
    // object lives on with all the packets it has received.
    void LoseLink(TableClient& client) { world.router.tunnelClosed.front()(client, CloseReason::LinkLost); }

    // The map puts the seats in ascending order, as in "0:1950 1:3000". The last test compares
    // this text with that of the table-state switch, so both formats must agree.
    static std::string Text(const std::map<int, int64_t>& chips) {
        QStringList items;
        for (const auto& [seat, amount] : chips)
            items << QString("%1:%2").arg(seat).arg(amount);
        return items.join(' ').toStdString();
    }

    // Turns each history entry into one line: three codes, then five texts divided by bars. The
    // casts to int make the codes print as numbers.
    static std::vector<std::string> Lines(const P_Hnd_Hst_Data& record) {
        std::vector<std::string> lines;
        for (const auto& line : record.data_list)
            lines.push_back(QString("%1 %2 %3 %4|%5|%6|%7|%8")
                                .arg(int(line.logCode))
                                .arg(int(line.subCode_1))
                                .arg(int(line.subCode_2))
                                .arg(line.str_1)
                                .arg(line.str_2)
                                .arg(line.str_3)
                                .arg(line.str_4)
                                .arg(line.str_5)
                                .toStdString());
        return lines;
    }

    void TearDown() override {
        // A test that provokes a fault on purpose has to take it out of the list before it ends,
        // as the test of refusals does.
        EXPECT_EQ(world.faults.join('\n').toStdString(), "");
        EXPECT_EQ(world.ledger.Audit().toStdString(), "") << "no value was made or lost";
    }

    // The clock starts at the epoch, so times are predictable: the history of a first hand reads
    // 00:00:01.
    World world{{.startTime = QDateTime::fromSecsSinceEpoch(0)}};
    // A deque, because adding a client must not move those that the tests hold by reference.
    std::deque<TableClient> clients;
    InboxLink lobby; // the lobby's link of a player who logs in there
};

template <class... T>
std::vector<uint32_t> IdsOf() {
    return {T::kId...};
}

} // namespace

// Compares the full sequence of packet ids, so a packet that is added, dropped or moved fails here
// even when its content is right.
TEST_F(DealerWire, SendsEntrySeatAndHandInTheOrderThatTheClientNeeds) {
    TableClient& me = Stage("3:5000");
    Switch("table-script 1 3 fold");
    // No time has passed since Stage began, so entry, seat and buy-in are all answered within the
    // requests themselves.
    EXPECT_EQ(me.Ids(), (IdsOf<P_Connect_RES, P_Login_INFO, P_Table_Enter_Start_INFO, P_Option_INFO, P_Play_Option_INFO,
                               P_Stage_Number_INFO, P_Table_Data_INFO, P_Table_Enter_Complete_INFO, P_Seat_RES,
                               P_Seat_INFO, P_Buyin_CMD, P_Buyin_RES, P_Seat_INFO, P_Buyin_INFO>()));
    me.Forget();
    // Keeps the client from reporting that it has shown the result, which the waits at the end of
    // this test depend on.
    me.confirmsResults = false;
    Next<P_Select_CMD>(me);
    me.Move(CO_BTN_RAISE, 250);
    Next<P_Win_Loss_Update_INFO>(me);
    EXPECT_EQ(
        me.Ids(),
        (IdsOf<P_Table_State_INFO, P_Stage_Number_INFO, P_Sit_Play_INFO, P_Sit_Play_INFO, P_Dealer_Seat_INFO,
               P_Blind_Seat_INFO, P_Blind_Seat_INFO, P_Table_State_INFO, P_Blind_CMD, P_Blind_RES, P_Blind_INFO,
               P_Blind_INFO, P_Table_State_INFO, P_PCard_INFO, P_Time_INFO, P_Select_CMD, P_Select_RES, P_Select_INFO,
               P_Time_INFO, P_Select_Reserve_INFO, P_Select_INFO, P_ChipTable_INFO, P_Show_PCard_Open_CMD,
               P_Result_INFO, P_Table_State_INFO, P_Hnd_Hst_Stage_End_Info, P_Win_Loss_Update_INFO>()));
    // The opponent folds to the raise, so the win is their big blind of 100. The unmatched part of
    // the raise is no win.
    EXPECT_EQ(me.Last<P_Win_Loss_Update_INFO>().winLossChip, 100);

    const auto dealt = me.Last<P_PCard_INFO>()._list_seatPCard;
    // The opponent's entry comes first, and its cards are sent as backs, which read "b b". The
    // player's own entry follows with real cards.
    EXPECT_EQ(CardsText(dealt.at(0)._rPCards._list_cardVal), "b b");
    const Cards own = dealt.at(1)._rPCards._list_cardVal;
    // One card that the player does not hold is enough to refuse the whole request, although
    // own[0] is right.
    me.Ask(P_Show_PCard_Open_REQ{._openCardValList = {own[0], 52}});
    EXPECT_EQ(me.Last<P_Show_PCard_Open_RES>()._enum_errCd, Code::cant_find_card_in_pcard);
    me.Ask(P_Show_PCard_Open_REQ{._openCardValList = own});
    EXPECT_EQ(me.Last<P_Show_PCard_Open_INFO>()._rPCard._list_cardVal, own);

    // Without a count the switch lets further hands follow. The result phase still holds after 8 s
    // and has given way to the next hand after 14 s.
    Switch("table-deal 1");
    Wait(8s);
    EXPECT_EQ(Switch("table-state 1 phase"), "result") << "the client has not finished showing it";
    Wait(6s);
    // Hand numbers are the table number times 10,000 plus a count, so this is the second hand of
    // table 1.
    EXPECT_EQ(Switch("table-state 1 hand"), "10002") << "but is not waited for for ever";
}

// Ann puts in 1000, Bo and Me 3050 each, and Cy folds without a chip in. The main pot is 3 x 1000
// = 3000 for Ann's aces and the side pot 2 x 2050 = 4100 for Bo's kings, which leaves Me 1950. The
// history gives chips in big blinds, so the total of 7100 reads 71.
TEST_F(DealerWire, PaysSidePotsAndWritesEachReadersHistory) {
    TableClient& me = Stage("1:1000:Ann 2:3050:Bo 4:5000:Cy", "0:QsQh 1:AsAh 2:KsKh 4:3c2c board:4d7d9cJd9h");
    TableClient& watcher = Enter(SignUp("Watcher"));
    Switch("table-script 1 4 fold");
    Switch("table-script 1 1 allin");
    Switch("table-script 1 2 allin");
    me.onTurn = [&](const P_Select_CMD& prompt) { me.Move(CO_BTN_CALL, prompt._rSelect._long_betChip); };
    const P_Result_INFO result = Next<P_Result_INFO>(me);

    EXPECT_EQ(Text(watcher.stacks), "0:1950 1:3000 2:4100 4:5000");
    EXPECT_EQ(result.potReturnList.at(1).potChip, 4100);
    // The positions count the two hole cards as 0 and 1 and the board as 2 to 6. The best hand is
    // queens and nines with a jack: Qs Qh, then 9h at 6, 9c at 4 and Jd at 5.
    EXPECT_EQ(result.resultList.at(0).rCardHand.CardHiPos, (std::vector<uint8_t>{0, 1, 6, 4, 5}));
    // Probabilities are in ten-thousandths, so 10000 means that Ann is certain to win.
    EXPECT_EQ(me.Last<P_Win_Prob_INFO>().seatDataList.at(1).winProb10k, 10000);
    // The record as Me reads it: "y" marks the reader's own lines, and the folded Cy shows backs.
    // The net results of +20, +10.5, 0 and -30.5 add up to zero.
    const std::vector<std::string> expected = {
        "1001 10001 0 1970-01-01 00:00:01|0.5/1|1||",
        "1011 10021 0 |||Me y|Qs Qh",
        "1021 1002 1011 Ann|0.5|9.5||",
        "1021 1003 1012 Bo|1|29.5||",
        "1021 1004 1014 Cy||50||",
        "1021 1001 1016 Me y|1|49||",
        "1021 1002 1019 Ann|9.5|0||",
        "1021 1003 1019 Bo|29.5|0||",
        "1021 1001 1016 Me y|29.5|19.5||",
        "1011 10022 0 4d 7d 9c||71||",
        "1011 10027 0 4d 7d 9c|Jd|71||",
        "1011 10024 0 4d 7d 9c Jd|9h|71||",
        "1011 10025 0 ||||",
        "1031 1002 11008 Ann|As Ah|4d 7d 9c Jd 9h|+20|A, 9",
        "1031 1003 11008 Bo|Ks Kh|4d 7d 9c Jd 9h|+10.5|K, 9",
        "1031 1004 11021 Cy|b b|4d 7d 9c Jd 9h|0|",
        "1031 1001 11008 Me y|Qs Qh|4d 7d 9c Jd 9h|-30.5|Q, 9",
    };
    EXPECT_EQ(Lines(me.Last<P_Hnd_Hst_Stage_End_Info>().data), expected);

    watcher.Ask(P_Hnd_Hst_List_REQ{});
    // The watcher gets the same hand without the line of hole cards that Me could read.
    EXPECT_EQ(Lines(watcher.Last<P_Hnd_Hst_List_INFO>().data).at(1), "1011 10021 0 ||||");
    // With the table's one finished hand in the list, the answer is an end mark and an empty
    // record.
    watcher.Ask(P_Hnd_Hst_List_REQ{.stage_no_list = {10001}});
    EXPECT_TRUE(watcher.Last<P_Hnd_Hst_List_INFO>().isListEnd);
    EXPECT_EQ(watcher.Last<P_Hnd_Hst_List_INFO>().data.stage_no, 0);
}

TEST_F(DealerWire, RefusesWhatIsNotThePlayersToDo) {
    Account& account = SignUp("Other");
    TableClient& me = Stage("3:5000");
    // Built without Enter, since Connect would send the client's own account. This request names
    // Me's number and key over a link that belongs to another account.
    TableClient& stranger = clients.emplace_back(world, account);
    stranger.Ask(P_Connect_REQ{.tableNo = 1, .userNo = me.account.userNo, .loginSessionKey = me.account.sessionKey});
    EXPECT_EQ(stranger.Last<P_Connect_RES>()._errCd, Code::login_token_dif);
    EXPECT_EQ(Enter(account, 77).Last<P_Connect_RES>()._errCd, Code::not_exist_table);
    // Refused because the first client is still connected. After a lost link the same call takes
    // the seat back, as the next test shows.
    EXPECT_EQ(Enter(me.account).Last<P_Connect_RES>()._errCd, Code::table_duplicate_user);

    TableClient& other = Enter(account);
    // Less gold than the table's highest buy-in, so 3001 is within the limits of the table but not
    // of the purse.
    world.ledger.Set(account.gold, 3000, "a test's account");
    // The rows build on each other and must keep their order. The third takes seat 1 although its
    // buy-in is one chip short, so the last two are told that the player already sits, whichever
    // seat they name. Seats run from 0 to 5, which makes 6 invalid.
    const std::tuple<int8_t, int64_t, Code, Code> attempts[] = {
        {6, 2000, Code::invalid_seat_idx, Code::not_sitdown},
        {3, 2000, Code::not_empty_seat, Code::not_sitdown},
        {1, 1999, Code::no_error, Code::buyin_insufficient_chip},
        {2, 10001, Code::already_sitdown, Code::buyin_overflow_chip},
        {1, 3001, Code::already_sitdown, Code::db_insufficient_currency}};
    for (const auto& [seat, chips, seatCode, buyInCode] : attempts) {
        other.Sit(seat, chips);
        EXPECT_EQ(other.Last<P_Seat_RES>()._enum_errCd, seatCode);
        EXPECT_EQ(other.Last<P_Buyin_RES>()._enum_errCd, buyInCode);
    }

    Next<P_Select_CMD>(me);
    other.Move(CO_BTN_FOLD);
    EXPECT_EQ(other.Last<P_Select_RES>()._errCd, Code::not_your_turn);
    // One chip below the minimum: the small blind has 50 in and must reach 200, which takes 150.
    me.Move(CO_BTN_RAISE, 149);
    EXPECT_EQ(me.Last<P_Select_RES>()._errCd, Code::invalid_btn_flag);
    // The exchange checks that one fault was recorded and empties the list, which TearDown expects
    // to be empty.
    EXPECT_EQ(std::exchange(world.faults, {}).size(), 1);

    // No time passes between the six requests. Five reach the other player, and the sixth is
    // refused.
    for (int sent = 0; sent < 6; ++sent)
        me.Ask(P_Emoji_REQ{.emojiTy = _e_emoji::emoji});
    EXPECT_EQ(other.Count<P_Emoji_INFO>(), 5u);
    EXPECT_EQ(me.Last<P_Emoji_RES>().errCd, Code::emoji_overflow_send_count);

    Wait(35s);
    EXPECT_FALSE(world.tables.Find(1)->Seats(account.userNo)) << "a seat without a buy-in is not kept";
    EXPECT_EQ(account.gold.Amount(), 3000);
}

TEST_F(DealerWire, HoldsTheSeatOfALostLinkAndRepeatsItsPrompt) {
    TableClient& me = Stage("3:5000", "0:AsKs 3:7c7d board:2h9hJc");
    Switch("table-script 1 3 check bet:150");
    Next<P_Select_CMD>(me);
    me.Move(CO_BTN_CALL, 50);
    Next<P_Select_CMD>(me);
    // The link is lost while the player is being asked, so the seat, the cards and the open prompt
    // all have to survive until the return.
    LoseLink(me);
    Wait(5s);

    TableClient& back = Enter(me.account);
    EXPECT_TRUE(back.Last<P_Table_Enter_Start_INFO>().bool_isReconnect);
    const auto snapshot = back.Last<P_Table_Data_INFO>();
    EXPECT_EQ(snapshot.tableState, CO_STATE_BET_SECOND);
    EXPECT_EQ(CardsText(snapshot.rBCard._list_cardVal), "2h 9h Jc");
    EXPECT_EQ(snapshot.rPot._list_curPot, std::vector<int64_t>{200});
    EXPECT_EQ(CardsText(snapshot.seatDataList.at(0).rPCard._list_cardVal), "As Ks");
    EXPECT_EQ(CardsText(snapshot.seatDataList.at(1).rPCard._list_cardVal), "b b");
    // The countdown goes on during the absence: 5 of the 20 seconds have gone.
    EXPECT_EQ(snapshot.rTD._ushort_timeCount, 15);
    // The bet of 150 sets the call at 150 and the smallest raise at 300. The 4900 is what is left
    // of 5000 after the 100 paid before the flop.
    const P_Select offer = back.Last<P_Select_CMD>()._rSelect;
    EXPECT_EQ(std::tuple(offer._int_btnFlags, offer._long_betChip, offer._long_raiseChip, offer._long_maxRaiseChip),
              std::tuple(CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, 150, 300, 4900));

    // Leaving folds the hand and brings home the stack, with a top-up that never reached the table.
    back.BuyIn(1000);
    back.Ask(P_Close_REQ{});
    Wait(1s);
    // Of the 6000 taken for buy-in and top-up, 4900 + 1000 come back. The 100 called before the
    // flop stays in the pot.
    EXPECT_EQ(back.account.gold.Amount(), purse - 100);
    EXPECT_FALSE(world.tables.Find(1)->Seats(back.account.userNo));
}

TEST_F(DealerWire, SitsOutAPlayerWhoTimesOutAndLetsThemWaitForTheBigBlind) {
    TableClient& me = Stage("1:5000 2:5000 3:5000");
    Next<P_Select_CMD>(me);
    me.Ask(P_Timeout_REQ{});
    EXPECT_EQ(Switch("table-state 1 turn"), "0") << "too early to be about this turn";
    // Half a second past the 20 s that a player has to act, so the same request is now honoured.
    Wait(20500ms);
    me.Ask(P_Timeout_REQ{});
    EXPECT_EQ(me.Last<P_Select_INFO>().rSelect._int_btnFlags, CO_BTN_FOLD);
    EXPECT_EQ(me.Last<P_Seat_RES>()._uint_actSeatState, SD_SITOUT);
    EXPECT_EQ(me.Last<P_NOTICE_INFO>().noticeTy, P_NOTICE_INFO::_e_notice::sitout_timeout);

    // With the button on seat 3 and seat 0 sitting out, seats 1 and 2 post the blinds and three
    // players get cards.
    Switch("table-button 1 3");
    Switch("table-deal 1");
    EXPECT_EQ(Next<P_PCard_INFO>(me)._list_seatPCard.size(), 3u);
    // Sent by a player who already sits out, this request brings them back, and they are asked
    // whether to wait for the big blind.
    me.Ask(P_Seat_REQ{._byte_actSeatState = SD_SITOUT});
    EXPECT_TRUE(me.Last<P_Wait_for_BB_INFO>().isShow);
    me.Ask(P_Change_User_Option_REQ{._changeTy = P_Change_User_Option_REQ::ChangeType_t::WaitForBB, ._flag = true});
    // The button moves to seat 1, and Me still waits. In the hand after that it is on seat 2, seat
    // 3 posts the small blind, and the big blind reaches seat 0.
    EXPECT_EQ(Next<P_PCard_INFO>(me)._list_seatPCard.size(), 3u);
    EXPECT_EQ(Next<P_Blind_CMD>(me)._rBlind._uint_btnFlags, CO_BTN_BIG);

    LoseLink(me);
    Wait(12min);
    EXPECT_FALSE(world.tables.Find(1)->Seats(me.account.userNo)) << "a held seat is given up in the end";
}

TEST_F(DealerWire, AddsATopUpAfterTheHandAndAsksABustedPlayerToRebuy) {
    TableClient& me = Stage("3:9000", "0:AsAh 3:KsKh board:2c7d9cJd3h");
    // Registers a second link for the same account, as if the player were in the lobby too. The
    // fixture's destructor takes it out again.
    lobby.account = &me.account;
    world.links.push_back(&lobby);
    Switch("table-script 1 3 raise:4000 check check check");
    Next<P_PCard_INFO>(me);
    me.BuyIn(3000);
    // The stack shows 5000 less the small blind of 50. The 3000 must wait until the hand is over.
    EXPECT_EQ(me.Last<P_Buyin_RES>()._long_userChip, 4950);
    // The mask picks whichever of call and check is offered, so one handler serves every street.
    me.onTurn = [&](const P_Select_CMD& prompt) {
        me.Move(prompt._rSelect._int_btnFlags & (CO_BTN_CALL | CO_BTN_CHECK));
    };
    // Winning 4000 from the opponent makes the stack 9000, and the table's limit of 10,000 leaves
    // room for 1000. The gold has therefore paid 5000 + 1000.
    EXPECT_EQ(Next<P_Buyin_INFO>(me).changeChip, 1000) << "only so much fits on top of the 9,000";
    EXPECT_EQ(me.account.gold.Amount(), purse - 6000);
    // The 2,000 that did not fit go back to the gold, which the lobby is told has changed.
    ASSERT_TRUE(lobby.Last<P_Balance_Update_Event_INFO>());
    EXPECT_EQ(lobby.Last<P_Balance_Update_Event_INFO>()->updateCurrencyList,
              std::vector<uint8_t>{uint8_t(_e_currency::gold)});

    // The opponent now has aces and more chips than Me, so that going all in with kings costs the
    // whole stack and leads to the rebuy.
    Switch("table-opponents 1 3:20000");
    Switch("table-deck 1 0:KsKh 3:AsAh board:2c7d9cJd3h");
    Switch("table-deal 1");
    me.onTurn = [&](const P_Select_CMD&) { me.Move(CO_BTN_ALLIN_RAISE); };
    EXPECT_FALSE(Next<P_Buyin_CMD>(me).isFirstBuyin);
    me.BuyIn(2000);
    EXPECT_EQ(Next<P_PCard_INFO>(me)._list_seatPCard.size(), 2u);
}

TEST_F(DealerWire, RunsItThreeTimes) {
    TableClient& me = Stage("3:5000:Ann", "0:AsAh 3:KsKh board:2c7d9cJd3h board:Kd4c4d8h9s board:5c6dTcTd2h");
    Switch("table-rule 1 run-it on");
    me.onTurn = [&](const P_Select_CMD&) { me.Move(CO_BTN_ALLIN_RAISE); };
    // The tolerance is 1.5 percentage points around 82.64, so the test does not demand an exact
    // equity.
    EXPECT_NEAR(Next<P_RIT_PROPOSE_CMD>(me).proposeProb10k, 8264, 150);
    Wait(10s);
    me.Ask(P_RIT_Buy_Add_Time_REQ{});
    // The prompt's limit stays, and the countdown starts later by the seconds added: 20 s are left.
    const P_RIT_Buy_Add_Time_RES bought = me.Last<P_RIT_Buy_Add_Time_RES>();
    EXPECT_EQ(std::tuple(bought.addTimeCount, bought.remainTimeCount), std::tuple(15, 15));
    // SignUp grants 7 jewels, so a request that names 1000 cannot be paid.
    me.Ask(P_RIT_Buy_Add_Time_REQ{.curJewel = 1000});
    EXPECT_EQ(me.Last<P_RIT_Buy_Add_Time_RES>().errCd, Code::db_insufficient_currency);
    // The answer comes 25 s after the prompt. It counts only because of the time added, since the
    // prompt alone allows 15 s.
    Wait(15s);
    me.Ask(P_RIT_PROPOSE_REQ{.ritTy = _e_rit::three_times});
    EXPECT_EQ(Next<P_RIT_CONFIRM_INFO>(me).ritTy, _e_rit::three_times);

    const std::vector<uint32_t> ids = me.Ids();
    // A missing result would make the first search return the end of the list, and the comparison
    // would fail too.
    EXPECT_LT(std::ranges::find(ids, P_RIT_Result_INFO::kId), std::ranges::find(ids, P_RIT_CONFIRM_INFO::kId));
    const auto second = me.Last<P_RIT_Result_INFO>().handDataList.at(1);
    EXPECT_EQ(std::tuple(second.mainPotChip, second.bCardList.size(), second.winProbList.size()),
              std::tuple(3333, 5u, 3u));
    EXPECT_EQ(Text(me.stacks), "0:6667 3:3333");
    const auto lines = Lines(me.Last<P_Hnd_Hst_Stage_End_Info>().data);
    // Each run has a line with its own net result. The stake of 5000 divides into 1668, 1666 and
    // 1666: 3334 - 1668 = 1666, then -1666, then 3333 - 1666 = 1667, together the 1667 that Me
    // wins.
    EXPECT_EQ(std::vector(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"1035 1001 11009 Me y|As Ah|2c 7d 9c Jd 3h|+16.66|A",
                                        "1036 1001 11008 ||Kd 4c 4d 8h 9s|-16.66|A, 4",
                                        "1037 1001 11008 ||5c 6d Tc Td 2h|+16.67|A, T"}));
}

TEST_F(DealerWire, SellsInsuranceAndPaysItWithTheMandatoryCover) {
    TableClient& me = Stage("3:5000", "0:AsAh 3:KsKh board:2c7d9cJdKd");
    Switch("table-rule 1 insurance on");
    me.onTurn = [&](const P_Select_CMD&) { me.Move(CO_BTN_ALLIN_RAISE); };
    const auto offer = Next<P_AII_Propose_CMD>(me).insurDataList.at(0);
    // Both stacks of 5000 are in, and the outs are the two remaining kings.
    EXPECT_EQ(std::tuple(offer.potChip, offer.investmentChip, offer.otherDataList.at(0).outsCnt),
              std::tuple(10000, 5000, 2));
    me.Ask(P_AII_Propose_REQ{.isBuy = true, .premium = 320});
    EXPECT_TRUE(me.Last<P_AII_Propose_INFO>().isCompletionSelect);

    // Unanswered, the river is still covered for what the turn cost.
    EXPECT_EQ(Next<P_AII_Propose_CMD>(me).insurDataList.at(0).mandatoryPremium, 22);
    // The king on the river pays the cover of 22 sixteenfold, which is 352. That returns the 320
    // lost on the turn and the 22 itself, with 10 left over.
    EXPECT_EQ(Next<P_AII_Payout_INFO>(me).payoutDataList.at(0).changeChip, 352);
    EXPECT_EQ(me.Count<P_AII_Mandatory_INFO>(), 1u);
    Next<P_Result_INFO>(me);
    // Both premiums are paid, the one whose cover paid out too.
    EXPECT_EQ(Text(me.stacks), "0:10 3:10000");
    // The same sums in big blinds: 320 + 22 paid out of the stack and 352 received.
    EXPECT_EQ(Lines(me.Last<P_Hnd_Hst_Stage_End_Info>().data).back(), "1032 0 0 Me y|-3.42|+3.52||");
}

TEST_F(DealerWire, AsksAgainAboutRunsAndInsuranceAfterALostLink) {
    TableClient& me = Stage("3:5000", "0:AsAh 3:KsKh board:2c7d9cJd3h");
    Switch("table-rule 1 run-it on");
    Switch("table-rule 1 insurance on");
    me.onTurn = [&](const P_Select_CMD&) { me.Move(CO_BTN_ALLIN_RAISE); };
    // The link is lost once the hands are shown and before anything is asked. The watcher's copy
    // of the prompt then tells the test when the countdown has begun.
    Next<P_PCard_Show_INFO>(me);
    LoseLink(me);
    TableClient& watcher = Enter(SignUp("Watcher"));
    Next<P_RIT_PROPOSE_CMD>(watcher);
    Wait(6s);
    TableClient& back = Enter(me.account);
    // The prompt allows 15 s and runs while nobody is there to answer, so 9 s are left after 6.
    EXPECT_EQ(back.Last<P_RIT_PROPOSE_CMD>().timeCount, 9);
    // Declining the extra runs moves the hand on to insurance, which is asked about second.
    back.Ask(P_RIT_PROPOSE_REQ{.ritTy = _e_rit::none});

    Next<P_AII_Propose_CMD>(back);
    LoseLink(back);
    Wait(6s);
    TableClient& again = Enter(me.account);
    EXPECT_EQ(again.Last<P_AII_Propose_CMD>().timeCount, 9);
    again.Ask(P_AII_Propose_REQ{.isBuy = true, .premium = 100});
    EXPECT_EQ(watcher.Last<P_AII_Propose_INFO>().premium, 100);
}

// Two players press whatever is offered, come and go at random, and lose their links, among unscripted opponents.
TEST_F(DealerWire, KeepsTheScreenTrueThroughHoursOfErraticPlay) {
    Random random(5);
    for (const int tableNo : {1, 2}) {
        const QString state = QString("table-state %1 ").arg(tableNo);
        Switch(QString("table-rule %1 run-it on").arg(tableNo));
        Switch(QString("table-rule %1 insurance on").arg(tableNo));
        // The handler outlives this call, so what it refers to must last as well: the client stays
        // in place in the deque, and random belongs to the test.
        const auto join = [&](Account& account) {
            TableClient& client = Enter(account, tableNo);
            client.onTurn = [&](const P_Select_CMD& prompt) {
                const P_Select& offer = prompt._rSelect;
                // Starting from 0 makes the loop draw at least once. It then tries seven
                // neighbouring flags until it hits one that is offered, so a prompt without any of
                // them would never end it.
                uint32_t flag = 0;
                while (!(offer._int_btnFlags & flag))
                    flag = CO_BTN_CHECK << random.Between(0, 6);
                // The larger of call and smallest raise also goes with flags that need no amount.
                // In about three turns of ten the largest raise is sent instead.
                const int64_t least = std::max(offer._long_betChip, offer._long_raiseChip);
                client.Move(flag, random.Percent(70) ? least : offer._long_maxRaiseChip);
            };
            return &client;
        };
        TableClient* players[] = {join(SignUp("One")), join(SignUp("Two"))};
        for (int second = 0; second < 7200; ++second) {
            // A reference to the pointer, so that joining again further down replaces the entry in
            // the array.
            TableClient*& player = players[second % 2];
            // One value out of 200 decides what happens this second: a tenth of the draws try to
            // sit down, and 70 to 197 do nothing.
            const int64_t whim = random.Between(0, 199);
            if (whim < 20)
                player->Sit(int8_t(random.Between(0, 8)), 2000);
            else if (whim < 30)
                player->Ask(P_Seat_REQ{._byte_isAdd = whim == 20, ._byte_actSeatState = SD_SITOUT});
            else if (whim == 30)
                player->Ask(P_Seat_REQ{._byte_actSeatState = SD_SITDOWN});
            else if (whim < 50)
                player->Ask(P_RIT_CONFIRM_REQ{.isAccept = true});
            else if (whim < 70)
                player->Ask(P_RIT_PROPOSE_REQ{.ritTy = _e_rit::three_times});
            // At 198 the link is lost without leaving, so a seat may be held for the return. At
            // 199 the player closes first and comes back without one.
            if (whim >= 198) {
                if (whim == 199)
                    player->Ask(P_Close_REQ{});
                LoseLink(*player);
                player = join(player->account);
            }
            Wait(1s);
            player->React(); // to what the other player has just done
            // The left side is what the client has pieced together from packets, the right side
            // what the table holds. A stack or bet that changes without a packet shows up within a
            // second of play.
            ASSERT_EQ(Text(player->stacks), Switch(state + "stacks")) << "at second " << second;
            ASSERT_EQ(Text(player->bets), Switch(state + "bets")) << "at second " << second;
        }
        // The remainder removes the table's part of the number. Over 100 hands in two hours show
        // that play did not stall.
        EXPECT_GT(std::stoi(Switch(state + "hand")) % 10000, 100);
    }
}

} // namespace sandbox
