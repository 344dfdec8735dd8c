#pragma once

// Opening a tournament's table: a free slot, the table's entry data stored under it, and the ask for its game
// server's address, whose answer opens the tunnel.

#include "protocol/WireEnums.h"
#include "protocol/tournament/TournamentEntryMessages.h"

struct TournamentTable {
    int32_t gsNo = 0;
    _e_si_no siNo{};
    int32_t tableNo = 0;
    int32_t tourNo = 0;
    int32_t clubNo = 0; // the club the player enters through, 0 for none
};

// False, after telling the player, when no slot is free.
bool OpenTournamentTable(const TournamentTable& table);

// The table that a registration answer lets the player enter at once.
TournamentTable QuickEntry(const P_MTT_Registration_RES& answer);
