/*
 * Checks which action and caption a player is offered for a tournament, and the time line's text,
 * at moments counted in milliseconds from one fixed start. Tournament() builds the listed data,
 * the TournamentManager singleton holds the player's own entry, and the clock is passed in as an
 * argument, so no result waits on real time. The first test runs a table of cases through that
 * shared singleton, while the second looks at the text alone.
 */
#include "lobby/rows/TournamentOffer.h"

#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

namespace {

using enum TournamentOffer::E_STATE_TYPE;

constexpr int32_t kStart = 1'800'000'000;
// The cast comes before the product because 1,800,000,000 * 1000 does not fit in 32 bits.
constexpr int64_t kStartMs = int64_t{kStart} * 1000;
constexpr int32_t kLateSeconds = 600;

// Out leaves the player without an entry. Both busted kinds set is_bust_out and differ in
// re_entry_cnt, 3 against 0, which alone turns Late_Reg into Observe at the same moment.
enum class Me { Out, Playing, Busted, BustedForGood };

_s_list_info Tournament(_e_state state) {
    return {.tournament_id = 7,
            .time_start = kStart,
            .state = state,
            .late_reg_yn = true,
            .lr_type = _e_lr_state::time,
            .lr_time = kLateSeconds};
}

TEST(TournamentOffer, FollowsTheStateTheClockAndThePlayersEntry) {
    using enum _e_state;
    // State and clock count together: with reg, a registered player is offered Cancel one second
    // before the start but Enter at the start itself.
    const struct {
        _e_state state;
        int64_t sinceStartMs;
        Me me;
        bool isLaterDay;
        TournamentOffer::E_STATE_TYPE action;
        const char* caption;
    } cases[] = {
        {view, -1000, Me::Out, false, View, "mtt_list_announced"},
        {reg, -1000, Me::Out, false, Register, "mtt_list_registering"},
        {reg, -1, Me::Out, false, Register, "mtt_list_registering"},
        {reg, -1000, Me::Playing, false, Cancel, "mtt_list_registe"},
        {reg, -1000, Me::Out, true, Invitational, "multiday_mtt_btn_invitational"},
        {crash, -1000, Me::Out, false, Unknown, nullptr},
        {reg, 0, Me::Playing, false, Enter, "mtt_list_enter"},
        // Started before its listed time.
        {play, -60'000, Me::Playing, false, Enter, "mtt_list_enter"},
        {end, -60'000, Me::Playing, false, Finish, "mtt_list_finished"},
        // Late registration is open to its last millisecond, and not a moment after.
        {play, kLateSeconds * 1000, Me::Out, false, Late_Reg, "mtt_list_lr"},
        {play, kLateSeconds * 1000 + 300, Me::Out, false, Observe, "mtt_list_running"},
        {play, kLateSeconds * 1000 + 1000, Me::Out, false, Observe, "mtt_list_running"},
        {play, 1000, Me::Out, true, Observe, "mtt_list_running"},
        {play, 1000, Me::Busted, false, Late_Reg, "mtt_list_lr"},
        {play, 1000, Me::Busted, true, Observe, "mtt_list_finished"},
        {play, 1000, Me::BustedForGood, false, Observe, "mtt_list_finished"},
        {pause, 1000, Me::Playing, false, Pause, "mtt_list_pause"},
        {end, 1000, Me::Playing, false, Finish, "mtt_list_finished"},
    };
    for (const auto& example : cases) {
        // The pointer difference is the row's index, so a failure names its case.
        SCOPED_TRACE(&example - cases);
        TournamentManager& mine = TournamentManager::Instance();
        // The manager outlives each round; an entry left by one case would make the next player
        // look registered.
        mine.Clear();
        if (example.me != Me::Out)
            mine.AddRegistList({.tour_no = 7,
                                .last_entry_no = 1,
                                .re_entry_cnt = int8_t(example.me == Me::BustedForGood ? 0 : 3),
                                .is_bust_out = example.me != Me::Playing});
        _s_list_info tournament = Tournament(example.state);
        tournament.is_multi_day_tour = example.isLaterDay;

        const TournamentOffer offer = TournamentOffer::For(tournament, kStartMs + example.sinceStartMs);
        EXPECT_EQ(offer.action, example.action);
        EXPECT_STREQ(offer.caption, example.caption);
    }
}

TEST(TournamentTimeLine, CountsDownOnlyOnTheLastDayAndNeverBelowZero) {
    const auto text = [](_e_state state, int64_t sinceStartMs) {
        return TournamentTimeLine::For(Tournament(state), kStartMs + sinceStartMs).text;
    };
    // A full day or more ahead gives the date. At 300 ms less than a day, 86,399 whole seconds
    // remain, which read 23h 59m.
    EXPECT_TRUE(text(_e_state::reg, -86'400'000).startsWith("Jan 1"));
    EXPECT_TRUE(text(_e_state::reg, -86'400'300).startsWith("Jan 1"));
    EXPECT_EQ(text(_e_state::reg, -86'399'700), "Starts in 23h 59m");
    // The seconds left are cut after the subtraction: 50.3 s read 50 s.
    EXPECT_EQ(text(_e_state::reg, -50'300), "Starts in 50s");
    EXPECT_EQ(text(_e_state::reg, -50'000), "Starts in 50s");
    EXPECT_EQ(text(_e_state::reg, -49'700), "Starts in 49s");
    // Five seconds past the start reads the same as the start itself, so the count stops at zero.
    EXPECT_EQ(text(_e_state::reg, 5000), text(_e_state::reg, 0));
    EXPECT_EQ(text(_e_state::play, (kLateSeconds - 59) * 1000), "Late reg. ends in 59s");
    EXPECT_EQ(text(_e_state::play, (kLateSeconds - 59) * 1000 - 700), "Late reg. ends in 59s");
    // Past the 600 s of late registration the text counts up from the start: 600.3 s read 10m 00s
    // and 601.7 s read 10m 01s.
    EXPECT_EQ(text(_e_state::play, kLateSeconds * 1000 + 300), "Running for 10m 00s");
    EXPECT_EQ(text(_e_state::play, kLateSeconds * 1000 + 1700), "Running for 10m 01s");
    EXPECT_EQ(text(_e_state::pause, 1000), "") << "no end time";
    _s_list_info ended = Tournament(_e_state::end);
    ended.time_end = kStart + 3600;
    EXPECT_TRUE(TournamentTimeLine::For(ended, kStartMs + 7'200'000).text.startsWith("Ended Jan 15,  "));
}

} // namespace
