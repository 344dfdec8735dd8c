#pragma once

#include "engine/Behaviour.h"
#include "protocol/table/OfcMessages.h"

class TableInfo;

// A hand's points (ui/Table/Ofc/ScoreBoard.qml), each at its display seat: the rows against each opponent, the scoop
// bonus and the total. It adds up the server's numbers and computes nothing else.
class OFCScoreBoard final : public Behaviour {
public:
    void Reset() const;
    // Replaces what is shown. A pairing that is not of two of the table's seats is skipped.
    void SetResultScore(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList, const TableInfo& table) const;
    // Three players' points take the strip between the boards, where the table's texts stand.
    static bool UsesMiddleStrip(const TableInfo& table);

private:
    UI_FIELDS(Node, _scoreSeat); // by display seat
};
