// Cards and their three forms: the 16-bit wire value (suit * 13 + number, ace first), a number and suit, and text
// such as "Td". A hidden card arrives as 52 but encodes as 53, and 53 does not decode back to a hidden card.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>

enum class _e_game_limit : uint8_t;

struct _e_card {
    static constexpr int CARD_DECK_TOTAL = 52;
    static constexpr int CARD_ONE_SUIT_CARD_CNT = 13;
    static constexpr int CARD_SUIT_COUNT = 4;
    static constexpr int CARD_SUIT_CLOVER = 0;
    static constexpr int CARD_SUIT_DIAMOND = 1;
    static constexpr int CARD_SUIT_HEART = 2;
    static constexpr int CARD_SUIT_SPADE = 3;
    static constexpr int CARD_BLANK = 52;
    static constexpr int CARD_BACK = 53;
    static constexpr int CARD_JOKER = 54;
    static constexpr int MAX_HAND_CARD_COUNT = 8;

    static constexpr int CX_CARD_SUIT(int card) { return card % CARD_DECK_TOTAL / CARD_ONE_SUIT_CARD_CNT; }
};

enum _e_card_number : int32_t {
    CARD_NUM_A,
    CARD_NUM_2,
    CARD_NUM_3,
    CARD_NUM_4,
    CARD_NUM_5,
    CARD_NUM_6,
    CARD_NUM_7,
    CARD_NUM_8,
    CARD_NUM_9,
    CARD_NUM_10,
    CARD_NUM_J,
    CARD_NUM_Q,
    CARD_NUM_K,
    CARD_NUM_A_TOP, // the ace counted high
};

struct CardDefine {
    enum class Number { None = -1, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Back };
    enum class Suit { None = -1, Clover, Diamond, Heart, Spade, Back };
    enum class Hands {
        None = -1,
        HighCard,
        OnePair,
        TwoPair,
        ThreeOfaKind,
        Straight,
        Flush,
        FullHouse,
        FourOfaKind,
        StraightFlush,
        RoyalStraightFlush
    };
    enum class Face { Front, Back };
    enum class Variation { Variation_0 = 1, Variation_1, Variation_2, Variation_3, Max };

    static constexpr uint16_t _CardSuitCount = 4;
    static constexpr uint16_t _CardNumberCount = 13;
    static constexpr uint16_t _CommunityCardCount = 5;

    static Number GetCardNumber(uint16_t cardValue);
    static Suit GetCardSuit(uint16_t cardValue);
    static uint16_t GetCardValue(Suit suit, Number number);
    static int GetHoleCardCount(_e_game_limit gameLimit);

    // Sprite names such as "spade_ace_variation_0" and "card_back_variation_0".
    static QString GetCardFrontImageFileName(Suit suit, Number number, Variation variation);
    static QString GetCardFrontImageFileName(uint8_t cardIndex);
    static QString GetCardBackImageFileName(Variation variation);

    // Seconds that dealing a street takes on screen.
    static constexpr double FlopCardDealingTime() { return 1.25; }
    static constexpr double TurnCardDealingTime() { return 0.75; }
    static constexpr double RiverCardDealingTime() { return 1.25; }
};

// A default card is the card back. Comparisons look at the number alone: use Value() to tell two aces apart.
struct Card {
    CardDefine::Number _number = CardDefine::Number::Back;
    CardDefine::Suit _suit = CardDefine::Suit::Back;

    Card() = default;
    Card(CardDefine::Number number, CardDefine::Suit suit) : _number(number), _suit(suit) {}
    explicit Card(const QString& cardString) { Set(cardString); }
    static Card FromValue(uint16_t cardValue);

    void Set(CardDefine::Number number, CardDefine::Suit suit) { *this = Card(number, suit); }
    // A letter that names no rank or suit leaves that half of the card as it was.
    void Set(const QString& cardString);
    void Reset() { *this = Card(); }

    int GetNumber() const { return static_cast<int>(_number); }
    int GetSuit() const { return static_cast<int>(_suit); }
    uint16_t Value() const { return CardDefine::GetCardValue(_suit, _number); }
    bool IsVaild() const { return _number != CardDefine::Number::None && _suit != CardDefine::Suit::None; }
    bool IsBack() const { return _number == CardDefine::Number::Back || _suit == CardDefine::Suit::Back; }
    QString ToString() const;

    bool operator==(const Card& other) const { return _number == other._number; }
    std::weak_ordering operator<=>(const Card& other) const { return _number <=> other._number; }
};
