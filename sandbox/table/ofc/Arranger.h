// How the house places cards, for its opponents and for a player who has run out of time.
#pragma once

#include "sandbox/table/ofc/Scoring.h"
#include "sandbox/table/rules/Deck.h"

namespace sandbox::ofc {

// The board with its share of the deal added. `unseen` are the cards that may still come, as far as the player knows.
Board ArrangeStreet(const Board& board, const Cards& deal, Cards unseen, Random& random);
// Never a foul.
Board ArrangeFantasyLand(const Cards& deal);

} // namespace sandbox::ofc
