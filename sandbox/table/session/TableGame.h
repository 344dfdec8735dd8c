// The game played at a table. The session (Table) owns the seats, the money and the time between hands; a game owns
// everything from Table::BeginHand to Table::FinishHand.
#pragma once

#include "sandbox/core/Peer.h"

#include <QJsonObject>

namespace sandbox {

struct Seat;

class TableGame {
public:
    virtual ~TableGame() = default;

    virtual void SendOptions(Tunnel& tunnel) const = 0;
    // The table as it stands, followed by the prompt again if it is this viewer's turn.
    virtual void SendSnapshot(Tunnel& tunnel) const = 0;

    // Deals to some or all of these seats, of which there are at least two.
    virtual void StartHand(const std::vector<int>& ready) = 0;
    // A hand was due, but the table is held or short of players.
    virtual void Rest() {}
    // A player in the hand has sat out or is leaving, and need not be waited for.
    virtual void StopWaitingFor(const Seat& seat) = 0;
    // A player's own countdown has run out.
    virtual void TimeRanOut(const Seat& seat) = 0;
    // A player has bought in or come back, and will be dealt in.
    virtual void Welcome(const Seat&) {}

    // What the hand holds apart from the seats' stacks: the bets and the pots.
    virtual int64_t ChipsInPlay() const { return 0; }
    // Adds the hand to the answer of the `table-state` switch.
    virtual void Describe(QJsonObject& state) const = 0;
};

} // namespace sandbox
