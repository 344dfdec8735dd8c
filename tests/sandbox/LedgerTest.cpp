// The ledger on its own, what balances and what an audit names when something does not; and the places where the
// sandbox once made or lost value, each as a client meets it.
#include "sandbox/core/Ledger.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/core/World.h"
#include "tests/sandbox/SandboxFixture.h"
#include "tests/sandbox/TableClient.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

// Registers three balances and one plain counter with a bare ledger, so that an audit can compare
// what these holders have with what was issued. Reported faults are collected in a list instead of
// failing the test at once, which lets a test count them.
class LedgerTest : public testing::Test {
protected:
    LedgerTest() {
        ledger.fault = [this](const QString& text) { faults << text; };
        ledger.Counts([this](Census& census) {
            census.Add(gold, [] { return "gold of Ann"; });
            census.Add(other, [] { return "gold of Bob"; });
            census.Add(jewels, [] { return "jewels of Ann"; });
            // The seat's chips are passed as a number, so the count is right only because the
            // callback runs anew for an audit: seat is still 0 when the callback is registered.
            census.Add(Unit{}, seat);
        });
    }

    Ledger ledger;
    // The first two take the default unit, which is gold; jewels names its currency and so cannot
    // trade with them.
    Balance gold, other, jewels{{Currency::Jewels}};
    int64_t seat = 0; // chips on a seat, which its table counts
    QStringList faults;
};

// Follows one amount through refused and accepted moves. A move that lacks cover or has a negative
// amount returns false without a fault, which the last check relies on.
TEST_F(LedgerTest, ValueMovesOnlyWhereItIsAndComesOnlyFromTheHouse) {
    ledger.Set(gold, 10'000, "a fixture");
    EXPECT_EQ(ledger.Issued(Unit{}), 10'000);
    EXPECT_FALSE(ledger.Move(gold, other, 10'001, "more than there is"));
    EXPECT_FALSE(ledger.Move(gold, other, -1, "a negative amount"));
    EXPECT_TRUE(ledger.Move(gold, other, 4'000, "a transfer"));
    // Party::Held is just a name in the entry and stores no chips. The test has to raise seat
    // itself, or the audit would find 1,000 too few.
    EXPECT_TRUE(ledger.Move(other, Party::Held("seat 0"), 1'000, "a buy-in"));
    seat += 1'000;
    // Neither side is a Balance here, so the unit has to be given explicitly. Value that comes
    // from the house raises the amount issued, from 10,000 to 10,500.
    EXPECT_TRUE(ledger.Move(Unit{}, Party::House("insurance"), Party::Held("seat 0"), 500, "a payout"));
    seat += 500;
    EXPECT_TRUE(ledger.Move(jewels, Party::House("the shop"), 0, "nothing")) << "there is nothing to cover";
    // 10,000 - 4,000 leaves 6,000 and 4,000 - 1,000 leaves 3,000; with the 1,500 on the seat that
    // makes the 10,500 issued.
    EXPECT_EQ(std::tuple(gold.Amount(), other.Amount(), ledger.Issued(Unit{})), std::tuple(6'000, 3'000, 10'500));
    EXPECT_EQ(ledger.Audit(), "");
    EXPECT_TRUE(faults.isEmpty());
}

// Leaves seat at 0 on purpose after a buy-in, so that 2,000 gold have left a balance and no holder
// counts them.
TEST_F(LedgerTest, TheAuditNamesTheCurrencyTheDifferenceAndTheLastEntries) {
    ledger.Set(gold, 10'000, "a fixture");
    ledger.Set(jewels, 5, "a fixture");
    ASSERT_TRUE(ledger.Move(gold, Party::Held("seat 3 of table 101"), 2'000, "a buy-in"));
    // The table drops the seat and its chips: nobody has them any more.
    const QString audit = ledger.Audit();
    // The difference is holders minus issued: 8,000 - 10,000 = -2,000.
    EXPECT_TRUE(audit.startsWith("gold: the holders have 8000, the sources less the sinks come to 10000 (-2000)"))
        << audit.toStdString();
    // The buy-in is entry 3 because each of the two Set calls before it wrote an entry of its own.
    EXPECT_TRUE(audit.contains("#3 2000 from gold of Ann to seat 3 of table 101: a buy-in")) << audit.toStdString();
    EXPECT_FALSE(audit.contains("jewels")) << "the jewels balance";
    EXPECT_EQ(ledger.Audit(Unit{Currency::Jewels}), "");
}

// Unlike a move without cover, a wrong or absent unit is an error of the calling code: each of the
// three calls returns false, adds one fault and leaves the balances and the audit as they were.
TEST_F(LedgerTest, AMovementInAnotherCurrencyIsRefusedAsAFault) {
    ledger.Set(gold, 100, "a fixture");
    EXPECT_FALSE(ledger.Move(gold, jewels, 10, "gold as jewels"));
    EXPECT_FALSE(ledger.Move(Unit::Chips(1), gold, Party::House("a club"), 10, "gold as club chips"));
    // A house and a held place carry no currency, so with no unit given there is nothing to book
    // the 10 in.
    EXPECT_FALSE(ledger.Move(Party::House("the shop"), Party::Held("seat 0"), 10, "no unit"));
    EXPECT_EQ(faults.size(), 3);
    EXPECT_EQ(gold.Amount(), 100);
    EXPECT_EQ(ledger.Audit(), "");
}

// The whole sandbox, with players who sit at its tables over tunnels of their own.
class LedgerPlaces : public SandboxFixture {
protected:
    World& world = server.GetWorld();

    // Adds an account whose name also serves as user id and session key. The gold is set through
    // the ledger so that it has a source; written past it, the audit after each case would fail.
    // Callers keep the returned reference while more accounts are added, so accounts must stay
    // where they are in memory.
    Account& SignUp(const QString& name, int64_t gold) {
        Account& account = world.accounts.Add();
        // The count is taken after Add and includes the new account, so numbers differ as long as
        // accounts are just added.
        account.userNo = 90'000 + std::ssize(world.accounts.All());
        account.nickname = account.userId = account.sessionKey = name;
        world.ledger.Set(account.gold, gold, "a test's account");
        return account;
    }

    // Plays one hand at table 101 (blinds 1,000 and 2,000, buy-ins of 40,000 to 200,000) against Ann at seat 3, who
    // calls the all-in that the player moves preflop; the player answers each insurance offer with the next premium.
    TableClient& PlayAllIn(Account& account, int64_t chips, const QString& deck, std::deque<int64_t> premiums = {}) {
        for (const QString& line :
             QStringList{"table-hold 101", QString("table-opponents 101 3:%1:Ann").arg(chips), "table-button 101 0",
                         "table-rule 101 insurance on", "table-rule 101 run-it off", "table-deck 101 " + deck})
            EXPECT_TRUE(Switch(line)) << line.toStdString();
        // A deque does not move its elements when it grows at the end, so the reference held by
        // onTurn and the one returned stay valid when a later case adds its own client.
        TableClient& me = clients.emplace_back(world, account);
        me.Connect(101);
        me.Sit(0, chips);
        // Set before the hand is dealt, so that the first turn already finds its handler.
        me.onTurn = [&me](const P_Select_CMD&) { me.Move(CO_BTN_ALLIN_RAISE); };
        EXPECT_TRUE(Switch("table-deal 101 1"));
        // Runs at most 3,000 steps of 100 ms, which is 300 seconds of sandbox time, and stops
        // early once the hand's end has arrived. offers counts the proposals already answered, so
        // one proposal does not use up two premiums. When the premiums run out, later proposals
        // stay unanswered.
        for (size_t offers = 0, step = 0; !me.Count<P_Hnd_Hst_Stage_End_Info>() && step < 3000; ++step, Wait(100ms))
            if (me.Count<P_AII_Propose_CMD>() > offers && !premiums.empty()) {
                ++offers;
                me.Ask(P_AII_Propose_REQ{.isBuy = true, .premium = premiums.front()});
                premiums.pop_front();
            }
        return me;
    }

    // Advances in steps of 100 ms and lets the clients react after each, since one long step would
    // give them no chance to act in between. A time that is no multiple is rounded up: 250 ms
    // takes three steps. Zero or less does nothing.
    void Wait(Duration time) {
        for (; time > Duration{}; time -= 100ms) {
            server.Advance(100ms);
            for (TableClient& client : clients)
                client.React();
        }
    }

    // Reads the club's undealt chips; the club must exist, as the result of Find is dereferenced
    // unchecked by any test.
    int64_t Pool(int32_t club) { return world.Find<Clubs>()->state.Find(club)->pool.Amount(); }

    // Joins two texts of the record's last line, for example "-64|+1,024". The record must have at
    // least one line.
    static std::string Summary(const P_Hnd_Hst_Data& record) {
        const auto& line = record.data_list.back();
        return (line.str_2 + '|' + line.str_3).toStdString();
    }

    std::deque<TableClient> clients;
};

// Runs the cases in order on one sandbox, so a case starts from what the earlier ones left: the
// fifth expects the pool at 5,080,000 because the fourth raised it there. Moving or removing a
// case can therefore change the figures of those after it.
TEST_F(LedgerPlaces, EachPlaceThatOnceMadeOrLostValueNowMovesItAsAServerWould) {
    Account& demo = *world.accounts.ByUserId("demo");
    Account& insured = SignUp("Insured", 1'000'000);
    Account& covered = SignUp("Covered", 1'000'000);
    // The buy-in of 40,000 is the least table 101 takes, and it leaves 500, too little to sit down
    // there again.
    Account& broke = SignUp("Broke", 40'000 + 500);
    const struct {
        const char* place;
        std::function<int64_t()> balance; // that the place moves
        // before is checked and not set: it states what the account or pool must already hold when
        // the case begins.
        int64_t before, after;
        std::function<QString()> act; // answers what the client is told, and in which currency
        const char* told;
    } cases[] = {
        {"a gift of reward points is collected", [&] { return demo.rewardPoints.Amount(); }, 0, 50'000,
         [&] {
             // The switch takes whole points and balances count hundredths, so 500 becomes 50,000.
             EXPECT_TRUE(Switch("gift points 500"));
             Player player = LogIn("demo");
             const auto paid = player.link->Ask<P_InBox_Gift_Collect_RES>(P_InBox_Gift_Collect_REQ{}).list_data.at(0);
             EXPECT_EQ(paid.seq, demo.rewardPoints.Sequence());
             return QString("currency %1, balance %2").arg(int(paid.currency)).arg(paid.balance);
         },
         "currency 16, balance 50000"},
        // Insured on the flop against the two kings for 6,400 at 16 to 1; the turn brings one.
        {"an insurance policy pays out", [&] { return insured.gold.Amount(); }, 1'000'000,
         1'000'000 - 200'000 + 102'400 - 6'400,
         [&] {
             // The stack of 200,000 is lost to the king. The cover pays 6,400 x 16 = 102,400, and
             // with the premium taken off the gold ends at 896,000. The history shows the same
             // sums in hundredths: 64 and 1,024.
             TableClient& me = PlayAllIn(insured, 200'000, "0:AsAh 3:KsKh board:2c7d9cKd3h", {6'400});
             EXPECT_EQ(me.Last<P_AII_Payout_INFO>().payoutDataList.at(0).changeChip, 102'400);
             // The chips on the seat, payout included, have to be back in the account's gold
             // before the loop compares it.
             me.Ask(P_Seat_REQ{._byte_actSeatState = SD_SITDOWN});
             return QString::fromStdString("history " + Summary(me.Last<P_Hnd_Hst_Stage_End_Info>().data));
         },
         "history -64|+1,024"},
        // The flop's 6,400 is lost on the turn; the river's mandatory cover wins it back with its own 427.
        {"a premium owed after the cover paid out", [&] { return covered.gold.Amount(); }, 1'000'000,
         1'000'000 - 200'000 + 6'832 - 6'400 - 427,
         [&] {
             // One premium is supplied, so the river's mandatory cover takes effect without an
             // answer. Its 427 x 16 = 6,832 is just enough for the two premiums, 6,400 + 427 =
             // 6,827, while 426 x 16 = 6,816 would fall short of 6,826. The gold ends 5 above
             // 800,000.
             TableClient& me = PlayAllIn(covered, 200'000, "0:AsAh 3:KsKh board:2c7d9cJdKd", {6'400});
             EXPECT_EQ(me.Last<P_AII_Propose_CMD>().insurDataList.at(0).mandatoryPremium, 427);
             me.Ask(P_Seat_REQ{._byte_actSeatState = SD_SITDOWN});
             return QString::fromStdString("history " + Summary(me.Last<P_Hnd_Hst_Stage_End_Info>().data));
         },
         "history -68.27|+68.32"},
        // His 700 off the table go to the pool when he leaves, the 100 of his seat at the game's end.
        {"a seated member leaves the club before the game ends", [&] { return Pool(1); }, 5'000'000, 5'080'000,
         [&] {
             // He leaves while still seated in the game opened before the loop. The pool gains
             // (700 + 100) x 100 = 80,000 over both steps, so ending the game has to pay a seat
             // whose owner is no longer a member.
             EXPECT_TRUE(Switch("club-leave 1 Marlow"));
             EXPECT_TRUE(Switch("club-game-end last 1"));
             Wait(5s);
             EXPECT_TRUE(Switch("club-game-state last over true"));
             return QString(Switch("club-chips 1 5502000") ? "the club's chips come to 5502000" : "chips lost");
         },
         "the club's chips come to 5502000"},
        // A sit-and-go of the club for 10 and 1: the player is refunded after he has left the club.
        {"a former member takes back a club tournament's registration", [&] { return Pool(1); }, 5'080'000, 5'080'000,
         [&] {
             // Buy-in and fee are in hundredths, 1,000 + 100 = 1,100. Of the 5,000 sent to the
             // friend, 3,900 return to the pool when he leaves and the other 1,100 with the
             // cancelled registration, so the pool ends where it began.
             Player host = LogIn("demo");
             const auto created =
                 host.link->Ask<P_Club_New_SNG_RES>(P_Club_New_SNG_REQ{.data = {.club_no = 1,
                                                                                .game_type = 201,
                                                                                .table_name = {QString("Ledger Cup")},
                                                                                .player = 6,
                                                                                .action_time = 20,
                                                                                .buy_in = 1000,
                                                                                .fee = 100,
                                                                                .start_chip = 1500,
                                                                                .blindup_sec = 180}});
             const int32_t tourNo = created.option_no;
             // The order matters: he needs membership and chips to register, and must have left
             // before he cancels, or the refund would go to him as a member.
             for (const QString& line :
                  {QString("club-join 1 friend"), QString("club-send 1 friend 50"),
                   QString("tour-register %1 friend").arg(tourNo), QString("club-leave 1 friend")})
                 EXPECT_TRUE(Switch(line)) << line.toStdString();
             Player leaver = LogIn("friend");
             const auto back = leaver.link->Ask<P_MTT_Registration_Cancel_RES>(
                 P_MTT_Registration_Cancel_REQ{._tournament_id = tourNo});
             EXPECT_TRUE(Switch("club-chips 1 5502000"));
             return QString("%1, currency %2").arg(int(back.errCd)).arg(back.currency);
         },
         "0, currency 12"},
        {"gold is sent to a table's opponent, who has no account", [&] { return demo.gold.Amount(); }, 125'000'000,
         125'000'000,
         [&] {
             Player player = LogIn("demo");
             // A persona is a name that plays at the tables without an account. Both the nickname
             // check and the transfer itself must refuse it, since a client can send the transfer
             // without checking first.
             const Persona& opponent = world.tables.personas.front();
             const auto check = player.link->Ask<P_Gold_Transfer_NickName_Check_RES>(
                 P_Gold_Transfer_NickName_Check_REQ{.nick_name = opponent.nickname});
             const auto sent = player.link->Ask<P_Gold_Transfer_RES>(
                 P_Gold_Transfer_REQ{.recv_user_no = opponent.userNo, .gold = 1'000'000});
             // The refusal still reports the current balance, so the client's display stays right.
             EXPECT_EQ(sent.gold, demo.gold.Amount());
             return QString("nickname %1, transfer %2").arg(int(check.errCd)).arg(int(sent.errCd));
         },
         "nickname -5619, transfer -5619"},
        {"a player leaves the last table without the gold for the cheapest", [&] { return broke.gold.Amount(); },
         40'500, 2'000'000,
         [&] {
             // Kings lose to aces on this board, which takes the whole stack. The 500 is checked
             // before the seat is given up, because giving it up brings the top-up.
             TableClient& me = PlayAllIn(broke, 40'000, "0:KsKh 3:AsAh board:2c7d9cJd3h");
             EXPECT_EQ(broke.gold.Amount(), 500);
             me.Ask(P_Seat_REQ{._byte_actSeatState = SD_SITDOWN});
             // The top-up has to be the newest entry when this is read. It fills up to 2,000,000
             // and adds no fixed sum: 2,000,000 - 500 = 1,999,500.
             const Entry& topUp = world.ledger.Recent().back();
             return QString("%1 added to %2").arg(topUp.amount).arg(topUp.to);
         },
         "1999500 added to "},
    };
    // Opened before the loop because the fourth case needs a running game with Marlow seated; the
    // audits of the cases before it count his seat as well.
    EXPECT_TRUE(Switch("club-game 1 Ledger"));
    EXPECT_TRUE(Switch("club-sit last Marlow 0 100"));
    for (const auto& one : cases) {
        SCOPED_TRACE(one.place);
        EXPECT_EQ(one.balance(), one.before);
        EXPECT_EQ(one.act().toStdString(), one.told);
        EXPECT_EQ(one.balance(), one.after);
        // The balance shows one end of a movement. The audit also catches a case where the other
        // end was not booked.
        EXPECT_EQ(world.ledger.Audit().toStdString(), "");
    }
}

} // namespace
} // namespace sandbox
