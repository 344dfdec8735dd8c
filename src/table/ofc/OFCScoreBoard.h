#pragma once

#include "engine/Behaviour.h"
#include "protocol/table/OfcMessages.h"

#include <QHash>

class TableInfo;

// A hand's points (ui/Table/Ofc/ScoreBoard.qml): for each player the rows against each opponent, the scoop bonus and
// the total. It adds up the server's numbers and computes nothing else.
class OFCScoreBoard final : public Behaviour {
public:
    using Names = QHash<int, QString>; // by real seat

    void Reset() const;
    // Replaces what is shown. A pairing that is not of two of the table's seats is skipped.
    void SetResultScore(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList, const Names& names,
                        const TableInfo& table) const;

private:
    UI_FIELDS(Node, _scoreSeat); // by display seat
};
