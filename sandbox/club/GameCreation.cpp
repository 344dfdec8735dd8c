/*
 * Decides whether a host's request for a ring game, tournament or sit-and-go is acceptable, and
 * turns an accepted one into a row of the club's game list. Each creation handler runs the same
 * steps: find the club, check that the sender is a host, check the record, draw a number, store
 * the row, answer, then send the list. Ring games also get a lobby table at once, while
 * tournaments and sit-and-gos are handed to an optional hook. Handlers share the state in
 * `ringGames`, from which the lists are rebuilt at each push. Presets are kept there too, by club
 * and game kind.
 */
#include "sandbox/club/GameCreation.h"

#include "sandbox/club/Clubs.h"
#include "sandbox/core/Tables.h"

#include "protocol/tournament/TournamentEnums.h"

#include <algorithm>

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

// Both name lengths are inclusive and are measured after trimming, so "  ab  " counts as 2 and is
// refused.
constexpr int kShortestTableName = 4;
constexpr int kLongestTableName = 20;
// Ring game buy-ins are stated in big blinds, not chips: with a big blind of 100, the range of 10
// to 500 means 1000 to 50000 chips.
constexpr int32_t kLowestBuyin = 10; // big blinds
constexpr int32_t kHighestBuyin = 500;
// 500 hundredths of a percent is a rake of 5 percent; 0 is accepted as well.
constexpr int32_t kHighestRake = 500; // hundredths of a percent
// 500 hundredths is a cap of 5 big blinds.
constexpr int32_t kHighestCap = 500;  // hundredths of a big blind
// Slots are kept for each club and game kind separately; a preset number of 3 or more is refused.
constexpr int kPresetSlots = 3;

// Takes the result of a member lookup as it is: null, for a sender who isn't in the club, counts
// as not a host.
bool IsHost(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

// Guards both the creation of ring games and the writing of their presets, so a kind added here is
// opened to both.
bool IsRingKind(_e_si_no kind) {
    return kind == _e_si_no::HO_NORMAL || kind == _e_si_no::OM_NORMAL || kind == _e_si_no::OFC_NORMAL;
}

// What the server refuses of a creation record whatever the client shows.
bool IsSound(const _s_club_ringgame_option& game) {
    // The kind arrives as a plain number, so the cast may give a value outside the enum's named
    // ones; the check below turns those away.
    const auto kind = _e_si_no(game.game_type);
    if (!IsRingKind(kind))
        return false;
    // Open-face games have no pair of blinds: their one stake travels in `sb`, and `bb` must be 0.
    // StakeOf relies on this.
    const bool openFace = kind == _e_si_no::OFC_NORMAL;
    const std::vector<int32_t> seats = openFace ? std::vector{2, 3} : std::vector{2, 6, 9};
    const int nameLength = int(QString(game.table_name).trimmed().size());
    // All limits must hold together. For the other kinds the big blind must exceed the small one,
    // so 50/100 passes and 100/100 doesn't. Buy-ins go in steps of 10 big blinds: 40 to 100
    // passes, 45 to 100 is refused, and equal minimum and maximum are fine.
    return std::ranges::find(seats, game.max_player) != seats.end() && nameLength >= kShortestTableName &&
           nameLength <= kLongestTableName && game.sb > 0 && (openFace ? game.bb == 0 : game.bb > game.sb) &&
           game.min_buy_in >= kLowestBuyin && game.min_buy_in <= game.max_buy_in && game.max_buy_in <= kHighestBuyin &&
           game.min_buy_in % 10 == 0 && game.max_buy_in % 10 == 0 && game.rake >= 0 && game.rake <= kHighestRake &&
           game.rake_cap >= 0 && game.rake_cap <= kHighestCap && game.running_time > 0 && game.min_chip >= 0;
}

// A union game needs a club of the union that may create its tables.
bool MayCreateForUnion(ClubState& state, const Club& club) {
    // A null union refuses the request. Otherwise the union's master club may always create, and
    // other clubs need an entry in `mayCreateTables`.
    const Union* joined = state.FindUnion(club.unionNumber);
    return joined && (joined->masterClub == club.number || joined->mayCreateTables.contains(club.number));
}

// Amounts are in hundredths, so this allows 10 to 10000 whole chips in steps of 10: 1000 and 2000
// pass, 1500 leaves a remainder of 500 and fails.
bool IsPrice(int32_t hundredths) {
    return hundredths >= 1000 && hundredths <= 1000000 && hundredths % 1000 == 0;
}

// Also checks the common part of a tournament record, so a change to a limit here applies to both.
// The fee may be up to a fifth of the buy-in: for a buy-in of 1000 it's at most 200.
bool IsSoundSitAndGo(const _s_club_sng_option& common) {
    const int nameLength = int(QString(common.table_name).trimmed().size());
    return (common.game_type == int32_t(_e_si_no::HO_TOURNEY) || common.game_type == int32_t(_e_si_no::OM_TOURNEY)) &&
           nameLength >= kShortestTableName && nameLength <= kLongestTableName &&
           (common.player == 6 || common.player == 9) && IsPrice(common.buy_in) && common.fee >= 0 &&
           common.fee <= common.buy_in / 5 && common.start_chip >= 1000 && common.start_chip <= 20000 &&
           common.blindup_sec >= 60 && common.blindup_sec <= 1800;
}

// Adds the tournament's own limits to the shared ones. The price of a rebuy or add-on is checked
// only when that feature is switched on, so a leftover amount beside a 0 doesn't matter.
bool IsSoundTournament(const _s_club_mtt_option& tournament) {
    const auto price = IsPrice;
    return IsSoundSitAndGo(tournament.data) && tournament.player_min >= 5 &&
           tournament.player_min <= tournament.player_max && tournament.player_max <= 500 &&
           (tournament.num_rebuyin == 0 || price(tournament.rebuyin_Amount)) &&
           (tournament.multiple_addon == 0 || price(tournament.addon_Amount)) && tournament.guaranteed >= 0 &&
           tournament.start_dt > 0;
}

// Converts a record into the lobby's stake, turning buy-ins from big blinds into chips: blinds of
// 50/100 with 40 to 100 give 4000 to 10000. It expects a record that satisfies IsSound and checks
// nothing itself.
Stake StakeOf(const _s_club_ringgame_option& game, int32_t optionNo) {
    const bool openFace = _e_si_no(game.game_type) == _e_si_no::OFC_NORMAL;
    // An open-face record has 0 in `bb`, which would make both buy-ins 0. Its `sb` takes the place
    // of the big blind: 5 with a minimum of 10 gives 50.
    const int64_t big = openFace ? game.sb : game.bb;
    return {.optionNo = optionNo,
            .game = Game(game.game_type),
            .variant = game.game_option_type == _e_game_option::progressive ? Variant::Progressive : Variant::Normal,
            .seats = game.max_player,
            .smallBlind = openFace ? 0 : game.sb,
            .bigBlind = big,
            .minBuyIn = big * game.min_buy_in,
            .maxBuyIn = big * game.max_buy_in,
            .runItMultiple = game.enable_rimt != 0,
            .insurance = game.enable_insurance != 0};
}

} // namespace

// The host who created a game sees it in the list at once.
void Clubs::PushList(Link& link, const Club& club) {
    // The whole list goes out as one page, from 0 to its size; an empty list is sent as well, with
    // all three numbers 0.
    const auto listed = ringGames.ListedFor(club.number, club.unionNumber, _world.tables);
    link.Send(P_Club_Game_List_Change_INFO{.club_no = club.number,
                                           .s_idx = 0,
                                           .e_idx = int32_t(listed.size()),
                                           .total_cnt = int32_t(listed.size()),
                                           .datas = listed});
}

// Watchers are remembered by player number rather than by link, so the link is looked up afresh on
// each push.
void Clubs::PushGameLists() {
    for (const auto& [userNo, clubNo] : _gameListWatchers) {
        const Account* account = _world.accounts.ByUserNo(userNo);
        Link* link = account ? _world.LinkOf(*account) : nullptr;
        // A player without an account or link, or whose club is gone, is passed over; the entry
        // stays in the map.
        if (const Club* club = link ? state.Find(clubNo) : nullptr)
            PushList(*link, *club);
    }
}

// Gathers the club's own games and those other clubs share with its union. The result holds
// copies, so the caller may change it freely.
std::vector<_s_club_list_info> ClubRingGames::ListedFor(int32_t clubNo, int32_t unionNo, const Tables& tables) const {
    std::vector<_s_club_list_info> listed;
    for (const auto& [owner, rows] : games) {
        for (const _s_club_list_info& row : rows) {
            // Unshared rows carry union 0, so a club without a union must be stopped here, or it
            // would match other clubs' private games. A club of union 3 sees its own rows and
            // those marked 3.
            if (owner != clubNo && (unionNo == 0 || row.union_no != unionNo))
                continue;
            // Only ring rows have a lobby table to look up. Its present number of occupants
            // replaces `min` in the copy alone; the stored row keeps its 0.
            listed.push_back(row);
            if (const TableRow* table = row.tour_type == _e_tour_type::none ? tables.Find(row.table_no) : nullptr)
                listed.back().min = int32_t(table->occupants.size());
        }
    }
    return listed;
}

// A ring game that the club's hosts have created: a lobby row for the dealer, and a row of the club's list.
int32_t Clubs::OpenRingGame(Club& club, const _s_club_ringgame_option& game) {
    // Draws the numbers and stores the game without checking it, so a record from a client must
    // pass IsSound first. `openGames` is left to the caller.
    const int32_t optionNo = ringGames.nextOption++;
    // The remainder spreads consecutive options over the game servers, and the 1 added makes
    // server numbers start at 1: with three servers, options 3, 4 and 5 would go to 1, 2 and 3.
    const TableRow table{.tableNo = ringGames.nextTable++,
                         .serverNo = optionNo % Tables::kGameServers + 1,
                         .name = QString(game.table_name).trimmed(),
                         .stake = StakeOf(game, optionNo)};
    // The lobby row, the options and the rake share the table number as their key, and the list
    // row below carries it in `table_no`. ListedFor needs that link to count the players seated.
    _world.tables.rows[table.tableNo] = table;
    ringGames.ringOptions[table.tableNo] = game;
    ringGames.rakes[table.tableNo] = {game.rake, game.rake_cap};
    ringGames.games[club.number].push_back({.union_no = game.union_all ? club.unionNumber : 0,
                                            .si_no = _e_si_no(game.game_type),
                                            .gs_no = table.serverNo,
                                            .table_no = table.tableNo,
                                            .name = table.name,
                                            .sb = game.sb,
                                            .bb = game.bb,
                                            .time = game.running_time * 60,
                                            .min = 0,
                                            .max = game.max_player,
                                            .buyin = int32_t(table.stake.minBuyIn),
                                            .ret_holing = game.ratholing != 0,
                                            .authorized = game.authorized_buyin != 0,
                                            .restrict_ip = game.restrict_ip != 0,
                                            .restrict_gps = game.restrict_gps != 0,
                                            .game_option = game.game_option_type,
                                            .is_call_time = game.call_time_minutes != 0});
    return optionNo;
}

// The handlers keep `this`, so the Clubs object must stay where it is for as long as the router
// can call them.
void Clubs::InstallGameCreation() {
    Router& router = _world.router;

    router.On<Link, P_Club_New_RingGmae_REQ>([this](Link& link, const P_Club_New_RingGmae_REQ& request) {
        const _s_club_ringgame_option& game = request.data;
        Club* club = state.Find(game.club_no);
        // An unknown club and a sender who isn't a host get the same error.
        if (!club || !IsHost(club->Member(link.account->userNo)))
            return link.Send(P_Club_New_RingGmae_RES{.errCd = club_not_master});
        // The right to create for a union matters only if the game is to be shared with it.
        if (!IsSound(game) || (game.union_all && !MayCreateForUnion(state, *club)))
            return link.Send(P_Club_New_RingGmae_RES{.errCd = common_unknown});

        // Nothing has been changed up to here, so a refused request uses up no option or table
        // number.
        const int32_t optionNo = OpenRingGame(*club, game);
        ++club->openGames;
        link.Send(P_Club_New_RingGmae_RES{.option_no = optionNo});
        // Only the creator's link gets the list here; PushGameLists is what reaches the other
        // watchers.
        PushList(link, *club);
    });

    router.On<Link, P_Club_New_MTT_REQ>([this](Link& link, const P_Club_New_MTT_REQ& request) {
        const _s_club_mtt_option& tournament = request.data;
        Club* club = state.Find(tournament.data.club_no);
        P_Club_New_MTT_RES answer{.club_no = tournament.data.club_no};
        // The order of the branches matters: the later ones dereference `club`, which only the
        // first one tests for null.
        if (!club || !IsHost(club->Member(link.account->userNo)))
            answer.errCd = club_not_master;
        else if (!IsSoundTournament(tournament) || (tournament.data.union_all && !MayCreateForUnion(state, *club)))
            answer.errCd = common_unknown;
        // The guarantee is paid from the club's pool.
        else if (tournament.guaranteed > club->pool.Amount())
            answer.errCd = common_unknown;
        if (answer.errCd != no_error)
            return link.Send(answer);
        // Tournaments count on their own, while sit-and-gos draw from the option numbers of ring
        // games. The two can therefore have equal `tour_no` values, and a row is identified only
        // together with its `tour_type`.
        answer.mtt_no = ringGames.nextTournament++;
        ringGames.games[club->number].push_back({.union_no = tournament.data.union_all ? club->unionNumber : 0,
                                                 .si_no = _e_si_no(tournament.data.game_type),
                                                 .tour_type = _e_tour_type::mtt_game,
                                                 .tour_no = answer.mtt_no,
                                                 .name = QString(tournament.data.table_name).trimmed(),
                                                 .time = int32_t(tournament.start_dt),
                                                 .max = tournament.player_max,
                                                 .buyin = tournament.data.buy_in,
                                                 .fee = tournament.data.fee,
                                                 .startchip = tournament.data.start_chip,
                                                 .state = _e_state::reg,
                                                 .d_buyin_yn = tournament.data.double_buyin != 0,
                                                 .authorized = tournament.data.authorized_buyin != 0,
                                                 .restrict_ip = tournament.data.restrict_ip != 0,
                                                 .restrict_gps = tournament.data.restrict_gps != 0});
        // The hook may be unset. It gets a reference to the row just stored, which a later
        // push_back to the same club's vector can invalidate, so it should copy what it wants to
        // keep.
        if (ringGames.tournamentCreated)
            ringGames.tournamentCreated(*club, ringGames.games[club->number].back(), tournament.data, &tournament);
        ++club->openGames;
        link.Send(answer);
        PushList(link, *club);
    });

    router.On<Link, P_Club_New_SNG_REQ>([this](Link& link, const P_Club_New_SNG_REQ& request) {
        const _s_club_sng_option& game = request.data;
        Club* club = state.Find(game.club_no);
        P_Club_New_SNG_RES answer{.club_no = game.club_no};
        if (!club || !IsHost(club->Member(link.account->userNo)))
            answer.errCd = club_not_master;
        else if (!IsSoundSitAndGo(game) || (game.union_all && !MayCreateForUnion(state, *club)))
            answer.errCd = common_unknown;
        if (answer.errCd != no_error)
            return link.Send(answer);
        // The number comes from the counter that OpenRingGame uses, so no ring game has the same
        // option number.
        answer.option_no = ringGames.nextOption++;
        ringGames.games[club->number].push_back({.union_no = game.union_all ? club->unionNumber : 0,
                                                 .si_no = _e_si_no(game.game_type),
                                                 .tour_type = _e_tour_type::sng_game,
                                                 .tour_no = answer.option_no,
                                                 .name = QString(game.table_name).trimmed(),
                                                 // A sit-and-go starts when it fills; until then its row tells when it
                                                 // opened.
                                                 .time = int32_t(_world.scheduler.UnixSeconds()),
                                                 .max = game.player,
                                                 .buyin = game.buy_in,
                                                 .fee = game.fee,
                                                 .startchip = game.start_chip,
                                                 .state = _e_state::reg,
                                                 .d_buyin_yn = game.double_buyin != 0,
                                                 .authorized = game.authorized_buyin != 0,
                                                 .restrict_ip = game.restrict_ip != 0,
                                                 .restrict_gps = game.restrict_gps != 0});
        // The null last argument tells the hook that this is a sit-and-go; a tournament passes its
        // full record there.
        if (ringGames.tournamentCreated)
            ringGames.tournamentCreated(*club, ringGames.games[club->number].back(), game, nullptr);
        ++club->openGames;
        link.Send(answer);
        PushList(link, *club);
    });

    router.On<Link, P_Club_Sng_PresetList_REQ>([this](Link& link, const P_Club_Sng_PresetList_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_Sng_PresetList_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        // Anyone but a host gets an empty list with no error set. For a host, the lookup creates
        // an empty entry if nothing has been saved yet.
        if (club && IsHost(club->Member(link.account->userNo)))
            answer.listdata = ringGames.sitAndGoPresets[{request.club_no, request.si_no}];
        link.Send(answer);
    });

    router.On<Link, P_Club_Sng_PresetWrite_REQ>([this](Link& link, const P_Club_Sng_PresetWrite_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_Sng_PresetWrite_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        // The preset's game values aren't checked here; they're checked when a game is created
        // from them.
        if (!club || !IsHost(club->Member(link.account->userNo)))
            answer.result = club_not_master;
        else if (request.si_no != _e_si_no::HO_TOURNEY || request.sng_data.data.preset_no >= kPresetSlots)
            answer.result = common_unknown;
        if (answer.result == no_error) {
            auto& slots = ringGames.sitAndGoPresets[{request.club_no, request.si_no}];
            // Removing the old preset first keeps one entry for each number. The new one goes to
            // the end, so the list follows the order of writing: rewriting 0 in 0, 1, 2 gives 1,
            // 2, 0.
            std::erase_if(slots,
                          [&](const auto& one) { return one.data.preset_no == request.sng_data.data.preset_no; });
            slots.push_back(request.sng_data);
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_MTT_PresetList_REQ>([this](Link& link, const P_Club_MTT_PresetList_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_MTT_PresetList_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        if (club && IsHost(club->Member(link.account->userNo)))
            answer.listdata = ringGames.tournamentPresets[{request.club_no, request.si_no}];
        link.Send(answer);
    });

    router.On<Link, P_Club_MTT_PresetWrite_REQ>([this](Link& link, const P_Club_MTT_PresetWrite_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_MTT_PresetWrite_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        if (!club || !IsHost(club->Member(link.account->userNo)))
            answer.result = club_not_master;
        else if (request.si_no != _e_si_no::HO_TOURNEY || request.mtt_data.data.preset_no >= kPresetSlots)
            answer.result = common_unknown;
        if (answer.result == no_error) {
            // Tournament presets have a map of their own, so slot 1 here and slot 1 of the
            // sit-and-gos don't overwrite each other.
            auto& slots = ringGames.tournamentPresets[{request.club_no, request.si_no}];
            std::erase_if(slots,
                          [&](const auto& one) { return one.data.preset_no == request.mtt_data.data.preset_no; });
            slots.push_back(request.mtt_data);
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_RG_PresetList_REQ>([this](Link& link, const P_Club_RG_PresetList_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_RG_PresetList_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        if (club && IsHost(club->Member(link.account->userNo)))
            answer.listdata = ringGames.presets[{request.club_no, request.si_no}];
        link.Send(answer);
    });

    // Unlike the two tournament forms, which take a single game kind, ring presets are accepted
    // for every kind IsRingKind allows, each with its own slots.
    router.On<Link, P_Club_RG_PresetWrite_REQ>([this](Link& link, const P_Club_RG_PresetWrite_REQ& request) {
        const Club* club = state.Find(request.club_no);
        P_Club_RG_PresetWrite_RES answer{.club_no = request.club_no, .si_no = request.si_no};
        if (!club || !IsHost(club->Member(link.account->userNo)))
            answer.result = club_not_master;
        else if (!IsRingKind(request.si_no) || request.rg_data.preset_no >= kPresetSlots)
            answer.result = common_unknown;
        if (answer.result == no_error) {
            std::vector<_s_club_rg_preset>& slots = ringGames.presets[{request.club_no, request.si_no}];
            // Ring presets hold `preset_no` directly, not inside a nested `data` as the other two
            // do.
            std::erase_if(slots, [&](const auto& one) { return one.preset_no == request.rg_data.preset_no; });
            slots.push_back(request.rg_data);
        }
        link.Send(answer);
    });
}

} // namespace sandbox
