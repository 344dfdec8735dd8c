/*
 * Draws a miniature card from the first two underscore-separated parts of the full-size picture's
 * name plus a game-dependent suffix.
 */
#include "table/core/bar/MultiBtnCard.h"

REGISTER_BEHAVIOUR(MultiBtnCard);

void MultiBtnCard::DisplayCard(uint16_t cardValue, bool isHoldem) {
    SetCard(cardValue);
    const QString face = CardDefine::GetCardFrontImageFileName(_suit, _number, CardDefine::Variation::Variation_0);
    _imageCard.SetSprite(face.section('_', 0, 1) + (isHoldem ? "_multi_holdem" : "_multi_omaha"));
    Root().Set("narrow", !isHoldem);
}
