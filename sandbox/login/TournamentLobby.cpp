/*
 * Keeps the planned tournaments and sit-and-gos and serves them to the lobby as filtered, live
 * lists. Load builds the rows once from the fixture, and Now derives from a stored row what holds
 * at the present moment, so the stored rows carry no state of play. Each list request turns into a
 * filter that StartFeed runs over the fresh rows whenever it builds a push. The switches change
 * the stored player and seat counts and then refresh the feeds.
 */
#include "sandbox/login/TournamentLobby.h"

#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "sandbox/core/Fixtures.h"

namespace sandbox {
namespace {

// The limit for entries whose fixture names no "seats".
constexpr int kMostEntries = 1000;
constexpr int32_t kStartingChips = 10000'00;

// "any" takes gold or a ticket, "ticket" only a ticket; gold by default.
_e_buyin_type PaymentNamed(const QString& name) {
    if (name == "any")
        return _e_buyin_type::all;
    return name == "ticket" ? _e_buyin_type::ticket : _e_buyin_type::gold;
}

_s_list_info ReadRow(const QJsonValue& entry) {
    static const QStringList featureBits{"addOn", "rebuy", "bounty", "turbo", "hyper"};
    const bool omaha = GameNamed(entry["game"].toString()) == Game::Omaha;
    _s_list_info row{.si_no = omaha ? _e_si_no::OM_TOURNEY : _e_si_no::HO_TOURNEY,
                     .gs_no = 1,
                     .tournament_id = entry["no"].toInt(),
                     .icon_type = entry["tier"].toInt() + 1,
                     .name = entry["name"].toString(),
                     .buyin = Hundredths(entry["buyIn"]),
                     .fee = int32_t(Hundredths(entry["fee"])),
                     .reg_players = entry["players"].toInt(),
                     .d_buyin_yn = entry["doubleEntry"].toBool(),
                     .startchip = kStartingChips,
                     .prize_pool = Hundredths(entry["prize"]),
                     .max_players = entry["seats"].toInt(kMostEntries),
                     .buyin_type = uint8_t(PaymentNamed(entry["payment"].toString())),
                     .tour_color = uint8_t(entry["tier"].toInt()),
                     .is_bubble_protection = entry["bubbleProtection"].toBool()};
    // A feature's place in the list is its bit: "rebuy" and "turbo" give 2 + 8 = 10. Reordering
    // the names would change the icons, and a name that is not listed sets no bit.
    for (int bit = 0; bit < featureBits.size(); ++bit)
        row.icon |= entry["features"].toArray().contains(featureBits[bit]) << bit;
    return row;
}

// The buy-in filters have four bits, one for each band. `tops` are the first three bands' largest amounts, in gold.
bool InBands(uint8_t bits, int64_t buyIn, std::array<int64_t, 3> tops) {
    // The band is the number of tops that the buy-in exceeds. With tops 0, 500 and 5000, a buy-in
    // of 550 gold (55000) exceeds two, so bit 2 decides. An amount equal to a top stays in the
    // lower band.
    const auto band = std::ranges::count_if(tops, [&](int64_t top) { return buyIn > top * 100; });
    return bits >> band & 1;
}

bool InGames(uint8_t bits, _e_si_no game) {
    using enum _e_filter_tour_game_type;
    return bits & int(game == _e_si_no::OM_TOURNEY ? _e_tour_game_type_omaha : _e_tour_game_type_holdem);
}

// The player's own tab goes by the ids that the client sends and ignores the state. The result tab
// takes the ended rows, and any other tab takes the rest.
bool InTab(const P_MTT_Lists_Start_REQ& request, const _s_list_info& row) {
    using enum _e_filter_mtt_my_result;
    const auto tab = _e_filter_mtt_my_result(request.mtt_filter);
    if (tab == _e__mtt_my_resul_mymtt)
        return std::ranges::count(request.tournament_list, row.tournament_id) > 0;
    return (row.state == _e_state::end) == (tab == _e__mtt_my_resul_result);
}

} // namespace

TournamentLobby::TournamentLobby(World& world, Feeds& feeds) : _world(world), _feeds(feeds) {
    // The feeds and switches registered below work on the loaded rows.
    Load();
    Router& router = world.router;
    router.On(this, &TournamentLobby::StartMultiTableList);
    router.On(this, &TournamentLobby::StartSitAndGoList);
    router.On(this, &TournamentLobby::StartRecommended);
    router.On(this, &TournamentLobby::FindForBanner);
    feeds.EndOn<P_MTT_Lists_Change_INFO, P_MTT_Lists_End_REQ, P_MTT_Lists_End_RES>();
    feeds.EndOn<P_SNG_List_Change_INFO, P_SNG_List_End_REQ, P_SNG_List_End_RES>();
    feeds.EndOn<P_MTT_Recommended_Change_INFO, P_MTT_Recommended_End_REQ, P_MTT_Recommended_End_RES>();
    // The hook is looked up at each login, so it may be set after construction. Until then an
    // empty list is sent.
    router.loggedIn.push_back(
        [this](Link& link) { link.Send(registrations ? registrations(*link.account) : P_CONN_TourList_INFO()); });
    world.switches.Add("tournament NUMBER PLAYERS", std::bind_front(&TournamentLobby::SetPlayers, this));
    world.switches.Add("tournament-seats NUMBER SEATS", [this](const QStringList& words) -> Reply {
        Tournament* tournament = Find(words[0].toInt());
        const std::optional<int> seats = ToCount(words[1]);
        // Together with the check in SetPlayers this keeps reg_players from exceeding max_players.
        if (!tournament || !seats || *seats < tournament->row.reg_players)
            return Failure("no such tournament, or fewer places than players");
        tournament->row.max_players = *seats;
        _feeds.Refresh();
        return {};
    });
}

// Start times are counted from the current whole minute, so the schedule is laid out anew around
// each launch. An entry with startsIn 5, loaded in minute 1000, starts at 1005 * 60 = 60300
// seconds.
void TournamentLobby::Load() {
    const QJsonObject fixture = _world.Fixture("tournaments.json");
    const auto seconds = [&](const char* key) { return fixture["minutes"][key].toInt() * 60; };
    const int64_t thisMinute = _world.scheduler.UnixSeconds() / 60;

    for (const QJsonValue entry : fixture["multiTable"].toArray()) {
        _s_list_info row = ReadRow(entry);
        row.time_start = int32_t((thisMinute + entry["startsIn"].toInt()) * 60);
        row.time_start_reg = row.time_start - seconds("registration");
        row.time_end = row.time_start + seconds("play");
        row.late_reg_yn = true;
        row.lr_time = seconds("lateRegistration");
        _tournaments.push_back(
            {row, false, entry["satellite"].toBool(), entry["recommended"].toBool(), entry.toObject()});
    }
    // Sorted before the sit-and-gos are added, because those have no start time set here and have
    // to stay behind in fixture order. The stable sort keeps fixture order among equal starts.
    std::ranges::stable_sort(_tournaments, {}, [](const Tournament& tournament) { return tournament.row.time_start; });

    for (const QJsonValue entry : fixture["sitAndGo"].toArray()) {
        _s_list_info row = ReadRow(entry);
        row.table_no = row.tournament_id;
        _tournaments.push_back({row, true, false, false, entry.toObject()});
    }
}

// Works on a copy, so the plan stays intact for the next call. The clock sets the state first and
// the follow hook runs last, which lets it overrule anything derived here.
_s_list_info TournamentLobby::Now(const Tournament& tournament) const {
    _s_list_info row = tournament.row;
    // Taken before the sit-and-go branch overwrites reg_players: 3 players at 6 seats become 3 /
    // 6.
    row.remain_players = row.reg_players;
    if (tournament.sitAndGo) {
        // Its row shows "remain_players / reg_players" as seats taken of all.
        row.reg_players = row.max_players;
        row.state = _e_state::reg;
        if (follow)
            follow(row);
        return row;
    }

    const int64_t now = _world.scheduler.UnixSeconds();
    row.is_start = now >= row.time_start;
    // Late registration also counts as open before the start, since only its end is compared.
    row.lr_type = now < row.time_start + row.lr_time ? _e_lr_state::time : _e_lr_state::end;
    if (!row.is_start) {
        row.state = now < row.time_start_reg ? _e_state::view : _e_state::reg;
    } else if (now < row.time_end) {
        row.state = _e_state::play;
        // The field shrinks in step with the time left. With 100 players and 1800 of 7200 seconds
        // gone, 100 * 5400 / 7200 = 75, and 77 are shown. The added 2 keep a final pair until the
        // end, and the minimum keeps the count within the entries. The divisor cannot be zero
        // here, as time_start <= now < time_end.
        const int64_t left = row.reg_players * (row.time_end - now) / (row.time_end - row.time_start);
        row.remain_players = std::min(row.reg_players, int32_t(left) + 2);
    } else {
        const auto& cast = _world.tables.personas;
        // Picked from the id alone, so each push names the same winner. Number 207 with 30
        // personas gives index 7. The list of personas must not be empty.
        const Persona& winner = cast[row.tournament_id % 100 % cast.size()];
        row.state = _e_state::end;
        row.remain_players = 1;
        row.win_nick = winner.nickname;
        row.win_img = winner.avatar;
    }
    if (follow)
        follow(row);
    return row;
}

// The listings refer to the stored rows and don't copy them. They stay valid as long as the lobby,
// because _tournaments grows only in Load, and they show later changes made by the switches.
std::vector<TournamentLobby::Listing> TournamentLobby::Listings() const {
    std::vector<Listing> listings;
    for (const Tournament& tournament : _tournaments)
        listings.push_back({tournament.row, tournament.sitAndGo, tournament.fixture});
    return listings;
}

std::optional<_s_list_info> TournamentLobby::Row(int number) {
    const Tournament* tournament = Find(number);
    return tournament ? std::optional(Now(*tournament)) : std::nullopt;
}

// The pointer leads into _tournaments, so changes made through it last. An unknown number gives
// null.
TournamentLobby::Tournament* TournamentLobby::Find(int number) {
    const auto found = std::ranges::find(_tournaments, number, [](const Tournament& t) { return t.row.tournament_id; });
    return found == _tournaments.end() ? nullptr : &*found;
}

// Captures the window and the filter by value, because the feed calls the closure again after the
// request is gone. Rows are derived anew for each push, so a tournament enters or leaves the list
// as its state changes. The filter runs before the window is cut, so the indices count matching
// rows only.
template <class Push>
void TournamentLobby::StartFeed(Link& link, int32_t first, int32_t end, Filter shows) {
    _feeds.Start(link, [=, this] {
        std::vector<_s_list_info> rows;
        for (const Tournament& tournament : _tournaments) {
            if (const _s_list_info row = Now(tournament); shows(tournament, row))
                rows.push_back(row);
        }
        Push push;
        FillWindow(push, push.datas, first, end, rows);
        return push;
    });
}

void TournamentLobby::StartMultiTableList(Link& link, const P_MTT_Lists_Start_REQ& request) {
    const auto shows = [request](const Tournament& tournament, const _s_list_info& row) {
        using enum _e_filter_MTT_type;
        // With a first top of 0, the lowest buy-in bit stands for free tournaments alone.
        return !tournament.sitAndGo && InTab(request, row) && InGames(request.tour_game_type, row.si_no) &&
               InBands(request.buy_in, row.buyin, {0, 500, 5000}) &&
               request.mtt_type & int(tournament.satellite ? _e_MTT_type_satellites : _e_MTT_type_nomal);
    };
    // Answered before the feed starts, so that no change message can come ahead of the answer.
    link.Send(P_MTT_Lists_Start_RES());
    StartFeed<P_MTT_Lists_Change_INFO>(link, request.s_idx, request.e_idx, shows);
}

void TournamentLobby::StartSitAndGoList(Link& link, const P_SNG_List_Start_REQ& request) {
    const auto shows = [request](const Tournament& tournament, const _s_list_info& row) {
        // The bands differ from those of the multi-table list: the lowest reaches up to 100 gold
        // and has no separate place for free games.
        return tournament.sitAndGo && InGames(request.tour_game_type, row.si_no) &&
               InBands(request.buyin, row.buyin, {100, 500, 5000});
    };
    link.Send(P_SNG_List_Start_RES());
    StartFeed<P_SNG_List_Change_INFO>(link, request.s_idx, request.e_idx, shows);
}

void TournamentLobby::StartRecommended(Link& link, const P_MTT_Recommended_REQ& request) {
    const auto shows = [](const Tournament& tournament, const _s_list_info& row) {
        // Ended tournaments drop out by themselves at the next push, because the state is the
        // derived one.
        return tournament.recommended && row.state != _e_state::end;
    };
    link.Send(P_MTT_Recommended_RES());
    StartFeed<P_MTT_Recommended_Change_INFO>(link, request.s_idx, request.e_idx, shows);
}

void TournamentLobby::FindForBanner(Link& link, const P_MTT_Lobby_Banner_REQ& request) {
    P_MTT_Lobby_Banner_RES answer{.tour_no = request.tour_no};
    if (const Tournament* tournament = Find(request.tour_no))
        answer.data = Now(*tournament);
    else
        answer.errCd = _e_lcs_err_t::invalid_tour_no;
    link.Send(answer);
}

Reply TournamentLobby::SetPlayers(const QStringList& words) {
    Tournament* tournament = Find(words[0].toInt());
    const std::optional<int> players = ToCount(words[1]);
    if (!tournament || !players || *players > tournament->row.max_players)
        return Failure("no such tournament, or not that many places");
    // Changes the stored row, from which Now derives the players remaining; the refresh then shows
    // it without waiting for the next push.
    tournament->row.reg_players = *players;
    _feeds.Refresh();
    return {};
}

} // namespace sandbox
