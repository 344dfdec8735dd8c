#pragma once

#include <cstdint>

// The amounts that a slider chooses from. Its positions run from 0 to kLastPosition, and a higher one never gives less.
// Where the limits cross, the maximum wins: it is what the player has.
struct AmountRange {
    static constexpr int64_t kLastPosition = 1'000'000;

    int64_t Clamp(int64_t amount) const;
    // Rounded down to a multiple of the step; the two ends are exact.
    int64_t AmountAt(int64_t position) const;
    int64_t PositionOf(int64_t amount) const;
    bool HasChoice() const { return minimum < maximum; }

    int64_t minimum = 0;
    int64_t maximum = 0;
    int64_t step = 0; // 0 rounds nothing
};

// amount * numerator / denominator, rounded down, for amounts whose product would overflow. A result that
// would stops near the limit.
int64_t ShareOf(int64_t amount, int64_t numerator, int64_t denominator);
