#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "poker/Card.h"

#include <bitset>

// Counts the cards that the player has not yet seen in this hand (ui/Table/Ofc/CardCounter.qml): by suit in a small
// preview, and card by card in the panel that it opens.
class CardCountController final : public Behaviour {
public:
    void Reset();
    // Bit n stands for the card value n.
    void SetUseCard(uint64_t seenCards);
    // A card counts once, however often it is shown. Empty slots and hidden cards don't count.
    void ChangeCardInfo(uint16_t cardValue);

private:
    void Awake() override;
    void ShowPanel(bool show) const;
    void DrawSuit(int suit) const;

    UI_FIELD(Button, _goPreviewBtn);
    UI_FIELD(Button, _goSlideUI);
    UI_FIELDS(Label, _cardCount); // by suit
    UI_FIELDS(Label, _cardSlideUICount);
    UI_FIELDS(Label, _rankMark); // by card value

    std::bitset<_e_card::CARD_DECK_TOTAL> _seen;
};
