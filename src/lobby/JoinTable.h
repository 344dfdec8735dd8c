#pragma once

// The road from any list to a table: takes a slot, stores what the slot will join, and asks for the game server. The
// answer opens the tunnel. With no free slot, or a table that is already open, the player is told and nothing is sent.
// A join from the in-table list takes that list's slot, and closes it.

#include "net/TableDataInfo.h"

namespace JoinTable {

// A ring table or a sit-and-go, on the game server `table.gsNo`.
void ByNumber(const TableDataInfo& table);
// The player's seat in a multi-table tournament.
void InTournament(const TableDataInfo& table);
// Whichever table of that stake the server picks.
void ByStake(_e_si_no game, int32_t gameOptionNo);

} // namespace JoinTable
