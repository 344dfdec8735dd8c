/*
 * Asks for windows of ring tables, stakes and tournaments as a lobby client does and checks the
 * rows that come back. A request starts a watch: its answer comes first and the rows follow in a
 * separate push, which the fixture's helpers take together. Tests then change tables or advance
 * the sandbox's clock to see which changes reach the watcher. A test that expects silence has to
 * end or replace its earlier watches, since their pushes would arrive on the same link.
 */
#include "protocol/lobby/RingMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "sandbox/core/World.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace std::chrono_literals;

namespace {

class LobbyLists : public SandboxFixture {
protected:
    // Waits for the answer before taking the push, as both travel on one link.
    P_RingGame_Table_Change_INFO Tables(const P_RingGame_Table_Info_Start_REQ& request) {
        link.Ask<P_RingGame_Table_Info_Start_RES>(request);
        return link.Next<P_RingGame_Table_Change_INFO>();
    }

    // Keeps the rows in the order pushed, so comparing the result checks the sorting as well as
    // the filter.
    std::vector<int> Tournaments(const P_MTT_Lists_Start_REQ& request) {
        link.Ask<P_MTT_Lists_Start_RES>(request);
        std::vector<int> numbers;
        for (const _s_list_info& row : link.Next<P_MTT_Lists_Change_INFO>().datas)
            numbers.push_back(row.tournament_id);
        return numbers;
    }

    // Must stay above link, which is bound to this player's connection during construction.
    Player player = LogIn();
    TestLink& link = *player.link;
};

} // namespace

// The push repeats the asked bounds unchanged, even impossible ones, and gives the total of 100
// whatever the window holds.
TEST_F(LobbyLists, AWindowIsEchoedAsAskedAndHoldsTheRowsThatExist) {
    struct Case {
        int first, end, rows, firstTable;
    };
    // The end is exclusive: 10 to 50 gives 40 rows. 80 to 120 stops at the hundredth table with
    // 20, -5 to 3 starts at the first with 3, and a reversed window gives none. However wide the
    // window, one push holds at most 50.
    for (const Case& c : {Case{0, 40, 40, 101},
                          {10, 50, 40, 203},
                          {80, 120, 20, 1001},
                          {200, 240, 0, 0},
                          {-5, 3, 3, 101},
                          {9, 2, 0, 0},
                          {0, INT32_MAX, 50, 101}}) {
        SCOPED_TRACE(c.first);
        const auto push = Tables({.s_idx = c.first, .e_idx = c.end, .si_no = _e_si_no::HO_NORMAL});
        EXPECT_EQ(std::tuple(push.s_idx, push.e_idx, push.total_cnt), std::tuple(c.first, c.end, 100));
        EXPECT_EQ(std::ssize(push.add_list), c.rows);
        EXPECT_EQ(push.add_list.empty() ? 0 : push.add_list[0].table_no, c.firstTable);
    }
}

TEST_F(LobbyLists, FiltersHideTables) {
    // The rows left must be tables for nine that are neither empty nor full. The assertion after
    // it matters, as the loop would pass on an empty list.
    const auto open = Tables({.e_idx = 40, .si_no = _e_si_no::HO_NORMAL, .filter_hide = 8, .filter_player = 1});
    ASSERT_FALSE(open.add_list.empty());
    for (const _s_table_view_data& row : open.add_list)
        EXPECT_TRUE(row.max_user_cnt == 9 && row.cur_user_cnt > 0 && row.cur_user_cnt < 9) << row.table_no;

    const auto progressive = Tables({.e_idx = 40, .si_no = _e_si_no::OFC_NORMAL, .filter_ofc = 2});
    ASSERT_EQ(progressive.total_cnt, 3);
    EXPECT_EQ(progressive.add_list[0].game_option, _e_game_option::progressive);
}

// Moves from a list watch to a watch on one table and then to a lost link, checking at each stage
// which changes arrive.
TEST_F(LobbyLists, ChangesArePushedOnlyToThoseWatchingThem) {
    // Needs the namespace, because the fixture's own Tables method would be found first.
    sandbox::Tables& tables = server.GetWorld().tables;
    EXPECT_EQ(Tables({.e_idx = 40, .si_no = _e_si_no::HO_NORMAL}).add_list.at(0).cur_user_cnt, 4);
    tables.SetOccupants(1201, {}); // outside the window
    server.Advance(5s);
    link.ExpectNothing();

    tables.SetOccupants(101, {{5, {.nickname = "달빛"}, 123}});
    server.Advance(1s);
    EXPECT_EQ(link.Next<P_RingGame_Table_Change_INFO>().add_list.at(0).cur_user_cnt, 1);
    // Ends the list watch, so that later changes to table 101 arrive as details alone and the
    // final check for silence holds.
    link.Ask<P_RingGame_Table_Info_End_RES>(P_RingGame_Table_Info_End_REQ());

    link.Ask<P_RingGame_Table_detail_Info_Start_RES>(P_RingGame_Table_detail_Info_Start_REQ{.table_no = 101});
    const auto seat = link.Next<P_RingGame_Table_detail_Change_INFO>().list.at(0);
    EXPECT_EQ(std::tuple(seat.seat_idx, QString(seat.userName), seat.chip), std::tuple(5, QString("달빛"), 123));
    // Six players sit down in one switch, and that must give a single push with all six.
    ASSERT_TRUE(Switch("occupy 101 6"));
    EXPECT_EQ(link.Next<P_RingGame_Table_detail_Change_INFO>().list.size(), 6u);
    link.ExpectNothing();

    // A feed must not outlive its link.
    ASSERT_TRUE(Switch("drop"));
    // Waits until the link is really gone before changing the table it was watching.
    ASSERT_TRUE(link.AwaitClose());
    tables.SetOccupants(101, {});
    server.Advance(5s);
}

// Follows a stake from the list to a seat: the option number of each row must be accepted when
// asking for a table, and the client's key must come back.
TEST_F(LobbyLists, EveryListedStakeLeadsToATableWithRoom) {
    for (const _e_si_no game : {_e_si_no::HO_NORMAL, _e_si_no::OM_NORMAL, _e_si_no::OFC_NORMAL}) {
        link.Ask<P_RingGame_Group_Info_Start_RES>(P_RingGame_Group_Info_Start_REQ{.e_idx = 40, .si_no = game});
        const auto stakes = link.Next<P_RingGame_Group_Change_INFO>().add_list;
        EXPECT_FALSE(stakes.empty());
        for (const _s_p_group_view_data& stake : stakes) {
            const auto answer = link.Ask<P_RingGame_GS_Info_RES>(
                P_RingGame_GS_Info_REQ{.si_no = game, .gameOptinNo = stake.game_option_No, .relay_client_key = 2});
            EXPECT_TRUE(IsSuccess(answer.errCd) && answer.relay_client_key == 2) << stake.game_option_No;
        }
    }
    // An option number that is not listed is refused.
    EXPECT_FALSE(IsSuccess(link.Ask<P_RingGame_GS_Info_RES>(P_RingGame_GS_Info_REQ{.gameOptinNo = 99}).errCd));
}

// Checks the filters first, then that a watched tournament changes state by the clock alone.
TEST_F(LobbyLists, TournamentsAreFilteredAndFollowTheClock) {
    EXPECT_EQ(Tournaments({.e_idx = 40, .buy_in = 1}), (std::vector{7004, 7011}));
    EXPECT_EQ(Tournaments({.e_idx = 40, .buy_in = 2, .tour_game_type = 2}), (std::vector{7009}));
    EXPECT_EQ(Tournaments({.e_idx = 40, .mtt_type = 2}), (std::vector{7005}));
    EXPECT_EQ(Tournaments({.e_idx = 40, .mtt_filter = 3}), (std::vector{7013, 7014}));
    EXPECT_EQ(Tournaments({.e_idx = 40, .mtt_filter = 2, .tournament_list = {7003}}), (std::vector{7003}));
    link.Ask<P_SNG_List_Start_RES>(P_SNG_List_Start_REQ{.e_idx = 40, .buyin = 1});
    EXPECT_EQ(link.Next<P_SNG_List_Change_INFO>().total_cnt, 2);
    // Ended so that sit-and-go changes cannot break the silence expected below.
    link.Ask<P_SNG_List_End_RES>(P_SNG_List_End_REQ());

    Tournaments({.e_idx = 40, .mtt_filter = 2, .tournament_list = {7004}});
    // Tournament 7004 starts 25 minutes in: nothing is pushed one second before, and the next
    // second brings the change to play.
    server.Advance(25min - 1s);
    link.ExpectNothing();
    server.Advance(1s);
    const _s_list_info started = link.Next<P_MTT_Lists_Change_INFO>().datas.at(0);
    EXPECT_EQ(std::tuple(started.state, started.lr_type), std::tuple(_e_state::play, _e_lr_state::time));
}
