#include "poker/CXPoker.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

CXPoker Evaluate(const QString& text) {
    std::vector<uint16_t> cards;
    for (const QString& token : text.split(' '))
        cards.push_back(Card(token).Value());
    CXPoker poker;
    EXPECT_TRUE(poker.PokerHand(cards));
    return poker;
}

} // namespace

TEST(Card, ConvertsBetweenValueTextAndSprite) {
    const std::pair<uint16_t, const char*> cases[] = {{0, "Ac"},  {12, "Kc"}, {13, "Ad"}, {48, "Ts"},
                                                      {51, "Ks"}, {52, ""},   {53, "2c"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Card::FromValue(value).ToString().toStdString(), text);
    for (uint16_t value = 0; value < 52; ++value)
        EXPECT_EQ(Card(Card::FromValue(value).ToString().toLower()).Value(), value);
    for (const char* text : {"1x", "A", "", "Ax"})
        EXPECT_EQ(Card(text).Value(), 53) << text;

    EXPECT_TRUE(Card("Ac") == Card("As"));
    EXPECT_TRUE(Card("2h") < Card("3c"));
    EXPECT_EQ(CardDefine::GetCardFrontImageFileName(39), "spade_ace_variation_0");
    EXPECT_EQ(CardDefine::GetCardFrontImageFileName(52), "back_back_variation_0");
    EXPECT_EQ(CardDefine::GetCardBackImageFileName(CardDefine::Variation::Variation_3), "card_back_variation_3");
    EXPECT_EQ(CardDefine::GetCardBackImageFileName({}), "card_back_0");
}

TEST(CXPoker, GivesTheKnownCountsOverEveryFiveCardHand) {
    static int counts[2049];
    std::unordered_set<uint32_t> strengths;
    CXPoker poker;
    uint16_t hand[5];
    auto& [a, b, c, d, e] = hand;
    for (a = 0; a < 52; ++a)
        for (b = a + 1; b < 52; ++b)
            for (c = b + 1; c < 52; ++c)
                for (d = c + 1; d < 52; ++d)
                    for (e = d + 1; e < 52; ++e) {
                        poker.PokerHand(hand, 5);
                        ++counts[static_cast<int>(poker.GetCardHi().pkHand)];
                        if (a < 13) // every distinct hand can be made with a club in it
                            strengths.insert(poker.Strength());
                    }
    const std::pair<_e_pkhand, int> known[] = {{CX_PKHAND_NONE, 1302540},     {CX_PKHAND_ONEPAIR, 1098240},
                                               {CX_PKHAND_TWOPAIR, 123552},   {CX_PKHAND_THREECARD, 54912},
                                               {CX_PKHAND_STRAIGHT, 10200},   {CX_PKHAND_FLUSH, 5108},
                                               {CX_PKHAND_FULLHOUSE, 3744},   {CX_PKHAND_FOURCARD, 624},
                                               {CX_PKHAND_STRAIGHTFLUSH, 36}, {CX_PKHAND_ROYALFLUSH, 4}};
    for (const auto& [kind, count] : known)
        EXPECT_EQ(counts[static_cast<int>(kind)], count);
    EXPECT_EQ(strengths.size(), 7462u);
}

TEST(CXPoker, ArrangesTheClassCardsFirstThenHighToLow) {
    const std::tuple<const char*, _e_pkhand, int, const char*> cases[] = {
        {"Th Jh Qh Kh Ah 9h", CX_PKHAND_ROYALFLUSH, 13, "Ah Kh Qh Jh Th 9h"},
        {"Ad 2d 3d 4d 5d 6c Kd", CX_PKHAND_STRAIGHTFLUSH, 4, "5d 4d 3d 2d Ad Kd 6c"},
        {"3c 3d 3h 3s 9c 9d 9h", CX_PKHAND_FOURCARD, 2, "3s 3h 3d 3c 9c 9d 9h"},
        {"4c 4d 4h Jc Jd Js Ac", CX_PKHAND_FULLHOUSE, 10, "Js Jd Jc 4h 4d Ac 4c"},
        {"4c 4d 4h 7c 7d Ks Kc", CX_PKHAND_FULLHOUSE, 3, "4h 4d 4c Ks Kc 7c 7d"},
        {"5h 6h 7h 8c 9h Kh 2h", CX_PKHAND_FLUSH, 12, "Kh 9h 7h 6h 5h 8c 2h"},
        {"Ac 2d 3h 4s 5c 5s 5d", CX_PKHAND_STRAIGHT, 4, "5s 4s 3h 2d Ac 5c 5d"},
        {"2c 2d 2h", CX_PKHAND_THREECARD, 1, "2h 2d 2c"},
        {"8c 8d Qc Qs Ah Ad 3c", CX_PKHAND_TWOPAIR, 13, "Ah Ad Qs Qc 8c 8d 3c"},
        {"Kc 5d Ks", CX_PKHAND_ONEPAIR, 12, "Ks Kc 5d"},
        {"Qs Ks As", CX_PKHAND_NONE, 13, "As Ks Qs"},
        {"Qs Kd Ac 2h 3h", CX_PKHAND_NONE, 13, "Ac Kd Qs 3h 2h"},
    };
    for (const auto& [cards, kind, top, arranged] : cases) {
        SCOPED_TRACE(cards);
        const CXPoker poker = Evaluate(cards);
        const IXS_POKER_CARD& result = poker.GetCardHi();
        QStringList texts;
        for (int i = 0; i < poker.GetCount(); ++i) {
            texts << Card::FromValue(result.cCardArrange[i]).ToString();
            EXPECT_EQ(result.cCard[result.cCardOrgPos[i]], result.cCardArrange[i]);
        }
        EXPECT_EQ(texts.join(' ').toStdString(), arranged);
        EXPECT_EQ(result.pkHand, kind);
        EXPECT_EQ(poker.GetCardTopHi_Number(), top);
    }
}

TEST(CXPoker, ComparesAndNamesTheDecidingCard) {
    int position = 0;
    EXPECT_TRUE(Evaluate("3c 9d 9h Ks 2c").CompareHi(position, Evaluate("9c 9s Qd Jh 8c"), 5));
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(Evaluate("Ac 2d 3h 4s 5c").CompareHi(position, Evaluate("2c 3d 4h 5s 6c"), 5));
    EXPECT_FALSE(Evaluate("Ac Kd 9h").CompareHi(position, Evaluate("Ad Kh 9s"), 3));
    EXPECT_EQ(position, -1);
}

TEST(CXPoker, RefusesNoCardsAndMoreThanSeven) {
    CXPoker poker = Evaluate("Ac Ad");
    const uint16_t cards[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(poker.PokerHand(cards, 0));
    EXPECT_FALSE(poker.PokerHand(cards, 8));
    _e_pkhand kind{};
    int top = 0;
    EXPECT_TRUE(poker.get_poker_hand(kind, top));
    EXPECT_EQ(kind, CX_PKHAND_ONEPAIR);
    poker.clear();
    EXPECT_FALSE(poker.get_poker_hand(kind, top));
}
