/*
 * Labels or ranks one row of cards; both public queries go through Evaluate, which must succeed
 * before the shared evaluator's high hand is read.
 */
#include "table/ofc/OFCHandCaculator.h"

#include "engine/services/Format.h"
#include "poker/OFCRules.h"
#include "table/core/records/TableCommonFuction.h"

#include <algorithm>

bool OFCHandCaculator::Evaluate(std::span<const uint16_t> rowCards) {
    return std::ranges::all_of(rowCards, OFCRules::IsFaceUp) && _handCaculator.PokerHand(rowCards);
}

QString OFCHandCaculator::CheckLindHand(std::span<const uint16_t> rowCards, gcs_gmOF::_e_line row) {
    if (!Evaluate(rowCards))
        return {};
    const _e_pkhand hand = _handCaculator.GetCardHi().pkHand;
    const int topNumber = _handCaculator.GetCardTopHi_Number();
    return Format("{0} {1} + {2}", CardNumToString(topNumber), TableCommonFuction::GetResultHandString(hand),
                  OFCRules::Royalty(static_cast<int>(row), hand, topNumber));
}

_e_pkhand OFCHandCaculator::GetLindHand(std::span<const uint16_t> rowCards) {
    return Evaluate(rowCards) ? _handCaculator.GetCardHi().pkHand : CX_PKHAND_NONE;
}

QString OFCHandCaculator::CardNumToString(int topNumber) {
    // The ace stands at both ends of the string, so 0 and 13 both give "A" and 11 gives "Q". A
    // negative number, or one past 13, gives an empty string.
    return topNumber < 0 ? QString() : QString("A23456789TJQKA").mid(topNumber, 1);
}
