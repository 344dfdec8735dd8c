/*
 * Finds the best hand by trying every choice of cards and letting BestHand keep the strongest. The
 * public methods first reduce their cards to wire values through ValuesOf, which drops the hidden
 * ones. GetHands and the Omaha methods then report the category's number and, if asked, its cards.
 * The getters for a single category go through Extract, which accepts only certain classes and
 * adds the kickers afterwards.
 */
#include "poker/HandCalculator.h"

#include "poker/CXPoker.h"
#include "poker/Subsets.h"

#include <algorithm>
#include <bit>

namespace {

using Cards = HandCalculator::Cards;
using Values = std::vector<uint16_t>;

constexpr size_t kHandSize = 5;
// Added to the classes accepted for a flush or a straight, because a straight flush holds both.
constexpr uint32_t kAnyStraightFlush = CX_PKHAND_STRAIGHTFLUSH | CX_PKHAND_ROYALFLUSH;

// A card without a number must not reach Value(): a heart with None would give 2 * 13 - 1 = 25,
// the King of diamonds.
Values ValuesOf(const Cards& cards) {
    Values values;
    for (const Card& card : cards)
        if (card.IsVaild() && !card.IsBack())
            values.push_back(card.Value());
    return values;
}

// Compares by Value() because Card's own == ignores the suit.
bool Holds(const Cards& cards, const Card& wanted) {
    return std::ranges::count(cards, wanted.Value(), &Card::Value) > 0;
}

// Keeps the strongest of the hands that it is offered.
class BestHand {
public:
    // `classes` is a set of _e_pkhand bits, or 0 for any class.
    void Offer(const Values& cards, uint32_t classes = 0) {
        CXPoker hand;
        if (!hand.PokerHand(cards) || (classes != 0 && !(hand.GetCardHi().pkHand & classes)))
            return;
        // A count of 0 means that nothing has been kept yet. Of equally strong hands the first one
        // offered stays.
        if (_best.GetCount() == 0 || hand.Strength() > _best.Strength())
            _best = hand;
    }

    // Five community cards give ten choices of three. With fewer than three, all of them are used,
    // and with none the hole cards are offered alone. The lambda takes its cards by value because
    // it appends to them.
    void OfferOmaha(const Values& twoHoleCards, const Values& community) {
        ForEachSubset(community, std::min<size_t>(3, community.size()), [&](Values cards) {
            cards.insert(cards.end(), twoHoleCards.begin(), twoHoleCards.end());
            Offer(cards);
        });
    }

    Cards Arranged() const {
        Cards cards;
        for (int i = 0; i < _best.GetCount(); ++i)
            cards.push_back(Card::FromValue(_best.GetCardHi().cCardArrange[i]));
        return cards;
    }

    // Dividing by 8 moves one pair to the lowest bit, and the bit width is then the category: a
    // flush is 128 / 8 = 16, width 5, and a high card is 0. `result` is left alone when no hand
    // was kept.
    int Report(Cards* result) const {
        if (result && _best.GetCount() > 0)
            *result = Arranged();
        // The class bits run from one pair up in the order of the categories.
        return std::bit_width(uint32_t{_best.GetCardHi().pkHand} / CX_PKHAND_ONEPAIR);
    }

private:
    CXPoker _best;
};

// Tries only as many cards as the category itself needs, so a pair is found as two cards and
// GetKicker adds up to three more. If no choice fits, the result is empty and GetKicker leaves it
// so.
Cards Extract(const Cards& cards, size_t size, uint32_t classes) {
    BestHand best;
    ForEachSubset(ValuesOf(cards), size, [&](const Values& chosen) { best.Offer(chosen, classes); });
    Cards result = best.Arranged();
    HandCalculator::GetKicker(cards, result);
    return result;
}

} // namespace

int HandCalculator::CompareCard(const Card& first, const Card& second) {
    // The second comes first in the subtraction so that the higher card gives -1 and sorts to the
    // front.
    return std::clamp(CXPoker::HighNumber(second.Value()) - CXPoker::HighNumber(first.Value()), -1, 1);
}

int HandCalculator::GetHands(const Cards& cards, Cards* result) {
    const Values values = ValuesOf(cards);
    BestHand best;
    // Seven cards mean 21 choices of five; fewer than five are judged as one hand.
    ForEachSubset(values, std::min(kHandSize, values.size()), [&](const Values& chosen) { best.Offer(chosen); });
    return best.Report(result);
}

int HandCalculator::GetOmahaHands(const Cards& holeCards, const Cards& communityCards, Cards* result) {
    const Values hole = ValuesOf(holeCards);
    // Counted after hidden cards are dropped, so four hole cards with one face down also give
    // None.
    if (hole.size() < 4)
        return static_cast<int>(CardDefine::Hands::None);
    BestHand best;
    // Four hole cards and five community cards come to 6 * 10 = 60 hands.
    ForEachSubset(hole, 2, [&](const Values& two) { best.OfferOmaha(two, ValuesOf(communityCards)); });
    return best.Report(result);
}

int HandCalculator::GetOmahaHandsByTwoCards(const Cards& twoHoleCards, const Cards& communityCards, Cards* result) {
    BestHand best;
    // All the hole cards passed in go into each hand, so the caller must pass exactly two.
    best.OfferOmaha(ValuesOf(twoHoleCards), ValuesOf(communityCards));
    return best.Report(result);
}

bool HandCalculator::IsContainTwoHoleCards(const Cards& holeCards, const Cards& resultCards) {
    return std::ranges::count_if(resultCards, [&](const Card& card) { return Holds(holeCards, card); }) == 2;
}

Cards HandCalculator::GetRoyalStraightFlush(const Cards& cards) {
    return Extract(cards, 5, CX_PKHAND_ROYALFLUSH);
}

Cards HandCalculator::GetStraightFlush(const Cards& cards) {
    return Extract(cards, 5, kAnyStraightFlush);
}

Cards HandCalculator::GetFourOfAKind(const Cards& cards) {
    return Extract(cards, 4, CX_PKHAND_FOURCARD);
}

Cards HandCalculator::GetFullHouse(const Cards& cards) {
    return Extract(cards, 5, CX_PKHAND_FULLHOUSE);
}

Cards HandCalculator::GetFlush(const Cards& cards) {
    return Extract(cards, 5, CX_PKHAND_FLUSH | kAnyStraightFlush);
}

Cards HandCalculator::GetStraight(const Cards& cards) {
    return Extract(cards, 5, CX_PKHAND_STRAIGHT | kAnyStraightFlush);
}

Cards HandCalculator::GetThreeOfAKind(const Cards& cards) {
    return Extract(cards, 3, CX_PKHAND_THREECARD);
}

Cards HandCalculator::GetTwoPair(const Cards& cards) {
    return Extract(cards, 4, CX_PKHAND_TWOPAIR);
}

Cards HandCalculator::GetOnePair(const Cards& cards) {
    return Extract(cards, 2, CX_PKHAND_ONEPAIR);
}

Cards HandCalculator::GetHighCard(const Cards& cards) {
    // With one card at a time and any class allowed, the highest card wins and the kickers are the
    // next four.
    return Extract(cards, 1, 0);
}

void HandCalculator::GetKicker(Cards cards, Cards& categoryCards) {
    if (categoryCards.empty())
        return;
    std::ranges::stable_sort(cards,
                             [](const Card& first, const Card& second) { return CompareCard(first, second) < 0; });
    // The size is tested for each card, so filling stops at five. Holds skips the category's own
    // cards and any card already added.
    for (const Card& card : cards)
        if (categoryCards.size() < kHandSize && card.IsVaild() && !card.IsBack() && !Holds(categoryCards, card))
            categoryCards.push_back(card);
}
