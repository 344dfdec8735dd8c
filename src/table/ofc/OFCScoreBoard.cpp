/*
 * Turns the server's list of pairings into per-seat columns. SetResultScore first clears the
 * board, then takes each pairing from both sides: the rows go to the line that faces the opponent,
 * while points and scoop bonuses add up in a local array by display seat. Nothing is kept between
 * calls except what the nodes show, so a turn of the ring needs a new call with the same list.
 */
#include "table/ofc/OFCScoreBoard.h"

#include "engine/widgets/Displays.h"
#include "framework/JQDebug.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"

REGISTER_BEHAVIOUR(OFCScoreBoard);

namespace {

struct Sums {
    int total = 0;
    int scoop = 0;
};

Node LineAgainst(const Node& seat, int displaySeat) {
    return seat.Find(QString("Against_%1").arg(displaySeat));
}

// Cells beyond the end of the server's list show 0, so a short list cannot leave old numbers
// standing.
void ShowRows(const Node& line, const gcs_gmOF::P_Result& result) {
    line.SetActive(true);
    const std::vector<Node> cells = line.Children();
    for (size_t row = 0; row < cells.size(); ++row)
        cells[row].As<Label>().SetText(
            QString::number(row < result.ResultPointOfLineAry.size() ? result.ResultPointOfLineAry[row] : 0));
}

void ShowSums(const Node& seat, const Sums& sums) {
    seat.SetActive(true);
    seat.Find("_scoreTotal").As<Label>().SetText(QString::number(sums.total));
    const Label scoop = seat.Find("_textScoopBonus").As<Label>();
    scoop.SetActive(sums.scoop > 0);
    scoop.SetText(QString("Scoop +%1").arg(sums.scoop));
}

} // namespace

// The lines are hidden along with their column, because showing a column again does not hide lines
// left over from an earlier hand.
void OFCScoreBoard::Reset() const {
    for (const Node& column : _scoreSeat) {
        column.SetActive(false);
        for (int seat = 0; seat < gcs_gmOF::max_seat; ++seat)
            LineAgainst(column, seat).SetActive(false);
    }
}

bool OFCScoreBoard::UsesMiddleStrip(const TableInfo& table) {
    return TableCommonFuction::GetSeatCount(table.ringType) > 2;
}

void OFCScoreBoard::SetResultScore(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList,
                                   const TableInfo& table) const {
    Reset();
    Root().Set("seatCount", TableCommonFuction::GetSeatCount(table.ringType));
    const auto displaySeat = [&](const gcs_gmOF::P_Result& side) {
        return TableCommonFuction::ConvertToDisplaySeatIndex_OFC(side._seatIdx, table);
    };
    // The display seat indexes both sums and _scoreSeat, so its upper bound is checked here before
    // either is touched.
    const auto isSeat = [&](const gcs_gmOF::P_Result& side) {
        return table.HasSeat(side._seatIdx) && displaySeat(side) < gcs_gmOF::max_seat;
    };

    std::array<Sums, gcs_gmOF::max_seat> sums;
    for (const auto& [sides] : pointResultList) {
        if (sides.size() != 2 || !std::ranges::all_of(sides, isSeat) || sides[0]._seatIdx == sides[1]._seatIdx) {
            JQDebug::LogErr("OFCScoreBoard", "A pairing that is not of two seats / GC Key [{0}]", table.gcKey);
            continue;
        }
        for (const int i : {0, 1}) {
            const gcs_gmOF::P_Result &own = sides[i], &other = sides[1 - i];
            const int seat = displaySeat(own);
            sums[seat].total += own._resultPoint;
            // Only positive bonuses count: 3 from one opponent and -3 from another show as 3, not
            // 0.
            sums[seat].scoop += std::max<int>(0, own._scoopBonusPoint);
            ShowRows(LineAgainst(_scoreSeat[seat], displaySeat(other)), own);
            // Redrawn after every pairing with the sums so far, so the last pairing of a seat
            // leaves its full total on show.
            ShowSums(_scoreSeat[seat], sums[seat]);
        }
    }
}
