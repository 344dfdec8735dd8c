// Names the best category of a Hold'em or Omaha hand, as a CardDefine::Hands number, and gives the cards that make it.
// The ace ranks high, and low in a Five-high straight. Hidden cards are ignored.
#pragma once

#include "poker/Card.h"

#include <vector>

class HandCalculator {
public:
    using Cards = std::vector<Card>;

    // Sorts from the ace down: -1 when the first is the higher, 1 when it is the lower.
    static int CompareCard(const Card& first, const Card& second);

    // The result is the best five cards, those of the category first. No cards give 0 and leave it alone.
    static int GetHands(const Cards& cards, Cards* result = nullptr);
    // The best of exactly two hole and three community cards. Fewer than four hole cards give -1.
    static int GetOmahaHands(const Cards& holeCards, const Cards& communityCards, Cards* result = nullptr);
    static int GetOmahaHandsByTwoCards(const Cards& twoHoleCards, const Cards& communityCards, Cards* result = nullptr);
    static bool IsContainTwoHoleCards(const Cards& holeCards, const Cards& resultCards);

    // Whether the cards hold the category, even as a part of a better hand.
    static bool IsRoyalStraightFlush(const Cards& cards) { return !GetRoyalStraightFlush(cards).empty(); }
    static bool IsStraightFlush(const Cards& cards) { return !GetStraightFlush(cards).empty(); }
    static bool IsFourOfAKind(const Cards& cards) { return !GetFourOfAKind(cards).empty(); }
    static bool IsFullHouse(const Cards& cards) { return !GetFullHouse(cards).empty(); }
    static bool IsFlush(const Cards& cards) { return !GetFlush(cards).empty(); }
    static bool IsStraight(const Cards& cards) { return !GetStraight(cards).empty(); }
    static bool IsThreeOfAKind(const Cards& cards) { return !GetThreeOfAKind(cards).empty(); }
    static bool IsTwoPair(const Cards& cards) { return !GetTwoPair(cards).empty(); }
    static bool IsOnePair(const Cards& cards) { return !GetOnePair(cards).empty(); }

    // The category's best cards with their kickers; empty when it is not there.
    static Cards GetRoyalStraightFlush(const Cards& cards);
    static Cards GetStraightFlush(const Cards& cards);
    static Cards GetFourOfAKind(const Cards& cards);
    static Cards GetFullHouse(const Cards& cards);
    static Cards GetFlush(const Cards& cards);
    static Cards GetStraight(const Cards& cards);
    static Cards GetThreeOfAKind(const Cards& cards);
    static Cards GetTwoPair(const Cards& cards);
    static Cards GetOnePair(const Cards& cards);
    static Cards GetHighCard(const Cards& cards);
    // Fills categoryCards, unless it is empty, up to five with the highest of the other cards.
    static void GetKicker(Cards cards, Cards& categoryCards);
};
