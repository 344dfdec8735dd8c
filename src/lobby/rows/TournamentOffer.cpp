#include "lobby/rows/TournamentOffer.h"

#include "engine/services/Terms.h"
#include "framework/text/TimeText.h"
#include "tournament/TournamentManager.h"

namespace {

using enum TournamentOffer::E_STATE_TYPE;

constexpr int64_t kSecondsInDay = 86'400;

bool OffersLateRegistration(const _s_list_info& tournament) {
    return tournament.late_reg_yn && tournament.lr_type != _e_lr_state::end;
}

constexpr int64_t kMsInSecond = 1000;

int64_t Ms(int64_t unixSeconds) {
    return unixSeconds * kMsInSecond;
}

// Whole seconds from one moment to the other, cut after the subtraction: cut before it, now would lose its fraction
// and every count would read up to a second high.
int64_t SecondsBetween(int64_t fromMs, int64_t toMs) {
    return (toMs - fromMs) / kMsInSecond;
}

int64_t LateRegistrationEndMs(const _s_list_info& tournament) {
    return Ms(int64_t{tournament.time_start} + tournament.lr_time);
}

// Open while its end is not earlier than now, to the millisecond.
bool IsLateRegistrationOpen(const _s_list_info& tournament, int64_t nowMs) {
    return LateRegistrationEndMs(tournament) >= nowMs;
}

// A later day of a multi-day tournament, which only those who qualified can play.
bool IsInvitational(const _s_list_info& tournament) {
    return tournament.is_multi_day_tour && !tournament.is_multi_day_buyin;
}

TournamentOffer BeforeStart(const _s_list_info& tournament) {
    if (IsInvitational(tournament))
        return {Invitational, "multiday_mtt_btn_invitational"};
    if (tournament.state == _e_state::pause)
        return {Pause, "mtt_list_pause"};
    if (tournament.state == _e_state::view)
        return {View, "mtt_list_announced", true};
    if (tournament.state != _e_state::reg)
        return {};
    if (TournamentManager::Instance().IsRegistTournament(tournament.tournament_id))
        return {Cancel, "mtt_list_registe", true};
    return {Register, "mtt_list_registering", true};
}

TournamentOffer AfterStart(const _s_list_info& tournament, int64_t nowMs) {
    const TournamentManager& mine = TournamentManager::Instance();
    const int32_t number = tournament.tournament_id;
    if (tournament.state == _e_state::pause)
        return {Pause, "mtt_list_pause"};
    if (tournament.state == _e_state::end)
        return {Finish, "mtt_list_finished"};
    if (mine.IsPlayingTournament(number))
        return {Enter, "mtt_list_enter"};
    if (!IsInvitational(tournament) && OffersLateRegistration(tournament) && mine.IsPossibleReEntry(number)) {
        if (tournament.state == _e_state::play && !IsLateRegistrationOpen(tournament, nowMs))
            return {Observe, "mtt_list_running"};
        return {Late_Reg, "mtt_list_lr", true};
    }
    return {Observe, mine.IsRegistTournament(number) ? "mtt_list_finished" : "mtt_list_running"};
}

QString Duration(const char* term, int64_t seconds) {
    return Terms::Get(term) + ' ' + GlobalFunction::GetTimeStringHourMin_str(std::max<int64_t>(0, seconds));
}

// "Mar 14, 18:00"; the closing line's form has two blanks after the comma.
QString Date(int64_t unixSeconds, const char* format = "{0} {1}, {2}") {
    const QDateTime time = GlobalFunction::ToLocalTime(unixSeconds);
    return Format(format, GlobalFunction::GetMonthOfString(time.date().month()), time.date().day(),
                  time.toString("HH:mm"));
}

} // namespace

// A tournament that the server says is running or over has started, though its listed time be still to come: one
// may start early, and the player's clock may run behind. Read by the clock alone, it would offer nothing, and a
// registered player would lose the way back to the table.
bool TournamentOffer::HasStarted(const _s_list_info& tournament, int64_t nowMs) {
    return nowMs >= Ms(tournament.time_start) || tournament.state == _e_state::play ||
           tournament.state == _e_state::end;
}

TournamentOffer TournamentOffer::For(const _s_list_info& tournament, int64_t nowMs) {
    return HasStarted(tournament, nowMs) ? AfterStart(tournament, nowMs) : BeforeStart(tournament);
}

TournamentTimeLine TournamentTimeLine::For(const _s_list_info& tournament, int64_t nowMs) {
    switch (tournament.state) {
    case _e_state::view:
    case _e_state::reg:
        if (const int64_t toStart = SecondsBetween(nowMs, Ms(tournament.time_start)); toStart < kSecondsInDay)
            return {Duration("mtt_info_time1", toStart), "jewel"};
        return {Date(tournament.time_start)};
    case _e_state::play:
        if (OffersLateRegistration(tournament) && IsLateRegistrationOpen(tournament, nowMs))
            return {Duration("mtt_info_time6", SecondsBetween(nowMs, LateRegistrationEndMs(tournament))), "negative"};
        return {Duration("mtt_info_time2", SecondsBetween(Ms(tournament.time_start), nowMs))};
    case _e_state::end:
    case _e_state::pause:
        // A pause that the server gives no end for would read as ended in 1970.
        if (tournament.time_end <= 0)
            return {};
        return {Terms::Get("mtt_info_time3") + ' ' + Date(tournament.time_end, "{0} {1},  {2}"), "negative"};
    // A recycled row would otherwise go on showing the line of the tournament it showed before.
    default: return {};
    }
}
