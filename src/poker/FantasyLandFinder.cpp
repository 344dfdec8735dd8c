/*
 * Builds candidate card groups and keeps those that the evaluator puts in exactly the wanted
 * class. The cards are sorted twice: by value, which brings each suit together for the flush
 * classes, then by number for the rest. Groups of neighbours come from Windows, and Joined
 * combines two lists into larger hands. The order of the steps matters, since each depends on the
 * current sorting or on lists already found.
 */
#include "poker/FantasyLandFinder.h"

#include "poker/CXPoker.h"
#include "poker/OFCRules.h"
#include "poker/Subsets.h"

#include <algorithm>

namespace {

using Cards = std::vector<uint16_t>;

// By E_OFCHand.
constexpr _e_pkhand kClasses[] = {CX_PKHAND_ONEPAIR,  CX_PKHAND_TWOPAIR,       CX_PKHAND_THREECARD,
                                  CX_PKHAND_STRAIGHT, CX_PKHAND_FLUSH,         CX_PKHAND_FULLHOUSE,
                                  CX_PKHAND_FOURCARD, CX_PKHAND_STRAIGHTFLUSH, CX_PKHAND_ROYALFLUSH};

int NumberOf(uint16_t card) {
    return card % _e_card::CARD_ONE_SUIT_CARD_CNT;
}

// Thirteen cards give ten windows of four. Adding `size` to `start`, rather than subtracting it
// from the count, keeps the test right when there are fewer cards than `size`: there are then no
// windows.
std::vector<Cards> Windows(const Cards& cards, size_t size) {
    std::vector<Cards> windows;
    for (size_t start = 0; start + size <= cards.size(); ++start)
        windows.emplace_back(cards.begin() + start, cards.begin() + start + size);
    return windows;
}

std::vector<Cards> Joined(const std::vector<Cards>& firsts, const std::vector<Cards>& seconds) {
    std::vector<Cards> joined;
    for (const Cards& first : firsts)
        for (const Cards& second : seconds) {
            // Two groups that share a card cannot form one hand, such as three Kings and a pair
            // taken from the same three.
            if (std::ranges::find_first_of(first, second) != first.end())
                continue;
            joined.push_back(first);
            joined.back().insert(joined.back().end(), second.begin(), second.end());
        }
    return joined;
}

} // namespace

FantasyLandHands FindFantasyLandHands(Cards cards) {
    FantasyLandHands found;
    CXPoker evaluator;
    const auto offer = [&](E_OFCHand kind, const Cards& candidate) {
        // The class must match exactly, so a royal flush is not listed again as a straight flush,
        // nor a straight flush as a flush. kClasses is indexed by `kind` and must keep the order
        // of E_OFCHand.
        if (evaluator.PokerHand(candidate) && evaluator.GetCardHi().pkHand == kClasses[kind])
            found[kind].push_back(candidate);
    };
    const auto offerAll = [&](E_OFCHand kind, const std::vector<Cards>& candidates) {
        for (const Cards& candidate : candidates)
            offer(kind, candidate);
    };

    // Must come before the number is taken: a blank, 52, would count as an ace.
    std::erase_if(cards, std::not_fn(OFCRules::IsFaceUp));
    std::ranges::sort(cards);
    // An ace sorts below the Two of its suit, so it is never the King's neighbour.
    std::vector<Cards> aces;
    for (const uint16_t card : cards)
        if (NumberOf(card) == CARD_NUM_A)
            aces.push_back({card});
    // In spades the Ten to the King are 48 to 51 and the ace is 39, so the ace is joined on
    // separately. Aces of other suits are tried too and fail the class test.
    offerAll(OFCHAND_ROYALFLUSH, Joined(Windows(cards, 4), aces));
    offerAll(OFCHAND_STRAIGHTFLUSH, Windows(cards, 5));
    offerAll(OFCHAND_FLUSH, Windows(cards, 5));

    // From here on equal numbers are neighbours and suits are scattered, so the flush classes have
    // to be done by now.
    std::ranges::stable_sort(cards, {}, NumberOf);
    offerAll(OFCHAND_FOURCARD, Windows(cards, 4));
    // A repeated number would break up a run of neighbours, so every choice of five is tried: 1287
    // for thirteen cards.
    ForEachSubset(cards, 5, [&](const Cards& five) { offer(OFCHAND_STRAIGHT, five); });
    offerAll(OFCHAND_THREECARD, Windows(cards, 3));
    offerAll(OFCHAND_ONEPAIR, Windows(cards, 2));
    // Built from the threes and pairs found just above, so those lists must be filled first.
    offerAll(OFCHAND_FULLHOUSE, Joined(found[OFCHAND_THREECARD], found[OFCHAND_ONEPAIR]));
    offerAll(OFCHAND_TWOPAIR, Joined(found[OFCHAND_ONEPAIR], found[OFCHAND_ONEPAIR]));
    return found;
}
