#pragma once

#include "engine/Widgets.h"
#include "table/core/cards/CardBase.h"

// A card that a developer can tick, for composing a deck (ui/Developer/CheatCard.qml).
class gridItem_CheatCard final : public Behaviour {
public:
    // Shows the cell, ticked.
    void UpdateInfo(uint16_t cardValue);
    bool GetCardCheck() const { return _imageCheck.IsActiveSelf(); }
    uint16_t GetCardIndex() const { return _cardValue; }

private:
    void Awake() override;

    UI_FIELD(Node, _imageCheck);
    UI_FIELD(CardBase, _imageCard);

    uint16_t _cardValue = 0;
};
