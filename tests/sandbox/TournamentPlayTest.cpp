#include "protocol/lobby/AccountMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "tests/sandbox/InboxLink.h"
#include "tests/sandbox/TableClient.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

class TournamentPlayTest : public testing::Test {
protected:
    TournamentPlayTest() {
        account.userNo = 900001;
        account.nickname = account.sessionKey = "Me";
        world.ledger.Set(account.gold, 1'000'000'00, "a test's account");
        link.account = &account;
        world.links.push_back(&link);
    }
    ~TournamentPlayTest() override { std::erase(world.links, &link); }
    void TearDown() override { EXPECT_EQ(world.ledger.Audit().toStdString(), "") << "no value was made or lost"; }

    template <class Request>
    void Ask(const Request& request) {
        world.router.Routes<Link>().at(Request::kId).handle(link, request);
    }
    std::string Switch(const QString& line) {
        const Reply reply = server.Command(line.split(' '));
        EXPECT_TRUE(reply.ok) << reply.text.toStdString();
        return reply.text.toStdString();
    }
    TableClient& Enter(int tableNo) {
        TableClient& client = clients.emplace_back(world, account);
        client.Ask(P_Connect_REQ{.si_no = _e_si_no::HO_TOURNEY,
                                 .tableNo = tableNo,
                                 .userNo = account.userNo,
                                 .loginSessionKey = account.sessionKey});
        // Every turn goes all in, so that a tournament is soon decided.
        client.onTurn = [&client](const P_Select_CMD&) { client.Move(CO_BTN_ALLIN); };
        return client;
    }
    void Wait(Duration time) {
        for (; time > 0s; time -= 200ms) {
            server.Advance(200ms);
            for (TableClient& client : clients)
                client.React();
        }
    }

    Sandbox server{{.startTime = QDateTime(QDate(2031, 5, 6), QTime(12, 0), Qt::UTC)}};
    World& world = server.GetWorld();
    Account& account = world.accounts.Add();
    InboxLink link;
    std::deque<TableClient> clients;
};

TEST_F(TournamentPlayTest, ASitAndGoFillsStartsAndEndsWithTheClientsPlace) {
    Ask(P_MTT_Registration_REQ{.tournament_id = 8002, .table_no = 8002, ._cnt = 1});
    const auto answer = link.Last<P_MTT_Registration_RES>().value();
    ASSERT_EQ(answer.errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(answer.tour_type, _e_tour_type::sng_game);
    EXPECT_EQ(account.gold.Amount(), 1'000'000'00 - 110'00);

    TableClient& me = Enter(answer.table_no);
    EXPECT_EQ(Switch("tour-state 8002 phase"), "registering");
    Wait(30s);
    EXPECT_EQ(Switch("tour-state 8002 registered"), "6");
    EXPECT_EQ(Switch("tour-state 8002 phase"), "playing");
    EXPECT_GE(me.Count<P_TGM_Level_NOTI>(), 1u);
    EXPECT_TRUE(me.Last<P_TGM_GameStart_NOTI>().isStart);

    for (int minute = 0; minute < 60 && me.Count<P_TGM_Reward_NOTI>() == 0; ++minute)
        Wait(1min);
    const auto reward = me.Last<P_TGM_Reward_NOTI>();
    EXPECT_GE(reward.rank, 1);
    EXPECT_EQ(reward.first_amount > 0, reward.rank <= 2);
    EXPECT_EQ(reward.tournament_name, "Quick Six");
}

// Its chips are the tournament's, not gold: a player who stands up there is paid nothing.
TEST_F(TournamentPlayTest, AStandUpAtATournamentsTablePaysOutNoGold) {
    Ask(P_MTT_Registration_REQ{.tournament_id = 8002, .table_no = 8002, ._cnt = 1});
    TableClient& me = Enter(link.Last<P_MTT_Registration_RES>().value().table_no);
    const int64_t gold = account.gold.Amount();
    me.Ask(P_Seat_REQ{._byte_actSeatState = SD_SITDOWN});
    Wait(1s);
    EXPECT_EQ(account.gold.Amount(), gold);
}

TEST_F(TournamentPlayTest, AMultiTableTournamentSeatsMovesAndReachesItsFinalTable) {
    Ask(P_MTT_Registration_REQ{.tournament_id = 7015, ._cnt = 1, .relay_start_time = 1234, .relay_gc_key = 3});
    const auto answer = link.Last<P_MTT_Registration_RES>().value();
    ASSERT_EQ(answer.errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(std::tuple(answer.relay_start_time, answer.relay_gc_key, answer.quick_enter_gs_no),
              std::tuple(1234, int64_t{3}, 0));
    // A second registration is refused; unregistering and registering again is not.
    Ask(P_MTT_Registration_REQ{.tournament_id = 7015, ._cnt = 1});
    EXPECT_EQ(link.Last<P_MTT_Registration_RES>()->errCd, _e_lcs_err_t::already_buyin);
    Ask(P_MTT_Registration_Cancel_REQ{._tournament_id = 7015});
    EXPECT_EQ(link.Last<P_MTT_Registration_Cancel_RES>()->errCd, _e_lcs_err_t::no_error);
    Ask(P_MTT_Registration_REQ{.tournament_id = 7015, ._cnt = 1});

    Switch("tour-start 7015 50");
    const auto prompt = link.Last<P_MTT_Tour_Enter_CMD>().value();
    EXPECT_EQ(prompt.tour_no, 7015);
    Ask(P_MTT_Registration_Cancel_REQ{._tournament_id = 7015});
    EXPECT_EQ(link.Last<P_MTT_Registration_Cancel_RES>()->errCd, _e_lcs_err_t::tour_start_1minute);

    TableClient& me = Enter(prompt.table_no);
    EXPECT_FALSE(me.Last<P_TGM_GameStart_NOTI>().isStart);
    EXPECT_EQ(Switch("tour-state 7015 tables"), QString("[\"701501:6\",\"701502:6\"]").toStdString());
    Wait(60s);
    EXPECT_EQ(Switch("tour-state 7015 phase"), "playing");
    Ask(P_Result_Rank_REQ{.tour_no = 7015, .s_idx = 0, .e_idx = 5});
    const auto ranking = link.Last<P_Result_Rank_RES>().value();
    EXPECT_EQ(ranking.rankChangeList.size(), 5u);
    EXPECT_GE(ranking.my_rank, 1);
    EXPECT_EQ(ranking.rankChangeList.at(0).ranking, 1);

    // Down to six, the other table is broken and its players join the client's: the final table.
    Switch("tour-thin 7015 6");
    Wait(30s);
    EXPECT_EQ(Switch("tour-state 7015 final"), "true");
    EXPECT_EQ(me.Count<P_TGM_Enter_Final_Table_INFO>(), 1u);
}

// A registration's answer and its take-back's name the buy-in's currency and its change, and come before the list's
// change, however it is paid. A ticket goes back to the box, and the gold stays as it was.
TEST_F(TournamentPlayTest, ARegistrationAndItsTakeBackAnswerInTheBuyInsCurrencyBeforeTheList) {
    struct Case {
        const char* paid;
        int32_t ticket;
        _e_currency currency;
        int64_t change;
        int64_t gold;
        int64_t tickets;
    };
    const Case cases[] = {
        {"gold", 0, _e_currency::gold, -2'200'00, -2'200'00, 0},
        {"ticket", 1, _e_currency::ticket, -1, 0, -1},
    };
    Switch("ticket 101 1 Me");
    Ask(P_MTT_Lists_Start_REQ{.s_idx = 0, .e_idx = 50});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        const int64_t gold = account.gold.Amount();
        const int64_t tickets = account.tickets.Amount();
        link.inbox.clear();
        Ask(P_MTT_Registration_REQ{.tournament_id = 7001, ._cnt = 1, ._ticket = c.ticket});
        ASSERT_FALSE(link.inbox.empty());
        EXPECT_EQ(link.inbox.front().first, P_MTT_Registration_RES::kId);
        EXPECT_TRUE(link.Last<P_MTT_Lists_Change_INFO>().has_value());
        // The client asks for its balances on the answer itself.
        EXPECT_FALSE(link.Last<P_Balance_Update_Event_INFO>().has_value());
        const auto answer = link.Last<P_MTT_Registration_RES>().value();
        ASSERT_EQ(answer.errCd, _e_lcs_err_t::no_error);
        EXPECT_EQ(std::tuple(answer.currency, answer.changeCurreny, answer.balance),
                  std::tuple(int32_t(c.currency), c.change, c.ticket ? tickets - 1 : gold + c.change));
        EXPECT_EQ(account.gold.Amount(), gold + c.gold);
        EXPECT_EQ(account.tickets.Amount(), tickets + c.tickets);

        link.inbox.clear();
        Ask(P_MTT_Registration_Cancel_REQ{._tournament_id = 7001});
        ASSERT_FALSE(link.inbox.empty());
        EXPECT_EQ(link.inbox.front().first, P_MTT_Registration_Cancel_RES::kId);
        const auto back = link.Last<P_MTT_Registration_Cancel_RES>().value();
        ASSERT_EQ(back.errCd, _e_lcs_err_t::no_error);
        EXPECT_EQ(std::tuple(back.currency, back.changeCurreny), std::tuple(answer.currency, -c.change));
        EXPECT_EQ(account.gold.Amount(), gold);
        EXPECT_EQ(account.tickets.Amount(), tickets);
        Ask(P_Buyin_Ticket_Check_REQ{.tour_no = 7001, .cnt = 1});
        EXPECT_EQ(link.Last<P_Buyin_Ticket_Check_RES>()->result, 1);
    }
}

// An expired ticket pays nothing, though it stays in the box: a valid one of another kind pays, or none does.
TEST_F(TournamentPlayTest, AnExpiredTicketNeitherPaysNorIsUsedUp) {
    Switch("ticket 103 1 Me");
    Ask(P_MTT_Registration_REQ{.tournament_id = 7006, ._cnt = 1, ._ticket = 1});
    EXPECT_EQ(link.Last<P_MTT_Registration_RES>()->errCd, _e_lcs_err_t::can_not_buyin_ticket);
    Switch("ticket 102 1 Me");
    Ask(P_MTT_Registration_REQ{.tournament_id = 7006, ._cnt = 1, ._ticket = 1});
    EXPECT_EQ(link.Last<P_MTT_Registration_RES>()->errCd, _e_lcs_err_t::no_error);
    Ask(P_TicketBox_REQ{});
    const auto box = link.Last<P_TicketBox_RES>().value();
    ASSERT_EQ(box.ticket_list.size(), 1u);
    EXPECT_EQ(std::tuple(box.ticket_list[0]._ticket_no, box.ticket_list[0]._ticket_cnt), std::tuple(103, 1));
}

// Tickets that came from elsewhere (a gift, the reward shop) are counted with the box's and are not lost when one of
// the box's pays an entry and comes back.
TEST_F(TournamentPlayTest, TicketsFromElsewhereOutlastTheBoxsOwnChanges) {
    Switch("balance tickets 3 Me");
    Switch("ticket 101 1 Me");
    EXPECT_EQ(account.tickets.Amount(), 4);
    Ask(P_MTT_Registration_REQ{.tournament_id = 7001, ._cnt = 1, ._ticket = 1});
    EXPECT_EQ(account.tickets.Amount(), 3);
    Ask(P_MTT_Registration_Cancel_REQ{._tournament_id = 7001});
    EXPECT_EQ(account.tickets.Amount(), 4);
}

// A marathon keeps its field and its four tables, at deep stacks and levels of an hour. A player who sits out there
// keeps the seat and the tournament's chips: standing up after the sitting-out limit would pay them out as gold.
TEST_F(TournamentPlayTest, AMarathonLastsAndASittingOutPlayerKeepsTheSeat) {
    Switch("tour-marathon 7001 35");
    Ask(P_MTT_Registration_REQ{.tournament_id = 7001, ._cnt = 1});
    ASSERT_EQ(link.Last<P_MTT_Registration_RES>()->errCd, _e_lcs_err_t::no_error);
    const int64_t gold = account.gold.Amount();
    Switch("tour-start 7001 10");
    EXPECT_FALSE(server.Command({"tour-marathon", "7001", "35"}).ok);

    const QString table = QString::number(link.Last<P_MTT_Tour_Enter_CMD>().value().table_no);
    TableClient& me = Enter(table.toInt());
    me.onTurn = nullptr; // every turn runs out, and the player sits out
    Wait(20s);
    const auto level = me.Last<P_TGM_Level_NOTI>()._levelInfo;
    EXPECT_EQ(std::tuple(level._curBB, level.curBlindInterval), std::tuple(int64_t{100}, int64_t{3600}));

    Wait(15min);
    EXPECT_EQ(Switch("tour-state 7001 remaining"), "36");
    EXPECT_EQ(Switch("tour-state 7001 tables"), R"(["700101:9","700102:9","700103:9","700104:9"])");
    EXPECT_NE(Switch("table-state " + table + " out"), "[]");
    EXPECT_NE(Switch("table-state " + table + " names").find(":Me"), std::string::npos);
    EXPECT_EQ(account.gold.Amount(), gold);
}

} // namespace
} // namespace sandbox
