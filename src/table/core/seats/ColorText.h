#pragma once

#include <QString>
#include <cstdint>

// One of DataManager's 0xAARRGGBB colours, as the widgets take it.
inline QString ColorText(uint32_t argb) {
    return QString("#%1").arg(argb, 8, 16, QChar('0'));
}
