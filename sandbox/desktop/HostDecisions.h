// A club host's decision on a registration that waited for it, told to the player as it is made.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

class HostDecisions {
public:
    explicit HostDecisions(World& world);
};

} // namespace sandbox
