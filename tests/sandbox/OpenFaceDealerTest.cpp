/*
 * Checks Open-face scoring, the sandbox opponents' card placement and what a table sends to its
 * viewers. The first tests call the scoring and arranging functions directly on boards written as
 * text, front row first, or dealt from a seeded shuffle. The wire test runs a whole table in a
 * World: switches fix the opponent, button and cards, simulated time moves the dealer on, and
 * TableClient inboxes hold the messages to inspect. Cards are fixed before anyone sits, so that
 * the values expected later are known.
 */
#include "protocol/table/OfcMessages.h"
#include "sandbox/table/Dealer.h"
#include "sandbox/table/ofc/Arranger.h"
#include "tests/sandbox/TableClient.h"

#include <gtest/gtest.h>
#include <numeric>

namespace sandbox::ofc {
namespace {

using namespace std::chrono_literals;

// Expects 13 cards, three for the front and five for each other row; the slashes are only for the
// reader. Text that does not parse throws at value().
BoardValue Rows(QString text) {
    Board board;
    std::ranges::copy(ParseCards(text.remove('/')).value(), board.begin());
    return Evaluate(board);
}

TEST(OpenFaceScoring, FoulsAndFantasyLand) {
    // The deals earned: regular, progressive, and from within fantasy land.
    const std::tuple<const char*, bool, std::array<int, 3>> cases[] = {
        {"QsQd5c/QcQh4d3s2s/AsAdKc9h8h", true, {0, 0, 0}}, // the kicker decides
        {"QsQd5c/QcQh5d3s2s/AsAdKc9h8h", false, {14, 14, 0}},  {"JsJd5c/QcQh5d3s2s/AsAdKc9h8h", false, {0, 0, 0}},
        {"AsAd5c/QcQh3d3s2s/9s9d9c9h8h", false, {14, 16, 14}}, {"2s2d2c/Ah2h3d4s5s/6s5d4c3h7h", false, {14, 17, 14}},
        {"2s3d4c/6s5d4d3h7h/Ah2h3c4s5s", true, {0, 0, 0}}};
    // In the first board the front's queens have a 5 beside them and the middle's only a 4, so the
    // middle is weaker and the board fouls; with a 5 in both it stands. The last two boards show
    // that A-2-3-4-5 ranks below the six-high straight: in the middle under it is valid, at the
    // back behind it is a foul. A foul earns no cards even with trips or a high pair in front.
    for (const auto& [board, foul, deals] : cases) {
        const BoardValue rows = Rows(board);
        EXPECT_EQ(IsFoul(rows), foul) << board;
        const std::array earned{FantasyLandCards(rows, false, false), FantasyLandCards(rows, false, true),
                                FantasyLandCards(rows, true, true)};
        EXPECT_EQ(earned, deals) << board;
    }
}

TEST(OpenFaceScoring, TiedRowsAndTwoFoulsPayNothing) {
    const Points tied = Score(Rows("6s6d2c/8s8d5c4c3c/Kh9h7h4h3h"), Rows("6c6h2d/7s7d5d4d3d/AsAdKsKd2s"));
    // The front pairs tie for 0, eights beat sevens for 1, and the back flush beats two pair for 1
    // plus a royalty of 4, making 5. The tied front means that no side won three rows, hence no
    // scoop.
    EXPECT_EQ(tied.rows, (std::array{0, 1, 5}));
    EXPECT_EQ(tied.scoop, 0);
    EXPECT_EQ(Score(Rows("AsAdAc/8s8d5c4c3c/Kh9h7h4h3h"), Rows("KsKd2d/7s7d5d4d3d/QsQdJsJd2s")).Total(), 0);
}

TEST(OpenFaceOpponents, SeldomFoulAndNeverInFantasyLand) {
    constexpr int hands = 50;
    // The fixed seed makes the shuffles and the opponents' choices repeat, so the limits at the
    // end don't fail by chance.
    Random random(7);
    int fouls = 0, royalties = 0;
    for (int hand = 0; hand < hands; ++hand) {
        Cards deck(_e_card::CARD_DECK_TOTAL);
        std::iota(deck.begin(), deck.end(), 0);
        random.Shuffle(deck);
        // The first eight hands cover each fantasy size from 14 to 17 cards twice. The set
        // comparison catches a card placed twice.
        if (hand < 8) {
            const Board board = ArrangeFantasyLand({deck.begin(), deck.begin() + 14 + hand % 4});
            EXPECT_EQ(std::set(board.begin(), board.end()).size(), board.size());
            EXPECT_FALSE(IsFoul(Evaluate(board)));
        }
        Board board = OFCRules::ToBoard();
        // Five cards and then four streets of three make 17 dealt, of which 13 fill the board: 5 +
        // 4 * 2, with one card of each later street left over.
        for (const int count : {5, 3, 3, 3, 3}) {
            const Cards deal(deck.end() - count, deck.end());
            // The deal is copied out before the deck shrinks, so ArrangeStreet receives only cards
            // still undealt besides the new ones.
            deck.resize(deck.size() - count);
            board = ArrangeStreet(board, deal, deck, random);
        }
        ASSERT_TRUE(std::ranges::all_of(board, OFCRules::IsFaceUp));
        const BoardValue rows = Evaluate(board);
        fouls += IsFoul(rows);
        // A fouled hand adds no royalties, as the loop's condition is false from the start.
        for (int row = 0; row < OFCRules::kRowCount && !IsFoul(rows); ++row)
            royalties += OFCRules::Royalty(row, rows[row].hand, rows[row].topNumber);
    }
    // Integer division gives 12, so at most 11 of the 50 hands may foul, while royalties must
    // average more than two a hand.
    EXPECT_LT(fouls, hands / 4);
    EXPECT_GT(royalties, 2 * hands);
}

// What a player sees of the others' hands at an Open-face table: backs in the hand, values once confirmed.
class OpenFaceWire : public testing::Test {
protected:
    OpenFaceWire() {
        world.tables.rows[3] = {
            3, 1, "Three", {3, Game::OpenFace, Variant::Normal, Speed::Normal, 3, 0, 100, 0, 2000, 10000}};
        world.Install<Dealer>();
    }

    TableClient& Enter(const QString& name) {
        Account& account = world.accounts.Add();
        // The number is the count after the insertion, so the first account added to an empty list
        // gets 1.
        account.userNo = std::ssize(world.accounts.All());
        account.nickname = account.sessionKey = name;
        world.ledger.Set(account.gold, 100'000'000, "a test's account");
        TableClient& client = clients.emplace_back(world, account);
        client.Connect(3);
        return client;
    }

    void Switch(const QString& line) {
        // A failed ASSERT leaves only this helper; the test itself goes on.
        const Reply reply = world.switches.Run(line.split(' ', Qt::SkipEmptyParts));
        ASSERT_TRUE(reply.ok) << reply.text.toStdString();
    }

    // Runs the clock until the client has been dealt a seat's cards once more.
    gcs_gmOF::P_Deal_Card_INFO NextDeal(TableClient& client, int seat) {
        const auto dealsTo = [&] {
            return std::ranges::count(client.All<gcs_gmOF::P_Deal_Card_INFO>(), seat,
                                      &gcs_gmOF::P_Deal_Card_INFO::_seatIdx);
        };
        const auto before = dealsTo();
        // Gives up after 2000 steps, which is 200 seconds of simulated time.
        for (int step = 0; step < 2000 && dealsTo() == before; ++step)
            world.scheduler.Advance(100ms);
        std::vector<gcs_gmOF::P_Deal_Card_INFO> deals = client.All<gcs_gmOF::P_Deal_Card_INFO>();
        std::erase_if(deals, [&](const auto& deal) { return deal._seatIdx != seat; });
        // With the other seats removed, index before is the first deal that arrived during the
        // wait. If none came, at() throws instead of returning an old deal.
        return deals.at(before);
    }

    static std::vector<uint16_t> Values(const gcs_gmOF::P_Deal_Card_INFO& deal) {
        std::vector<uint16_t> values;
        for (const gcs_gmOF::P_Deal_Card& card : deal._dealCardList)
            values.push_back(card._cardVal);
        return values;
    }

    void TearDown() override {
        EXPECT_EQ(world.faults.join('\n').toStdString(), "");
        EXPECT_EQ(world.ledger.Audit().toStdString(), "") << "no value was made or lost";
    }

    World world{{.startTime = QDateTime::fromSecsSinceEpoch(0)}};
    // A deque keeps references from Enter valid when another client is added. It follows world so
    // that the clients, which refer to it, are destroyed first.
    std::deque<TableClient> clients;
};

TEST_F(OpenFaceWire, DealsAnotherPlayersHandFaceDownInEveryStreet) {
    // Ann acts first.
    Switch("table-opponents 3 1:500000:Ann");
    Switch("ofc-button 3 0");
    Switch("ofc-deck 3 0:2c3c4d/KsKd7h6s3h/QsQd9s8d4s 1:AsAdAc/5h6d7c8s9c/JsJd9h2h2d");
    Switch("table-deal 3 1");
    TableClient& me = Enter("Me");
    me.Sit(0, 5000);
    const std::vector<uint16_t> hidden(5, OFCRules::kHidden);

    const gcs_gmOF::P_Deal_Card_INFO first = NextDeal(me, 1);
    EXPECT_EQ(Values(first), hidden);
    // Somebody who comes to watch during that street is shown neither the cards nor their bits.
    TableClient& watcher = Enter("Watcher");
    const auto snapshot = watcher.Last<gcs_gmOF::P_Table_Data_INFO>();
    for (const auto& seat : snapshot._seatDataList)
        for (const gcs_gmOF::P_Deal_Card& card : seat._dealCardList)
            EXPECT_EQ(card._cardVal, OFCRules::kHidden) << "seat " << int{seat._seatIdx};
    EXPECT_EQ(snapshot._enterOpenCardBitSet, 0u);

    // My own deal carries its values; Ann's placed cards show once she confirms.
    const gcs_gmOF::P_Deal_Card_INFO mine = NextDeal(me, 0);
    // These are the first five cards of seat 0's line. Each suit takes 13 values from the ace up,
    // clubs first, then diamonds, with spades from 39: 2c is 1, 4d is 13 + 3 = 16 and Ks is 39 +
    // 12 = 51.
    EXPECT_EQ(Values(mine), (std::vector<uint16_t>{1, 2, 16, 51, 25}));
    const auto board = me.Last<gcs_gmOF::P_Arrange_Card_Confirm_INFO>();
    EXPECT_EQ(board.seatIdx, 1);
    EXPECT_EQ(std::ranges::count_if(board.pcard.CardAry, OFCRules::IsFaceUp), 5);

    std::vector<gcs_gmOF::P_Change_Card> moves;
    for (uint8_t index = 0; index < 5; ++index)
        moves.push_back({index, uint8_t(index + 1)});
    // Confirming my five cards lets the hand reach the second street, where Ann's three new cards
    // must be hidden as well.
    me.Ask(gcs_gmOF::P_Arrange_Card_Confirm_REQ{._changeCardList = moves});
    EXPECT_EQ(Values(NextDeal(me, 1)), std::vector<uint16_t>(3, OFCRules::kHidden));
}

} // namespace
} // namespace sandbox::ofc
