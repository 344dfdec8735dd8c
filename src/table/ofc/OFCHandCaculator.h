#pragma once

#include "poker/CXPoker.h"
#include "protocol/table/OfcMessages.h"

// Labels a row of an Open-face Chinese board, for orientation only: the points that count are the server's.
class OFCHandCaculator {
public:
    // Such as "Q Three of a kind + 2", in the player's language. Empty while the row has an empty or hidden slot.
    QString CheckLindHand(std::span<const uint16_t> rowCards, gcs_gmOF::_e_line row);
    // High card for such a row.
    _e_pkhand GetLindHand(std::span<const uint16_t> rowCards);

    static QString CardNumToString(int topNumber);

private:
    bool Evaluate(std::span<const uint16_t> rowCards);

    CXPoker _handCaculator;
};
