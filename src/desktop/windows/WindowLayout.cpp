/*
 * Works out window places and sizes from plain numbers, without touching a window itself. Default
 * sizes start from the screen's height and derive the width at 9:16, and the cascade and tile
 * places build on them. NineBySixteen is the part with state: it remembers the last size and which
 * dimension the player is dragging, so its caller has to feed it elapsed time through Tick as well
 * as sizes through Resized.
 */
#include "desktop/windows/WindowLayout.h"

#include <algorithm>

namespace WindowLayout {

int32_t Clamp(int32_t value, int32_t minimum, int32_t maximum) {
    return std::min(std::max(value, minimum), maximum);
}

// The rate is height divided by width. A dragged side edge sets the height and a dragged top or
// bottom edge sets the width, with the change split between both opposite edges. At a rate of 1.5,
// a width of 600 wants a height of 900; from 800, top and bottom each move 50, if the limits allow
// it.
Rect KeepRate(uint32_t side, Rect proposed, float rate) {
    const int32_t width = proposed.Width();
    const int32_t height = proposed.Height();
    const auto heightFor = [&] {
        return Clamp(static_cast<int32_t>(rate * static_cast<float>(width)), kMinimumHeight, kMaximumHeight);
    };
    switch (static_cast<Side>(side)) {
    case Side::Left:
    case Side::Right: {
        const int32_t growth = heightFor() - height;
        proposed.bottom += growth / 2;
        proposed.top -= growth / 2;
        break;
    }
    case Side::Top:
    case Side::Bottom: {
        const auto wanted = static_cast<int32_t>(static_cast<float>(height) / rate);
        const int32_t growth = Clamp(wanted, kMinimumWidth, kMaximumWidth) - width;
        proposed.right += growth / 2;
        proposed.left -= growth / 2;
        break;
    }
    // At a corner the width leads, and the horizontal edge that is not being dragged stays where
    // it is.
    case Side::TopLeft:
    case Side::TopRight: proposed.top = proposed.bottom - heightFor(); break;
    case Side::BottomLeft:
    case Side::BottomRight: proposed.bottom = proposed.top + heightFor(); break;
    }
    return proposed;
}

int32_t DefaultWindowHeight(int32_t displayHeight) {
    return static_cast<int32_t>(0.7 * displayHeight);
}

// Rounds down: a screen 1000 high gives a window 700 high and 393 wide.
int32_t WindowWidthFor(int32_t height) {
    return static_cast<int32_t>(static_cast<float>(height) * 0.5625f);
}

std::vector<Place> Cascade(int count, int32_t screenHeight) {
    const int32_t height = DefaultWindowHeight(screenHeight);
    const int32_t width = WindowWidthFor(height);
    std::vector<Place> places;
    for (int index = 0; index < count; ++index)
        places.push_back({40 * index, 40 * index, width, height});
    return places;
}

std::vector<Place> Tile(int count, int32_t screenHeight, const Displays& displays) {
    const int32_t height = DefaultWindowHeight(screenHeight);
    const int32_t w = WindowWidthFor(height);
    const int32_t middle = displays.mainWidth / 2;
    const bool twoMonitors = displays.monitorCount >= 2 && displays.secondWidth;
    // Positions count from the main screen's left edge, so a second screen on the left has
    // negative ones. With 1920 and 1280 wide screens its middle is -640 on the left or 2560 on the
    // right.
    const int32_t secondMiddle = !twoMonitors            ? 0
                                 : displays.secondIsLeft ? -(*displays.secondWidth / 2)
                                                         : displays.mainWidth + *displays.secondWidth / 2;
    const auto at = [&](int32_t left, int32_t top) { return Place{left, top, w, height}; };
    switch (count) {
    case 1: return {at(0, 0)};
    case 2: return {at(middle - w, 0), at(middle, 0)};
    case 3: return {at(middle - w - w / 2, 0), at(middle - w / 2, 0), at(middle + w / 2, 0)};
    default: break;
    }
    std::vector<Place> places;
    for (int index = 0; index < count; ++index) {
        // Runs from -2 to 1, which centres a row of four on the middle. With a middle of 960 and a
        // width of 425 the left edges are 110, 535, 960 and 1385.
        const int32_t column = index % 4 - 2;
        if (index < 4)
            places.push_back(at(middle + column * w, 0));
        else if (twoMonitors)
            places.push_back(at(secondMiddle + column * w, 0));
        else
            places.push_back(at(middle + column * w, 200));
    }
    return places;
}

Rect OpeningFrame(const Rect& lobby, const Rect& workArea, int32_t width, int32_t height, int64_t gcKey) {
    // Clamped before narrowing, so a large key can't overflow the step. Key 1 gives 0, key 3 gives
    // 80, and the step never exceeds 2560.
    const int32_t step = 40 * static_cast<int32_t>(std::clamp<int64_t>(gcKey - 1, 0, 64));
    int32_t left = 0;
    if (workArea.right - lobby.right >= width)
        left = lobby.right + step;
    else if (lobby.left - workArea.left >= width)
        left = lobby.left - width - step;
    else if (lobby.left + lobby.right >= workArea.left + workArea.right)
        left = workArea.left + step;
    else
        left = workArea.right - width - step;
    // A step that runs out of room stops at the edge, still clear of the lobby when there was room beside it.
    // A window larger than the work area keeps its top left corner in it.
    left = std::max(std::min(left, workArea.right - width), workArea.left);
    // The outer maximum is applied last, so the top edge wins when the window is taller than the
    // work area.
    const int32_t top = std::max(std::min(lobby.top + step, workArea.bottom - height), workArea.top);
    return {left, top, left + width, top + height};
}

Rect FirstLobbyFrame(int32_t screenHeight) {
    const int32_t height = screenHeight - 100;
    return {0, 0, WindowWidthFor(height), height};
}

// False also when the screens are unknown, in which case the lobby's window falls back to the
// corner. Touching the right or bottom limit already counts as outside.
bool IsOnScreens(const Rect& frame, const std::optional<Screens>& screens) {
    if (!screens || screens->mainWidth <= 0)
        return false;
    const bool second = screens->monitorCount > 1;
    // A place on a second screen to the right is as good as one on the main screen.
    const int32_t rightmost = screens->mainWidth + (second && !screens->secondIsLeft ? screens->secondWidth : 0);
    if (frame.right >= rightmost || frame.bottom >= screens->mainHeight)
        return false;
    if (second)
        return frame.top >= -screens->mainHeight && frame.left >= -screens->secondWidth;
    return frame.left >= 0 && frame.top >= 0;
}

// The dimension that changes first leads until Tick releases it, so the other can't pull the size
// back during a drag. From 360 by 640, a width of 450 returns 450 by 800; the resize that this
// correction causes matches the stored size and returns nothing, which ends the loop.
std::optional<NineBySixteen::Size> NineBySixteen::Resized(int32_t width, int32_t height) {
    if (width != _width && !_heightLed) {
        _width = width;
        _height = 16 * width / 9;
        _widthLed = true;
        _heightLed = false;
    } else if (height != _height && !_widthLed) {
        _width = height / 16 * 9;
        _height = height;
        _widthLed = false;
        _heightLed = true;
    } else {
        return std::nullopt;
    }
    // Each correction restarts the wait, so the lead holds throughout a steady drag.
    _sinceCorrection = 0;
    return Size{_width, _height};
}

void NineBySixteen::Tick(double seconds) {
    // However long the step, the flags go once half a second has passed.
    _sinceCorrection += seconds;
    if (_sinceCorrection > 0.5)
        _widthLed = _heightLed = false;
    if (_sinceCorrection > 1)
        _sinceCorrection = 0;
}

// An empty result means there is nothing to place: an unknown arrangement, no tables, or tiling
// without known displays. Cascading needs only the screen's height.
std::vector<Place> Arrange(int32_t arrangement, int count, int32_t screenHeight,
                           const std::optional<Displays>& displays) {
    switch (static_cast<Arrangement>(arrangement)) {
    case Arrangement::Cascade: return Cascade(count, screenHeight);
    case Arrangement::Tile: return displays ? Tile(count, screenHeight, *displays) : std::vector<Place>();
    default: return {};
    }
}

} // namespace WindowLayout
