/*
 * Reads a board from wire values, says how many cards of a deal are placed, and scores a row from
 * the class that the evaluator gave it.
 */
#include "poker/OFCRules.h"

#include <algorithm>

namespace OFCRules {
namespace {

struct LongRowRoyalty {
    _e_pkhand hand;
    int middle;
    int bottom;
};

constexpr LongRowRoyalty kLongRowRoyalties[] = {
    {CX_PKHAND_THREECARD, 2, 0},    {CX_PKHAND_STRAIGHT, 4, 2},   {CX_PKHAND_FLUSH, 8, 4},
    {CX_PKHAND_FULLHOUSE, 12, 6},   {CX_PKHAND_FOURCARD, 20, 10}, {CX_PKHAND_STRAIGHTFLUSH, 30, 15},
    {CX_PKHAND_ROYALFLUSH, 50, 25},
};

} // namespace

Board ToBoard(const std::vector<int16_t>& cardValues) {
    Board board;
    // A negative value such as -1 becomes 65535 as unsigned and is cut to kHidden, 53. The blank,
    // 52, is below that and stays empty.
    for (size_t slot = 0; slot < board.size(); ++slot)
        board[slot] = slot < cardValues.size() ? std::min(static_cast<uint16_t>(cardValues[slot]), kHidden) : kEmpty;
    return board;
}

int CardsToPlace(int dealt, bool isFantasyLand) {
    if (isFantasyLand)
        return kSlotCount;
    // The first five cards are all placed; from a later deal one is left over, so three cards
    // place two.
    return dealt == kFirstDealCount ? dealt : std::max(0, dealt - 1);
}

int Royalty(int row, _e_pkhand hand, int topNumber) {
    // A pair of sixes has topNumber 5 and earns 1, aces earn 13 - 4 = 9, and lower pairs are held
    // at 0.
    if (row == 0 && hand == CX_PKHAND_ONEPAIR)
        return std::max(0, topNumber - 4); // from sixes
    // Three Twos earn 1 + 9 = 10 and three aces 22.
    if (row == 0)
        return hand == CX_PKHAND_THREECARD ? topNumber + 9 : 0;
    for (const LongRowRoyalty& royalty : kLongRowRoyalties)
        if (royalty.hand == hand)
            return row == 1 ? royalty.middle : row == 2 ? royalty.bottom : 0;
    return 0;
}

} // namespace OFCRules
