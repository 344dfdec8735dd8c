#pragma once

// Opening a tournament's table from its information: never a second table of a tournament that is already open.

#include "net/TableDataInfo.h"

namespace OpenedTournament {

// True, after telling the player ("multi_already_enter") or bringing that window forward, when a table of the
// tournament is open, in the lobby as well as at a table.
bool Tell(_e_si_no siNumber, uint32_t tableNumber, int32_t tourNumber);
// Stores the table under a free slot and asks for its game server. False, after telling the player, with no free slot;
// with `tournamentLimit` a desktop player at the window limit reads the tournament's wording of it.
bool Watch(const TableDataInfo& table, bool tournamentLimit = false);

} // namespace OpenedTournament
