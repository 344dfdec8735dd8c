#include "desktop/windows/WindowLayout.h"

#include <gtest/gtest.h>

using namespace WindowLayout;

namespace {

std::vector<int32_t> Lefts(const std::vector<Place>& places, int32_t top) {
    std::vector<int32_t> lefts;
    for (const Place& place : places)
        if (place.top == top)
            lefts.push_back(place.left);
    return lefts;
}

const Displays kOneMonitor{.mainWidth = 1920};

} // namespace

TEST(WindowLayout, TableWindowsAreSeventyPercentOfTheScreenAtNineBySixteen) {
    EXPECT_EQ(DefaultWindowHeight(1080), 756);
    EXPECT_EQ(WindowWidthFor(756), 425);
    for (const Place& place : Cascade(3, 1080))
        EXPECT_EQ(std::pair(place.width, place.height), std::pair(425, 756));
}

TEST(WindowLayout, TilingFollowsTheCountAndTheMonitors) {
    EXPECT_EQ(Tile(1, 1080, kOneMonitor), (std::vector<Place>{{0, 0, 425, 756}})) << "one table is not centred";
    EXPECT_EQ(Lefts(Tile(2, 1080, kOneMonitor), 0), (std::vector<int32_t>{535, 960}));
    EXPECT_EQ(Lefts(Tile(3, 1080, kOneMonitor), 0), (std::vector<int32_t>{323, 748, 1172}));
    const auto six = Tile(6, 1080, kOneMonitor);
    EXPECT_EQ(Lefts(six, 0), (std::vector<int32_t>{110, 535, 960, 1385}));
    EXPECT_EQ(Lefts(six, 200), (std::vector<int32_t>{110, 535}));

    const auto right = Tile(8, 1080, {.mainWidth = 1920, .monitorCount = 2, .secondWidth = 1280});
    EXPECT_EQ(Lefts(right, 0), (std::vector<int32_t>{110, 535, 960, 1385, 1710, 2135, 2560, 2985}));
    const auto left = Tile(5, 1080, {.mainWidth = 1920, .monitorCount = 2, .secondWidth = 1280, .secondIsLeft = true});
    EXPECT_EQ(left.back().left, -640 - 2 * 425);
    EXPECT_TRUE(Tile(0, 1080, kOneMonitor).empty());
}

TEST(WindowLayout, CascadeStepsBy40AndTheLobbyOrAnUnknownKindPlacesNothing) {
    EXPECT_EQ(Lefts(Cascade(4, 1080), 80), std::vector<int32_t>{80});
    EXPECT_EQ(Cascade(4, 1080).back(), (Place{120, 120, 425, 756}));
    EXPECT_TRUE(Cascade(-1, 1080).empty());
    EXPECT_EQ(Arrange(2, 2, 1080, std::nullopt).size(), 2u) << "a cascade needs no displays";
    EXPECT_TRUE(Arrange(1, 2, 1080, std::nullopt).empty());
    EXPECT_TRUE(Arrange(0, 2, 1080, kOneMonitor).empty());
    EXPECT_TRUE(Arrange(3, 2, 1080, kOneMonitor).empty());
}

// A new table window opens clear of the lobby's where the work area has room for it, and never leaves the work area.
TEST(WindowLayout, ANewTableWindowOpensBesideTheLobby) {
    const Rect work{0, 0, 1920, 1080};
    struct Case {
        Rect lobby;
        int64_t gcKey;
        Rect expected;
    } cases[] = {
        {{0, 0, 551, 980}, 1, {551, 0, 976, 756}},           // right of a first run's lobby
        {{0, 0, 551, 980}, 3, {631, 80, 1056, 836}},         // each key a step further and lower
        {{0, 0, 551, 980}, 8, {831, 280, 1256, 1036}},       //
        {{1400, 50, 1920, 1030}, 1, {975, 50, 1400, 806}},   // no room on the right: on the left
        {{1400, 50, 1920, 1030}, 2, {935, 90, 1360, 846}},   //
        {{1300, 0, 1851, 980}, 8, {595, 280, 1020, 1036}},   // 69 pixels to its right are too few
        {{1200, 400, 1751, 1080}, 8, {495, 324, 920, 1080}}, // a step that would leave the work area stops at it
        {{0, 0, 1500, 1080}, 1, {1495, 0, 1920, 756}},       // no room on either side: the far side
        {{400, 0, 1920, 1080}, 2, {40, 40, 465, 796}},       //
        {{1000, 0, 1451, 980}, 8, {1495, 280, 1920, 1036}},  // the steps stop at the edge, still clear of it
    };
    for (const Case& test : cases)
        EXPECT_EQ(OpeningFrame(test.lobby, work, 425, 756, test.gcKey), test.expected)
            << test.lobby.left << "," << test.lobby.top << " key " << test.gcKey;
    // A work area that does not start at the screen's corner, as under a panel, and a window larger than it.
    EXPECT_EQ(OpeningFrame({0, 30, 551, 1010}, {0, 30, 1920, 1080}, 425, 756, 1), (Rect{551, 30, 976, 786}));
    EXPECT_EQ(OpeningFrame({0, 0, 100, 100}, {0, 0, 300, 500}, 425, 756, 1), (Rect{0, 0, 425, 756}));
}

TEST(WindowLayout, RectanglesMoveAndSizeByTheirCorner) {
    Rect rect{.left = 10, .top = 0, .right = 30, .bottom = 20};
    rect.SetX(100);
    EXPECT_EQ(rect.right, 120);
    rect.SetWidth(50);
    EXPECT_EQ(rect.right, 150);
    rect.SetY(5);
    EXPECT_EQ(std::pair(rect.top, rect.bottom), std::pair(5, 25));
    EXPECT_EQ(Clamp(5, 10, 3), 3);
    EXPECT_EQ(Clamp(5, 1, 10), 5);
}

TEST(WindowLayout, ASizedWindowKeepsItsRateWithinTheLimits) {
    constexpr float nineBySixteen = 16.0f / 9.0f;
    const Rect proposed{.left = 100, .top = 100, .right = 400, .bottom = 500}; // 300 x 400
    const struct {
        Side side;
        Rect expected;
    } cases[] = {
        // 300 wide asks 533 high: 133 more, split evenly.
        {Side::Right, {100, 34, 400, 566}},
        // 400 high asks 225 wide: 75 less, whose halves are cut toward zero.
        {Side::Bottom, {137, 100, 363, 500}},
        {Side::TopLeft, {100, -33, 400, 500}},
        {Side::BottomRight, {100, 100, 400, 633}},
    };
    for (const auto& [side, expected] : cases)
        EXPECT_EQ(KeepRate(static_cast<uint32_t>(side), proposed, nineBySixteen), expected) << static_cast<int>(side);
    for (const uint32_t unknown : {0u, 9u})
        EXPECT_EQ(KeepRate(unknown, proposed, nineBySixteen), proposed);
    // Past the limits: 1,000 wide would ask 1,777 high.
    const Rect wide{.left = 0, .top = 0, .right = 1000, .bottom = 900};
    EXPECT_EQ(KeepRate(static_cast<uint32_t>(Side::BottomRight), wide, nineBySixteen).Height(), kMaximumHeight);
}

TEST(WindowLayout, TheFirstLobbyFillsTheScreenHeightLessAHundredAtNineBySixteen) {
    EXPECT_EQ(FirstLobbyFrame(1080), (Rect{0, 0, 551, 980})) << "980 x 0.5625 = 551.25, cut";
}

TEST(WindowLayout, AStoredLobbyFrameMustLieOnTheScreens) {
    const Screens one{.mainWidth = 1920, .mainHeight = 1080};
    const Screens right{.mainWidth = 1920, .mainHeight = 1080, .monitorCount = 2, .secondWidth = 1280};
    const Screens left{
        .mainWidth = 1920, .mainHeight = 1080, .monitorCount = 2, .secondWidth = 1280, .secondIsLeft = true};
    const auto at = [](int32_t x, int32_t y) { return Rect{x, y, x + 551, y + 980}; };
    const struct {
        Rect frame;
        std::optional<Screens> screens;
        bool on;
    } cases[] = {
        {at(0, 0), one, true},
        {at(1920 - 551, 0), one, false}, // the right edge on the screen's edge is off:
                                         // the test is strict
        {at(1920 - 552, 99), one, true},
        {at(0, 101), one, false},
        {at(-1, 0), one, false},
        {at(2000, 50), right, true}, // on the second screen, to the right
        {at(3200, 50), right, false},
        {at(-900, 0), left, true},
        {at(2000, 50), left, false},
        {at(0, 0), std::nullopt, false},
    };
    for (const auto& [frame, screens, on] : cases)
        EXPECT_EQ(IsOnScreens(frame, screens), on) << frame.left << "," << frame.top;
}

TEST(WindowLayout, ASizedLobbyKeepsNineBySixteenLedByTheSideThatChanged) {
    NineBySixteen keeper(551, 980);
    EXPECT_EQ(keeper.Resized(551, 980), std::nullopt);
    EXPECT_EQ(keeper.Resized(600, 980), (NineBySixteen::Size{600, 1066}));
    // The window's answer to the correction, and a height change while the width leads, correct nothing.
    EXPECT_EQ(keeper.Resized(600, 1066), std::nullopt);
    EXPECT_EQ(keeper.Resized(600, 1000), std::nullopt);
    keeper.Tick(0.6);
    EXPECT_EQ(keeper.Resized(600, 1000), (NineBySixteen::Size{558, 1000})) << "62 x 9, not 562";
    keeper.Tick(0.2);
    EXPECT_EQ(keeper.Resized(700, 1000), std::nullopt) << "the height still leads";
}
