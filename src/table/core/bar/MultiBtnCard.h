#pragma once

#include "table/core/cards/CardBase.h"

// A hole card in miniature: its rank above its suit, which stays legible where a whole face would not.
class MultiBtnCard final : public CardBase {
public:
    // Omaha's four cards are narrower than Hold'em's two.
    void DisplayCard(uint16_t cardValue, bool isHoldem);
};
