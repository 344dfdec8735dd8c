/*
 * Checks which rows a long list asks the server for as it scrolls, how pushed rows are merged, and
 * at which line a list with a focused line starts. In the window tests OnPushed tells the window
 * which range has arrived, OnRowShown tells it which row is on screen, and the requester collects
 * the ranges it asks for. A move closes a lock that a push opens again, at once or after
 * unlockSeconds. Tests of that delay let the time pass with Application::StepSeconds.
 */
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/SubListViewController.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

namespace {

using Requests = std::vector<std::pair<int, int>>;

// Must not be copied or moved, because the requester keeps the address of this object.
struct RecordedWindow {
    explicit RecordedWindow(RowWindow::Shape shape = {}) : window(Record(), shape) {}
    RowWindow::Requester Record() {
        return [this](int first, int end) { requests.emplace_back(first, end); };
    }
    // Stands before window, since members are built in the order of declaration and the requester
    // writes into this vector.
    Requests requests;
    RowWindow window;
};

// The game lists of the lobby step; the others catch up with a row far outside the window at once.
TEST(RowWindow, MovesWhenARowNearItsEdgeIsShown) {
    // A window from 0 to 40 moves down from row 30 on, ten before its end; one from 30 moves up
    // for row 39, less than ten after its start. Rows far away tell the two kinds apart: from 0,
    // row 75 gives 40 to 80 at once, but 10 to 50 when stepping. The start is held at 0, so a step
    // up from 5 does not go to -5. Row 38 of 39 moves nothing, as the whole list fits the window.
    const struct {
        bool stepping;
        int first, total, shown;
        Requests expected;
    } cases[] = {
        {false, 0, 100, 29, {}},         {false, 0, 100, 30, {{10, 50}}},
        {false, 0, 39, 38, {}},          {false, 0, 100, 5, {}},
        {false, 10, 100, 15, {{0, 40}}}, {false, 30, 100, 39, {{20, 60}}},
        {false, 20, 45, 44, {}},         {false, 60, 100, 3, {{0, 40}}},
        {false, 0, 100, 75, {{40, 80}}}, {false, 60, 25, 24, {{10, 50}}},
        {true, 0, 100, 29, {}},          {true, 0, 100, 30, {{10, 50}}},
        {true, 0, 39, 38, {}},           {true, 0, 39, 0, {}},
        {true, 0, 100, 5, {}},           {true, 5, 100, 8, {{0, 40}}},
        {true, 10, 100, 15, {{0, 40}}},  {true, 30, 100, 39, {{20, 60}}},
        {true, 60, 100, 3, {{50, 90}}},  {true, 0, 100, 75, {{10, 50}}},
        {true, 20, 45, 44, {}},          {true, 10, 45, 44, {{20, 60}}},
    };
    for (const auto& [stepping, first, total, shown, expected] : cases) {
        RecordedWindow list({.oneStepAtATime = stepping});
        // A new window is not locked, so the row shown right after this push can move it without a
        // wait.
        list.window.OnPushed(first, first + 40, total);
        list.window.OnRowShown(shown);
        EXPECT_EQ(list.requests, expected)
            << "row " << shown << " of " << total << ", window from " << first << (stepping ? ", stepping" : "");
    }
}

TEST(RowWindow, TakesItsSizeStepAndUnlockFromItsShape) {
    Requests requests;
    RowWindow window([&](int first, int end) { requests.emplace_back(first, end); },
                     {.size = 60, .step = 15, .unlockSeconds = 0});
    window.OnPushed(0, 60, 59);
    window.OnRowShown(58);
    EXPECT_TRUE(requests.empty()) << "a list shorter than the window never moves it";
    window.OnPushed(0, 60, 200);
    // The step is also the distance from the end that counts as near: 60 - 15 = 45, so row 44
    // stays and row 45 moves.
    window.OnRowShown(44);
    window.OnRowShown(45);
    window.OnPushed(15, 75, 200);
    window.OnRowShown(61);
    EXPECT_EQ(requests, (Requests{{15, 75}, {30, 90}})) << "unlocked by each push, without a wait";
}

TEST(RowWindow, AMoveMadeWhileLockedWaitsForTheUnlock) {
    RecordedWindow list;
    list.window.OnPushed(0, 40, 100);
    list.window.OnRowShown(30);
    // Comes while the lock is closed, and no push opens it, so however long the wait, nothing is
    // sent.
    list.window.OnRowShown(31);
    Application::StepSeconds(2);
    EXPECT_EQ(list.requests.size(), 1u) << "only a push opens the lock";

    list.window.OnPushed(10, 50, 100);
    // Row 49 is near the end at 50 but comes before the unlock. The move is kept and sent when the
    // lock opens, between 0.4 and 0.6 seconds after the push.
    list.window.OnRowShown(49);
    Application::StepSeconds(0.4);
    EXPECT_EQ(list.requests.size(), 1u);
    Application::StepSeconds(0.2);
    EXPECT_EQ(list.requests, (Requests{{10, 50}, {20, 60}}));

    list.window.OnPushed(20, 60, 100);
    list.window.OnRowShown(59);
    // Row 59 has left a move waiting for the unlock, and this drops it.
    list.window.CancelMove();
    Application::StepSeconds(1);
    EXPECT_EQ(list.requests.size(), 2u) << "an ended list must stay ended";
}

TEST(RowWindow, AFirstWindowOfItsOwnAndAThresholdApartFromTheSize) {
    Requests requests;
    RowWindow window([&](int first, int end) { requests.emplace_back(first, end); },
                     {.size = 80, .step = 15, .unlockSeconds = 1, .firstSize = 40, .minTotal = 60});
    // Asks for firstSize rows, 0 to 40, and leaves the lock open, so row 30 can move the window
    // right after the push. It is past 40 - 15 = 25, and the move takes the full size: 15 to 15 +
    // 80 = 95.
    window.Request();
    window.OnPushed(0, 40, 100);
    window.OnRowShown(30);
    EXPECT_EQ(requests, (Requests{{0, 40}, {15, 95}})) << "a list of 60 or more moves, and then by the full size";
    // The last request was 15 to 95 and no push has answered it. That 0 to 40 stands at the back
    // afterwards shows that the new Request got through all the same.
    window.Reset();
    window.Request();
    window.OnPushed(0, 40, 59);
    window.OnRowShown(39);
    EXPECT_EQ(requests.back(), (std::pair{0, 40})) << "a Reset starts from the first window; 59 rows never move";
}

TEST(RowWindow, OnlyTheUnlockAfterAPushMovesAWindowThatIgnoresShownRows) {
    Requests requests;
    RowWindow window(
        [&](int first, int end) { requests.emplace_back(first, end); },
        {.size = 80, .step = 15, .unlockSeconds = 1, .firstSize = 40, .minTotal = 60, .movesOnRowShown = false});
    window.OnPushed(0, 40, 100);
    // This unlock finds no row shown yet. Row 30 comes after it and is only remembered, until the
    // unlock of the next push uses it: 30 is past 40 - 15 = 25, so the window moves to 15.
    Application::StepSeconds(1.1);
    window.OnRowShown(30);
    Application::StepSeconds(5);
    EXPECT_TRUE(requests.empty()) << "no update, no move";
    window.OnPushed(0, 40, 100);
    Application::StepSeconds(0.9);
    EXPECT_TRUE(requests.empty());
    Application::StepSeconds(0.2);
    EXPECT_EQ(requests, (Requests{{15, 95}}));
}

TEST(RowWindow, TheUnlockLooksAgainAtTheLastRowShown) {
    Requests requests;
    RowWindow window([&](int first, int end) { requests.emplace_back(first, end); },
                     {.size = 60, .step = 15, .unlockSeconds = 0.5, .recheckLastRow = true});
    window.OnPushed(0, 60, 200);
    window.OnRowShown(50);
    window.OnPushed(15, 75, 200);
    window.OnRowShown(61);        // asked while the lock holds
    window.OnPushed(15, 75, 200); // a change of the same window
    window.OnRowShown(70);        // nothing asked after this push
    window.OnPushed(15, 75, 200);
    // Three pushes of 15 to 75 have come since the first move, yet only one more move follows.
    Application::StepSeconds(0.6);
    EXPECT_EQ(requests, (Requests{{15, 75}, {30, 90}})) << "row 70 of 15 to 75 is near the end";
}

// A window of its own at the top, and a move of one step however far the row lies: the tournament's tables list.
TEST(RowWindow, ASizeOfItsOwnAtTheTopAndOneStepAtATime) {
    // topSize replaces size when a move reaches row 0: from 15 to 95 it goes to 0 to 60, not 0 to
    // 80. One step at a time, row 5 brings a window from 45 only to 30. A window already at 0 asks
    // for nothing when row 10 is shown.
    const struct {
        int first, end, shown;
        Requests expected;
    } cases[] = {
        {15, 95, 20, {{0, 60}}},  {30, 110, 35, {{15, 95}}}, {45, 125, 5, {{30, 110}}},
        {0, 40, 100, {{15, 95}}}, {15, 95, 85, {{30, 110}}}, {0, 60, 10, {}},
    };
    for (const auto& [first, end, shown, expected] : cases) {
        Requests requests;
        RowWindow window([&](int from, int to) { requests.emplace_back(from, to); },
                         {.size = 80, .step = 15, .unlockSeconds = 0, .minTotal = 60, .topSize = 60, .oneStep = true});
        window.OnPushed(first, end, 200);
        window.OnRowShown(shown);
        EXPECT_EQ(requests, expected) << "row " << shown << ", window from " << first;
    }
}

// The home page's recommended tournaments: one step per move, unlocked by each push.
TEST(RowWindow, TheHomeListStepsOnceFromWhereverTheRowIs) {
    // Row 3 lies far above a window from 60, yet the move goes only to 50. A total of 0 is the
    // exception: it leads straight to 0 to 40, and with a single request.
    const struct {
        int first, total, shown;
        Requests expected;
    } cases[] = {
        {0, 35, 34, {}},           {40, 120, 49, {{30, 70}}}, {0, 120, 5, {}},       {10, 120, 15, {{0, 40}}},
        {40, 120, 70, {{50, 90}}}, {60, 120, 3, {{50, 90}}},  {60, 0, 0, {{0, 40}}},
    };
    for (const auto& [first, total, shown, expected] : cases) {
        RecordedWindow list({.unlockSeconds = 0, .oneStep = true});
        list.window.OnPushed(first, first + 40, total);
        list.window.OnRowShown(shown);
        EXPECT_EQ(list.requests, expected) << "row " << shown << " of " << total << ", window from " << first;
    }
}

// An event's satellites: ten rows a step from wherever the row lies, and back to the top for a list that has shrunk
// below one window, whose rows before the window would otherwise never be sent again.
TEST(RowWindow, TheSatellitesStepTenRowsAndAShrunkListGoesBackToTheTop) {
    // With a window from 20, row 5 of 30 would step to 10, but a total below 40 sends it to 0. A
    // short list already at 0 stays there, as row 38 of 39 shows.
    const struct {
        int first, total, shown;
        Requests expected;
    } cases[] = {
        {0, 200, 29, {}},          {0, 200, 30, {{10, 50}}}, {30, 200, 15, {{20, 60}}},
        {30, 200, 69, {{40, 80}}}, {5, 200, 8, {{0, 40}}},   {0, 200, 3, {}},
        {0, 39, 38, {}},           {20, 30, 5, {{0, 40}}},   {20, 0, 0, {{0, 40}}},
    };
    for (const auto& [first, total, shown, expected] : cases) {
        RecordedWindow list({.size = 40, .step = 10, .unlockSeconds = 0.5, .recheckLastRow = true, .oneStep = true});
        list.window.OnPushed(first, first + 40, total);
        list.window.OnRowShown(shown);
        EXPECT_EQ(list.requests, expected) << "row " << shown << " of " << total << ", window from " << first;
    }
}

// A push without rows the list can use (another list's, or a broken one) opens the lock all the same.
TEST(RowWindow, APushThatIsNotUsedStillOpensTheLock) {
    const struct {
        RowWindow::Shape shape;
        double wait;
    } cases[] = {{{.unlockSeconds = 0, .oneStep = true}, 0}, {{.oneStepAtATime = true}, 0.6}};
    for (const auto& [shape, wait] : cases) {
        RecordedWindow list(shape);
        list.window.OnPushed(0, 40, 100);
        Application::StepSeconds(wait);
        list.window.OnRowShown(35);
        // The window stays at 0 to 40, so row 35 asks for 10 to 50 a second time instead of going
        // on to 20 to 60.
        list.window.OnPushIgnored();
        Application::StepSeconds(wait);
        list.window.OnRowShown(35);
        EXPECT_EQ(list.requests, (Requests{{10, 50}, {10, 50}})) << "unlocked after " << wait << " s";
    }
}

TEST(RowWindow, AnEmptiedListGoesBackToItsFirstRow) {
    RecordedWindow list;
    // A total of 0 sends the window back without any row being shown. The push after it already
    // starts at 0 and asks for nothing, so an empty list does not keep asking.
    list.window.OnPushed(60, 100, 0);
    list.window.OnPushed(0, 40, 0);
    Application::StepSeconds(1);
    EXPECT_EQ(list.requests, (Requests{{0, 40}}));
}

TEST(PushedRows, OverwriteTrimAndRefuseGaps) {
    PushedRows<int> rows;
    ASSERT_TRUE(rows.Merge(0, 100, {0, 1, 2}));
    ASSERT_TRUE(rows.Merge(2, 100, {20, 30}));
    // Rows 0 to 3 are held, so a row 5 would leave a hole at 4. The refused merges change nothing,
    // and the count below is still 4.
    EXPECT_FALSE(rows.Merge(5, 100, {50}));
    EXPECT_FALSE(rows.Merge(-1, 100, {50}));
    EXPECT_FALSE(rows.Merge(0, -1, {50}));
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(*rows.Find(2), 20);

    // Without rows a start of 60 leaves no hole; the merge only cuts the list to its new total.
    ASSERT_TRUE(rows.Merge(60, 2, {}));
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Find(2), nullptr);
}

TEST(RowWindow, AGameListForgetsARowShownWhileLockedAndEachPushUnlocksOnItsOwn) {
    RecordedWindow list({.oneStepAtATime = true});
    list.window.OnPushed(0, 40, 100);
    Application::StepSeconds(0.6);
    list.window.OnRowShown(30);
    list.window.OnRowShown(31);
    Application::StepSeconds(2);
    list.window.OnRowShown(32);
    EXPECT_EQ(list.requests, (Requests{{10, 50}})) << "locked until half a second after a push";

    list.window.OnPushed(10, 50, 100);
    list.window.OnRowShown(45);
    Application::StepSeconds(0.4);
    list.window.OnRowShown(45);
    Application::StepSeconds(0.2);
    EXPECT_EQ(list.requests.size(), 1u) << "a row shown while locked asks for nothing later";
    list.window.OnRowShown(45);
    EXPECT_EQ(list.requests.back(), (std::pair{20, 60}));

    // The push before the move opens the lock half a second after itself, not after the next one.
    list.window.OnPushed(20, 60, 100);
    // Counted from the push above, the second push comes at 0.6 seconds, row 59 moves the window
    // at 0.8, the third push comes at 0.9 and row 69 at 1.15. The second push opens the lock at
    // 1.1, in time for row 69; the third would do so only at 1.4.
    Application::StepSeconds(0.6);
    list.window.OnPushed(20, 60, 100);
    Application::StepSeconds(0.2);
    list.window.OnRowShown(59);
    Application::StepSeconds(0.1);
    list.window.OnPushed(30, 70, 100);
    Application::StepSeconds(0.25);
    list.window.OnRowShown(69);
    EXPECT_EQ(list.requests, (Requests{{10, 50}, {20, 60}, {30, 70}, {40, 80}}));
}

// Otherwise it would keep asking for rows past the end, and show the rows before them as they were.
TEST(RowWindow, AGameListThatShrankBelowAWindowGoesBackToItsFirstRow) {
    RecordedWindow list({.oneStepAtATime = true});
    // No row is shown in this test, so the push alone sends the window back. The default shape
    // does that for a total of 0 but not for 25, where it waits for a row.
    list.window.OnPushed(60, 100, 25);
    list.window.OnPushed(0, 40, 25);
    list.window.OnPushed(0, 40, 0);
    EXPECT_EQ(list.requests, (Requests{{0, 40}}));
}

TEST(SubListView, TheFocusedLineStandsBelowTheFirstUnlessNearAnEnd) {
    const struct {
        int line, lines, above, first;
    } cases[] = {
        {1, 10, 2, 0}, {2, 10, 2, 0}, {3, 10, 2, 1}, {5, 10, 2, 3}, {7, 10, 2, 5}, {8, 10, 2, 8}, {9, 10, 2, 8},
        {2, 3, 2, 0},  {1, 5, 1, 0},  {2, 5, 1, 1},  {3, 5, 1, 2},  {4, 5, 1, 4},  {0, 0, 1, 0},
    };
    for (const auto& [line, lines, above, first] : cases)
        EXPECT_EQ(FirstLineForFocus(line, lines, above), first) << "line " << line << " of " << lines;
}

} // namespace
