/*
 * Fills a cell with a card, ticked, and lets a click flip the tick; the tick's visibility is
 * itself the stored state.
 */
#include "framework/developer/gridItem_CheatCard.h"

#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(gridItem_CheatCard);

void gridItem_CheatCard::Awake() {
    Root().As<Button>().OnClick(this, [this] {
        UIUtil::PlayClick();
        _imageCheck.SetActive(!GetCardCheck());
    });
}

void gridItem_CheatCard::UpdateInfo(uint16_t cardValue) {
    _cardValue = cardValue;
    _imageCard->DisplayCard(cardValue);
    _imageCheck.SetActive(true);
    SetActive(true);
}
