// A club host's decision on a registration that waited for it, told to the player as it is made.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

class TournamentPlay;

class HostDecisions {
public:
    HostDecisions(World& world, TournamentPlay& play);
};

} // namespace sandbox
