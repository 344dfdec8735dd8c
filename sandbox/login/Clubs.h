// Nobody belongs to a club: these are the two club requests that the lobby and every table make all the same.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

struct Clubs {
    explicit Clubs(World& world);
};

} // namespace sandbox
