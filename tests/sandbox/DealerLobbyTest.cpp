// The dealer within the whole sandbox, at the tables of the fixtures.
#include "tests/sandbox/SandboxFixture.h"
#include "tests/sandbox/TableClient.h"

#include <set>

using namespace std::chrono_literals;

// Some tests here play over a login's link, others put a TableClient directly on the world. The
// latter end by calling the router's tunnelClosed handlers themselves, while the client they pass
// still exists, so that the sandbox lets go of it.
class DealerLobby : public SandboxFixture {};

TEST_F(DealerLobby, SeatsAPlayerThroughATunnelAndHoldsTheTableForTheNextLogin) {
    constexpr int slot = 2;
    Player player = LogIn();
    TestLink& link = *player.link;
    const int64_t key = link.OpenTunnel(slot);
    link.Send(P_Connect_REQ{.tableNo = 104,
                            .userNo = player.account.userNo,
                            .loginSessionKey = player.account.loginSessionKey},
              key);
    EXPECT_EQ(link.Next<P_Connect_RES>(slot)._errCd, _e_gcs_err_t::no_error);
    link.Next<P_Login_INFO>(slot);
    link.Next<P_Table_Enter_Start_INFO>(slot);
    // The table's own maximum is taken as the buy-in, so the test doesn't repeat the stake of
    // table 104.
    const int64_t chips = link.Next<P_Option_INFO>(slot)._long_buyinMaxChip;
    link.Next<P_Play_Option_INFO>(slot);
    link.Next<P_Stage_Number_INFO>(slot);
    link.Next<P_Table_Data_INFO>(slot);
    link.Next<P_Table_Enter_Complete_INFO>(slot);

    link.Send(P_Seat_REQ{._byte_isAdd = 1, ._byte_actSeatState = SD_SITDOWN}, key);
    // Sent without waiting for the table's P_Buyin_CMD. The requests are handled in order, so the
    // player is seated by the time this one is looked at.
    link.Send(P_Buyin_REQ{._byte_buyinTy = _e_buyin_t::buyin, ._long_buyinCurrency = chips}, key);
    link.Next<P_Seat_RES>(slot);
    link.Next<P_Seat_INFO>(slot);
    link.Next<P_Buyin_CMD>(slot);
    EXPECT_EQ(link.Next<P_Buyin_RES>(slot)._long_userChip, chips);

    ASSERT_TRUE(Switch("drop"));
    // The next login must come after the loss of the link, so the test waits until the drop has
    // arrived.
    ASSERT_TRUE(link.AwaitClose());
    const Player again = LogIn(player.credentials);
    // The buy-in is still on the table and not back in the account, which is why the gold is short
    // by exactly that amount and the lock list names table 104.
    EXPECT_EQ(again.account.userGold, player.account.userGold - chips);
    ASSERT_EQ(again.account._lock_lists.size(), 1u);
    EXPECT_EQ(again.account._lock_lists[0].tableNo, 104);
}

TEST_F(DealerLobby, ANewcomerGetsASeatAndHandsAtEveryTableFullOrEmpty) {
    sandbox::World& world = server.GetWorld();
    // The login serves to obtain the account; its link isn't used, since the clients below work on
    // the world directly.
    sandbox::Account& account = *world.accounts.ByUserNo(LogIn().account.userNo);
    for (const auto& [tableNo, row] : world.tables.rows) {
        if (row.stake.game == sandbox::Game::OpenFace)
            continue;
        SCOPED_TRACE(tableNo);
        // Every table starts with gold for exactly one full buy-in, whatever the player won or
        // lost at the table before.
        world.ledger.Set(account.gold, row.stake.maxBuyIn, "a test's account");
        sandbox::TableClient client(world, account);
        client.onTurn = [&](const P_Select_CMD&) { client.Move(CO_BTN_FOLD); };
        client.Connect(tableNo);
        // Two blinds mean that a second hand began. The limit is 900 seconds of the sandbox's
        // time, enough for a seat to come free at a full table.
        for (int second = 0; second < 900 && client.Count<P_Blind_CMD>() < 2; ++second) {
            // The row is the live table, so both conditions are read afresh for each seat: nothing
            // is tried while the table is full, and the attempts stop as soon as the player sits.
            for (int8_t seat = 0; !row.IsFull() && !row.Seats(account.userNo); ++seat)
                client.Sit(seat, row.stake.maxBuyIn);
            server.Advance(1s);
            client.React();
        }
        EXPECT_GE(client.Count<P_Blind_CMD>(), 2u);
        for (const auto& closed : world.router.tunnelClosed)
            closed(client, sandbox::CloseReason::ByClient);
    }
}

TEST_F(DealerLobby, DealsInANewcomerWhoLingersOverTheBuyInAmongFacesThatDiffer) {
    sandbox::World& world = server.GetWorld();
    sandbox::Account& account = *world.accounts.ByUserNo(LogIn().account.userNo);
    for (const int tableNo : {203, 202}) { // one free seat of nine, and none
        SCOPED_TRACE(tableNo);
        const sandbox::TableRow& row = *world.tables.Find(tableNo);
        sandbox::TableClient client(world, account);
        // Goes second by second and lets the client react after each one, so that it answers in
        // time instead of once after the whole wait.
        const auto wait = [&](int seconds) {
            for (; seconds > 0; --seconds, client.React())
                server.Advance(1s);
        };
        client.Connect(tableNo);
        // Table 203 has room and passes straight through. At 202 this waits up to 300 seconds for
        // someone to leave.
        for (int second = 0; second < 300 && row.IsFull(); ++second)
            wait(1);
        // Hands seen while watching would spoil the count of dealt cards below, so it starts from
        // nothing here.
        client.Forget();

        wait(3);
        for (int8_t seat = 0; seat < row.stake.seats; ++seat)
            client.Ask(P_Seat_REQ{._byte_isAdd = 1, ._byte_seatIdx = seat, ._byte_actSeatState = SD_SITDOWN});
        wait(15);
        // The newcomer has a seat but no chips yet, and no hand may have been dealt in the 18
        // seconds since the messages were forgotten.
        EXPECT_EQ(client.Count<P_PCard_INFO>(), 0u);
        client.BuyIn(row.stake.maxBuyIn);
        wait(5);
        // Nine hands of cards at nine seats: the newcomer is dealt in with all the others.
        EXPECT_EQ(client.Last<P_PCard_INFO>()._list_seatPCard.size(), 9u);

        QSet<QString> faces;
        for (const sandbox::Occupant& occupant : row.occupants)
            faces << occupant.who.avatar;
        EXPECT_GE(faces.size(), tableNo == 203 ? 9 : 8); // a full table began with more opponents than faces
        for (const auto& closed : world.router.tunnelClosed)
            closed(client, sandbox::CloseReason::ByClient);
    }
}

// A house player sits with what the table lets one buy in with, also at a table of a single buy-in.
TEST_F(DealerLobby, HousePlayersSitWithinTheirTablesBuyIn) {
    bool singleBuyIn = false;
    for (const auto& [tableNo, row] : server.GetWorld().tables.rows) {
        // Remembers whether an occupied table with a single buy-in was among those checked.
        // Without one, the test would pass and say nothing about that case.
        singleBuyIn |= row.stake.minBuyIn == row.stake.maxBuyIn && !row.occupants.empty();
        for (const sandbox::Occupant& occupant : row.occupants) {
            EXPECT_GE(occupant.chips, row.stake.minBuyIn) << "table " << tableNo;
            EXPECT_LE(occupant.chips, row.stake.maxBuyIn) << "table " << tableNo;
        }
    }
    EXPECT_TRUE(singleBuyIn);
}

// The client takes one message a frame, some 30 a second over all its tables.
TEST_F(DealerLobby, FourBusyTablesSendNoMoreThanTheClientCanTake) {
    sandbox::World& world = server.GetWorld();
    sandbox::Account& account = *world.accounts.ByUserNo(LogIn().account.userNo);
    // A deque leaves its elements in place as it grows, so clients that are already connected keep
    // their address.
    std::deque<sandbox::TableClient> clients;
    for (const auto& [tableNo, row] : world.tables.rows) {
        if (clients.size() < 4 && row.stake.game != sandbox::Game::OpenFace && row.stake.seats == 9 &&
            row.occupants.size() >= 8)
            clients.emplace_back(world, account).Connect(tableNo);
    }
    ASSERT_EQ(clients.size(), 4u);

    // Messages received by each table, and by all, at the end of each tenth of a second.
    std::vector<std::vector<size_t>> counts(5);
    // 6000 steps of a tenth of a second make ten minutes.
    for (int step = 0; step < 6000; ++step) {
        server.Advance(100ms);
        size_t all = 0;
        for (size_t table = 0; table < 4; ++table) {
            clients[table].React();
            all += clients[table].Ids().size();
            counts[table].push_back(clients[table].Ids().size());
        }
        counts[4].push_back(all);
    }
    // The counts are running totals, so the messages of a span are the difference between its
    // ends. With totals of 0, 4, 9, 9 and a span of two steps, the differences are 9 and 5, and
    // the answer is 9. The burst on connecting is already in the first total and is left out.
    const auto busiest = [](const std::vector<size_t>& count, size_t steps) {
        size_t most = 0;
        for (size_t step = steps; step < count.size(); ++step)
            most = std::max(most, count[step] - count[step - steps]);
        return most;
    };
    for (size_t table = 0; table < 4; ++table)
        EXPECT_LT(busiest(counts[table], 10), 30u) << "in a second at table " << table << ", a hand's start included";
    // 100 steps are ten seconds, so this allows 30 a second on average over the four tables
    // together.
    EXPECT_LT(busiest(counts[4], 100), 300u) << "in ten seconds at all four";
    // Tables standing still would meet both limits above, so a least amount of traffic is asked
    // for too.
    EXPECT_GT(counts[4].back(), 3000u) << "in ten minutes the tables must have played";
    for (sandbox::TableClient& client : clients)
        for (const auto& closed : world.router.tunnelClosed)
            closed(client, sandbox::CloseReason::ByClient);
}

// The desktop edition opens up to eight tables at once, each quick seat on a tunnel of its own.
TEST_F(DealerLobby, EightTunnelsOfOnePlayerAreAtEightDifferentTables) {
    sandbox::World& world = server.GetWorld();
    sandbox::Account& account = *world.accounts.ByUserNo(LogIn().account.userNo);
    std::vector<std::unique_ptr<sandbox::TableClient>> tunnels;
    const auto quickSeat = [&] {
        // Each client is allocated by itself and stays where it is when the vector grows. It is
        // kept even if it gets no table, so the refused ninth is closed with the others.
        auto& client = *tunnels.emplace_back(std::make_unique<sandbox::TableClient>(world, account));
        // No table number is given, so the server picks a table for the option asked for.
        client.Ask(P_Connect_REQ{.userNo = account.userNo, .loginSessionKey = account.sessionKey, .gameOptionNo = 4});
        return client.Last<P_Connect_RES>()._errCd;
    };
    std::set<uint32_t> tables;
    for (int tunnel = 0; tunnel < 8; ++tunnel) {
        ASSERT_EQ(quickSeat(), _e_gcs_err_t::no_error) << tunnel;
        tables.insert(tunnels.back()->Last<P_Table_Enter_Start_INFO>().table_no);
    }
    // The set drops repeats, so eight entries mean that no two tunnels were given the same table.
    EXPECT_EQ(tables.size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(tables, [](uint32_t table) { return table / 100 == 4; }));
    // The stake has no ninth table with room that this player does not watch already.
    EXPECT_EQ(quickSeat(), _e_gcs_err_t::not_exist_table);

    for (const auto& tunnel : tunnels) {
        for (const auto& closed : world.router.tunnelClosed)
            closed(*tunnel, sandbox::CloseReason::ByClient);
    }
}
