#pragma once

#include <cstdint>

struct Macro {
    // A message id: the category in the high 16 bits, the number within it in the low 16.
    static constexpr uint32_t PTYPE_DECLARE(uint32_t category, uint32_t number) {
        return category << 16 | (number & 0xFFFF);
    }
};
