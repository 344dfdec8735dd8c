#pragma once

// Where the desktop edition's windows go, in screen pixels of a window's outer frame. These are rules only, so that
// the sizes and layouts can be tested without a desktop; the windows are moved through Qt.

#include <cstdint>
#include <optional>
#include <vector>

namespace WindowLayout {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t X() const { return left; }
    int32_t Y() const { return top; }
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    // Moving keeps the size; sizing keeps the top left corner.
    void SetX(int32_t x) { right += x - left, left = x; }
    void SetY(int32_t y) { bottom += y - top, top = y; }
    void SetWidth(int32_t width) { right = left + width; }
    void SetHeight(int32_t height) { bottom = top + height; }

    bool operator==(const Rect&) const = default;
};

// Raised to the minimum, then lowered to the maximum: a minimum above the maximum gives the maximum.
int32_t Clamp(int32_t value, int32_t minimum, int32_t maximum);

// The limits of a window that the player sizes.
inline constexpr int32_t kMinimumWidth = 180;
inline constexpr int32_t kMinimumHeight = 320;
inline constexpr int32_t kMaximumWidth = 900;
inline constexpr int32_t kMaximumHeight = 1600;

// The edge or corner that the player drags.
enum class Side : uint32_t { Left = 1, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// The proposed frame corrected to `rate` (height over width) within the limits: dragging a side edge sets the height
// and grows it evenly up and down, dragging the top or bottom sets the width and grows it evenly to both sides, and a
// corner keeps its opposite edge. Any other side leaves the frame as it was proposed.
Rect KeepRate(uint32_t side, Rect proposed, float rate);

// A table window: 70 % of the display's height, at 9:16.
int32_t DefaultWindowHeight(int32_t displayHeight);
int32_t WindowWidthFor(int32_t height);

struct Place {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    float delay = 0; // seconds; the layouts leave it 0

    bool operator==(const Place&) const = default;
};

struct Displays {
    int32_t mainWidth = 0;
    int32_t monitorCount = 1;
    std::optional<int32_t> secondWidth; // the second display, when there is one
    bool secondIsLeft = false;          // the second display lies left of the main one
};

enum class Arrangement : int32_t { Lobby = 0, Tile = 1, Cascade = 2 };

// One place per table, in the order of the tables' keys, for windows of the default size on a screen whose current
// resolution is `screenHeight` high. Cascade steps 40 pixels down and right from the top left corner. Tile puts up to
// three tables side by side around the main display's middle, and from four on fills rows of four: the second row
// goes 200 pixels lower, or with two monitors to the top of the second display.
std::vector<Place> Cascade(int count, int32_t screenHeight);
std::vector<Place> Tile(int count, int32_t screenHeight, const Displays& displays);
// Nothing for the lobby or an unknown arrangement, nor a tile without displays.
std::vector<Place> Arrange(int32_t arrangement, int count, int32_t screenHeight,
                           const std::optional<Displays>& displays);

// Where a table's window of that size first opens, before anything is arranged: beside the lobby's window, on its
// right where the work area has room, else on its left, else at the side of the work area away from it; the window of
// each further key a step of 40 pixels further out and down. Always within the work area, as far as the size allows.
Rect OpeningFrame(const Rect& lobby, const Rect& workArea, int32_t width, int32_t height, int64_t gcKey);

// The lobby window of a first run: at the top left corner, 100 pixels less high than the screen, at 9:16.
Rect FirstLobbyFrame(int32_t screenHeight);

// The screens as the lobby window's place is judged: the main one, and the one beside it.
struct Screens {
    int32_t mainWidth = 0;
    int32_t mainHeight = 0;
    int32_t monitorCount = 1;
    int32_t secondWidth = 0; // 0 without a second screen
    bool secondIsLeft = false;
};

// Whether a stored frame lies on the screens, so that the window may open there. Its right and bottom edges must lie
// strictly inside the main screen, or with a second screen to the right, inside the two; with one screen its corner
// must not be left of or above the main one's, with two it may lie on the second, or above by up to a screen.
bool IsOnScreens(const Rect& frame, const std::optional<Screens>& screens);

// Keeps a window that the player sizes at 9:16. The side that changed leads: a new width gives the height, else a new
// height gives the width. For a while after a correction only the same side may lead, so that the window's own
// answers to the correction do not start one along the other side.
class NineBySixteen {
public:
    NineBySixteen(int32_t width, int32_t height) : _width(width), _height(height) {}

    struct Size {
        int32_t width;
        int32_t height;
        bool operator==(const Size&) const = default;
    };
    // The size to correct a frame of this size to, or none.
    std::optional<Size> Resized(int32_t width, int32_t height);
    // Each frame, with its length in seconds.
    void Tick(double seconds);

private:
    int32_t _width;
    int32_t _height;
    double _sinceCorrection = 0;
    bool _widthLed = false;
    bool _heightLed = false;
};

} // namespace WindowLayout
