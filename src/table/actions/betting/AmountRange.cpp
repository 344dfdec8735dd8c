#include "table/actions/betting/AmountRange.h"

#include <algorithm>
#include <cmath>

int64_t AmountRange::Clamp(int64_t amount) const {
    return std::min(std::max(amount, minimum), maximum);
}

int64_t AmountRange::AmountAt(int64_t position) const {
    if (position >= kLastPosition || !HasChoice())
        return maximum;
    if (position <= 0)
        return minimum;
    const int64_t amount = minimum + ShareOf(maximum - minimum, position, kLastPosition);
    return Clamp(step > 0 ? amount - amount % step : amount);
}

// Only places the handle, so a float loses no chips here.
int64_t AmountRange::PositionOf(int64_t amount) const {
    if (!HasChoice())
        return kLastPosition;
    const double share = static_cast<double>(Clamp(amount) - minimum) / static_cast<double>(maximum - minimum);
    return std::llround(share * kLastPosition);
}
