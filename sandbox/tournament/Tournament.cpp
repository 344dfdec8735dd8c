/*
 * Runs one tournament from registration to the last prize: entrants, seats, blind levels, breaks,
 * rebuys and payouts. The entrants list holds the whole field, while a Table object is opened just
 * for the tables a client needs; the others exist as numbers on their entrants and are played out
 * by random swings and knockouts. Scheduler timers drive the phase from Registering through Seated
 * and Playing to Finished, and a closed hand feeds its stacks back through HandClosed. Entrants
 * are handled by pointer into a vector, so a pointer must not be kept across an added, erased or
 * shuffled entry.
 */
#include "sandbox/tournament/Tournament.h"

#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "sandbox/table/Dealer.h"

namespace sandbox {

using namespace std::chrono_literals;
using enum _e_lcs_err_t;

namespace {

constexpr int kSeatAhead = 30;        // seconds before the start at which players are seated and told
constexpr int kEndRebuySeconds = 30;  // to decide on the rebuy at the end of the rebuy period
constexpr Duration kTick = 20s;       // house players at other tables drop out this often
constexpr Duration kFillPace = 4s;    // a sit-and-go's next player sits down
constexpr Duration kResetDelay = 10s; // a finished sit-and-go opens again
constexpr int64_t kBlindSteps[] = {100, 150, 200, 300, 400, 600, 800, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
constexpr int kMarathonDepth = 100;           // a marathon's stacks against its blinds
constexpr int kMarathonLevelSeconds = 3600;   // an hour a level
constexpr int kMarathonPlayMinutes = 1 << 20; // two years: no end that a run meets

// The table learns of a rebuy or the add-on when its chips are in the stack: the seat's chips are those after it.
void TellBought(Table& table, const Entrant& entrant, const Entrant::Bought& bought) {
    // The type none marks the add-on here, so a rebuy must carry its own type or the table would
    // be told of the wrong purchase.
    if (bought.type == _e_mtt_rebuy_type::none)
        return table.Broadcast(
            P_TGM_Addon_INFO{.seatIdx = int8_t(entrant.seat), .change_chip = bought.chips, .user_chip = entrant.chips});
    table.Broadcast(P_TGM_Rebuy_INFO{.seatIdx = int8_t(entrant.seat),
                                     .rebuy_ty = bought.type,
                                     .add_chip = bought.chips,
                                     .user_chip = entrant.chips,
                                     .used_currency = bought.paid});
}

// The steps are for a starting stack of 10,000, and grow with a deeper one.
std::vector<Level> MakeLevels(int seconds, int breakEvery, int64_t startingChips) {
    // The scale is a whole number: 20,000 chips double the steps, 25,000 do too, and less than
    // 10,000 leaves them as they are.
    const int64_t scale = std::max<int64_t>(1, startingChips / 10'000);
    std::vector<Level> levels;
    for (int64_t step : kBlindSteps) {
        const int64_t bigBlind = step * scale;
        // Numbers count from 1. At scale 1 the fourth level has blinds of 150 and 300 and is the
        // first with an ante, 30; with a break every 4 levels it is also the first to end in one.
        const int number = int(levels.size()) + 1;
        levels.push_back({.number = number,
                          .smallBlind = bigBlind / 2,
                          .bigBlind = bigBlind,
                          .ante = number >= 4 ? bigBlind / 10 : 0,
                          .seconds = seconds,
                          .breakAfter = breakEvery > 0 && number % breakEvery == 0});
    }
    return levels;
}

P_TGM_Level_NOTI LevelMessage(const std::vector<Level>& levels, size_t index, int64_t secondsLeft) {
    // The index may run past the table, as EndLevel raises it without a limit. The last level then
    // stands in for both, and the message announces it as its own successor.
    const Level& now = levels[std::min(index, levels.size() - 1)];
    const Level& next = levels[std::min(index + 1, levels.size() - 1)];
    return {._levelInfo = {._curLevel = now.number,
                           ._curSB = now.smallBlind,
                           ._curBB = now.bigBlind,
                           ._curAnte = now.ante,
                           ._curInterval = secondsLeft,
                           .curBlindInterval = now.seconds,
                           ._nextLevel = next.number,
                           ._nextSB = next.smallBlind,
                           ._nextBB = next.bigBlind,
                           ._nextAnte = next.ante,
                           ._nextInterval = next.seconds,
                           .nextIsBreakTime = now.breakAfter}};
}

P_TGM_Notice_NOTI Notice(int number, e_notice_type code, int64_t param = 0) {
    return {._tournament_id = number, ._code = code, .param1 = param};
}

} // namespace

// A sit-and-go is seated at once with the fixture's players and waits for someone to register; a
// multi-table tournament hands over to Schedule, which may already seat, start or finish it before
// the constructor returns. No owner can have set `changed` by then, which is one reason it has to
// be tested before a call.
Tournament::Tournament(World& world, Dealer& dealer, const _s_list_info& planned, bool sitAndGo,
                       const QJsonObject& fixture)
    : number(planned.tournament_id), name(planned.name), sitAndGo(sitAndGo),
      game(planned.si_no == _e_si_no::OM_TOURNEY ? Game::Omaha : Game::Holdem),
      seatsPerTable(sitAndGo ? planned.max_players : fixture["tableSeats"].toInt(9)), buyIn(planned.buyin),
      fee(planned.fee), startingChips(planned.startchip), guarantee(planned.prize_pool),
      reEntries(fixture["reEntries"].toInt(0)), rebuys(fixture["features"].toArray().contains("rebuy")),
      addOn(fixture["features"].toArray().contains("addOn")), rebuyLevels(fixture["rebuyLevels"].toInt(2)),
      breakSeconds(fixture["breakSeconds"].toInt(300)), startTime(planned.time_start),
      lateRegistrationSeconds(planned.lr_time), _world(world), _dealer(dealer),
      _random(world.random.Fork(uint64_t(planned.tournament_id))), _fixture(fixture),
      _plannedStart(planned.time_start) {
    // Depth divides the stack before the blinds are scaled: 200,000 chips at depth 10 get the
    // blinds of a 20,000 stack, which open at 100 and 200.
    levels = MakeLevels(fixture["levelSeconds"].toInt(sitAndGo ? 180 : 600), fixture["breakEvery"].toInt(4),
                        startingChips / std::max(1, fixture["depth"].toInt(1)));
    if (sitAndGo) {
        for (int i = 0; i < fixture["players"].toInt(); ++i) {
            Entrant& entrant = entrants.emplace_back(Entrant{.who = NewHousePlayer(), .chips = startingChips});
            SeatEntrant(entrant);
        }
        return;
    }
    Schedule();
}

// --- What the lobby and the popups read

// The winner has a place but is not knocked out: a finished tournament has one player left, as its lobby row says.
int Tournament::Remaining() const {
    return int(
        std::ranges::count_if(entrants, [](const Entrant& entrant) { return !entrant.IsOut() || entrant.rank == 1; }));
}

int64_t Tournament::PrizePool() const {
    int64_t entries = 0;
    for (const Entrant& entrant : entrants)
        entries += entrant.entries;
    // The guarantee is a floor and not an addition, and _rebuysBought also contains the add-ons.
    // Fees do not count towards the pool.
    return std::max(guarantee, entries * buyIn + _rebuysBought);
}

// Fifteen in a hundred are paid in a multi-table field, but at least 3 and at most 100: 200
// registered pay 30, 10 pay 3 and 1000 pay 100. A field smaller than 3 pays everyone in it.
int Tournament::PaidPlaces() const {
    if (sitAndGo)
        return seatsPerTable >= 9 ? 3 : 2;
    return std::clamp(Registered() * 15 / 100, std::min(3, Registered()), 100);
}

int64_t Tournament::PrizeFor(int rank) const {
    const int paid = PaidPlaces();
    // With no paid places this returns for every rank, so the division by the weights below is not
    // reached with a sum of zero.
    if (rank < 1 || rank > paid)
        return 0;
    // Shares fall with the square of the place from the last paid one; what rounding leaves goes to the first.
    int64_t weights = 0;
    for (int place = 1; place <= paid; ++place)
        weights += int64_t(paid - place + 1) * (paid - place + 1);
    // Three paid places weigh 9, 4 and 1. From a pool of 1000 the third gets 1000 / 14 = 71 and
    // the second 4000 / 14 = 285, which leaves 644 for the first. Multiplying before dividing
    // keeps the loss below one unit a place.
    const auto share = [&](int place) { return PrizePool() * (paid - place + 1) * (paid - place + 1) / weights; };
    if (rank > 1)
        return share(rank);
    int64_t others = 0;
    for (int place = 2; place <= paid; ++place)
        others += share(place);
    return PrizePool() - others;
}

std::vector<const Entrant*> Tournament::Ranking() const {
    std::vector<const Entrant*> ranking;
    for (const Entrant& entrant : entrants)
        ranking.push_back(&entrant);
    std::ranges::stable_sort(ranking, [](const Entrant* a, const Entrant* b) {
        if (a->IsOut() != b->IsOut())
            return !a->IsOut();
        return a->IsOut() ? a->rank < b->rank : a->chips > b->chips;
    });
    return ranking;
}

int Tournament::PlaceOf(const Entrant& entrant) const {
    if (entrant.IsOut())
        return entrant.rank;
    // Equal stacks share a place: at the start, everyone is first.
    return 1 + int(std::ranges::count_if(
                   entrants, [&](const Entrant& other) { return !other.IsOut() && other.chips > entrant.chips; }));
}

std::vector<TableSummary> Tournament::Tables() const {
    std::map<int, TableSummary> tables;
    for (const Entrant& entrant : entrants) {
        // A table number of 0 stands for an entrant without a seat, as in a multi-table tournament
        // before SeatEveryone.
        if (entrant.IsOut() || entrant.tableNo == 0)
            continue;
        TableSummary& table = tables[entrant.tableNo];
        if (table.players++ == 0)
            table = {entrant.tableNo, 1, entrant.chips, entrant.chips};
        table.smallestStack = std::min(table.smallestStack, entrant.chips);
        table.largestStack = std::max(table.largestStack, entrant.chips);
    }
    std::vector<TableSummary> list;
    for (const auto& [tableNo, table] : tables)
        list.push_back(table);
    return list;
}

const Entrant* Tournament::Find(const Account& account) const {
    // The latest entry, which is the one that plays.
    for (auto entrant = entrants.rbegin(); entrant != entrants.rend(); ++entrant)
        if (entrant->account == &account)
            return &*entrant;
    return nullptr;
}

Entrant* Tournament::Find(const Account& account) {
    return const_cast<Entrant*>(std::as_const(*this).Find(account));
}

bool Tournament::IsLateRegistrationOpen() const {
    return phase == Phase::Playing && !sitAndGo && _world.scheduler.UnixSeconds() < startTime + lateRegistrationSeconds;
}

// --- Registration

// Buy-ins go to the house, and prizes come from it: the prize pool is partly the house's, its guarantee and the
// entries of its players.
bool Tournament::Take(Account& account, int64_t amount) {
    // With `money` set, its purse for the account pays instead of the account's gold; an account
    // for which it returns no purse cannot enter.
    sandbox::Balance* purse = money ? money->purse(account) : &account.gold;
    return purse && _world.ledger.Move(*purse, Party::House("tournament entries"), amount,
                                       QString("an entry of tournament %1").arg(number));
}

void Tournament::Give(Account& account, int64_t amount, const QString& why) {
    // A payout for which `money` has no purse goes to its pool instead, so the sum still leaves
    // the house's account.
    sandbox::Balance* purse = money ? money->purse(account) : &account.gold;
    if (!purse && money)
        purse = money->pool();
    if (purse)
        (void)_world.ledger.Move(Party::House("tournament payouts"), *purse, amount,
                                 QString("%1 of tournament %2").arg(why).arg(number));
}

std::optional<_e_lcs_err_t> Tournament::Register(Account& account, int count, std::optional<int32_t> ticket) {
    // A re-entry is a new element beside the old one, which keeps its place and its prize; that is
    // why Find searches from the end.
    const Entrant* earlier = Find(account);
    if (earlier && !earlier->IsOut())
        return already_buyin;
    // With one re-entry allowed, an entrant at entries 1 passes and one at entries 2 is refused.
    if (earlier && earlier->entries > reEntries)
        return tour_no_moe_re_entry;
    if (phase == Phase::Finished || (phase == Phase::Playing && !IsLateRegistrationOpen()) ||
        (sitAndGo && phase != Phase::Registering))
        return end_rate_registation;
    if (sitAndGo && Registered() >= seatsPerTable)
        return maximum_member_tournaments;
    if (count == 2 && sitAndGo)
        return off_doublebuyin_option;
    // A ticket pays for the first stack and the fee. At a buy-in of 100 and a fee of 10, one stack
    // costs 110 and two cost 210; with a ticket they cost 0 and 100.
    const int64_t price = ticket ? buyIn * (count - 1) : buyIn * count + fee;
    if (price > 0 && !Take(account, price))
        return lack_gold_tournaments;

    Entrant entrant{.who = account, .account = &account, .chips = startingChips * count, .ticket = ticket};
    // Read before the new entry is added: growing the vector may move its elements and leave
    // `earlier` dangling.
    if (earlier)
        entrant.entries = earlier->entries + 1;
    Entrant& entered = entrants.emplace_back(entrant);
    // A multi-table entrant waits for SeatEveryone to seat the whole field; from then on, as in a
    // sit-and-go, a newcomer gets a seat at once.
    if (phase != Phase::Registering || sitAndGo)
        SeatEntrant(entered);
    if (sitAndGo && !_fill.IsPending())
        FillSitAndGo();
    if (changed)
        changed();
    return std::nullopt;
}

// Enters someone without an account and without a payment. Such an entrant is treated like a house
// player from here on, so ThinTo may knock it out and it gets no rebuy offers.
bool Tournament::Admit(const Persona& who) {
    if (phase != Phase::Registering || (sitAndGo && Registered() >= seatsPerTable))
        return false;
    Entrant& entered = entrants.emplace_back(Entrant{.who = who, .chips = startingChips});
    if (sitAndGo)
        SeatEntrant(entered);
    if (changed)
        changed();
    return true;
}

std::optional<_e_lcs_err_t> Tournament::Unregister(Account& account) {
    Entrant* entrant = Find(account);
    if (!entrant || entrant->IsOut())
        return no_buyin_cancel;
    if (!sitAndGo && phase != Phase::Playing && _world.scheduler.UnixSeconds() >= startTime - 60)
        return tour_start_1minute;
    if (phase != Phase::Registering)
        return no_buyin_cancel;
    // Stacks are unplayed here, so the number bought can be read back: 20,000 chips at a starting
    // stack of 10,000 are 2. The refund then mirrors the price in Register; the ticket itself is
    // left to the caller.
    const int64_t stacks = entrant->chips / std::max<int64_t>(startingChips, 1);
    if (const int64_t paid = entrant->ticket ? buyIn * (stacks - 1) : buyIn * stacks + fee; paid > 0)
        Give(account, paid, "a registration taken back");
    // The seat has to be freed while the entrant still knows its table; the erase below ends the
    // use of the pointer.
    if (entrant->tableNo != 0)
        if (Table* table = RealTable(entrant->tableNo))
            table->Unseat(entrant->seat);
    entrants.erase(entrants.begin() + (entrant - entrants.data()));
    if (changed)
        changed();
    return std::nullopt;
}

// Opens the table if it is not open yet, so asking has an effect. The result is null when the
// account has no entry or no seat yet.
Table* Tournament::TableOf(const Account& account) {
    Entrant* entrant = Find(account);
    if (!entrant || entrant->tableNo == 0)
        return nullptr;
    return &Realize(entrant->tableNo);
}

Table* Tournament::RealTable(int tableNo) {
    const auto found = _real.find(tableNo);
    return found == _real.end() ? nullptr : found->second;
}

bool Tournament::IsAt(const Tunnel& tunnel) const {
    return std::ranges::any_of(_real,
                               [&](const auto& entry) { return std::ranges::count(entry.second->Viewers(), &tunnel); });
}

bool Tournament::HasTable(int tableNo) const {
    return _real.contains(tableNo) || std::ranges::count(TableNumbers(), tableNo) > 0 ||
           (sitAndGo && tableNo == SitAndGoTable());
}

// --- The clock of a multi-table tournament

void Tournament::Schedule() {
    const int64_t now = _world.scheduler.UnixSeconds();
    const int64_t playSeconds = _fixture["playMinutes"].toInt(180) * 60;
    if (now >= startTime + playSeconds) {
        phase = Phase::Finished;
        return;
    }
    if (now >= startTime) {
        SeatEveryone();
        Start();
        return;
    }
    // With 100 seconds to go the seating comes in 70; with 10 to go it comes at once, as max keeps
    // the delay from turning negative.
    const int64_t seatAt = std::max(now, startTime - kSeatAhead);
    _timer = _world.scheduler.After(Duration((seatAt - now) * 1000), [this] {
        SeatEveryone();
        _timer =
            _world.scheduler.After(Duration((startTime - _world.scheduler.UnixSeconds()) * 1000), [this] { Start(); });
    });
}

void Tournament::StartIn(int seconds) {
    // Seated already: the start moves, and whoever is not at a table yet is told again.
    if (phase == Phase::Seated && !sitAndGo) {
        const_cast<int64_t&>(startTime) = _world.scheduler.UnixSeconds() + seconds;
        _timer = _world.scheduler.After(Duration(seconds * 1000), [this] { Start(); });
        return PromptToEnter();
    }
    if (phase != Phase::Registering)
        return;
    const_cast<int64_t&>(startTime) = _world.scheduler.UnixSeconds() + seconds;
    _timer.Cancel();
    if (sitAndGo) {
        // A start on demand does not wait for FillSitAndGo: house players take the free seats now,
        // and a pending fill finds the phase changed and stops.
        while (Registered() < seatsPerTable) {
            Entrant& entrant = entrants.emplace_back(Entrant{.who = NewHousePlayer(), .chips = startingChips});
            SeatEntrant(entrant);
        }
        phase = Phase::Seated;
        _timer = _world.scheduler.After(Duration(seconds * 1000), [this] { Start(); });
        return;
    }
    SeatEveryone();
    _timer = _world.scheduler.After(Duration(seconds * 1000), [this] { Start(); });
}

void Tournament::SeatEveryone() {
    if (phase != Phase::Registering)
        return;
    // Set first, because the guard above makes it the mark that seating has been done; Register
    // also seats newcomers from this phase on.
    phase = Phase::Seated;
    const int housePlayers = _fixture["players"].toInt();
    for (int i = 0; i < housePlayers; ++i)
        entrants.push_back(Entrant{.who = NewHousePlayer(), .chips = startingChips});
    // Shuffling mixes registered players with house players before the tables fill up one after
    // the other. It moves the elements, so an entrant pointer taken earlier may now name someone
    // else.
    _random.Shuffle(entrants);
    for (Entrant& entrant : entrants)
        SeatEntrant(entrant);
    PromptToEnter();
    if (changed)
        changed();
}

// Calls in those who have a connection but are not at their table; a client already there, or an
// entrant without an account, is skipped. StartIn relies on this when it repeats the call.
void Tournament::PromptToEnter() const {
    for (const Entrant& entrant : entrants) {
        if (!entrant.account || entrant.IsOut() || TunnelOf(entrant))
            continue;
        if (Link* link = _world.LinkOf(*entrant.account))
            link->Send(P_MTT_Tour_Enter_CMD{.tour_type = _e_tour_type::mtt_game,
                                            .tour_no = number,
                                            .table_no = entrant.tableNo,
                                            .si_no = game == Game::Omaha ? _e_si_no::OM_TOURNEY : _e_si_no::HO_TOURNEY,
                                            .gs_no = 1,
                                            .tour_name = name});
    }
}

void Tournament::Start() {
    // Comes before the rest because Balance and the body of Tick stop at another phase, and
    // Realize takes a table's started flag from it.
    phase = Phase::Playing;
    // A sit-and-go begins when it has filled, whenever that is.
    if (sitAndGo)
        const_cast<int64_t&>(startTime) = _world.scheduler.UnixSeconds();
    for (auto& [tableNo, table] : _real) {
        table->tourney.started = true;
        table->Broadcast(P_TGM_State_Info{.state = _e_state::play});
        table->Broadcast(P_TGM_GameStart_NOTI{.isStart = true, ._remain_secs = 0});
        table->Broadcast(Notice(number, e_notice_type::game_start));
    }
    BeginLevel();
    if (!sitAndGo) {
        Tick();
        // A tournament that began before the sandbox did has lost players since.
        const int64_t playSeconds = _fixture["playMinutes"].toInt(180) * 60;
        const int64_t elapsed = _world.scheduler.UnixSeconds() - startTime;
        if (elapsed > 0)
            ThinTo(int(Registered() * (playSeconds - elapsed) / playSeconds) + 2);
    }
    if (changed)
        changed();
}

void Tournament::BeginLevel() {
    onBreak = false;
    const Level& level = CurrentLevel();
    // Open tables keep their own copy of the stakes, so they must get the new ones before Resume
    // below lets them go on. Tables opened later take them in Realize.
    for (auto& [tableNo, table] : _real) {
        table->stake.smallBlind = level.smallBlind;
        table->stake.bigBlind = level.bigBlind;
        table->stake.ante = level.ante;
    }
    // Milliseconds on the scheduler's clock, unlike startTime, which is in Unix seconds. EndLevel
    // uses the same field to time a break.
    _levelEndsAt = (_world.scheduler.Now() + Duration(level.seconds * 1000)).count();
    SendToReal(LevelMessage(levels, levelIndex, level.seconds));
    for (auto& [tableNo, table] : _real)
        table->Resume();
    _timer = _world.scheduler.After(Duration(level.seconds * 1000), [this] { EndLevel(); });
}

int64_t Tournament::BreakStart() const {
    if (phase == Phase::Finished)
        return 0;
    const int64_t now = _world.scheduler.UnixSeconds();
    const int64_t left = SecondsLeft();
    // The elapsed part of the break gives its start: with 300 seconds of break and 240 left, it
    // began 60 seconds ago.
    if (onBreak)
        return now - std::max<int64_t>(0, breakSeconds - left);
    // A level that closes the rebuys ends in a break too, as EndLevel has it.
    const bool playing = phase == Phase::Playing;
    // In play the current level contributes what is left of it, not its full length; before the
    // start, counting begins at the first level. Level 2 with 100 seconds left and the next break
    // after level 4 gives, at 600 seconds a level, now + 1300.
    int64_t at = playing ? now + left : std::max(startTime, now);
    for (size_t index = playing ? size_t(levelIndex) : 0; index < levels.size(); ++index) {
        if (!playing || index != size_t(levelIndex))
            at += levels[index].seconds;
        if (levels[index].breakAfter || (rebuys && int(index) + 1 == rebuyLevels))
            return at;
    }
    return 0;
}

void Tournament::NextLevel() {
    if (phase != Phase::Playing)
        return;
    _timer.Cancel();
    // During a break it is the break that ends.
    if (onBreak)
        return EndBreak();
    EndLevel();
}

int64_t Tournament::EndRebuySecondsLeft() const {
    return std::max<int64_t>(0, (_rebuyEndsAt - _world.scheduler.Now().count()) / 1000);
}

int64_t Tournament::SecondsLeft() const {
    return std::max<int64_t>(0, (_levelEndsAt - _world.scheduler.Now().count()) / 1000);
}

void Tournament::EndLevel() {
    // levelIndex counts from 0: with rebuyLevels at 2, the rebuys close at the end of index 1, the
    // second level.
    const bool closesRebuys = rebuys && levelIndex + 1 == rebuyLevels;
    if (closesRebuys)
        CloseRebuys();
    if (!CurrentLevel().breakAfter && !closesRebuys) {
        ++levelIndex;
        return BeginLevel();
    }
    // The rebuy period ends with a break, in which the add-on is offered.
    onBreak = true;
    addOnOffered = closesRebuys && addOn;
    const int seconds = breakSeconds;
    // The field for the level's end now holds the break's end. levelIndex stays on the level that
    // has closed until EndBreak raises it, so the finished level remains the current one during
    // the break.
    _levelEndsAt = (_world.scheduler.Now() + Duration(seconds * 1000)).count();
    SendToReal(P_TGM_BreakTime_NOTI{._info = {.breakTime = seconds}});
    if (closesRebuys && addOn)
        for (Entrant& entrant : entrants)
            if (Tunnel* tunnel = entrant.IsOut() ? nullptr : TunnelOf(entrant))
                tunnel->Send(P_TGM_Addon_CMD{._use = true, ._type = _e_mtt_addon_type::s_addon});
    _timer = _world.scheduler.After(Duration(seconds * 1000), [this] { EndBreak(); });
}

void Tournament::EndBreak() {
    addOnOffered = false;
    for (Entrant& entrant : entrants)
        if (Tunnel* tunnel = entrant.IsOut() ? nullptr : TunnelOf(entrant); tunnel && addOn)
            tunnel->Send(P_TGM_Addon_CMD{._use = false, ._type = _e_mtt_addon_type::no});
    ++levelIndex;
    BeginLevel();
}

// The last chance to rebuy: whoever is at a table may buy one or two more stacks within the time given.
void Tournament::CloseRebuys() {
    for (Entrant& entrant : entrants) {
        Tunnel* tunnel = entrant.IsOut() ? nullptr : TunnelOf(entrant);
        if (!tunnel)
            continue;
        tunnel->Send(P_TGM_Rebuy_CMD{.isOn = true,
                                     .rebuy_ty = _e_mtt_rebuy_type::end_rebuy_double,
                                     .rebuy_currency = buyIn,
                                     .add_chips = startingChips,
                                     .play_rebuy_allow_chips = startingChips,
                                     .end_rebuy_remain_times = kEndRebuySeconds});
    }
    // The client is shown 30 seconds, but the timer runs 31, so an answer sent in the last second
    // can still find _rebuyEnd pending, which is what OnRebuy tests.
    _rebuyEndsAt = (_world.scheduler.Now() + Duration(kEndRebuySeconds * 1000)).count();
    _rebuyEnd = _world.scheduler.After(Duration((kEndRebuySeconds + 1) * 1000), [this] {
        SendToReal(Notice(number, e_notice_type::Rebuy_end));
        for (auto& [tableNo, table] : _real)
            table->Broadcast(P_TGM_Rebuy_CMD{.isOn = false, .rebuy_ty = _e_mtt_rebuy_type::play_rebuy_single});
        // Whoever waited at no chips for a rebuy is out now.
        for (Entrant& entrant : entrants)
            if (!entrant.IsOut() && entrant.chips == 0)
                Eliminate(entrant);
        Balance();
    });
}

// House players at tables without a client drop out, so that the field shrinks over the planned playing time.
void Tournament::Tick() {
    // Armed before the work, so that Finish, if a knockout below leads to it, cancels the next
    // tick too.
    _tick = _world.scheduler.After(kTick, [this] { Tick(); });
    if (phase != Phase::Playing)
        return;
    // The stacks of the tables nobody watches wander.
    for (const TableSummary& table : Tables()) {
        // An open table has stacks of its own that SyncFromTable copies here; a swing made on this
        // side would contradict the table and be overwritten.
        if (_real.contains(table.tableNo) || table.players < 2)
            continue;
        Entrant* winner = AtSeat(table.tableNo, int(_random.Between(0, seatsPerTable - 1)));
        Entrant* loser = AtSeat(table.tableNo, int(_random.Between(0, seatsPerTable - 1)));
        if (winner && loser && winner != loser) {
            // At a big blind of 200 the swing is 600, 1200 or 1800, limited to what the loser has.
            // Chips change hands and none are made.
            const int64_t pot = std::min(loser->chips, int64_t(_random.Between(1, 3)) * CurrentLevel().bigBlind * 3);
            loser->chips -= pot;
            winner->chips += pot;
            if (loser->chips == 0)
                Eliminate(*loser);
        }
    }
    const int64_t playSeconds = _fixture["playMinutes"].toInt(180) * 60;
    const int64_t left = startTime + playSeconds - _world.scheduler.UnixSeconds();
    // The target falls in a straight line: 100 registered with half of the time left gives 50 + 2
    // = 52. The 2 keeps a contest going after the time is up.
    ThinTo(int(Registered() * std::max<int64_t>(left, 0) / playSeconds) + 2);
}

void Tournament::ThinTo(int remaining) {
    // A table that a client has left is one of those too.
    const auto clientSits = [this](int tableNo) {
        return std::ranges::any_of(entrants, [&](const Entrant& entrant) {
            return entrant.account && !entrant.IsOut() && entrant.tableNo == tableNo;
        });
    };
    std::vector<Entrant*> away;
    for (Entrant& entrant : entrants)
        if (!entrant.IsOut() && !entrant.account && !clientSits(entrant.tableNo))
            away.push_back(&entrant);
    _random.Shuffle(away);
    for (Entrant* entrant : away) {
        // Two is the least this leaves, so thinning by itself does not bring about Finish.
        if (Remaining() <= std::max(remaining, 2))
            break;
        Eliminate(*entrant);
    }
    Balance();
    SendPlayers();
    if (changed)
        changed();
}

// Puts the account in the asked place by knocking out house players first: for place 5 with 20
// left, 15 of them go and the account then goes out as fifth. A place above the number still in is
// refused.
bool Tournament::FinishAt(const Account& account, int place) {
    Entrant* mine = Find(account);
    if (!mine || mine->IsOut() || phase != Phase::Playing || place > Remaining())
        return false;
    // Nobody leaves a hand that is being dealt: it waits for the hand's end.
    if (const Table* table = RealTable(mine->tableNo); table && table->GetPhase() != Table::Phase::Idle) {
        // Accepted but put off: HandClosed takes the request out and calls this method again. A
        // second request before then replaces the first.
        _finishAt = {&account, place};
        return true;
    }
    for (Entrant& entrant : entrants) {
        if (Remaining() <= std::max(place, 2) || phase == Phase::Finished)
            break;
        if (!entrant.IsOut() && &entrant != mine && !entrant.account)
            Eliminate(entrant);
    }
    // For first place the other accounts go as well. The last knockout makes Eliminate call
    // Finish, which pays this account as the winner; hence the test of the phase in the loop.
    if (place == 1) {
        for (Entrant& entrant : entrants)
            if (!entrant.IsOut() && &entrant != mine && phase != Phase::Finished)
                Eliminate(entrant);
    } else if (Remaining() == place) {
        Eliminate(*mine);
    }
    Balance();
    SendPlayers();
    if (changed)
        changed();
    return true;
}

bool Tournament::MoveAway(const Account& account) {
    Entrant* mine = Find(account);
    if (!mine || mine->IsOut() || phase != Phase::Playing)
        return false;
    // A player leaves a table between hands.
    if (const Table* table = RealTable(mine->tableNo); table && table->GetPhase() != Table::Phase::Idle) {
        _moveAway = &account;
        return true;
    }
    for (const TableSummary& table : Tables())
        if (table.tableNo != mine->tableNo && table.players < seatsPerTable) {
            MoveEntrant(*mine, table.tableNo);
            SendPlayers();
            return true;
        }
    return false;
}

bool Tournament::MakeMarathon(int housePlayers) {
    if (sitAndGo || phase != Phase::Registering || housePlayers < 1)
        return false;
    // The fixture is rewritten because SeatEveryone, Start and Tick read it later. Once the field
    // is seated the number of players has been used, hence the test for Registering.
    _fixture["players"] = housePlayers;
    _fixture["depth"] = kMarathonDepth;
    _fixture["levelSeconds"] = kMarathonLevelSeconds;
    _fixture["playMinutes"] = kMarathonPlayMinutes;
    // The blinds are scaled for a hundredth of the stack: 5,000,000 chips get those of 50,000 and
    // open at 250 and 500.
    levels = MakeLevels(kMarathonLevelSeconds, _fixture["breakEvery"].toInt(4), startingChips / kMarathonDepth);
    if (changed)
        changed();
    return true;
}

// --- Seats and tables

std::vector<int> Tournament::TableNumbers() const {
    std::vector<int> numbers;
    for (const TableSummary& table : Tables())
        numbers.push_back(table.tableNo);
    return numbers;
}

int Tournament::TableWithRoom() const {
    if (sitAndGo)
        return SitAndGoTable();
    // The emptiest table in play that has room, or a new one.
    const std::vector<TableSummary> tables = Tables();
    const TableSummary* emptiest = nullptr;
    // The least filled table wins, and the lower number on a tie, since Tables lists them in order
    // of number and the comparison is strict.
    for (const TableSummary& table : tables)
        if (table.players < seatsPerTable && !_brokenTables.contains(table.tableNo) &&
            (!emptiest || table.players < emptiest->players))
            emptiest = &table;
    if (emptiest)
        return emptiest->tableNo;
    // Tournament 42 numbers its tables from 4201, and Realize reads the ordinal back from the last
    // two digits. A broken number is not used again.
    int tableNo = number * 100 + 1;
    while (std::ranges::count(TableNumbers(), tableNo) || _brokenTables.contains(tableNo))
        ++tableNo;
    return tableNo;
}

Entrant* Tournament::AtSeat(int tableNo, int seat) {
    for (Entrant& entrant : entrants)
        if (!entrant.IsOut() && entrant.tableNo == tableNo && entrant.seat == seat)
            return &entrant;
    return nullptr;
}

void Tournament::SeatEntrant(Entrant& entrant) {
    const int tableNo = TableWithRoom();
    // A random seat, then the next free one going round. The search ends because TableWithRoom
    // found room; for a sit-and-go the callers have to make sure of a free seat.
    int seat = int(_random.Between(0, seatsPerTable - 1));
    while (AtSeat(tableNo, seat))
        seat = (seat + 1) % seatsPerTable;
    entrant.tableNo = tableNo;
    entrant.seat = seat;
    Table* table = RealTable(tableNo);
    if (!table) {
        // The table and seat are set already, so Realize places this entrant with the rest and a
        // Place here would be a second one. As accounts open their tables, a table that is not
        // open holds house players alone.
        if (entrant.account)
            Realize(tableNo);
        return;
    }
    table->Place(seat, entrant.who, entrant.account, entrant.chips);
    if (!sitAndGo)
        return;
    // A player who registers while watching takes the seat with no buy-in to follow: the stack is told at once.
    if (entrant.account)
        table->Broadcast(P_Buyin_INFO{.buyinTy = _e_buyin_t::buyin,
                                      .seat = int8_t(seat),
                                      .userChip = entrant.chips,
                                      .changeChip = entrant.chips});
    // Every seat taken before the start changes the field that the table shows.
    SendPlayers();
}

// The first call opens the table at the current level and seats whichever entrants carry its
// number; later calls return the same one.
Table& Tournament::Realize(int tableNo) {
    if (Table* table = RealTable(tableNo))
        return *table;
    const Level& level = CurrentLevel();
    const int ordinal = sitAndGo ? 1 : tableNo % 100;
    TableRow row{.tableNo = tableNo,
                 .serverNo = 1,
                 .name = sitAndGo ? name : QString("%1 #%2").arg(name).arg(ordinal),
                 .stake = {.game = game,
                           .seats = seatsPerTable,
                           .smallBlind = level.smallBlind,
                           .bigBlind = level.bigBlind,
                           .ante = level.ante}};
    Table& table = _dealer.OpenHosted(row, *this);
    // A table opened after the start must know that play is under way, as the broadcast in Start
    // has passed it by.
    table.tourney = {.number = number,
                     .type = sitAndGo ? _e_tour_type::sng_game : _e_tour_type::mtt_game,
                     .started = phase == Phase::Playing};
    table.club = club;
    _real[tableNo] = &table;
    for (const Entrant& entrant : entrants)
        if (!entrant.IsOut() && entrant.tableNo == tableNo)
            table.Place(entrant.seat, entrant.who, entrant.account, entrant.chips);
    return table;
}

Tunnel* Tournament::TunnelOf(const Entrant& entrant) const {
    if (!entrant.account)
        return nullptr;
    const auto table = _real.find(entrant.tableNo);
    return table == _real.end() ? nullptr : table->second->TunnelOf(*entrant.account);
}

void Tournament::MoveEntrant(Entrant& entrant, int tableNo) {
    // Looked up first, since TunnelOf goes by the entrant's table number, which changes below.
    Tunnel* tunnel = TunnelOf(entrant);
    if (Table* from = RealTable(entrant.tableNo))
        from->Unseat(entrant.seat);
    int seat = int(_random.Between(0, seatsPerTable - 1));
    // The caller has to name a table with room, or this search would not end.
    while (AtSeat(tableNo, seat))
        seat = (seat + 1) % seatsPerTable;
    entrant.tableNo = tableNo;
    entrant.seat = seat;
    // A table that is not open needs no Place: for an account Realize does it below, and for a
    // house player the number and seat are enough.
    if (Table* to = RealTable(tableNo))
        to->Place(seat, entrant.who, entrant.account, entrant.chips);
    if (!entrant.account)
        return;
    Table& to = Realize(tableNo);
    if (!tunnel)
        return;
    tunnel->Send(Notice(number, e_notice_type::table_move));
    _dealer.Move(*tunnel, to);
}

// Breaks the emptiest table while fewer would do, and evens out tables that differ by more than two players.
void Tournament::Balance() {
    if (sitAndGo || phase != Phase::Playing)
        return;
    while (true) {
        std::vector<TableSummary> tables = Tables();
        if (tables.size() < 2)
            break;
        // Rounded up: 19 players at 9 seats need 3 tables, so a fourth is broken up.
        const int needed = (Remaining() + seatsPerTable - 1) / seatsPerTable;
        std::ranges::sort(tables, {}, &TableSummary::players);
        const TableSummary& smallest = tables.front();
        const TableSummary& largest = tables.back();
        const auto busy = [this](int tableNo) {
            const Table* table = RealTable(tableNo);
            return table && table->GetPhase() != Table::Phase::Idle;
        };
        if (int(tables.size()) > needed) {
            // A hand in play at this table puts the whole balancing off; HandClosed calls Balance
            // again once it is over.
            if (busy(smallest.tableNo))
                return; // when its hand is over
            // Marked before the moves, because TableWithRoom would otherwise offer the very table
            // that is being emptied. MayDeal refuses it from now on too.
            _brokenTables.insert(smallest.tableNo);
            for (Entrant& entrant : entrants)
                if (!entrant.IsOut() && entrant.tableNo == smallest.tableNo)
                    MoveEntrant(entrant, TableWithRoom());
            continue;
        }
        if (largest.players - smallest.players <= 2 || busy(largest.tableNo))
            break;
        // A house player goes, so that the client's table changes no more than it must.
        Entrant* mover = nullptr;
        // An account is kept as the mover only until a house player turns up, so it moves just
        // when the table has no house player.
        for (Entrant& entrant : entrants)
            if (!entrant.IsOut() && entrant.tableNo == largest.tableNo && (!mover || mover->account))
                mover = &entrant;
        MoveEntrant(*mover, smallest.tableNo);
    }
    // Announced once, when the field fits at one table; finalTable also lets Entered tell those
    // who arrive later.
    if (!finalTable && Tables().size() == 1 && Remaining() <= seatsPerTable) {
        finalTable = true;
        SendToReal(P_TGM_Enter_Final_Table_INFO{.event_ty = P_TGM_Enter_Final_Table_INFO::Event_t::stage_start});
    }
}

void Tournament::Eliminate(Entrant& entrant) {
    // Remaining still counts this entrant, so with 10 left the place is 10. Setting the rank is
    // what takes it out, and PrizeFor needs it.
    entrant.rank = Remaining();
    entrant.prize = PrizeFor(entrant.rank);
    if (entrant.account)
        Give(*entrant.account, entrant.prize, "a prize");
    SendReward(entrant);
    if (Table* table = RealTable(entrant.tableNo))
        table->Unseat(entrant.seat);
    // This can end the tournament inside a caller's loop, so a loop that goes on knocking out
    // entrants has to check the phase or IsOut again.
    if (Remaining() == 1)
        Finish();
}

void Tournament::Finish() {
    const auto winner = std::ranges::find_if(entrants, [](const Entrant& entrant) { return !entrant.IsOut(); });
    if (winner != entrants.end()) {
        // The winner is marked by a rank as well; Remaining counts rank 1 as still in, so its
        // result stays 1.
        winner->rank = 1;
        winner->prize = PrizeFor(1);
        if (winner->account)
            Give(*winner->account, winner->prize, "the winner's prize");
        SendReward(*winner);
        if (winner->account && won)
            won(*winner->account);
    }
    phase = Phase::Finished;
    // Without these, the next level, tick or end of the rebuys would still act on a finished
    // field.
    _timer.Cancel();
    _tick.Cancel();
    _rebuyEnd.Cancel();
    SendToReal(Notice(number, e_notice_type::game_end));
    SendToReal(P_TGM_State_Info{.state = _e_state::end});
    if (sitAndGo)
        _fill = _world.scheduler.After(kResetDelay, [this] { Reset(); });
    if (changed)
        changed();
}

// A sit-and-go with a winner opens again at a new table, with the fixture's players registered.
void Tournament::Reset() {
    if (!sitAndGo)
        return;
    ++run;
    entrants.clear();
    levelIndex = 0;
    onBreak = false;
    phase = Phase::Registering;
    for (int i = 0; i < _fixture["players"].toInt(); ++i) {
        Entrant& entrant = entrants.emplace_back(Entrant{.who = NewHousePlayer(), .chips = startingChips});
        SeatEntrant(entrant);
    }
    // The lobby's row leads to the new table.
    if (changed)
        changed();
}

// Runs itself through the timer: six seats with two taken fill in 16 seconds if nobody else
// registers, and the start follows 3 seconds later.
void Tournament::FillSitAndGo() {
    if (phase != Phase::Registering)
        return;
    if (Registered() >= seatsPerTable) {
        phase = Phase::Seated;
        _timer = _world.scheduler.After(3s, [this] { Start(); });
        return;
    }
    _fill = _world.scheduler.After(kFillPace, [this] {
        // A start called meanwhile has filled the seats already.
        if (phase != Phase::Registering || Registered() >= seatsPerTable)
            return;
        Entrant& entrant = entrants.emplace_back(Entrant{.who = NewHousePlayer(), .chips = startingChips});
        SeatEntrant(entrant);
        if (changed)
            changed();
        FillSitAndGo();
    });
}

// Faces come in a shuffled order, so that a table does not seat the same one twice while the cast lasts.
Persona Tournament::NewHousePlayer() {
    const std::vector<Persona>& cast = _world.tables.personas;
    if (_castOrder.empty()) {
        for (size_t i = 0; i < cast.size(); ++i)
            _castOrder.push_back(i);
        _random.Shuffle(_castOrder);
    }
    // With a cast of 40, the 41st player made is the first face again with 2 added to its name.
    // The count goes into userNo too, so user number 7 made at count 40 becomes 7040 and differs
    // from its earlier self.
    const int made = _housePlayersMade++;
    Persona who = cast[_castOrder[size_t(made) % _castOrder.size()]];
    // The cast is smaller than a field, so a name may come again, with a number.
    if (const int round = made / int(_castOrder.size()); round > 0)
        who.nickname += QString::number(round + 1);
    who.userNo = who.userNo * 1000 + made;
    return who;
}

// --- The table's side

void Tournament::SendLevel(Tunnel& tunnel) const {
    const int64_t left = std::max<int64_t>(0, (_levelEndsAt - _world.scheduler.Now().count()) / 1000);
    // During a break _levelEndsAt is the end of the break, and before the start no level is
    // running, so the level's full length is sent in both cases.
    tunnel.Send(LevelMessage(levels, levelIndex, phase == Phase::Playing && !onBreak ? left : CurrentLevel().seconds));
}

void Tournament::SendState(Tunnel& tunnel) const {
    // Indexed by the number of the phase, so the order must match Phase: both phases before the
    // start are shown as registration.
    constexpr _e_state states[] = {_e_state::reg, _e_state::reg, _e_state::play, _e_state::end};
    tunnel.Send(P_TGM_State_Info{.state = states[int(phase)]});
    tunnel.Send(P_TGM_Tour_Data_Info{.buyin = buyIn, .prize_guarantee = PrizePool()});
    tunnel.Send(P_TGM_Player_Info{.reg_players = Registered(), .remain_players = Remaining()});
}

// Brings an arriving client up to date: the state of the tournament and its level for whoever
// comes, then what concerns the client's own entry. It serves late arrivals and returning clients
// alike, so it repeats messages that were sent to the tables earlier.
void Tournament::Entered(Table& table, Tunnel& tunnel) {
    SendState(tunnel);
    SendLevel(tunnel);
    const Entrant* entrant = Find(tunnel.account);
    const bool plays = entrant && !entrant->IsOut() && entrant->tableNo == table.number;
    if (plays)
        tunnel.Send(P_TGM_Rank_INFO{.rank = PlaceOf(*entrant)});
    if (plays && table.SeatAt(entrant->seat) && table.SeatAt(entrant->seat)->sittingOut)
        table.Return(*table.SeatAt(entrant->seat));
    if (phase == Phase::Seated && !sitAndGo)
        tunnel.Send(P_TGM_GameStart_NOTI{
            .isStart = false,
            ._remain_secs = int32_t(std::max<int64_t>(0, startTime - _world.scheduler.UnixSeconds()))});
    if (sitAndGo && phase == Phase::Registering && !entrant)
        tunnel.Send(P_Registration_CMD{
            .show_btn = true, .buyin = int32_t(buyIn), .fee = int32_t(fee), .start_chip = int32_t(startingChips)});
    // The offers that are still open come again, in the order in which they were made: a player who lost the link
    // may still take them.
    if (plays && IsEndRebuyOpen() && !entrant->endRebuyDecided)
        tunnel.Send(P_TGM_Rebuy_CMD{.isOn = true,
                                    .rebuy_ty = _e_mtt_rebuy_type::end_rebuy_double,
                                    .rebuy_currency = buyIn,
                                    .add_chips = startingChips,
                                    .play_rebuy_allow_chips = startingChips,
                                    .end_rebuy_remain_times = int32_t(EndRebuySecondsLeft())});
    else if (plays && entrant->rebuyOffered && IsRebuyOpen())
        tunnel.Send(P_TGM_Rebuy_CMD{.isOn = true,
                                    .rebuy_ty = _e_mtt_rebuy_type::play_rebuy_single,
                                    .rebuy_currency = buyIn,
                                    .add_chips = startingChips,
                                    .play_rebuy_allow_chips = startingChips});
    if (onBreak)
        tunnel.Send(P_TGM_BreakTime_NOTI{._info = {.breakTime = int32_t(SecondsLeft())}});
    if (plays && addOnOffered && !entrant->addOnTaken)
        tunnel.Send(P_TGM_Addon_CMD{._use = true, ._type = _e_mtt_addon_type::s_addon});
    if (finalTable)
        tunnel.Send(P_TGM_Enter_Final_Table_INFO{.event_ty = P_TGM_Enter_Final_Table_INFO::Event_t::table_enter});
}

bool Tournament::MayDeal(const Table& table) const {
    if (phase != Phase::Playing || onBreak || _brokenTables.contains(table.number))
        return false;
    // Counted by chips and not by seats, because a player waiting at 0 for a rebuy keeps the seat
    // but has nothing to play with.
    return std::ranges::count_if(entrants, [&](const Entrant& entrant) {
               return !entrant.IsOut() && entrant.tableNo == table.number && entrant.chips > 0;
           }) >= 2;
}

void Tournament::SyncFromTable(Table& table) {
    for (Entrant& entrant : entrants) {
        if (entrant.IsOut() || entrant.tableNo != table.number)
            continue;
        Seat* seat = table.SeatAt(entrant.seat);
        if (!seat)
            continue;
        // The table's stack is the true one after a hand, so it is copied first and purchases are
        // added to it: 400 left and 10,000 bought make 10,400. The exchange empties the list, so a
        // purchase counts once.
        entrant.chips = seat->chips;
        for (const Entrant::Bought& bought : std::exchange(entrant.boughtAfterHand, {})) {
            entrant.chips += bought.chips;
            table.SetChips(*seat, entrant.chips);
            TellBought(table, entrant, bought);
        }
    }
}

void Tournament::HandClosed(Table& table) {
    // Comes first, as the steps below decide by the chips of the entrants.
    SyncFromTable(table);
    // Cleared before the call, since FinishAt stores the request again if the account's own table
    // is still in a hand: this may be another table's close. The same holds for MoveAway below.
    if (const auto finish = std::exchange(_finishAt, std::nullopt))
        FinishAt(*finish->first, finish->second);
    if (const Account* moving = std::exchange(_moveAway, nullptr))
        MoveAway(*moving);
    if (phase == Phase::Finished)
        return;
    std::vector<Entrant*> busted;
    for (Entrant& entrant : entrants) {
        if (entrant.IsOut() || entrant.tableNo != table.number)
            continue;
        // An offer goes to an account at or below one starting stack and is made once; OnRebuy
        // clears the flag, so it can come again after a purchase.
        const bool mayRebuy = IsRebuyOpen() && entrant.account && entrant.chips <= startingChips;
        if (mayRebuy && !entrant.rebuyOffered) {
            // The flag is set for a client who is away too, which lets Entered make the offer on
            // return.
            entrant.rebuyOffered = true;
            if (Tunnel* tunnel = TunnelOf(entrant))
                tunnel->Send(P_TGM_Rebuy_CMD{.isOn = true,
                                             .rebuy_ty = _e_mtt_rebuy_type::play_rebuy_single,
                                             .rebuy_currency = buyIn,
                                             .add_chips = startingChips,
                                             .play_rebuy_allow_chips = startingChips});
        }
        // A player who may still rebuy waits at no chips for the end of the rebuy period.
        if (entrant.chips == 0 && !mayRebuy)
            busted.push_back(&entrant);
    }
    for (Entrant* entrant : busted)
        if (!entrant->IsOut() && phase != Phase::Finished)
            Eliminate(*entrant);
    if (phase == Phase::Finished)
        return;
    Balance();
    SendPlayers();
    if (changed)
        changed();
}

void Tournament::SendPlayers() const {
    for (const auto& [tableNo, table] : _real) {
        table->Broadcast(P_TGM_Player_Info{.reg_players = Registered(), .remain_players = Remaining()});
        for (Tunnel* viewer : table->Viewers())
            if (const Entrant* entrant = Find(viewer->account); entrant && !entrant->IsOut())
                viewer->Send(P_TGM_Rank_INFO{.rank = PlaceOf(*entrant)});
    }
}

void Tournament::SendToReal(MessageView message) const {
    for (const auto& [tableNo, table] : _real)
        table->Broadcast(message);
}

void Tournament::SendReward(const Entrant& entrant) const {
    Tunnel* tunnel = TunnelOf(entrant);
    if (!tunnel) {
        // Away from the table, the prize is the only thing to tell.
        if (entrant.account && entrant.prize > 0)
            _world.TellChanged(*entrant.account, {money ? _e_currency::vt_chip : _e_currency::gold});
        return;
    }
    // Whoever goes out without a prize and may still re-enter has no final place yet.
    const bool mayReEnter =
        entrant.prize == 0 && entrant.rank > 1 && entrant.entries <= reEntries && IsLateRegistrationOpen();
    // Rank 0 stands for no final place. The comparison of entries with reEntries matches the one
    // in Register, so the two must change together.
    tunnel->Send(P_TGM_Reward_NOTI{.tournament_name = name,
                                   .rank = mayReEnter ? 0 : entrant.rank,
                                   .first_type = money ? _e_currency::vt_chip : _e_currency::gold,
                                   .first_amount = entrant.prize,
                                   .re_entry_cnt = int8_t(reEntries),
                                   .entry_no = int8_t(entrant.entries),
                                   .buyin = buyIn,
                                   .fee = fee,
                                   .start_game_chip = startingChips});
}

// --- Rebuys and the add-on

void Tournament::OnRebuy(Tunnel& tunnel, _e_mtt_rebuy_type type) {
    using enum _e_mtt_rebuy_type;
    Entrant* entrant = Find(tunnel.account);
    Table* table = entrant ? RealTable(entrant->tableNo) : nullptr;
    Seat* seat = table ? table->SeatAt(entrant->seat) : nullptr;
    const auto answer = [&](_e_gcs_err_t code) { tunnel.Send(P_TGM_Rebuy_RES{.errCd = code, .rebuy_ty = type}); };
    // Declining is only ever of the last offer.
    if (type == none) {
        // Recorded for the offer at the end alone; declining one during play leaves rebuyOffered
        // set, so HandClosed does not offer it again.
        if (entrant && _rebuyEnd.IsPending())
            entrant->endRebuyDecided = true;
        return answer(_e_gcs_err_t::no_error);
    }
    const bool atTheEnd = type == end_rebuy_single || type == end_rebuy_double;
    if (!seat || entrant->IsOut() || !(atTheEnd ? _rebuyEnd.IsPending() : IsRebuyOpen()) ||
        (atTheEnd && entrant->endRebuyDecided))
        return answer(_e_gcs_err_t::common_invalid_request);
    // Chips already paid for but not yet in the stack count as well: 3000 plus 10,000 pending is
    // above a starting stack of 10,000, so a second rebuy in the same hand is refused.
    int64_t pending = 0;
    for (const Entrant::Bought& bought : entrant->boughtAfterHand)
        pending += bought.chips;
    if (type == play_rebuy_single && entrant->chips + pending > startingChips)
        return answer(_e_gcs_err_t::rebuy_overflow_chip);
    const int count = type == end_rebuy_double ? 2 : 1;
    if (!Take(tunnel.account, buyIn * count))
        return answer(_e_gcs_err_t::db_insufficient_currency);
    _rebuysBought += buyIn * count;
    // The seat's rebuy makes the client ask for its gold; a club's chips it must be told of.
    if (money)
        _world.TellChanged(tunnel.account, {_e_currency::vt_chip});
    entrant->rebuys += count;
    entrant->rebuyOffered = false;
    // A purchase at the end closes that offer, so one single or one double is the limit there.
    entrant->endRebuyDecided = atTheEnd;
    const int64_t added = startingChips * count;
    answer(_e_gcs_err_t::no_error);
    const Entrant::Bought bought{.type = type, .chips = added, .paid = buyIn * count};
    // The stack in play stays as it is until the hand is over: only then are the chips its own.
    if (seat->dealtIn)
        return entrant->boughtAfterHand.push_back(bought);
    // Out of a hand the chips count at once. Resume follows, as they may give the table the second
    // stack that MayDeal asks for.
    entrant->chips += added;
    table->SetChips(*seat, entrant->chips);
    table->Resume();
    TellBought(*table, *entrant, bought);
}

void Tournament::OnAddOnCheck(Tunnel& tunnel, _e_mtt_addon_type type) {
    const Entrant* entrant = Find(tunnel.account);
    const int64_t left = std::max<int64_t>(0, (_levelEndsAt - _world.scheduler.Now().count()) / 1000);
    // The counts are the tournament's: every buy-in and re-entry, and the add-ons taken so far.
    int64_t chips = 0;
    int buyIns = 0;
    int addOns = 0;
    for (const Entrant& other : entrants) {
        chips += other.IsOut() ? 0 : other.chips;
        buyIns += other.entries;
        addOns += other.addOnTaken ? 1 : 0;
    }
    tunnel.Send(P_TGM_AddonCheck_RES{.type = type,
                                     .current_chips = entrant ? entrant->chips : 0,
                                     .require_gold = int32_t(buyIn * (type == _e_mtt_addon_type::d_addon ? 2 : 1)),
                                     .add_chips = int32_t(startingChips * (type == _e_mtt_addon_type::d_addon ? 2 : 1)),
                                     .buyins = buyIns,
                                     .addons = addOns,
                                     .avg_stacks = chips / std::max(1, Remaining()),
                                     .remain_times = int32_t(onBreak ? left : 0)});
}

void Tournament::OnAddOn(Tunnel& tunnel, _e_mtt_addon_type type) {
    Entrant* entrant = Find(tunnel.account);
    Table* table = entrant ? RealTable(entrant->tableNo) : nullptr;
    Seat* seat = table ? table->SeatAt(entrant->seat) : nullptr;
    const int count = type == _e_mtt_addon_type::d_addon ? 2 : 1;
    const auto answer = [&](_e_gcs_err_t code, int64_t used) {
        tunnel.Send(P_TGM_Addon_RES{._errCd = code,
                                    .currency = money ? _e_currency::vt_chip : _e_currency::gold,
                                    .used_currency = used,
                                    .club_no = money ? money->clubNo : 0});
    };
    // One add-on an entry, single or double, and just during a break. A missing entrant or table
    // leaves the seat null, so the first test covers them.
    if (!seat || entrant->IsOut() || entrant->addOnTaken || !onBreak || !addOn || type == _e_mtt_addon_type::no)
        return answer(_e_gcs_err_t::common_invalid_request, 0);
    if (!Take(tunnel.account, buyIn * count))
        return answer(_e_gcs_err_t::db_insufficient_currency, 0);
    _rebuysBought += buyIn * count;
    entrant->addOnTaken = true;
    answer(_e_gcs_err_t::no_error, buyIn * count);
    // The break may be called while a hand is still played: the add-on waits for its end, as a rebuy does.
    const Entrant::Bought bought{.chips = startingChips * count, .paid = buyIn * count};
    if (seat->dealtIn)
        return entrant->boughtAfterHand.push_back(bought);
    // No Resume is needed here as in OnRebuy: MayDeal refuses during a break.
    entrant->chips += bought.chips;
    table->SetChips(*seat, entrant->chips);
    TellBought(*table, *entrant, bought);
}

} // namespace sandbox
