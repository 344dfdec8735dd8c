#include "table/core/bar/MultiBtnCard.h"

#include "poker/Card.h"

REGISTER_BEHAVIOUR(MultiBtnCard);

void MultiBtnCard::DisplayCard(uint16_t cardValue, bool isHoldem) {
    static constexpr const char* kSuits[] = {"suit_clover", "suit_diamond", "suit_heart", "suit_spade"};
    const Card card = Card::FromValue(cardValue);
    const bool isRed = card._suit == CardDefine::Suit::Diamond || card._suit == CardDefine::Suit::Heart;
    Root().Set("narrow", !isHoldem);
    _textRank.SetText(card._number == CardDefine::Number::Ten ? "10" : card.ToString().left(1));
    _textRank.SetColor(isRed ? "suitRed" : "suitBlack");
    _imageSuit.SetSprite(card.IsBack() ? "" : kSuits[card.GetSuit()]);
}
