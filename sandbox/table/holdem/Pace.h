// How long the dealer waits. The client applies actions at once but queues dealing and chip effects, so each pause
// covers the effects sent before it.
#pragma once

#include "sandbox/core/Scheduler.h"

namespace sandbox::pace {

using namespace std::chrono_literals;

inline constexpr Duration antes = 2s;
inline constexpr Duration blind = 400ms;
inline constexpr Duration holeCards = 2100ms;
inline constexpr Duration afterMove = 400ms;
inline constexpr Duration collect = 800ms;
inline constexpr Duration street = 1950ms; // after `collect`, when there was betting
inline constexpr Duration beforeShowdown = 700ms;
inline constexpr Duration openCards = 450ms; // for each seat
inline constexpr Duration suspense = 1s;
inline constexpr Duration notice = 3500ms;
inline constexpr Duration result = 2500ms;
inline constexpr Duration potShare = 800ms;
inline constexpr Duration extraRun = 9s;

// What players are given. A client's countdown starts after its queued effects, hence the grace.
inline constexpr Duration blindAnswer = 2s;
inline constexpr Duration decision = 15s;
inline constexpr Duration grace = 3s;

} // namespace sandbox::pace
