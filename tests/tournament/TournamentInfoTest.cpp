/*
 * Checks the rules behind the tournament information lists and their main button without opening a
 * window. The button's state and the rows' order come straight from function results, compared
 * with hand-written expectations. The window of rows is driven through OnPushed and OnRowShown,
 * and its requests are collected by a callback. Its second test also lets time pass, because the
 * window acts by itself some time after a push.
 */
#include "tournament/info/InformationListPanels.h"
#include "tournament/info/MttStructure.h"
#include "tournament/info/TournamentInformationPopup.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

namespace {

using Popup = Tournament_InformationPopup;
using State = Popup::E_STATE_TYPE;

TEST(TournamentInformation, TheMainButtonFollowsTheStateAndTheRegistration) {
    using enum _e_state;
    // A case names only the facts that matter and leaves the others at their defaults; the
    // designators must keep the order in which Facts declares its fields. Several rows differ in a
    // single fact to pin which one wins: a running tournament gives Observe, lateRegistration
    // turns that into Late_Reg, yet a crashed one with the same flag gives End.
    const struct {
        const char* what;
        Popup::Facts facts;
        State expected;
    } cases[] = {
        {"announced lobby tournament", {.state = none}, State::Announced},
        {"a club's tournament in state none takes entries", {.club = true, .state = none}, State::Register},
        {"club, not open yet", {.club = true, .state = view}, State::Announced},
        {"registered before the start", {.state = reg, .registered = true}, State::Unregister},
        {"a later day before its start", {.state = reg, .invitational = true}, State::Invitational},
        {"running, late registration open",
         {.started = true, .state = play, .lateRegistration = true},
         State::Late_Reg},
        {"running, not registered", {.started = true, .state = play}, State::Observe},
        {"running, still playing", {.started = true, .state = play, .registered = true, .playing = true}, State::Enter},
        {"a club player still playing after late registration",
         {.club = true, .started = true, .state = play, .registered = true, .playing = true},
         State::Finished},
        {"a club player still playing during late registration",
         {.club = true, .started = true, .state = play, .registered = true, .playing = true, .lateRegistration = true},
         State::Enter},
        {"a busted club player with a re-entry left",
         {.club = true,
          .started = true,
          .state = play,
          .registered = true,
          .reEntryPossible = true,
          .lateRegistration = true},
         State::Late_Reg},
        {"busted with a re-entry left",
         {.started = true, .state = play, .registered = true, .reEntryPossible = true, .lateRegistration = true},
         State::Late_Reg},
        {"busted after late registration", {.started = true, .state = play, .registered = true}, State::Finished},
        {"paused", {.started = true, .state = pause, .registered = true, .playing = true}, State::Pause},
        {"over", {.started = true, .state = end}, State::End},
        {"crashed", {.started = true, .state = crash, .lateRegistration = true}, State::End},
        {"a later day under way, registered, out",
         {.started = true, .state = play, .invitational = true, .registered = true},
         State::Finished},
    };
    // StateFor works from the facts alone, so no popup has to exist. The club flag also counts
    // after the start: a registered player still playing once late registration is over gets
    // Finished in a club and Enter elsewhere.
    for (const auto& [what, facts, expected] : cases)
        EXPECT_EQ(Popup::StateFor(facts), expected) << what;
}

// Each list asks for the next window one step away, also when the player has flung far past its edge.
TEST(TournamentInformation, TheListsMoveTheirWindowOneStepAtATime) {
    using Requests = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        RowWindow::Shape shape;
        // Rows count from 0 and end lies one past the window's last row, so 59 entries end at row
        // 58 and leave a window of 60 unfilled.
        int first, end, total, shown;
        // A move shifts both ends by 15 and keeps the window's length. It is not cut to the total:
        // 60 entries at 0 to 60 still ask for 15 to 75.
        Requests expected;
    } cases[] = {
        {"59 entries never move", InformationLists::kEntriesWindow, 0, 60, 59, 58, {}},
        {"near the end", InformationLists::kEntriesWindow, 0, 60, 60, 50, {{15, 75}}},
        {"not yet near the end", InformationLists::kEntriesWindow, 0, 60, 200, 44, {}},
        {"back to the top", InformationLists::kEntriesWindow, 15, 75, 200, 20, {{0, 60}}},
        {"flung back to the top", InformationLists::kEntriesWindow, 45, 105, 200, 5, {{30, 90}}},
        {"flung past the end", InformationLists::kTablesWindow, 0, 60, 200, 120, {{15, 75}}},
        {"payouts are 70 rows long", InformationLists::kPrizeWindow, 0, 70, 69, 68, {}},
        {"payouts near the end", InformationLists::kPrizeWindow, 0, 70, 100, 55, {{15, 85}}},
    };
    for (const auto& [what, shape, first, end, total, shown, expected] : cases) {
        Requests requests;
        // The callback writes into requests by reference, so the vector is declared first and
        // outlives the window.
        RowWindow window([&](int from, int to) { requests.emplace_back(from, to); }, shape);
        // The push comes first because a shown row is judged against the range and total last
        // pushed.
        window.OnPushed(first, end, total);
        window.OnRowShown(shown);
        EXPECT_EQ(requests, expected) << what;
    }
}

// While a move is out a shown row asks for nothing. A while after every push the list looks again at the last row
// shown, whether or not a move was out: a row passed meanwhile does not count, and a list that has grown to a full
// window moves under a player who rests near its end.
TEST(TournamentInformation, TheListsLookAgainAtTheLastRowAfterEachPush) {
    using Requests = std::vector<std::pair<int, int>>;
    // One push, the rows then shown in order, and the time that passes before the next step.
    struct Step {
        int first, end, total;
        std::vector<int> shown;
        // In seconds. The waits lie on either side of the delay before the second look: 0.4 and
        // 0.6 for entries, 0.9 and 1.1 for tables.
        double wait;
    };
    // In the first case row 50 asks for 15 to 75. Row 72 comes right after the push and would ask
    // for 30 to 90, but the move still counts as out; by the time of the second look the last row
    // is 40, in the middle, so one request remains.
    const struct {
        const char* what;
        RowWindow::Shape shape;
        std::vector<Step> steps;
        Requests expected;
    } cases[] = {
        {"a row near the end passed while the move is out",
         InformationLists::kEntriesWindow,
         {{0, 60, 200, {50}, 0.1}, {15, 75, 200, {72, 40}, 1}},
         {{15, 75}}},
        {"entries grown to a full window",
         InformationLists::kEntriesWindow,
         {{0, 60, 50, {45}, 0.6}, {0, 60, 70, {}, 0.6}},
         {{15, 75}}},
        {"entries not yet half a second after the push",
         InformationLists::kEntriesWindow,
         {{0, 60, 50, {45}, 0.6}, {0, 60, 70, {}, 0.4}},
         {}},
        {"tables grown to a full window",
         InformationLists::kTablesWindow,
         {{0, 60, 50, {45}, 1.1}, {0, 60, 70, {}, 1.1}},
         {{15, 75}}},
        {"tables not yet a second after the push",
         InformationLists::kTablesWindow,
         {{0, 60, 50, {45}, 1.1}, {0, 60, 70, {}, 0.9}},
         {}},
        {"a middle row", InformationLists::kTablesWindow, {{15, 75, 200, {40}, 1.1}}, {}},
    };
    for (const auto& [what, shape, steps, expected] : cases) {
        Requests requests;
        // The steps of a case share one window, since the last row shown has to survive the next
        // push.
        RowWindow window([&](int from, int to) { requests.emplace_back(from, to); }, shape);
        for (const auto& [first, end, total, shown, wait] : steps) {
            window.OnPushed(first, end, total);
            for (const int row : shown)
                window.OnRowShown(row);
            // When 50 entries grow to 70, row 45 first asks for nothing because the window is not
            // full. No row is shown after the second push, so the request for 15 to 75 can only
            // come from the look made during this wait.
            Application::StepSeconds(wait);
        }
        EXPECT_EQ(requests, expected) << what;
    }
}

// Derives the blinds from the number, so level 12 has 120 and 240. A break carries the number of
// the level it follows.
_s_blind Level(int32_t level, bool isBreak = false) {
    return {.level = level, .sb = level * 10, .bb = level * 20, .interval = 600, .break_time = isBreak};
}

TEST(TournamentInformation, APauseRowTakesThePlaceOfTheBreakBeforeTheNextDay) {
    const std::vector<_s_blind> levels{Level(11), Level(12), Level(12, true), Level(13), Level(13, true), Level(14)};
    // The next day begins at level 13, so the break after level 12 is the one replaced.
    const std::vector<_s_blind> shown = InformationLists::WithPause(levels, 13);
    std::vector<std::pair<int32_t, bool>> rows;
    for (const _s_blind& row : shown)
        rows.emplace_back(row.level, row.break_time);
    // The pause row has level 0 and is not marked as a break. The break after level 13 stays, and
    // the list keeps its six rows.
    EXPECT_EQ(rows, (std::vector<std::pair<int32_t, bool>>{
                        {11, false}, {12, false}, {0, false}, {13, false}, {13, true}, {14, false}}));
    EXPECT_EQ(InformationLists::WithPause(levels, 20).size(), levels.size()) << "no row of that level";
}

TEST(TournamentInformation, DaysOfFlightsAreSeparatedByArrows) {
    std::vector<_s_tour_struct> flights;
    // The number is taken before the flight is added, so the flights are numbered 1 to 4.
    for (const int depth : {10, 10, 9, 0})
        flights.push_back({.tour_no = int32_t(flights.size() + 1), .step_depth = depth});
    std::vector<int> rows; // the flight's number, 0 for an arrow
    for (const MttStructureitme& item : MttStructure::Arrange(flights))
        rows.push_back(item._isArrow ? 0 : item._data->tour_no);
    // An arrow marks a change of depth, whatever its size: flights 1 and 2 share depth 10 and stay
    // together, and the drop from 9 to 0 gives one arrow, not nine.
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 0, 3, 0, 4}));
    EXPECT_TRUE(MttStructure::Arrange({}).empty());
}

} // namespace
