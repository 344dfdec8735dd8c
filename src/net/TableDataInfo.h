#pragma once

#include "protocol/WireEnums.h"

#include <cstdint>

// The table that a slot is about to join. A screen stores it with NetworkManager::SetTableDataInfo before it asks for
// the game server's address; it is used up when the slot's tunnel opens.
struct TableDataInfo {
    _e_si_no connectGameType{};
    int32_t tournamentNumber = 0; // 0 for a ring game
    int32_t tableNumber = 0;
    int32_t clubNumber = 0; // 0 outside clubs
    uint32_t gameOption = 0;
    int32_t gsNo = 0;              // kept to ask for the game server's address again
    bool isGPSRestriction = false; // the table admits only players who send their position
    // Stored ahead of a registration's answer, with no address asked for yet: it may wait there for good, so it
    // holds no desktop table key and the next record for its slot replaces it.
    bool awaitsRegistration = false;
};
