// What Open-face Chinese boards are worth: fouls, points and fantasy land.
#pragma once

#include "poker/OFCRules.h"

namespace sandbox::ofc {

using OFCRules::Board;

struct RowValue {
    _e_pkhand hand{};
    int topNumber = 0;
    uint32_t strength = 0; // orders rows of three and of five cards alike
};
using BoardValue = std::array<RowValue, OFCRules::kRowCount>;

RowValue Evaluate(std::span<const uint16_t> row);
// The board must be full.
BoardValue Evaluate(const Board& board);

bool IsFoul(const BoardValue& rows);
// For a board that is still being built: only its full rows are compared.
bool IsAlreadyFoul(const Board& board);

struct Points {
    std::array<int, OFCRules::kRowCount> rows{}; // one for the row, plus the difference of the royalties
    int scoop = 0;

    int Total() const { return rows[0] + rows[1] + rows[2] + scoop; }
};

// What the first board wins from the second. A foul loses every row and has no royalties.
Points Score(const BoardValue& own, const BoardValue& other);

// The size of the next hand's fantasy-land deal, or 0 if the board earns none.
int FantasyLandCards(const BoardValue& rows, bool isInFantasyLand, bool progressive);

} // namespace sandbox::ofc
