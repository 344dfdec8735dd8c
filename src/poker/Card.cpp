/*
 * Converts cards between the wire value, the number and suit, sprite names and text. Decoding runs
 * through GetCardNumber and GetCardSuit, which FromValue and the sprite lookup by index both use;
 * GetCardValue goes the other way and undoes them for the values 0 to 51. The letter and name
 * tables are read by position, so their order must follow the enumerations.
 */
#include "poker/Card.h"

#include "protocol/WireEnums.h"

#include <span>

namespace {

constexpr QStringView rankLetters = u"A23456789TJQK";
constexpr QStringView suitLetters = u"cdhs";

constexpr const char* suitNames[] = {"none", "clover", "diamond", "heart", "spade", "back"};
constexpr const char* numberNames[] = {"none",  "ace",  "two", "three", "four",  "five", "six", "seven",
                                       "eight", "nine", "ten", "jack",  "queen", "king", "back"};
constexpr const char* variationNames[] = {"variation_0", "variation_1", "variation_2", "variation_3", "max"};

// Subtracting `first` puts None, which is -1, at index 0: Spade is 3, so it reads entry 4,
// "spade". A value below `first` wraps to a huge size_t, so the one comparison catches both ends,
// and such a value is spelled as its number.
template <class Enum>
QString NameOf(Enum value, Enum first, std::span<const char* const> names) {
    const auto index = static_cast<size_t>(static_cast<int64_t>(value) - static_cast<int64_t>(first));
    return index < names.size() ? QString::fromLatin1(names[index]) : QString::number(static_cast<int>(value));
}

QString NameOf(CardDefine::Variation variation) {
    return NameOf(variation, CardDefine::Variation::Variation_0, variationNames);
}

} // namespace

CardDefine::Number CardDefine::GetCardNumber(uint16_t cardValue) {
    // The blank is tested first because 52 % 13 is 0, which would read as an ace.
    return cardValue == _e_card::CARD_BLANK ? Number::Back : static_cast<Number>(cardValue % _CardNumberCount);
}

CardDefine::Suit CardDefine::GetCardSuit(uint16_t cardValue) {
    return cardValue == _e_card::CARD_BLANK ? Suit::Back : static_cast<Suit>(_e_card::CX_CARD_SUIT(cardValue));
}

uint16_t CardDefine::GetCardValue(Suit suit, Number number) {
    if (suit == Suit::Back || number == Number::Back)
        return _e_card::CARD_BACK;
    // The Queen of spades is 3 * 13 + 11 = 50.
    return static_cast<int>(suit) * _CardNumberCount + static_cast<int>(number);
}

int CardDefine::GetHoleCardCount(_e_game_limit gameLimit) {
    switch (gameLimit) {
    case _e_game_limit::no_limit: return 2;
    case _e_game_limit::pot_limit: return 4;
    default: return 0;
    }
}

QString CardDefine::GetCardFrontImageFileName(Suit suit, Number number, Variation variation) {
    return NameOf(suit, Suit::None, suitNames) + '_' + NameOf(number, Number::None, numberNames) + '_' +
           NameOf(variation);
}

QString CardDefine::GetCardFrontImageFileName(uint8_t cardIndex) {
    return GetCardFrontImageFileName(GetCardSuit(cardIndex), GetCardNumber(cardIndex), Variation::Variation_0);
}

QString CardDefine::GetCardBackImageFileName(Variation variation) {
    return "card_back_" + NameOf(variation);
}

Card Card::FromValue(uint16_t cardValue) {
    return {CardDefine::GetCardNumber(cardValue), CardDefine::GetCardSuit(cardValue)};
}

void Card::Set(const QString& cardString) {
    if (cardString.size() < 2)
        return;
    // A letter's position is its enumerator's value: in "Td" the T is at 9, Ten, and the d at 1,
    // Diamond. Either case is accepted.
    if (const auto number = rankLetters.indexOf(cardString[0].toUpper()); number >= 0)
        _number = static_cast<CardDefine::Number>(number);
    if (const auto suit = suitLetters.indexOf(cardString[1].toLower()); suit >= 0)
        _suit = static_cast<CardDefine::Suit>(suit);
}

QString Card::ToString() const {
    QString text;
    // The bounds leave out None at -1 and Back, which is 13 as a number and 4 as a suit, so a
    // default card gives an empty string.
    if (GetNumber() >= 0 && GetNumber() < rankLetters.size())
        text += rankLetters[GetNumber()];
    if (GetSuit() >= 0 && GetSuit() < suitLetters.size())
        text += suitLetters[GetSuit()];
    return text;
}
