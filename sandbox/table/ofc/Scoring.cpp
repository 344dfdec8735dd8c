/*
 * Turns rows into comparable numbers, and from these derives fouls, the points between two boards
 * and the next fantasy-land deal. Evaluate comes first: the other functions work on its strengths
 * and hand types and keep no state.
 */
#include "sandbox/table/ofc/Scoring.h"

#include "poker/CXPoker.h"
#include "protocol/table/OfcMessages.h"

#include <algorithm>

namespace sandbox::ofc {

using namespace OFCRules;

RowValue Evaluate(std::span<const uint16_t> row) {
    CXPoker evaluator;
    evaluator.PokerHand(row);
    const IXS_POKER_CARD& result = evaluator.GetCardHi();
    uint32_t strength = result.pkHand;
    // The hand type sits above one nibble per card, so it outweighs all ranks. Missing cards of a
    // short row count as zero: a pair with one kicker ranks below the same pair and kicker with
    // more cards behind them.
    for (size_t i = 0; i < gcs_gmOF::max_line_card_count; ++i)
        strength = strength << 4 | (i < row.size() ? CXPoker::HighNumber(result.cCardArrange[i]) : 0);
    return {result.pkHand, evaluator.GetCardTopHi_Number(), strength};
}

BoardValue Evaluate(const Board& board) {
    return {Evaluate(Row(board, 0)), Evaluate(Row(board, 1)), Evaluate(Row(board, 2))};
}

bool IsFoul(const BoardValue& rows) {
    // Equal rows are no foul.
    return rows[0].strength > rows[1].strength || rows[1].strength > rows[2].strength;
}

bool IsAlreadyFoul(const Board& board) {
    std::vector<uint32_t> strengths;
    for (int row = 0; row < kRowCount; ++row)
        if (std::ranges::all_of(Row(board, row), IsFaceUp))
            strengths.push_back(Evaluate(Row(board, row)).strength);
    return !std::ranges::is_sorted(strengths);
}

Points Score(const BoardValue& own, const BoardValue& other) {
    // A foul board becomes all zeros, so two fouls tie in each row.
    const BoardValue first = IsFoul(own) ? BoardValue{} : own;
    const BoardValue second = IsFoul(other) ? BoardValue{} : other;
    Points points;
    int rowsWon = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const RowValue &a = first[row], &b = second[row];
        const int won = (a.strength > b.strength) - (a.strength < b.strength);
        rowsWon += won;
        points.rows[row] = won + Royalty(row, a.hand, a.topNumber) - Royalty(row, b.hand, b.topNumber);
    }
    // Integer division leaves 1 or -1 only for a sweep. Two wins and a tie give 2 / 3 = 0.
    points.scoop = rowsWon / kRowCount * gcs_gmOF::scoop_bonus_point;
    return points;
}

int FantasyLandCards(const BoardValue& rows, bool isInFantasyLand, bool progressive) {
    constexpr int usual = gcs_gmOF::fantland_normal_deal_card_count;
    const RowValue& top = rows[0];
    const bool tripsOnTop = top.hand == CX_PKHAND_THREECARD;
    if (IsFoul(rows))
        return 0;
    // Staying in takes more than getting in, and the deal does not grow in the progressive
    // variant.
    if (isInFantasyLand)
        return tripsOnTop || rows[2].hand >= CX_PKHAND_FOURCARD ? usual : 0;
    if (tripsOnTop)
        return progressive ? gcs_gmOF::fantland_progressive_max_deal_card_count : usual;
    // In the progressive variant queens give 14 cards and kings 15.
    if (top.hand == CX_PKHAND_ONEPAIR && top.topNumber >= CARD_NUM_Q)
        return progressive ? usual + top.topNumber - CARD_NUM_Q : usual;
    return 0;
}

} // namespace sandbox::ofc
