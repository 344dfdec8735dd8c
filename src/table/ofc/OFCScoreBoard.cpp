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

void ShowPoints(const Node& cell, int points) {
    cell.As<Label>().SetText(QString::number(points));
    cell.As<Label>().SetColor(points > 0 ? "positive" : points < 0 ? "negative" : "secondary");
}

Node LineAgainst(const Node& column, int displaySeat) {
    return column.Find(QString("Against_%1").arg(displaySeat));
}

void ShowRows(const Node& line, const gcs_gmOF::P_Result& result, const QString& opponent) {
    line.SetActive(true);
    line.Find("_textOpponent").As<Label>().SetTerm("ofc_versus", opponent);
    const std::vector<Node> cells = line.Find("_rows").Children();
    for (size_t row = 0; row < cells.size(); ++row)
        ShowPoints(cells[row], row < result.ResultPointOfLineAry.size() ? result.ResultPointOfLineAry[row] : 0);
}

void ShowSums(const Node& column, const Sums& sums, const QString& name) {
    column.SetActive(true);
    column.Find("_textPlayer").As<Label>().SetText(name);
    ShowPoints(column.Find("_scoreTotal"), sums.total);
    const Label scoop = column.Find("_textScoopBonus").As<Label>();
    scoop.SetActive(sums.scoop > 0);
    scoop.SetText(QString("Scoop +%1").arg(sums.scoop));
}

} // namespace

void OFCScoreBoard::Reset() const {
    for (const Node& column : _scoreSeat) {
        column.SetActive(false);
        for (int seat = 0; seat < gcs_gmOF::max_seat; ++seat)
            LineAgainst(column, seat).SetActive(false);
    }
}

void OFCScoreBoard::SetResultScore(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList, const Names& names,
                                   const TableInfo& table) const {
    Reset();
    const auto displaySeat = [&](const gcs_gmOF::P_Result& side) {
        return TableCommonFuction::ConvertToDisplaySeatIndex_OFC(side._seatIdx, table);
    };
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
            sums[seat].scoop += std::max<int>(0, own._scoopBonusPoint);
            ShowRows(LineAgainst(_scoreSeat[seat], displaySeat(other)), own, names.value(other._seatIdx));
            ShowSums(_scoreSeat[seat], sums[seat], names.value(own._seatIdx));
        }
    }
}
