// Who wins with which cards. Four hole cards mean Omaha: exactly two of them play, with three from the board.
#pragma once

#include "poker/CXPoker.h"
#include "sandbox/table/rules/Deck.h"

namespace sandbox {

struct MadeHand {
    uint32_t strength = 0;
    _e_pkhand kind{};
    Cards cards;                    // the best five, those that make the class first
    std::vector<uint8_t> positions; // their places among the hole cards followed by the board
};

// Omaha needs at least a flop.
MadeHand BestHand(const Cards& hole, const Cards& board);

// The indexes of the hands that win or split on this board.
std::vector<int> Winners(const std::vector<Cards>& holes, const Cards& board);

// Each hand's share of the pot in hundredths of a percent: exact from the flop on, sampled before it. `dead` are
// further cards known to be out of the deck.
std::vector<int> Equities(const std::vector<Cards>& holes, const Cards& board, const Cards& dead = {});

// The cards that are in none of the lists.
Cards UnseenCards(const std::vector<Cards>& holes, const Cards& board, const Cards& dead = {});

} // namespace sandbox
