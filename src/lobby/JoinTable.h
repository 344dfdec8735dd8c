#pragma once

// The road from any list to a table: takes a slot, stores what the slot will join, and asks for the game server. The
// answer opens the tunnel. With no free slot, or a table that is already open, the player is told and nothing is sent.
// A join from the in-table list takes that list's slot, and closes it.

#include "net/TableDataInfo.h"

namespace JoinTable {

// A ring table or a sit-and-go, on the game server `table.gsNo`.
void ByNumber(const TableDataInfo& table);
// A sit-and-go that admits players by where they are: joined by number once the device knows its location. With the
// location service off nothing is asked (the player has been told how to switch it on); a location that does not come
// in time is said, and nothing is asked either. The wait outlives the screen that was tapped.
void ByNumberOnceLocated(const TableDataInfo& table);
// The player's seat in a multi-table tournament.
void InTournament(const TableDataInfo& table);
// Whichever table of that stake the server picks.
void ByStake(_e_si_no game, int32_t gameOptionNo);

} // namespace JoinTable
