#pragma once

#include "boot/DataManager.h"
#include "table/core/cards/CardBase.h"

// One card of a board. It rests at the place and size that its template gives it.
class CommunityCard final : public CardBase {
public:
    struct Deal {
        Card card;
        DataManager::Street street = DataManager::Street::None;
        QPointF origin;
        // Flop cards land in one pile here, turn over and then spread out. Empty for the card's own place.
        Node pile;
        bool rabbitHunting = false; // lands face up
    };

    void Reset() override;
    void PlayCardDealingAnimation(bool isShow, const Deal& deal);

private:
    void TurnOver(const Deal& deal);
};
