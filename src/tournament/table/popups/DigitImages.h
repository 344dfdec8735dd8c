#pragma once

// Numbers drawn in the result's digit pictures, one picture a digit, right-aligned, so that a rank or a countdown of
// any length shows every digit that fits. The pictures are Popup sprites "result/result_num_0" to "result_num_9".

#include "engine/Widgets.h"

#include <vector>

namespace DigitImages {

inline constexpr auto kAtlas = "result";
inline constexpr auto kPrefix = "result_num_";

// Hides the pictures that the number does not need; a number too long for them shows its last digits' count of nines.
void Show(const std::vector<Image>& images, int64_t value);

} // namespace DigitImages
