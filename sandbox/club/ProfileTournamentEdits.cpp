// A host moves a club tournament's start, or cancels it, while it still takes registrations.

#include "sandbox/club/Clubs.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

bool IsHost(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

} // namespace

// Both handlers take `find` and `refusal` by value, because they run long after this function has
// returned.
void Clubs::InstallTournamentEdits() {
    // The club whose list holds the tournament, and its row there; null when no club has it.
    const auto find = [this](int32_t tourNo) -> std::pair<Club*, _s_club_list_info*> {
        // The row is returned as a pointer into the club's own list, so a change through it shows
        // there, and it holds only until that list changes.
        for (auto& [clubNo, games] : ringGames.games)
            for (_s_club_list_info& game : games)
                if (game.tour_type == _e_tour_type::mtt_game && game.tour_no == tourNo)
                    return {state.Find(clubNo), &game};
        return {nullptr, nullptr};
    };
    // The order matters: the null check protects the lines after it, and a player who is no host
    // learns nothing about the tournament's state.
    const auto refusal = [](const Club* club, const _s_club_list_info* game, int64_t userNo) {
        if (!club || !game)
            return club_none;
        if (!IsHost(const_cast<Club*>(club)->Member(userNo)))
            return club_not_master;
        return game->state == _e_state::reg ? no_error : common_unknown;
    };

    // The new start comes as UTC text and must lie ahead.
    _world.router.On<Link, P_Club_Set_StartTime_REQ>([this, find, refusal](Link& link, const auto& request) {
        auto [club, game] = find(request.tour_no);
        P_Club_Set_StartTime_RES answer{.errCd = refusal(club, game, link.account->userNo), .tour_no = request.tour_no};
        const QDateTime start = QDateTime::fromString(request.time, "yyyy-MM-dd HH:mm:ss");
        // The parsed value is in local time, so its date and time are taken over unchanged as UTC;
        // "12:00:00" then means noon UTC whatever the machine's time zone.
        const QDateTime utc(start.date(), start.time(), Qt::UTC);
        // A start equal to the present second is refused too.
        if (answer.errCd == no_error && (!start.isValid() || utc.toSecsSinceEpoch() <= _world.scheduler.UnixSeconds()))
            answer.errCd = common_unknown;
        if (answer.errCd == no_error)
            game->time = int32_t(utc.toSecsSinceEpoch());
        link.Send(answer);
    });

    _world.router.On<Link, P_Club_Stop_MTT_REQ>([this, find, refusal](Link& link, const auto& request) {
        auto [club, game] = find(request.tour_no);
        P_Club_Stop_MTT_RES answer{.errCd = refusal(club, game, link.account->userNo),
                                   .tour_no = request.tour_no,
                                   .table_no = request.table_no};
        // `club` can be used here because `refusal` gives `no_error` only when it isn't null.
        if (answer.errCd == no_error && club->number != request.club_no)
            answer.errCd = club_not_master;
        if (answer.errCd == no_error) {
            // Erasing leaves `game` dangling, so nothing may use it after this.
            std::erase_if(ringGames.games[club->number],
                          [&](const _s_club_list_info& one) { return one.tour_no == request.tour_no; });
            --club->openGames;
        }
        link.Send(answer);
    });
}

} // namespace sandbox
