/*
 * Turns slider positions into chip amounts with integer arithmetic, and amounts back into
 * positions.
 */
#include "table/actions/betting/AmountRange.h"

#include "framework/Saturating.h"

#include <algorithm>
#include <cmath>

// Whole multiples of the denominator and the remainder are scaled apart: 8 * 2 / 3 becomes 2 * 2
// plus 2 * 2 / 3, which is 5. The denominator must not be 0.
int64_t ShareOf(int64_t amount, int64_t numerator, int64_t denominator) {
    const int64_t limit = std::numeric_limits<int64_t>::max() / std::max<int64_t>(std::abs(numerator), 1);
    const int64_t whole = std::clamp(amount / denominator, -limit, limit) * numerator;
    return SaturatingAdd(whole, amount % denominator * numerator / denominator);
}

int64_t AmountRange::Clamp(int64_t amount) const {
    return std::min(std::max(amount, minimum), maximum);
}

int64_t AmountRange::AmountAt(int64_t position) const {
    if (position >= kLastPosition || !HasChoice())
        return maximum;
    if (position <= 0)
        return minimum;
    const int64_t amount = minimum + ShareOf(SaturatingSub(maximum, minimum), position, kLastPosition);
    // Rounding can fall under the minimum, as 150 with a step of 100 gives 100; Clamp lifts it
    // back.
    return Clamp(step > 0 ? amount - amount % step : amount);
}

// Only places the handle, so a float loses no chips here.
int64_t AmountRange::PositionOf(int64_t amount) const {
    if (!HasChoice())
        return kLastPosition;
    const double share = static_cast<double>(SaturatingSub(Clamp(amount), minimum)) /
                         static_cast<double>(SaturatingSub(maximum, minimum));
    return std::llround(share * kLastPosition);
}
