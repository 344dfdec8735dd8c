/*
 * Checks the table's rules engine directly, without packets or a clock. Deal builds a hand from
 * stakes, stacks and stacked cards, Play drives it with a short move notation, and the tests read
 * back pots, offers and stacks. Two lists of worked cases cover payouts and legal amounts, and a
 * third test follows one insured hand from street to street. The last plays random hands and
 * checks after every move that no chip appears or vanishes. A hand goes through antes, blinds,
 * moves and CollectBets before DealStreet or Settle.
 */
#include "sandbox/table/rules/Insurance.h"
#include "sandbox/table/rules/Strategy.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

// The flag selects Omaha with pot-limit betting. The small and the big blind follow, and the
// fourth number in some cases below is the ante.
constexpr Stakes holdem{false, 50, 100};
constexpr Stakes omaha{true, 50, 100};

// The button is on seat 0. The antes and blinds are posted.
Hand Deal(Stakes stakes, const std::vector<Chips>& stacks, const QString& holes = {}, const QString& board = {}) {
    std::vector<Player> players;
    for (const Chips stack : stacks)
        players.push_back({static_cast<int>(players.size()), stack});
    // ParseCards is dereferenced at once, so the text must parse, the empty default included. A
    // board may hold more than five cards: the extra ones serve the later runs.
    StackedCards stacked{.board = *ParseCards(board)};
    for (const QString& hole : holes.split(' ', Qt::SkipEmptyParts))
        stacked.holes.emplace(stacked.holes.size(), *ParseCards(hole));
    Random random(1);
    Hand hand(stakes, players, 0, random, stacked);
    hand.PostAntes();
    for (const auto& [seat, blind] : hand.Blinds())
        hand.PostBlind(seat, blind);
    return hand;
}

// f fold, k check, c call, a all in, a number bets or raises that many chips, / ends the street.
void Play(Hand& hand, const QString& moves) {
    // A word outside this map is a raise, and its number counts the chips that the move adds, not
    // the total bet. ASSERT needs a void function and on failure leaves Play alone, so the callers
    // check the actor again themselves.
    const std::map<QString, Action> words = {
        {"f", Action::Fold}, {"k", Action::Check}, {"c", Action::Call}, {"a", Action::AllIn}};
    for (const QString& word : moves.split(' ', Qt::SkipEmptyParts)) {
        if (word == "/") {
            ASSERT_FALSE(hand.Actor());
            hand.CollectBets();
            hand.DealStreet();
        } else {
            ASSERT_TRUE(hand.Act(words.contains(word) ? words.at(word) : Action::Raise, word.toLongLong()))
                << word.toStdString();
        }
    }
}

// Indexing by seat works because Deal numbers the seats from 0 without gaps.
std::vector<Chips> Stacks(const Hand& hand) {
    std::vector<Chips> stacks(hand.Players().size());
    for (const Player& player : hand.Players())
        stacks[player.seat] = player.stack;
    return stacks;
}

} // namespace

// Plays each case to its end and compares the pots before settling and the stacks after it. With
// stacks of 300, 700 and 1000 all in, the main pot is 3 x 300 = 900 and the side pot 2 x 400 =
// 800, while the last 300 is unmatched and returns to seat 2.
TEST(DealerRules, PaysWorkedHands) {
    const struct {
        const char* name;
        Stakes stakes;
        std::vector<Chips> stacks;
        const char *holes, *board, *moves;
        // Uncalled chips are in neither pot: after 300, a call and a folded-to bet of 400, the pot
        // is 300 + 300 + the dead small blind of 50 = 650.
        std::vector<Chips> pots, after;
        // Several runs share the pot, odd chips first: 1000 over three runs is 334, 333 and 333,
        // so winning the first and the third brings 667.
        int runs = 1;
    } cases[] = {
        // clang-format off
        {"a walk returns the unmatched half of the big blind", holdem, {1000, 1000, 1000},
         "", "", "f f", {100}, {1000, 950, 1050}},
        {"an uncalled raise goes back", holdem, {1000, 1000, 1000},
         "", "", "300 f c / k 400 f", {650}, {1350, 950, 700}},
        {"three all-ins, shortest hand best", holdem, {300, 700, 1000},
         "AsAh KsKh QsQh", "2c7d9cJd3h", "a a c", {900, 800}, {900, 800, 300}},
        {"a folder's chips stay in the pots they reached", holdem, {2000, 200, 2000, 2000},
         "KsKh AsAh 5s6h QsQh", "2c7d9cJd3h", "500 c a c / k a c f", {800, 3900}, {3900, 800, 1500, 0}},
        {"the odd chip goes to the button's left", {false, 25, 50}, {1000, 1000, 1000},
         "AsKh 2d3d AdKc", "QcJdTh4s4h", "c f k / k k / k k / k k", {125}, {1012, 975, 1013}},
        {"the main pot splits and the side pot does not", holdem, {400, 1000, 1000},
         "AsKh AdKc QsJs", "Ah7d9c2d3h", "a a c", {1200, 1200}, {600, 1800, 0}},
        {"all in for part of the ante", {false, 50, 100, 20}, {10, 1000, 1000},
         "AsAh KsKh QsQh", "2c7d9cJd3h", "c k / k k / k k / k k", {30, 220}, {30, 1100, 880}},
        {"a big blind shorter than the small one leaves nothing to decide", holdem, {1000, 30},
         "KsKh AsAh", "2c7d9cJd3h", "", {60}, {970, 60}},
        {"Omaha plays exactly two hole cards", omaha, {300, 300},
         "AhKsQsJc 2c2d7s8s", "2h5h9hTh3c", "a c", {600}, {0, 600}},
        {"twice, one run each", holdem, {501, 1000},
         "AsAh KsKh", "2c7d9cJd3h Kd4c4d8h9s", "a c", {1002}, {501, 1000}, 2},
        {"three times from the turn, odd chips to the first runs", holdem, {500, 500},
         "AsAh KsKh", "2c7d9cJd 3h Kd 4c", "c k / k k / a c", {1000}, {667, 333}, 3},
        // clang-format on
    };
    for (const auto& worked : cases) {
        SCOPED_TRACE(worked.name);
        Hand hand = Deal(worked.stakes, worked.stacks, worked.holes, worked.board);
        Play(hand, worked.moves);
        ASSERT_FALSE(hand.Actor());
        // Play collects at a "/" alone, so the bets of the last street are still in front of the
        // players here.
        hand.CollectBets();
        std::vector<Chips> pots;
        for (const Pot& pot : hand.Pots())
            pots.push_back(pot.chips);
        EXPECT_EQ(pots, worked.pots);
        // The pots have to be read before this, since settling pays them out.
        hand.Settle(worked.runs);
        EXPECT_EQ(Stacks(hand), worked.after);
    }
}

TEST(DealerRules, OffersTheLegalAmounts) {
    const struct {
        const char* name;
        Stakes stakes;
        std::vector<Chips> stacks;
        const char* moves;
        int actor;
        // All three count chips to add. A maxRaise of 0 means that the actor may not raise, though
        // minRaise is still filled in. At pot limit the most is the call plus the pot after
        // calling: under the gun 100 + (150 + 100) = 350.
        Chips call, minRaise, maxRaise;
    } cases[] = {
        {"heads-up the button opens", holdem, {5000, 5000}, "", 0, 50, 150, 4950},
        {"and acts last after the flop", holdem, {5000, 5000}, "c k /", 1, 0, 100, 4900},
        {"the big blind has an option", holdem, {5000, 5000, 5000}, "c c", 2, 0, 100, 4900},
        {"a re-raise equals the last raise", holdem, {5000, 5000, 5000}, "350", 1, 300, 550, 4950},
        {"a short all-in does not reopen", holdem, {5000, 5000, 400}, "300 c a", 0, 100, 300, 0},
        {"two short all-ins together do", holdem, {400, 500, 5000, 5000}, "300 a a c", 3, 200, 400, 4700},
        {"a checker may raise a short bet", holdem, {5000, 5000, 130}, "c c k / k a c", 1, 30, 130, 4900},
        {"nobody is left to raise", holdem, {800, 5000}, "a", 1, 700, 1400, 0},
        {"pot limit under the gun", omaha, {5000, 5000, 5000}, "", 0, 100, 200, 350},
        {"pot limit re-raise from the small blind", omaha, {5000, 5000, 5000}, "350", 1, 300, 550, 1100},
        {"pot limit bet", omaha, {5000, 5000, 5000}, "c c k /", 1, 0, 100, 300},
        {"pot limit raise of a pot bet", omaha, {5000, 5000, 5000}, "c c k / 300", 2, 300, 600, 1200},
        {"the stack caps the pot limit", omaha, {250, 5000, 5000}, "", 0, 100, 200, 250},
        {"antes count towards the pot limit", {true, 50, 100, 10}, {5000, 5000, 5000}, "", 0, 100, 200, 380},
        {"so does a short all-in", omaha, {5000, 5000, 5000, 320}, "c c c k / k 150 a", 0, 220, 370, 1210},
    };
    for (const auto& worked : cases) {
        SCOPED_TRACE(worked.name);
        Hand hand = Deal(worked.stakes, worked.stacks);
        Play(hand, worked.moves);
        ASSERT_TRUE(hand.Actor());
        const Offer offer = hand.Options();
        EXPECT_EQ(std::tuple(hand.Actor()->seat, offer.call, offer.minRaise, offer.maxRaise),
                  std::tuple(worked.actor, worked.call, worked.minRaise, worked.maxRaise));
        // One chip outside the range on either side must be refused. Where maxRaise is 0, the
        // second line tries a raise of 1.
        EXPECT_FALSE(hand.Act(Action::Raise, offer.minRaise - 1));
        EXPECT_FALSE(hand.Act(Action::Raise, offer.maxRaise + 1));
        EXPECT_FALSE(hand.Act(offer.call > 0 ? Action::Check : Action::Call));
    }
}

TEST(DealerRules, InsuresTheLeaderAgainstTheOuts) {
    Hand hand = Deal(holdem, {5000, 5000}, "AsAh KsKh", "2c7d9c Jd Kd");
    Play(hand, "a c /");
    // With two kings among 45 unseen cards, 990 - 903 = 87 run-outs bring a king. Four of them
    // bring an ace as well, which keeps the aces ahead, so 83 lose.
    EXPECT_EQ(Equities(hand.Holes({0, 1}), hand.Board()), (std::vector{9162, 838})); // 83 of 990 run-outs

    Insurance insurance;
    InsuranceOffer offer = insurance.Offers(hand).at(0);
    EXPECT_EQ(offer.seat, 0);
    EXPECT_EQ(CardsText(offer.losing), "Kc Kd");
    // Two outs pay 16 times the premium: 625 would pay exactly the pot of 10,000, and 626 would
    // pay 10,016.
    EXPECT_FALSE(insurance.Buy(hand, offer, 626, {})) << "would pay more than the pot";
    // The last argument lists outs to leave uncovered. Leaving out all of them covers nothing and
    // is refused.
    EXPECT_FALSE(insurance.Buy(hand, offer, 100, offer.losing));
    EXPECT_TRUE(insurance.Buy(hand, offer, 320, {}));
    hand.DealStreet();
    EXPECT_TRUE(insurance.Resolve(hand).empty());

    // The offer is fetched again because the lost premium changes it: 22 x 16 = 352 covers 320 +
    // 22, while 21 x 16 = 336 falls short of 341.
    offer = insurance.Offers(hand).at(0);
    EXPECT_EQ(offer.mandatory, 22) << "pays back the 320 lost and its own premium";
    // Without the Kc, one out is left, and it pays 31 times the premium. The river is the other
    // king, so 100 brings 3,100.
    EXPECT_TRUE(insurance.Buy(hand, offer, 100, *ParseCards("Kc")));
    hand.DealStreet();
    EXPECT_EQ(insurance.Resolve(hand).at(0).Payout(), 3100);
    hand.Settle();
    // Settle gives the whole pot to the kings first. Collect then moves the payout and both
    // premiums.
    insurance.Collect(hand);
    EXPECT_EQ(Stacks(hand), (std::vector<Chips>{3100 - 320 - 100, 10000})) << "the premium that paid out is due too";
}

TEST(DealerRules, TenThousandHandsConserveEveryChip) {
    Random random(2024);
    int sidePots = 0, splits = 0, reruns = 0, payouts = 0;
    for (int number = 0; number < 10000; ++number) {
        SCOPED_TRACE(number);
        const Stakes stakes{random.Percent(30), 25, 50, random.Percent(30) ? 7 : 0, random.Percent(5)};
        std::vector<Player> players(random.Between(2, 9));
        // A quarter of the stacks are at most 120 chips, so that blinds and antes often put a
        // player all in and side pots arise.
        for (int seat = 0; seat < std::ssize(players); ++seat)
            players[seat] = {seat, random.Between(1, random.Percent(25) ? 120 : 6000), random.Percent(10)};
        Hand hand(stakes, players, random.Between(0, std::ssize(players) - 1), random);
        Insurance insurance;
        Chips bought = 0;
        for (const Player& player : players)
            bought += player.stack;
        // Chips bought, less those in the pot and in the stacks. It must be 0 until insurance is
        // collected, and then equal what the house has won.
        const auto missing = [&] {
            Chips chips = bought - hand.TotalPot();
            for (const Player& player : hand.Players()) {
                EXPECT_GE(player.stack, 0);
                chips -= player.stack;
            }
            return chips;
        };

        hand.PostAntes();
        for (const auto& [seat, blind] : hand.Blinds())
            hand.PostBlind(seat, blind);
        // The street is dealt in the loop's step, so a break leaves the board as it was when the
        // betting ended.
        for (;; hand.DealStreet()) {
            while (hand.Actor()) {
                // The wild choice may be illegal, and NearestLegal turns it into a move that Act
                // must accept.
                const Choice wild{static_cast<Action>(random.Between(0, 5)), random.Between(0, 900)};
                const Choice choice = random.Percent(20) ? NearestLegal(hand, wild) : ChooseMove(hand, 50, random);
                ASSERT_TRUE(hand.Act(choice.action, choice.chips));
                ASSERT_EQ(missing(), 0);
            }
            hand.CollectBets();
            if (hand.BettingClosed() || hand.Board().size() == 5)
                break;
        }

        const bool insured = !hand.Uncontested() && random.Percent(10);
        // Cover is bought in the body before the card falls, and the step resolves it afterwards.
        // The board grows on each pass, which ends the loop.
        for (; insured && hand.Board().size() < 5; payouts += std::ssize(insurance.Resolve(hand))) {
            for (const InsuranceOffer& offer : insurance.Offers(hand))
                insurance.Buy(hand, offer, offer.potChips / 40, {});
            hand.DealStreet();
        }

        // Nobody wins more from an opponent than they put in themselves.
        std::map<int, Chips> reach;
        // A folded player's chips count in full, so this is an upper bound. The pass over the
        // player's own entry adds their own stake.
        for (const Player& player : hand.Players())
            for (const Player& other : hand.Players())
                reach[player.seat] += other.folded ? other.committed : std::min(player.committed, other.committed);
        const auto runs = hand.Settle(hand.Uncontested() ? 1 : random.Between(1, hand.MostRuns()));
        insurance.Collect(hand);
        ASSERT_EQ(hand.TotalPot(), 0);
        ASSERT_EQ(missing(), insurance.HouseResult());
        for (const Player& player : hand.Players()) {
            Chips won = 0;
            // Unqualified, Run would name the member function that the test class inherits from
            // testing::Test.
            for (const sandbox::Run& run : runs)
                won += run.Won(player.seat);
            ASSERT_LE(won, player.folded ? 0 : reach[player.seat]);
        }
        // The comparisons add 0 or 1, counting hands rather than pots or shares.
        sidePots += runs[0].pots.size() > 1;
        splits += runs[0].pots[0].shares.size() > 1;
        reruns += runs.size() > 1;
    }
    EXPECT_GT(std::min({sidePots, splits, reruns, payouts}), 20) << "the run must reach every kind of ending";
}

} // namespace sandbox
