#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// A hole card in miniature: its rank above its suit, which stays legible where a whole card's face would not.
class MultiBtnCard final : public Behaviour {
public:
    // Omaha's four cards are narrower than Hold'em's two.
    void DisplayCard(uint16_t cardValue, bool isHoldem);

private:
    UI_FIELD(Label, _textRank);
    UI_FIELD(Image, _imageSuit);
};
