/*
 * Answers clients' requests for tournament information and keeps feeds of the changing parts
 * running. Every handler finds its tournament through Row, which joins the lobby's row, a club
 * listing, a flight's offsets and a moved start. The figures then come from one of two sources:
 * the tournament in play when Played finds one, otherwise values computed from the row, the clock
 * and the fixed tables below. For computed tournaments Ranking also supplies the table list, so
 * stacks, seats and tables agree. Feed callbacks look the row up again at each push instead of
 * keeping a copy, so they follow changes.
 */
#include "sandbox/tournament/InfoStreams.h"

#include "sandbox/login/TournamentLobby.h"
#include "sandbox/tournament/Tournament.h"
#include "sandbox/tournament/TournamentPlay.h"

namespace sandbox {
namespace {

// Tournament chips, when the lobby row names none.
constexpr int64_t kStartingChips = 10000;

int64_t StartingChips(const _s_list_info& row) {
    return row.startchip > 0 ? row.startchip : kStartingChips;
}
// These lengths, sizes and break times apply to tournaments that are not played here; a played one
// brings its own levels and breaks.
constexpr int kLevelSeconds = 600;
constexpr int kSeatsPerTable = 9;
constexpr int kBreakMinute = 55;
constexpr int kBreakMinutes = 10;
constexpr int kSatellite = 7005;
constexpr int kMemo = 7001;

// The multi-day tournament: its day-one flights, its second day and its final. The first is a lobby row; the others
// exist only here.
constexpr int kDaysStructure = 1;
// A flight has no row of its own apart from the main event's: Row builds it from that row, this
// name and the offset in time.
struct Flight {
    int number;
    const char* name;
    int depth;         // 10 is day 1, 9 day 2, 0 the final
    int64_t afterMain; // seconds after the main row's start
};
constexpr int kMainEvent = 7003;
// The order matters. StartPayouts takes the first entry with a smaller depth as the next day, so
// the days must stand in playing order: from depth 10 it passes over Day 1B, also 10, and stops at
// Day 2 with 9.
constexpr Flight kFlights[] = {
    {kMainEvent, "Sunday Main Event Day 1A", 10, 0},
    {7031, "Sunday Main Event Day 1B", 10, 3 * 3600},
    {7032, "Sunday Main Event Day 2", 9, 24 * 3600},
    {7033, "Sunday Main Event Final", 0, 48 * 3600},
};
constexpr int kPauseLevel = 13; // where a day ends

// The minute of the hour at which a played tournament's break under way or next break begins, -1 for none. The
// details can only name breaks by the minute, so what they show may be a minute off the table's own count.
int32_t BreakMinute(const Tournament& played) {
    const int64_t start = played.BreakStart();
    return start == 0 ? -1 : QDateTime::fromSecsSinceEpoch(start, Qt::UTC).time().minute();
}

// The pointer leads into a constant table with static storage, so callers may keep it or capture
// it in a feed. Null means the number is an ordinary tournament.
const Flight* FlightOf(int number) {
    const Flight* found = std::ranges::find(kFlights, number, &Flight::number);
    return found == std::end(kFlights) ? nullptr : found;
}

// Small and big blind by level, with level 1 at index 0. LevelAt takes its upper limit from the
// size, so a row added here also lengthens the level clock.
constexpr std::array<std::pair<int32_t, int32_t>, 20> kBlinds{{
    {25, 50},     {50, 100},    {75, 150},    {100, 200},   {150, 300},    {200, 400},    {300, 600},
    {400, 800},   {500, 1000},  {600, 1200},  {800, 1600},  {1000, 2000},  {1200, 2400},  {1500, 3000},
    {2000, 4000}, {2500, 5000}, {3000, 6000}, {4000, 8000}, {5000, 10000}, {6000, 12000},
}};

// Levels count from 1, and callers index kBlinds with the result minus 1, so it has to stay within
// 1 and the table's size. 1250 seconds after the start give 1250 / 600 + 1 = 3. Before the start
// it is 1, and long after it the last level holds.
int LevelAt(const _s_list_info& row, int64_t now) {
    if (now < row.time_start)
        return 1;
    return int(std::min<int64_t>((now - row.time_start) / kLevelSeconds + 1, int64_t(kBlinds.size())));
}

// A spread of stacks that stays put from one push to the next.
int64_t Weight(int index) {
    // Depends on the index alone, so repeated pushes agree without any stored state. The result
    // lies between 50 and 150: index 0 gives 50 + 13 = 63, index 1 gives 50 + 7932 % 101 = 104.
    return 50 + (int64_t(index) * 7919 + 13) % 101;
}

} // namespace

// The references are kept, not copied, so the four objects have to outlive this one.
InfoStreams::InfoStreams(World& world, Feeds& feeds, TournamentLobby& lobby, TournamentPlay& play)
    : _world(world), _feeds(feeds), _lobby(lobby), _play(play) {
    Router& router = world.router;
    // The router picks the handler by the request type in its signature. SendLevels, SendDays and
    // SendRow answer once; the Start handlers also open a feed.
    router.On(this, &InfoStreams::StartDetails);
    router.On(this, &InfoStreams::SendLevels);
    router.On(this, &InfoStreams::StartRanking);
    router.On(this, &InfoStreams::StartTables);
    router.On(this, &InfoStreams::StartTable);
    router.On(this, &InfoStreams::StartPayouts);
    router.On(this, &InfoStreams::SendDays);
    router.On(this, &InfoStreams::SendRow);
    router.On(this, &InfoStreams::StartAtTable);
    // Each EndOn names the push type of a feed together with the request that ends it and the
    // answer to that request. A new Start handler needs its own line here, with the same push type
    // that its callback returns.
    feeds.EndOn<P_MTT_Detail_Change_INFO, P_MTT_Detail_Info_End_REQ, P_MTT_Detail_Info_End_RES>();
    feeds.EndOn<P_MTT_InGame_Ranking_Change_INFO, P_MTT_InGame_Ranking_End_REQ, P_MTT_InGame_Ranking_End_RES>();
    feeds.EndOn<P_MTT_InGame_Tables_Change_INFO, P_MTT_InGame_Tables_End_REQ, P_MTT_InGame_Tables_End_RES>();
    feeds.EndOn<P_MTT_InGame_Tables_Detail_Change_INFO, P_MTT_InGame_Tables_Detail_End_REQ,
                P_MTT_InGame_Tables_Detail_End_RES>();
    feeds.EndOn<P_MTT_Prize_Change_INFO, P_MTT_Prize_End_REQ, P_MTT_Prize_End_RES>();
    feeds.EndOn<P_MTT_InGame_Change_INFO, P_MTT_InGame_Info_End_REQ, P_MTT_InGame_Info_End_RES>();
}

// Returns a copy, so the adjustments below never reach the lobby's own row. Callers treat an empty
// result as an unknown tournament.
std::optional<_s_list_info> InfoStreams::Row(int number) {
    const Flight* flight = FlightOf(number);
    // All flights are derived from the main event's row, so when that row is absent they are all
    // unknown as well.
    std::optional<_s_list_info> row = _lobby.Row(flight ? kMainEvent : number);
    // The lobby's row takes precedence; a club tournament's listing is used only when the lobby
    // has none for the number.
    if (const Tournament* club = _play.Find(number); !row && club && club->listing)
        row = club->listing;
    // A row whose si_no is none counts as no row at all.
    if (!row || row->si_no == _e_si_no::none)
        return std::nullopt;
    if (!flight) {
        // A tournament whose start a switch moved counts its clock and late registration from the start it is
        // played at, as its lobby row does.
        if (const Tournament* played = Played(number)) {
            row->time_start = int32_t(played->startTime);
            // With a start moved forward, registration would otherwise open after play began; the
            // smaller of the two times rules that out.
            row->time_start_reg = std::min(row->time_start_reg, row->time_start);
            row->lr_time = played->lateRegistrationSeconds;
        }
        return row;
    }
    // From here on the copied main row is relabelled. Details and the other helpers recognise a
    // flight by this id, so it must be the flight's own number.
    row->tournament_id = flight->number;
    row->name = flight->name;
    row->is_multi_day_tour = true;
    // Day one is bought into; the later days are played by those who came through.
    row->is_multi_day_buyin = flight->depth == 10;
    // Day 1A has offset 0 and keeps the main row's times and counts. The others shift all three
    // times by the same amount. With 101 registered in the main row, Day 1B and Day 2 show 101 / 2
    // = 50 and the final 0.
    if (flight->afterMain != 0) {
        row->time_start += int32_t(flight->afterMain);
        row->time_start_reg += int32_t(flight->afterMain);
        row->time_end += int32_t(flight->afterMain);
        row->reg_players = row->remain_players = flight->depth == 0 ? 0 : row->reg_players / 2;
    }
    return row;
}

// Uses the played tournament's own levels when there is one, and the standard structure otherwise.
std::vector<_s_blind> InfoStreams::LevelsOf(int number) const {
    const Tournament* played = Played(number);
    if (!played)
        return Levels();
    std::vector<_s_blind> levels;
    // dp_index numbers the rows, breaks included, while level numbers only the levels. It is taken
    // from the list's size before the row is added, so it runs on without gaps. A break row
    // repeats the number of the level before it and has no blinds.
    for (const Level& level : played->levels) {
        levels.push_back({.dp_index = int32_t(levels.size()),
                          .level = level.number,
                          .sb = int32_t(level.smallBlind),
                          .bb = int32_t(level.bigBlind),
                          .ante = int32_t(level.ante),
                          .interval = level.seconds});
        // The rebuys close with a break too.
        if (level.breakAfter || (played->rebuys && level.number == played->rebuyLevels))
            levels.push_back({.dp_index = int32_t(levels.size()),
                              .level = level.number,
                              .interval = played->breakSeconds,
                              .break_time = true});
    }
    return levels;
}

// A sit-and-go is reported as not played, so the callers here fall back to values computed from
// its row. The pointer belongs to the play and is looked up afresh in each method instead of being
// stored.
const Tournament* InfoStreams::Played(int number) const {
    const Tournament* tournament = _play.Find(number);
    return tournament && !tournament->sitAndGo ? tournament : nullptr;
}

// Builds the structure for tournaments without a played counterpart. Antes start at level 5 with a
// tenth of the big blind, 300 / 10 = 30; Figures applies the same rule and has to change along
// with this one.
std::vector<_s_blind> InfoStreams::Levels() const {
    std::vector<_s_blind> levels;
    // A break row follows every fourth level and takes an index of its own. Levels 1 to 4 have
    // dp_index 0 to 3, the break 4, and level 5 has 5, so index and level drift apart from there.
    for (size_t i = 0; i < kBlinds.size(); ++i) {
        const auto [small, big] = kBlinds[i];
        const int32_t level = int32_t(i + 1);
        levels.push_back({.dp_index = int32_t(levels.size()),
                          .level = level,
                          .sb = small,
                          .bb = big,
                          .ante = level >= 5 ? big / 10 : 0,
                          .interval = kLevelSeconds});
        // A break row carries the number of the level before it.
        if (level % 4 == 0)
            levels.push_back({.dp_index = int32_t(levels.size()),
                              .level = level,
                              .interval = kBreakMinutes * 60,
                              .break_time = true});
    }
    return levels;
}

namespace {

// The memo counts the big blinds of the first level that a starting stack holds.
QString DeepStackMemo(int64_t stack, int64_t firstBigBlind) {
    // 10000 chips with a first big blind of 50 give 200. The lower bound of 1 keeps a zero blind
    // from dividing by zero.
    return QString("Deep stacks: %1 big blinds to start.").arg(stack / std::max<int64_t>(1, firstBigBlind));
}

} // namespace

// Gathers the part that is sent once, in the first answer; what changes during play comes from
// Figures or AtTable.
P_MTT_Lobby_Detail_Data InfoStreams::Details(const _s_list_info& row) const {
    // The shift binds tighter than the mask, so this reads bit 1 of the icon and the next line bit
    // 0. An icon of 3 has both, 2 a rebuy only.
    const bool rebuy = row.icon >> 1 & 1;
    const bool addOn = row.icon & 1;
    const Flight* flight = FlightOf(row.tournament_id);
    const Tournament* played = Played(row.tournament_id);
    // Read in place: a copy of the optional reads as maybe unset to an optimising compiler.
    const Tournament::Extras* extras = played && played->extras ? &*played->extras : nullptr;
    // A rebuy and the add-on each buy one starting stack, as the play pays them.
    const int64_t stack = played ? played->startingChips : StartingChips(row);
    // Extras of a played tournament decide the counts and prices. Without them the icon's bits
    // give 3 rebuys and 1 add-on at the price of the buy-in, and a tournament that is not played
    // offers 2 re-entries only if it has no rebuy. Break seconds are rounded up to minutes: 90
    // becomes (90 + 59) / 60 = 2. The late registration level is sent only when the type is blind,
    // otherwise 0.
    return {.tour_no = row.tournament_id,
            .tournament_name = row.name,
            .time_start = row.time_start,
            .time_start_reg = row.time_start_reg,
            .starting_chips = stack,
            .game_type = int32_t(row.si_no),
            .buyin = row.buyin,
            .buyin_fee = row.fee,
            .min_player = 2,
            .max_player = row.max_players,
            .lr_type = !row.late_reg_yn                    ? _e_lr_state::none
                       : row.lr_type == _e_lr_state::blind ? _e_lr_state::blind
                                                           : _e_lr_state::time,
            .lr_bi_type = row.lr_type == _e_lr_state::blind ? row.lr_bi_value : uint8_t(0),
            .lr_time = row.lr_time,
            .rebuyin_enable = rebuy,
            .addon_enable = addOn,
            .rebuyin_cnt = extras  ? extras->rebuys
                           : rebuy ? 3
                                   : 0,
            .addon_cnt = extras  ? extras->addOns
                         : addOn ? 1
                                 : 0,
            .rebuy_chips = int32_t(stack),
            .rebuyin_gold = int32_t(extras ? extras->rebuyPrice : row.buyin),
            .addon_chips = int32_t(stack),
            .addon_gold = int32_t(extras ? extras->addOnPrice : row.buyin),
            .break_time_start_minute = played ? BreakMinute(*played) : kBreakMinute,
            .break_time_interval_minute = played ? (played->breakSeconds + 59) / 60 : kBreakMinutes,
            .re_entry_cnt = played  ? played->reEntries
                            : rebuy ? 0
                                    : 2,
            .is_bubble_protection = row.is_bubble_protection,
            .is_multi_day_tour = flight != nullptr,
            .step_no = flight ? kDaysStructure : 0,
            .tournament_memo =
                row.tournament_id == kMemo
                    ? DeepStackMemo(stack, played ? played->levels.front().bigBlind : kBlinds.front().second)
                    : QString(),
            .is_multi_day_buyin = row.is_multi_day_buyin,
            .is_multi_day_final = flight && flight->depth == 0};
}

// The changing counterpart to Details. StartDetails sends it in the first answer and again in each
// push.
P_MTT_Lobby_Detail_Update_Data InfoStreams::Figures(const _s_list_info& row) const {
    if (const Tournament* played = Played(row.tournament_id)) {
        // A played tournament states its own level, so breaks and moved starts are already
        // accounted for. Blinds_up is the level's whole length here, not the time left, and the
        // same holds for the computed case below.
        const Level& level = played->CurrentLevel();
        // The counts are the lobby row's, which follows the play.
        return {.remain_user_cnt = row.remain_players,
                .join_user_cnt = row.reg_players,
                .Current_Level = level.number,
                .Blinds_up = level.seconds,
                .state = row.state,
                .cur_blind_SB = int32_t(level.smallBlind),
                .cur_blind_BB = int32_t(level.bigBlind),
                .cur_blind_ANTE = int32_t(level.ante),
                .prize_pool = played->PrizePool(),
                .end_time = row.time_end};
    }
    // Without a played tournament the level follows from the clock. LevelAt never returns less
    // than 1, so the index below cannot go negative.
    const int level = LevelAt(row, _world.scheduler.UnixSeconds());
    const auto [small, big] = kBlinds[level - 1];
    return {.remain_user_cnt = row.remain_players,
            .join_user_cnt = row.reg_players,
            .Current_Level = level,
            .Blinds_up = kLevelSeconds,
            .state = row.state,
            .cur_blind_SB = small,
            .cur_blind_BB = big,
            .cur_blind_ANTE = level >= 5 ? big / 10 : 0,
            .prize_pool = row.prize_pool,
            .end_time = row.time_end};
}

// Chooses between three schemes: seats for the satellite, the real prizes of a tournament under
// way, and a standard split for the rest. The bands come in order of place and do not overlap,
// which Ranking relies on when it looks up a place.
std::vector<_s_prize_info> InfoStreams::Payouts(const _s_list_info& row) {
    std::vector<_s_prize_info> bands;
    const int entries = std::max(row.reg_players, 10);
    if (row.tournament_id == kSatellite) {
        // Seats in the main event, and what is left over in gold to the winner.
        const std::optional<_s_list_info> target = _lobby.Row(kMainEvent);
        // One seat is worth the main event's buy-in plus fee, at least 1 so that the division
        // below works.
        const int64_t seat = target ? std::max<int64_t>(target->buyin + target->fee, 1) : row.prize_pool;
        // A pool of 1000 with seats worth 300 gives 3 seats, and the winner gets the remaining
        // 1000 - 3 * 300 = 100 in gold on top of the ticket.
        const int seats = int(std::max<int64_t>(1, row.prize_pool / seat));
        const QString ticket = target ? QString(target->name) : QString("Main event");
        bands.push_back({.ranking = 1,
                         .ranking_end = 1,
                         .curreny_1 = _e_currency::ticket,
                         .curreny_1_Cnt = 1,
                         .curreny_1_name = ticket,
                         .moneyAdd = int32_t(_e_currency::gold),
                         .moneyAdd_Cnt = row.prize_pool - seats * seat});
        // The second band exists only from two seats on; with one seat it would run from place 2
        // to place 1.
        if (seats > 1)
            bands.push_back({.ranking = 2,
                             .ranking_end = seats,
                             .curreny_1 = _e_currency::ticket,
                             .curreny_1_Cnt = 1,
                             .curreny_1_name = ticket});
        return bands;
    }
    // Before the start the field, and so the payouts, are the lobby row's.
    if (const Tournament* played = Played(row.tournament_id);
        played && played->phase != Tournament::Phase::Registering) {
        // Places that win the same are one band.
        for (int place = 1; place <= played->PaidPlaces(); ++place) {
            // Prizes of 500, 300, 300 and 100 give the bands 1, 2 to 3, and 4. Only neighbours are
            // compared, which is enough because the places are walked in order.
            const int64_t prize = played->PrizeFor(place);
            if (!bands.empty() && bands.back().curreny_1_Cnt == prize)
                bands.back().ranking_end = place;
            else
                bands.push_back(
                    {.ranking = place, .ranking_end = place, .curreny_1 = _e_currency::gold, .curreny_1_Cnt = prize});
        }
        return bands;
    }
    // About 15% of the entries are paid, and never fewer than three places: 100 entries pay 15,
    // while 10 would give 1 and so pay 3.
    const int paid = std::max(3, entries * 15 / 100);
    const int64_t pool = row.prize_pool;
    const auto gold = [](int first, int last, int64_t amount) {
        return _s_prize_info{
            .ranking = first, .ranking_end = last, .curreny_1 = _e_currency::gold, .curreny_1_Cnt = amount};
    };
    // The first three places take 25, 15 and 10 percent, half the pool together. The other half is
    // shared equally by the places from 4 on.
    bands.push_back(gold(1, 1, pool * 25 / 100));
    bands.push_back(gold(2, 2, pool * 15 / 100));
    bands.push_back(gold(3, 3, pool * 10 / 100));
    // With 100 entries and a pool of 1000000, 500000 / 12 = 41666 is cut to 41600, and the
    // remainder is not paid out. The lower bound of 1 avoids dividing by zero when only three
    // places are paid.
    const int64_t each = pool / 2 / std::max(1, paid - 3) / 100 * 100; // whole gold
    // Bands are 3 places wide below place 10, 6 below place 28 and 9 from there. Fifteen paid
    // places give 4 to 6, 7 to 9 and 10 to 15. The last band is cut at the last paid place, and
    // with three paid places the loop does not run.
    for (int first = 4; first <= paid;) {
        const int width = first < 10 ? 3 : first < 28 ? 6 : 9;
        const int last = std::min(paid, first + width - 1);
        bands.push_back(gold(first, last, each));
        first = last + 1;
    }
    return bands;
}

// The common source for the ranking, the tables, the seats and the averages. A played tournament
// is copied from its entrants; any other field is made up from the personas by index, so it looks
// the same whenever the row and the level of play are unchanged.
std::vector<InfoStreams::Entry> InfoStreams::Ranking(const _s_list_info& row) {
    // Before its start a played tournament lists only the clients who registered; the row counts the house too.
    const Tournament* played = Played(row.tournament_id);
    if (played && played->phase != Tournament::Phase::Registering) {
        std::vector<Entry> ranking;
        const bool started = true;
        for (const Entrant* entrant : played->Ranking()) {
            // Someone who is out gets stack 0 and table 0, and the callers rely on both: averages
            // skip empty stacks and table views skip table 0. The entry count is clamped because
            // the field holds only one byte.
            Entry entry{.row = {.user_name = entrant->who.nickname,
                                .flag = entrant->who.country,
                                .ranking = started ? played->PlaceOf(*entrant) : 0,
                                .stack = entrant->IsOut() ? 0 : entrant->chips,
                                .entry_no = uint8_t(std::clamp(entrant->entries, 0, 255))},
                        .tableNo = entrant->IsOut() ? 0 : entrant->tableNo,
                        .seat = entrant->seat};
            // A prize is attached once the player has finished. Those still in have won nothing
            // yet, whatever place they hold now.
            if (entrant->IsOut() && entrant->prize > 0)
                entry.row.prize_data = {.ranking = entrant->rank,
                                        .ranking_end = entrant->rank,
                                        .curreny_1 = _e_currency::gold,
                                        .curreny_1_Cnt = entrant->prize};
            ranking.push_back(entry);
        }
        return ranking;
    }
    const std::vector<Persona>& cast = _world.tables.personas;
    const int entries = row.reg_players;
    const bool started = row.state >= _e_state::play;
    // How many still have chips: everybody before the start, nobody after the end, and in between
    // the row's remaining players. The cap at the entries matters because this number indexes the
    // ranking below.
    const int in = row.state == _e_state::end ? 0 : started ? std::min(row.remain_players, entries) : entries;
    // Rounds up, so 20 players need (20 + 8) / 9 = 3 tables. At least one table remains, which
    // keeps the divisions below valid when nobody is in.
    const int tables = std::max(1, (in + kSeatsPerTable - 1) / kSeatsPerTable);

    // A negative count would turn into a huge size, so it is treated as 0. The entries from index
    // 0 up to in are the players left, the rest are those out.
    std::vector<Entry> ranking(size_t(std::max(entries, 0)));
    int64_t weights = 0;
    for (int i = 0; i < in; ++i)
        weights += Weight(i);
    // Fetched once before the loop, since each player who is out looks up a band in it.
    const std::vector<_s_prize_info> payouts = Payouts(row);
    for (int i = 0; i < entries; ++i) {
        Entry& entry = ranking[size_t(i)];
        // The conditional produces a temporary, which the reference keeps alive until the end of
        // this pass.
        const Persona& who = cast.empty() ? Persona{} : cast[size_t(i) % cast.size()];
        // When the field is larger than the cast, names are used again with a number. In a cast of
        // 50, index 50 is in round 1 and gets the first nickname followed by 2.
        const int round = cast.empty() ? i : i / int(cast.size());
        entry.row.user_name = round == 0 ? who.nickname : who.nickname + QString::number(round + 1);
        entry.row.flag = who.country;
        if (i < in) {
            // All chips of the field, starting stack times entries, are shared out by weight among
            // those left, so stacks grow as players drop out. Two entries with weights 63 and 104
            // and 10000 each hold 20000 * 63 / 167 = 7544 and 12455; the division drops the odd
            // chip.
            entry.row.stack =
                started ? StartingChips(row) * entries * Weight(i) / std::max<int64_t>(weights, 1) : StartingChips(row);
            entry.row.ranking = started ? i + 1 : 0;
            // Players are dealt round the tables. With 3 tables, index 7 sits at table 7 % 3 + 1 =
            // 2 in seat 7 / 3 = 2. This happens before the sort, so a player's seat does not
            // depend on their place.
            entry.tableNo = started ? i % tables + 1 : 0;
            entry.seat = i / tables;
            continue;
        }
        // Places of those out carry on after the ones still in: with 20 left, index 20 finished
        // 21st.
        entry.row.ranking = i + 1;
        for (const _s_prize_info& band : payouts)
            if (entry.row.ranking >= band.ranking && entry.row.ranking <= band.ranking_end)
                entry.row.prize_data = {.ranking = band.ranking,
                                        .ranking_end = band.ranking_end,
                                        .curreny_1 = band.curreny_1,
                                        .curreny_1_Cnt = band.curreny_1_Cnt,
                                        .curreny_1_name = band.curreny_1_name,
                                        .moneyAdd = band.moneyAdd,
                                        .moneyAdd_Cnt = band.moneyAdd_Cnt};
    }
    // Those in, largest stack first.
    std::stable_sort(ranking.begin(), ranking.begin() + in,
                     [](const Entry& a, const Entry& b) { return a.row.stack > b.row.stack; });
    // The places given in the loop followed the index and no longer fit after the sort, so they
    // are dealt again. Before the start they all stay 0.
    for (int i = 0; i < in && started; ++i)
        ranking[size_t(i)].row.ranking = i + 1;
    return ranking;
}

// For a played tournament the summaries come from the play itself; otherwise the made-up ranking
// is grouped by table.
std::vector<P_MTT_Table_Change> InfoStreams::Tables(const _s_list_info& row) {
    if (const Tournament* played = Played(row.tournament_id)) {
        std::vector<P_MTT_Table_Change> list;
        for (const TableSummary& table : played->Tables())
            list.push_back({.table_no = table.tableNo,
                            .min_stack = int32_t(table.smallestStack),
                            .max_stack = int32_t(table.largestStack),
                            .user_cnt = table.players});
        return list;
    }
    // An ordered map, so the list comes out by table number, although the entries arrive by stack.
    std::map<int, P_MTT_Table_Change> tables;
    for (const Entry& entry : Ranking(row)) {
        // Table 0 marks players who are out or not seated yet. Before the start this leaves the
        // whole list empty.
        if (entry.tableNo == 0)
            continue;
        P_MTT_Table_Change& table = tables[entry.tableNo];
        const auto stack = int32_t(entry.row.stack);
        table.table_no = entry.tableNo;
        // The first player at a table sets the minimum, because the initial 0 would otherwise stay
        // the smallest. The count must therefore be raised last.
        table.min_stack = table.user_cnt == 0 ? stack : std::min(table.min_stack, stack);
        table.max_stack = std::max(table.max_stack, stack);
        ++table.user_cnt;
    }
    std::vector<P_MTT_Table_Change> list;
    for (const auto& [number, table] : tables)
        list.push_back(table);
    return list;
}

// Answers with the fixed details and the current figures together, then starts a feed that repeats
// only the figures. An unknown number gets an error and no feed.
void InfoStreams::StartDetails(Link& link, const P_MTT_Detail_Info_REQ& request) {
    const std::optional<_s_list_info> row = Row(request.tour_no);
    if (!row) {
        link.Send(P_MTT_Detail_Info_RES{.errCd = _e_lcs_err_t::invalid_tour_no, .tour_no = request.tour_no});
        return;
    }
    link.Send(P_MTT_Detail_Info_RES{
        .tour_no = row->tournament_id, .detailData = Details(*row), .detail_updateData = Figures(*row)});
    const int number = request.tour_no;
    // The callback captures the number by value, since the request is only a reference. If the row
    // disappears later, the feed goes on with the figures of an empty row.
    _feeds.Start(link, [this, number] {
        const std::optional<_s_list_info> now = Row(number);
        return P_MTT_Detail_Change_INFO{.tour_no = number, .detailChange = now ? Figures(*now) : Figures({})};
    });
}

void InfoStreams::SendLevels(Link& link, const P_MTT_Blinds_Start_REQ& request) {
    const std::optional<_s_list_info> row = Row(request.tour_no);
    if (!row) {
        link.Send(P_MTT_Blinds_Start_RES{.errCd = _e_lcs_err_t::invalid_tour_no, .tour_no = request.tour_no});
        return;
    }
    const Flight* flight = FlightOf(request.tour_no);
    // Flights other than the final carry the level at which their day ends. The final and ordinary
    // tournaments send 0, as they are played through.
    link.Send(P_MTT_Blinds_Start_RES{.tour_no = request.tour_no,
                                     .pause_blind_level = flight && flight->depth != 0 ? kPauseLevel : 0,
                                     .step_depth = flight ? flight->depth : 0,
                                     .lists = LevelsOf(request.tour_no)});
}

// The feed starts even when the number is unknown: the answer then carries the error, and the
// pushes hold an empty list until a row appears.
void InfoStreams::StartRanking(Link& link, const P_MTT_InGame_Ranking_REQ& request) {
    link.Send(
        P_MTT_InGame_Ranking_RES{.errCd = Row(request.tour_no) ? _e_lcs_err_t::no_error : _e_lcs_err_t::invalid_tour_no,
                                 .tour_no = request.tour_no});
    // The callback runs after this handler has returned, so it captures a copy rather than the
    // reference.
    const P_MTT_InGame_Ranking_REQ asked = request;
    _feeds.Start(link, [this, asked] {
        P_MTT_InGame_Ranking_Change_INFO push{.tour_no = asked.tour_no};
        push._Ranking_Detail_Info.tour_no = asked.tour_no;
        std::vector<P_MTT_InGame_Rank_Change> rows;
        if (const std::optional<_s_list_info> row = Row(asked.tour_no)) {
            int64_t total = 0;
            int in = 0;
            // Players who are out stay in the list but are left out of the total, the extremes and
            // the average, which cover only stacks above 0.
            for (const Entry& entry : Ranking(*row)) {
                rows.push_back(entry.row);
                if (entry.row.stack > 0) {
                    total += entry.row.stack;
                    push.largest = std::max(push.largest, int32_t(entry.row.stack));
                    // The first stack counted replaces the initial 0, which would otherwise remain
                    // the minimum. The same expression raises the count that the average divides
                    // by.
                    push.smallest =
                        in++ == 0 ? int32_t(entry.row.stack) : std::min(push.smallest, int32_t(entry.row.stack));
                }
            }
            push.avgerage = in == 0 ? 0 : int32_t(total / in);
            push.is_multi_day_tour = row->is_multi_day_tour;
        }
        // The whole list is built first and then handed over with the range the client asked for,
        // so the average and extremes above cover the field and not only the visible part.
        FillWindow(push, push._Ranking_Detail_Info._detail_ranking, asked.s_idx, asked.e_idx, rows);
        return push;
    });
}

// Works as StartRanking does: the answer reports an unknown number, and the feed starts in either
// case with an empty list.
void InfoStreams::StartTables(Link& link, const P_MTT_InGame_Tables_REQ& request) {
    link.Send(
        P_MTT_InGame_Tables_RES{.errCd = Row(request.tour_no) ? _e_lcs_err_t::no_error : _e_lcs_err_t::invalid_tour_no,
                                .tour_no = request.tour_no});
    const P_MTT_InGame_Tables_REQ asked = request;
    _feeds.Start(link, [this, asked] {
        P_MTT_InGame_Tables_Change_INFO push{.tour_no = asked.tour_no};
        const std::optional<_s_list_info> row = Row(asked.tour_no);
        FillWindow(push, push.datas, asked.s_idx, asked.e_idx, row ? Tables(*row) : std::vector<P_MTT_Table_Change>());
        return push;
    });
}

// The answer carries no error code of its own; an unknown tournament or table shows itself by
// pushes without players.
void InfoStreams::StartTable(Link& link, const P_MTT_InGame_Tables_Detail_REQ& request) {
    link.Send(P_MTT_InGame_Tables_Detail_RES{.tour_no = request.tour_no, .table_no = request.table_no});
    const P_MTT_InGame_Tables_Detail_REQ asked = request;
    _feeds.Start(link, [this, asked] {
        P_MTT_InGame_Tables_Detail_Change_INFO push{.tour_no = asked.tour_no, .table_no = asked.table_no};
        // The players are picked from the full ranking, so each one's place is that in the
        // tournament, not at the table, and they come in ranking order rather than by seat.
        if (const std::optional<_s_list_info> row = Row(asked.tour_no))
            for (const Entry& entry : Ranking(*row))
                if (entry.tableNo == asked.table_no)
                    push.datas.push_back({.seat_idx = entry.seat,
                                          .ranking = entry.row.ranking,
                                          .user_name = entry.row.user_name,
                                          .stack = entry.row.stack,
                                          .country_flag = entry.row.flag});
        return push;
    });
}

void InfoStreams::StartPayouts(Link& link, const P_MTT_Prize_Start_REQ& request) {
    const std::optional<_s_list_info> row = Row(request.tour_no);
    const Flight* flight = FlightOf(request.tour_no);
    link.Send(P_MTT_Prize_Start_RES{.errCd = row ? _e_lcs_err_t::no_error : _e_lcs_err_t::invalid_tour_no,
                                    .tour_no = request.tour_no,
                                    .prize_question_mark = row && request.tour_no != kSatellite ? 15 : 0});
    // Unlike the ranking and the tables, an unknown number gets no feed here.
    if (!row)
        return;
    const P_MTT_Prize_Start_REQ asked = request;
    // True for each day before the final. Such a day sends players on to a later day.
    const bool stage = flight && flight->depth != 0;
    // The final has depth 0, so a smaller depth is always found when stage is true and the search
    // never ends past the table. Day 1A and Day 1B both lead to Day 2, and Day 2 leads to the
    // final.
    const Flight* next =
        stage ? std::ranges::find_if(kFlights, [&](const Flight& f) { return f.depth < flight->depth; }) : nullptr;
    // Capturing next as a pointer is sound because kFlights lives as long as the program.
    _feeds.Start(link, [this, asked, stage, next] {
        P_MTT_Prize_Change_INFO push{.tour_no = asked.tour_no, .is_multi_tour = stage || next};
        const std::optional<_s_list_info> now = Row(asked.tour_no);
        // If the row has gone by the time of a push, only the number and the multi-day flag are
        // sent.
        if (!now)
            return push;
        push.prize_pool = now->prize_pool;
        if (stage) {
            push.desc = "The top 15% of this flight's players go through to the next day with their stacks. The "
                        "prize pool of every flight is paid at the final.";
            push.target_tour_no = next ? next->number : 0;
            push.target_tour_name = next ? next->name : "";
        }
        FillWindow(push, push.datas, asked.s_idx, asked.e_idx, Payouts(*now));
        return push;
    });
}

// Collects what a client sitting at or watching a table is shown. It starts with values from the
// clock and replaces them when the tournament is played; who may be null.
P_MTT_InGame_Detail_Update_Data InfoStreams::AtTable(const _s_list_info& row, int8_t entryNo, const Account* who) {
    int level = LevelAt(row, _world.scheduler.UnixSeconds());
    auto [small, big] = kBlinds[level - 1];
    // The level counts from 1 and the table from 0, so the level itself is the index of the next
    // one. At level 20 the limit holds it at index 19, and the next blinds equal the current ones.
    auto [nextSmall, nextBig] = kBlinds[std::min<size_t>(level, kBlinds.size() - 1)];
    if (const Tournament* played = Played(row.tournament_id)) {
        // Both indexes stop at the last level, so a tournament past its structure repeats that
        // level. This needs at least one level in the list.
        const size_t index = std::min<size_t>(played->levelIndex, played->levels.size() - 1);
        const Level& now = played->levels[index];
        const Level& next = played->levels[std::min(index + 1, played->levels.size() - 1)];
        level = now.number;
        // The names bound above hold copies of the pair, so assigning to them leaves kBlinds
        // untouched.
        std::tie(small, big) = std::pair{int32_t(now.smallBlind), int32_t(now.bigBlind)};
        std::tie(nextSmall, nextBig) = std::pair{int32_t(next.smallBlind), int32_t(next.bigBlind)};
    }
    // Only a played tournament records who bought what. For the others both counts stay 0.
    int32_t rebuys = 0;
    int32_t addOns = 0;
    if (const Tournament* played = Played(row.tournament_id))
        for (const Entrant& entrant : played->entrants) {
            rebuys += entrant.rebuys;
            addOns += entrant.addOnTaken ? 1 : 0;
        }
    P_MTT_InGame_Detail_Update_Data update{.remain_user_cnt = row.remain_players,
                                           .join_user_cnt = row.reg_players,
                                           .Current_Level = level,
                                           .cur_blind_SB = small,
                                           .cur_blind_BB = big,
                                           .next_blind_SB = nextSmall,
                                           .next_blind_BB = nextBig,
                                           .total_buyin_cnt = row.reg_players,
                                           .rebuy_cnt = rebuys,
                                           .add_on_cnt = addOns,
                                           .state = row.state,
                                           .time_end = row.time_end};
    int64_t total = 0;
    int in = 0;
    // Counts stacks as StartRanking does, so the average and the extremes agree with those of the
    // ranking view.
    for (const Entry& entry : Ranking(row)) {
        if (entry.row.stack <= 0)
            continue;
        total += entry.row.stack;
        update.largest = std::max(update.largest, int32_t(entry.row.stack));
        update.smallest = in++ == 0 ? int32_t(entry.row.stack) : std::min(update.smallest, int32_t(entry.row.stack));
    }
    update.avgerage = in == 0 ? 0 : int32_t(total / in);
    // A played tournament knows the player's place: their stack's among those in, or where they finished. A watcher
    // has none. Elsewhere only a registered player has a place, and the house's entries are all that is played.
    if (const Tournament* played = Played(row.tournament_id)) {
        const Entrant* me = who ? played->Find(*who) : nullptr;
        update.my_position = me && played->phase != Tournament::Phase::Registering ? played->PlaceOf(*me) : 0;
    } else {
        // No real place exists here, so a registered player is shown in the middle of the field:
        // 40 remaining give place 20, and one remaining gives 1. An entry number of 0 or below
        // means no place.
        update.my_position = entryNo > 0 ? std::max(1, row.remain_players / 2) : 0;
    }
    return update;
}

// The first answer holds the fixed part and the changing part; the feed repeats only the latter,
// through the same AtTable, so both are worked out alike.
void InfoStreams::StartAtTable(Link& link, const P_MTT_InGame_Info_REQ& request) {
    const std::optional<_s_list_info> row = Row(request.tour_no);
    if (!row) {
        link.Send(P_MTT_InGame_Info_RES{.errCd = _e_lcs_err_t::invalid_tour_no, .tour_no = request.tour_no});
        return;
    }
    // The fixed fields are taken from Details, so the table and the lobby show the same late
    // registration, breaks and re-entries.
    const P_MTT_Lobby_Detail_Data detail = Details(*row);
    link.Send(
        P_MTT_InGame_Info_RES{.tour_no = request.tour_no,
                              .InGame_Detail_Info = {.tour_no = request.tour_no,
                                                     .time_start = detail.time_start,
                                                     .time_start_reg = detail.time_start_reg,
                                                     .lr_type = detail.lr_type,
                                                     .rebuyin_enable = detail.rebuyin_enable,
                                                     .addon_enable = detail.addon_enable,
                                                     .name = detail.tournament_name,
                                                     .lr_time = detail.lr_time,
                                                     .break_time_start_minute = detail.break_time_start_minute,
                                                     .break_time_interval_minute = detail.break_time_interval_minute,
                                                     .re_entry_cnt = detail.re_entry_cnt},
                              .InGame_Detail_update_Info = AtTable(*row, request.entry_no, link.account)});
    const P_MTT_InGame_Info_REQ asked = request;
    // The account is taken from the link now, and the feed keeps only this pointer, so the account
    // must live as long as the feed. It is null when the link has none, and AtTable then gives no
    // place in a played tournament.
    const Account* who = link.account;
    _feeds.Start(link, [this, asked, who] {
        const std::optional<_s_list_info> now = Row(asked.tour_no);
        return P_MTT_InGame_Change_INFO{.tour_no = asked.tour_no,
                                        .InGame_Detail_update_Info = now ? AtTable(*now, asked.entry_no, who)
                                                                         : P_MTT_InGame_Detail_Update_Data{}};
    });
}

void InfoStreams::SendDays(Link& link, const P_MTT_Tour_Struct_REQ& request) {
    P_MTT_Tour_Struct_RES answer{.tour_struct_no = request.tour_struct_no};
    // Another structure number is answered with an empty list instead of an error. Each day goes
    // through Row, so its start time already contains the flight's offset, and days without a row
    // are left out.
    if (request.tour_struct_no == kDaysStructure)
        for (const Flight& flight : kFlights)
            if (const std::optional<_s_list_info> row = Row(flight.number))
                answer.list_data.push_back({.tour_no = flight.number,
                                            .start_time = row->time_start,
                                            .prize_pool = row->prize_pool,
                                            .buyin = row->buyin,
                                            .fee = row->fee,
                                            .tour_name = flight.name,
                                            .is_final = flight.depth == 0,
                                            .step_depth = flight.depth});
    link.Send(answer);
}

void InfoStreams::SendRow(Link& link, const P_MTT_Tour_Struct_Info_REQ& request) {
    const std::optional<_s_list_info> row = Row(request.tour_no);
    // An unknown number gets the error code together with a default row, so the answer always has
    // the same shape.
    link.Send(P_MTT_Tour_Struct_Info_RES{.errCd = row ? _e_lcs_err_t::no_error : _e_lcs_err_t::invalid_tour_no,
                                         .tour_no = request.tour_no,
                                         .list_info = row.value_or(_s_list_info{})});
}

} // namespace sandbox
