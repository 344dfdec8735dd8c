/*
 * Tells a client about one tournament, chosen by number: details, prizes and ranking as feeds,
 * blind levels as a single answer. Each feed handler sends its start answer first and then gives
 * Feeds a function that builds a complete push. That function keeps the number and finds the
 * tournament anew through TournamentPlay on every run, so no pointer to a tournament is held
 * between runs. Once the tournament cannot be found, the push carries just the tournament and
 * table numbers.
 */
#include "sandbox/tournament/SitAndGoInfo.h"

#include "sandbox/tournament/Tournament.h"
#include "sandbox/tournament/TournamentPlay.h"

namespace sandbox {
namespace {

_e_state StateOf(const Tournament& tournament) {
    using Phase = Tournament::Phase;
    switch (tournament.phase) {
    case Phase::Registering: return _e_state::reg;
    case Phase::Finished: return _e_state::end;
    // Any phase between registering and finished counts as play, and so would a phase added later.
    default: return _e_state::play;
    }
}

} // namespace

SitAndGoInfo::SitAndGoInfo(World& world, Feeds& feeds, TournamentPlay& play) : _feeds(feeds), _play(play) {
    world.router.On(this, &SitAndGoInfo::StartDetails);
    world.router.On(this, &SitAndGoInfo::StartPrizes);
    world.router.On(this, &SitAndGoInfo::StartRanking);
    world.router.On(this, &SitAndGoInfo::SendBlinds);
    feeds.EndOn<P_SNG_Detail_Change_INFO, P_SNG_Detail_End_REQ, P_SNG_Detail_End_RES>();
    feeds.EndOn<P_SNG_Prize_Change_INFO, P_SNG_Prize_End_REQ, P_SNG_Prize_End_RES>();
    feeds.EndOn<P_SNG_Ranking_Change_INFO, P_SNG_Ranking_End_REQ, P_SNG_Ranking_End_RES>();
}

void SitAndGoInfo::StartDetails(Link& link, const P_SNG_Detail_Start_REQ& request) {
    // An unknown number is refused before a feed exists. The prize and ranking handlers make no
    // such check: they start their feed anyway, and its pushes stay without rows.
    if (!_play.Find(request.tour_no))
        return link.Send(P_SNG_Detail_Start_RES{.errCd = _e_lcs_err_t::invalid_tour_no});
    link.Send(P_SNG_Detail_Start_RES{.tour_no = request.tour_no, .table_no = request.table_no});
    // The feed keeps the account and not the link. The pointer is dereferenced on each run, so the
    // account has to outlive the feed.
    Account* viewer = link.account;
    _feeds.Start(link, [this, request, viewer] {
        P_SNG_Detail_Change_INFO push{.tour_no = request.tour_no, .table_no = request.table_no};
        const Tournament* tournament = _play.Find(request.tour_no);
        if (!tournament)
            return push;
        // Level{} makes the whole expression a value, so front() is copied and the reference keeps
        // that copy alive until the function returns. A tournament without levels reports the
        // seconds of a default Level.
        const Level& level = tournament->levels.empty() ? Level{} : tournament->levels.front();
        const Entrant* mine = tournament->Find(*viewer);
        // The viewer's rank is filled in only once they are out, for example 5 after leaving in
        // fifth place; 0 covers both a player still in and a viewer who never entered.
        push.rank = mine && mine->IsOut() ? mine->rank : 0;
        // Every game other than Omaha goes out as HO_TOURNEY, and Blinds_up is the length of the
        // first level, whichever level is being played.
        push.data = {.state = StateOf(*tournament),
                     .remain_players = tournament->Remaining(),
                     .reg_players = tournament->Registered(),
                     .name = tournament->name,
                     .buyin = tournament->buyIn,
                     .fee = tournament->fee,
                     .start_chips = tournament->startingChips,
                     .si_no = tournament->game == Game::Omaha ? _e_si_no::OM_TOURNEY : _e_si_no::HO_TOURNEY,
                     .speed = _e_bliend_up_speed::normal,
                     .time_start = int32_t(tournament->startTime),
                     .Blinds_up = level.seconds,
                     .prize_pool = tournament->PrizePool()};
        return push;
    });
}

void SitAndGoInfo::StartPrizes(Link& link, const P_SNG_Prize_Start_REQ& request) {
    link.Send(P_SNG_Prize_Start_RES{.tour_no = request.tour_no, .table_no = request.table_no});
    _feeds.Start(link, [this, request] {
        P_SNG_Prize_Change_INFO push{.tour_no = request.tour_no, .table_no = request.table_no};
        const Tournament* tournament = _play.Find(request.tour_no);
        if (!tournament)
            return push;
        std::vector<_s_prize_info> prizes;
        // Each paid place gets a row of its own, with ranking and ranking_end equal: three paid
        // places give 1 to 1, 2 to 2 and 3 to 3, never a range.
        for (int rank = 1; rank <= tournament->PaidPlaces(); ++rank)
            prizes.push_back({.ranking = rank,
                              .ranking_end = rank,
                              .curreny_1 = _e_currency::gold,
                              .curreny_1_Cnt = tournament->PrizeFor(rank)});
        push.prize_pool = tournament->PrizePool();
        FillWindow(push, push.datas, request.s_idx, request.e_idx, prizes);
        return push;
    });
}

void SitAndGoInfo::StartRanking(Link& link, const P_SNG_Ranking_Start_REQ& request) {
    link.Send(P_SNG_Ranking_Start_RES{.tour_no = request.tour_no, .table_no = request.table_no});
    _feeds.Start(link, [this, request] {
        P_SNG_Ranking_Change_INFO push{.tour_no = request.tour_no, .table_no = request.table_no};
        const Tournament* tournament = _play.Find(request.tour_no);
        if (!tournament)
            return push;
        std::vector<P_SNG_Rank_Change> rows;
        int place = 0;
        // Players still in are numbered in the order Ranking returns them, while those out keep
        // the rank they left with. With three in and two out at 4 and 5, the rows read 1 to 5.
        // Numbering comes before the window is cut, so a window that starts further down still
        // shows true places.
        for (const Entrant* entrant : tournament->Ranking())
            rows.push_back({.user_name = entrant->who.nickname,
                            .flag = entrant->who.country,
                            .ranking = entrant->IsOut() ? entrant->rank : ++place,
                            .stack = entrant->IsOut() ? 0 : entrant->chips});
        FillWindow(push, push.datas, request.s_idx, request.e_idx, rows);
        return push;
    });
}

void SitAndGoInfo::SendBlinds(Link& link, const P_SNG_Blinds_REQ& request) {
    P_SNG_Blinds_RES answer{.tour_no = request.tour_no, .table_no = request.table_no};
    if (const Tournament* tournament = _play.Find(request.tour_no)) {
        // dp_index is the position in the list, from 0, while level carries the level's own
        // number. The blinds and the ante are narrowed to 32 bits, so the amounts must fit.
        int index = 0;
        for (const Level& level : tournament->levels)
            answer.datas.push_back({.dp_index = index++,
                                    .level = level.number,
                                    .sb = int32_t(level.smallBlind),
                                    .bb = int32_t(level.bigBlind),
                                    .ante = int32_t(level.ante),
                                    .interval = level.seconds,
                                    .break_time = false});
    } else {
        // The answer still goes out for an unknown number, with this code and an empty list.
        answer.errCd = _e_lcs_err_t::invalid_tour_no;
    }
    link.Send(answer);
}

} // namespace sandbox
