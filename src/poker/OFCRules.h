// The board of Open-face Chinese poker and its royalties. Slots are indexes here, 0 to 12 from the top row's left;
// on the wire a slot is its index plus 1. Rows are 0 (top), 1 (middle) and 2 (bottom).
#pragma once

#include "poker/Card.h"
#include "protocol/TableEnums.h"

#include <array>
#include <span>
#include <vector>

namespace OFCRules {

inline constexpr int kRowCount = 3;
inline constexpr int kSlotCount = 13;
inline constexpr int kFirstDealCount = 5;
inline constexpr uint16_t kEmpty = _e_card::CARD_BLANK;
inline constexpr uint16_t kHidden = _e_card::CARD_BACK;

using Board = std::array<uint16_t, kSlotCount>;

constexpr bool IsFaceUp(uint16_t card) {
    return card < _e_card::CARD_DECK_TOTAL;
}
constexpr int RowOf(int slot) {
    return slot < 3 ? 0 : slot < 8 ? 1 : 2;
}
constexpr int FirstSlot(int row) {
    return row == 0 ? 0 : row == 1 ? 3 : 8;
}
constexpr int RowSize(int row) {
    return row == 0 ? 3 : 5;
}
inline std::span<const uint16_t> Row(const Board& board, int row) {
    return std::span(board).subspan(FirstSlot(row), RowSize(row));
}

// Slots that the list lacks are empty, and a value that is no card counts as hidden.
Board ToBoard(const std::vector<int16_t>& cardValues = {});
// How many cards of a deal go on the board.
int CardsToPlace(int dealt, bool isFantasyLand);
// topNumber is the evaluator's: 1 for a Two up to 13 for an Ace.
int Royalty(int row, _e_pkhand hand, int topNumber);

} // namespace OFCRules
