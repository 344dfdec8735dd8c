#pragma once

#include <cstdint>

enum class Equity { None, Win, Loss, Tie };

// A player's chance of winning an all-in hand.
struct PlayerEquity {
    int displaySeatIndex = 0;
    uint16_t equity = 0; // in hundredths of a percent
    Equity type = Equity::None;
};
