#include "poker/CXPoker.h"
#include "poker/FantasyLandFinder.h"
#include "poker/HandCalculator.h"
#include "poker/OFCRules.h"

#include <gtest/gtest.h>

namespace {

std::vector<Card> Cards(const QString& text) {
    std::vector<Card> cards;
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts))
        cards.emplace_back(token);
    return cards;
}

std::vector<uint16_t> Values(const QString& text) {
    std::vector<uint16_t> values;
    for (const Card& card : Cards(text))
        values.push_back(card.Value());
    return values;
}

QString Ranks(const std::vector<Card>& cards) {
    QString ranks;
    for (const Card& card : cards)
        ranks += card.ToString().left(1);
    return ranks;
}

} // namespace

TEST(OpenFaceRules, PaysRoyaltiesByRow) {
    const std::tuple<const char*, int, int> cases[] = {
        {"5s 5d Kc", 0, 0},        {"6s 6d 2c", 0, 1},        {"As Ad 2c", 0, 9},        {"2s 2d 2c", 0, 10},
        {"As Ad Ac", 0, 22},       {"Qs Ks As", 0, 0},        {"As Ad 2c 3c 4c", 1, 0},  {"Qs Qd Qc 2s 3s", 1, 2},
        {"Qs Qd Qc 2s 3s", 2, 0},  {"5s 4d 3c 2s As", 2, 2},  {"Kh 9h 7h 4h 3h", 1, 8},  {"Ts Td Tc 8s 8d", 1, 12},
        {"Ts Td Tc Th 8d", 2, 10}, {"9s 8s 7s 6s 5s", 2, 15}, {"As Ks Qs Js Ts", 1, 50}, {"As Ks Qs Js Ts", 3, 0}};
    for (const auto& [cards, row, royalty] : cases) {
        CXPoker hand;
        hand.PokerHand(Values(cards));
        EXPECT_EQ(OFCRules::Royalty(row, hand.GetCardHi().pkHand, hand.GetCardTopHi_Number()), royalty) << cards;
    }
}

TEST(FantasyLandFinder, ListsEachClassUnderItsOwnNameOnly) {
    // The counts run from one pair up to the royal flush.
    const std::pair<const char*, std::vector<size_t>> cases[] = {{"As Ks Qs Js Ts", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
                                                                 {"Ah 2h 3h 4h 5h 9h", {0, 0, 0, 0, 1, 0, 0, 1, 0}},
                                                                 {"4s 4d 9c 9h Kd", {2, 2, 0, 0, 0, 0, 0, 0, 0}},
                                                                 {"4s 4d 4c 9h 9d", {3, 4, 1, 0, 0, 1, 0, 0, 0}},
                                                                 {"7s 7d 7c 7h", {3, 0, 2, 0, 0, 0, 1, 0, 0}},
                                                                 {"As Kd Qc Jh Ts Td 9c", {1, 0, 0, 4, 0, 0, 0, 0, 0}},
                                                                 {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& [cards, expected] : cases) {
        std::vector<size_t> counts;
        for (const auto& combinations : FindFantasyLandHands(Values(cards)))
            counts.push_back(combinations.size());
        EXPECT_EQ(counts, expected) << cards;
    }
}

TEST(HandCalculator, RanksTheAceHighAndLow) {
    const std::tuple<const char*, int, const char*> cases[] = {{"As Ks Qs Js Ts 9s 2d", 9, "AKQJT"},
                                                               {"As Kd Qs Js Ts 3c 2d", 4, "AKQJT"},
                                                               {"As 2d 3s 4s 5c 9c Jd", 4, "5432A"},
                                                               {"7s 7d 7c 7h As Kd 2c", 7, "7777A"},
                                                               {"7s 7d 7c As Ad Kd Kc", 6, "777AA"},
                                                               {"As 9d 7c 4h 3s 2d Jc", 0, "AJ974"},
                                                               {"9s 9d", 1, "99"},
                                                               {"", 0, ""}};
    for (const auto& [cards, category, ranks] : cases) {
        std::vector<Card> result;
        EXPECT_EQ(HandCalculator::GetHands(Cards(cards), &result), category) << cards;
        EXPECT_EQ(Ranks(result), ranks);
    }
    const std::vector<Card> fullHouse = Cards("7s 7d 7c As Ad Kd 2c");
    EXPECT_EQ(Ranks(HandCalculator::GetTwoPair(fullHouse)), "AA77K");
    EXPECT_FALSE(HandCalculator::IsFlush(fullHouse));
}

TEST(HandCalculator, UsesExactlyTwoOmahaHoleCards) {
    const std::tuple<const char*, const char*, int> cases[] = {{"As Kd 8c 8h", "2s 5s 9s Js Qs", 1},
                                                               {"Kd Qc As Ad", "Ac Ah 2d 7s 9c", 7},
                                                               {"9s 9d 9c 9h", "2s 5d Jc Qh Kd", 1},
                                                               {"As Ks Qs", "2s 5s 9s Js Ts", -1}};
    for (const auto& [hole, board, category] : cases) {
        std::vector<Card> result;
        EXPECT_EQ(HandCalculator::GetOmahaHands(Cards(hole), Cards(board), &result), category) << hole;
        EXPECT_EQ(HandCalculator::IsContainTwoHoleCards(Cards(hole), result), category >= 0) << hole;
    }
}
