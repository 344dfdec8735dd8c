/*
 * Picks a move for the player whose turn it is. ChooseMove() rates the cards, shifts the rating by
 * table size, boldness and chance, and compares the result with a price for calling. Its wish then
 * passes through NearestLegal(), which fits it to Hand::Options(), so the choosing code need not
 * check whether a check, call or raise is open.
 */
#include "sandbox/table/rules/Strategy.h"

namespace sandbox {
namespace {

// Ratings run from 0 (hopeless) to 100 (the nuts).
int RateTwoCards(uint16_t first, uint16_t second) {
    const int high = std::max(CXPoker::HighNumber(first), CXPoker::HighNumber(second));
    const int low = std::min(CXPoker::HighNumber(first), CXPoker::HighNumber(second));
    // Two tens rate 88, while a suited ten and nine rate 30 + 27 + 8 + 4 = 69.
    if (high == low)
        return 48 + 4 * high;
    const bool suited = _e_card::CX_CARD_SUIT(first) == _e_card::CX_CARD_SUIT(second);
    return 3 * high + 3 * low + (suited ? 8 : 0) + (high - low <= 2 ? 4 : 0);
}

int RateHoleCards(const Cards& hole) {
    int best = 0;
    for (size_t a = 0; a < hole.size(); ++a)
        for (size_t b = a + 1; b < hole.size(); ++b)
            best = std::max(best, RateTwoCards(hole[a], hole[b]));
    // Four cards offer six pairs to pick the best from, so the result is marked down to compare
    // with two-card hands.
    return hole.size() == 4 ? best - 16 : best;
}

bool HasFlushDraw(const Cards& hole, const Cards& board) {
    // On the river there is no card left to draw. Exactly two of the suit on the board are needed,
    // since a third would already complete the flush.
    return board.size() < 5 && std::ranges::any_of(hole, [&](uint16_t card) {
               const int suit = _e_card::CX_CARD_SUIT(card);
               const auto held = std::ranges::count(hole, suit, _e_card::CX_CARD_SUIT);
               return held >= 2 && std::ranges::count(board, suit, _e_card::CX_CARD_SUIT) == 2;
           });
}

int RateMadeHand(const Cards& hole, const Cards& board) {
    const MadeHand made = BestHand(hole, board);
    CXPoker shared;
    shared.PokerHand(board);
    const int top = CXPoker::HighNumber(made.cards.front());
    const int handicap = hole.size() == 4 ? 14 : 0; // everyone makes more with four cards
    int rating = 96;
    // The board alone makes this class, so only the highest hole card tells the player apart. Two
    // pair on a paired board is likewise rated as one pair. A pair of tens that is level with the
    // board's top card rates 66, or 52 in Omaha.
    if (made.kind == shared.GetCardHi().pkHand)
        rating = 12 + CXPoker::HighNumber(std::ranges::max(hole, {}, CXPoker::HighNumber));
    else if (made.kind == CX_PKHAND_ONEPAIR ||
             (made.kind == CX_PKHAND_TWOPAIR && shared.GetCardHi().pkHand != CX_PKHAND_NONE))
        rating = (top >= shared.GetCardTopHi_Number() ? 56 : 40) + top - handicap;
    else if (made.kind <= CX_PKHAND_THREECARD)
        rating = 82 - handicap;
    else if (made.kind <= CX_PKHAND_FLUSH)
        rating = 90 - handicap / 2;
    // A draw lifts a weak hand to 55 but never lowers a better one.
    return HasFlushDraw(hole, board) ? std::max(rating, 55) : rating;
}

// The least rating that calls before the flop. Pot odds alone would have each caller draw in the next.
int EntryPrice(Chips call, Chips bigBlind) {
    // Limits are in half big blinds to allow for the small blind's half call. With a big blind of
    // 100, a call of 300 gives 600, above 200 but within 800, so the price is 62.
    constexpr struct {
        Chips upToHalfBlinds;
        int rating;
    } prices[] = {{1, 44}, {2, 54}, {8, 62}, {24, 70}};
    for (const auto& [upToHalfBlinds, rating] : prices)
        if (2 * call <= upToHalfBlinds * bigBlind)
            return rating;
    return 78;
}

} // namespace

Choice ChooseMove(const Hand& hand, int boldness, Random& random) {
    // Needs an actor, as Hand::Options() does.
    const Player& player = *hand.Actor();
    const Offer offer = hand.Options();
    const Stakes& stakes = hand.Rules();
    const bool preflop = hand.Board().empty();
    // Adds 8 for two players, nothing for six, and takes off 6 for nine.
    const int elbowRoom = 12 - 2 * static_cast<int>(hand.Players().size()); // a short table plays more hands
    const int feel = elbowRoom + (preflop ? RateHoleCards(player.hole) : RateMadeHand(player.hole, hand.Board())) +
                     (boldness - 50) / 6 + random.Between(-8, 8);
    if (stakes.allInOrFold)
        return NearestLegal(hand, {feel >= 58 ? Action::AllIn : Action::Check});

    // What a call must be worth grows with its size against the pot and against the stack.
    const bool cheap = offer.call <= stakes.bigBlind;
    // Calling 50 into a pot of 150 with a stack of 500 costs 32 + 15 + 2 = 49. Both divisors are
    // above zero: a call that is not cheap means chips are in, and an actor has a stack.
    int price = cheap ? 38 : static_cast<int>(32 + 45 * offer.call / hand.TotalPot() + 25 * offer.call / player.stack);
    if (preflop)
        price = std::max(price, EntryPrice(offer.call, stakes.bigBlind));
    // Bluffs happen only after the flop and when checking is free.
    const bool bluffs = offer.call == 0 && !preflop && random.Percent(6 + boldness / 6);
    // Strong hands raise just part of the time; otherwise they go on to the call below.
    if (bluffs || (feel >= (cheap ? 62 : 86) && random.Percent(50 + boldness / 3))) {
        // With a call of 100, a pot raise of 500 and a draw of 60, the size is 340, cut to 300 for
        // a small blind of 50. The small blind must not be zero.
        const Chips size = offer.call + (offer.potRaise - offer.call) * random.Between(45, 90) / 100;
        return NearestLegal(hand, {Action::Raise, size - size % stakes.smallBlind});
    }
    // The cap at 80 means that a strong enough hand calls at any price.
    return NearestLegal(hand, {feel >= std::min(price, 80) ? Action::Call : Action::Check});
}

Choice NearestLegal(const Hand& hand, Choice wish) {
    const Offer offer = hand.Options();
    if (wish.action == Action::Fold)
        return wish;
    if (wish.action == Action::Check)
        return {offer.call == 0 ? Action::Check : Action::Fold};
    // Hand::Act() refuses a plain call here while a shove is possible, so a wish to call becomes a
    // raise.
    const bool mustShove = hand.Rules().allInOrFold && offer.call > 0;
    if (offer.maxRaise == 0 || (wish.action == Action::Call && !mustShove))
        return {offer.call == 0 ? Action::Check : Action::Call};
    const Chips chips = wish.action == Action::AllIn ? offer.maxRaise : std::max(wish.chips, offer.minRaise);
    // The maximum is applied last, so a stack below the minimum raise goes all-in. Raise also
    // serves for an opening bet, which Hand::Act() renames.
    return {Action::Raise, std::min(chips, offer.maxRaise)};
}

} // namespace sandbox
