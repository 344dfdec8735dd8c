// How the house's opponents play: by a rough feel for their own cards, never seeing anyone else's.
#pragma once

#include "sandbox/table/rules/Hand.h"

namespace sandbox {

struct Choice {
    Action action{};
    Chips chips = 0;
};

// A legal move for the hand's actor. `boldness` runs from 0 (tight and passive) to 100 (loose and aggressive).
Choice ChooseMove(const Hand& hand, int boldness, Random& random);

// The legal move nearest to a wish: a check for a call of nothing, a raise cut to the limit, and so on.
Choice NearestLegal(const Hand& hand, Choice wish);

} // namespace sandbox
