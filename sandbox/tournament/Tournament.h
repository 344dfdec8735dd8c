// One tournament as it is played: its entrants, levels, tables and prizes. The tables at which a client sits are real
// tables of the dealer, whose hands decide; the others are only counts of players, who drop out on the clock. Every
// field is plain, so that whatever answers a question about the tournament reads it here.
#pragma once

#include "protocol/tournament/TournamentRecords.h"
#include "sandbox/table/session/Table.h"

namespace sandbox {

class Dealer;

struct Level {
    int number = 1;
    int64_t smallBlind = 0; // tournament chips, whole
    int64_t bigBlind = 0;
    int64_t ante = 0;
    int seconds = 0;
    bool breakAfter = false;
};

struct Entrant {
    Persona who;
    Account* account = nullptr; // null for the house's players
    int entries = 1;
    int64_t chips = 0;
    int tableNo = 0;
    int seat = -1;
    int rank = 0; // the final place, once out
    int64_t prize = 0;
    std::optional<int32_t> ticket; // the kind of ticket that paid the buy-in and the fee
    bool rebuyOffered = false;
    bool addOnTaken = false;
    int rebuys = 0;               // stacks bought after the buy-in
    bool endRebuyDecided = false; // the last rebuy of the rebuy period, bought or declined
    // Bought during a hand: the chips come into play, and the table is told of them, when the hand is over.
    struct Bought {
        _e_mtt_rebuy_type type = _e_mtt_rebuy_type::none; // none for the add-on
        int64_t chips = 0;
        int64_t paid = 0;
    };
    std::vector<Bought> boughtAfterHand;

    bool IsOut() const { return rank != 0; }
};

// One table of the tournament as the information popups list it.
struct TableSummary {
    int tableNo = 0;
    int players = 0;
    int64_t smallestStack = 0;
    int64_t largestStack = 0;
};

class Tournament final : public TableHost {
public:
    enum class Phase { Registering, Seated, Playing, Finished };

    Tournament(World& world, Dealer& dealer, const _s_list_info& planned, bool sitAndGo, const QJsonObject& fixture);

    // --- What the lobby and the popups read

    const int number;
    const QString name;
    const bool sitAndGo;
    const Game game;
    const int seatsPerTable;
    const int64_t buyIn; // hundredths of gold
    const int64_t fee;
    const int64_t startingChips;
    const int64_t guarantee;
    const int reEntries; // further entries allowed after a bust
    const bool rebuys;
    const bool addOn;
    const int rebuyLevels; // rebuys are open during this many levels
    const int breakSeconds;
    const int64_t startTime; // Unix seconds; a sit-and-go's is when it filled
    const int lateRegistrationSeconds;

    Phase phase = Phase::Registering;
    std::vector<Entrant> entrants; // in order of entry
    std::vector<Level> levels;
    int levelIndex = 0;
    bool onBreak = false;
    bool finalTable = false;
    bool addOnOffered = false; // in the break under way
    int run = 1;               // a sit-and-go starts again once it has a winner

    int Registered() const { return int(entrants.size()); }
    int Remaining() const;
    int64_t PrizePool() const;
    // Gold for a final place, 0 outside the money.
    int64_t PrizeFor(int rank) const;
    int PaidPlaces() const;
    // Those still in by stack, then those out by place.
    std::vector<const Entrant*> Ranking() const;
    // The place an entrant holds now: their final one, or their stack's among those still in.
    int PlaceOf(const Entrant& entrant) const;
    std::vector<TableSummary> Tables() const;
    const Level& CurrentLevel() const { return levels[std::min<size_t>(levelIndex, levels.size() - 1)]; }
    const Entrant* Find(const Account& account) const;
    Entrant* Find(const Account& account);
    bool IsLateRegistrationOpen() const;
    // Unix seconds at which the break under way began, or at which the next one begins; 0 when none lies ahead.
    int64_t BreakStart() const;
    bool IsRebuyOpen() const { return rebuys && phase == Phase::Playing && levelIndex < rebuyLevels; }
    // The last chance to rebuy, which the end of the rebuy period gives, has not run out.
    bool IsEndRebuyOpen() const { return _rebuyEnd.IsPending(); }
    // Whole seconds left to decide on it, as its offer counts them.
    int64_t EndRebuySecondsLeft() const;
    // Whole seconds left of the level or the break under way.
    int64_t SecondsLeft() const;
    // The table that a sit-and-go's registrations sit at.
    int SitAndGoTable() const { return number * 100 + run; }

    // --- What the login server's answers do

    // Empty when it worked. `count` is 2 for a double buy-in. A ticket pays one buy-in and the fee; the rest is paid
    // in the tournament's money.
    std::optional<_e_lcs_err_t> Register(Account& account, int count, std::optional<int32_t> ticket = {});
    // Gives back what the entry cost in money; a ticket that paid it is the caller's to return.
    std::optional<_e_lcs_err_t> Unregister(Account& account);
    // Someone without a client, whose entry a host has let in, is registered as the house's players are. False when
    // the tournament takes no more.
    bool Admit(const Persona& who);
    // The dealer's table of the account's seat, made real if it was not.
    Table* TableOf(const Account& account);
    Table* RealTable(int tableNo);
    // The dealer's table for a viewer, made real if it was not.
    Table& Open(int tableNo) { return Realize(tableNo); }
    // Whether the tunnel watches or plays at one of its tables.
    bool IsAt(const Tunnel& tunnel) const;
    // Whether the table is or was one of this tournament's.
    bool HasTable(int tableNo) const;

    // --- Requests at the table

    void OnRebuy(Tunnel& tunnel, _e_mtt_rebuy_type type);
    void OnAddOnCheck(Tunnel& tunnel, _e_mtt_addon_type type);
    void OnAddOn(Tunnel& tunnel, _e_mtt_addon_type type);

    // --- For journeys

    // Starts now: a multi-table tournament seats its players at once and plays in `seconds`.
    void StartIn(int seconds);
    // Drops house players that are not at a client's table, down to this many still in.
    void ThinTo(int remaining);
    void NextLevel();
    // Drops house players, then the account's entry, so that it ends at that place; 1 wins. False if it cannot.
    bool FinishAt(const Account& account, int place);
    // Moves the account's player to another table that has room, as balancing would. False if none has.
    bool MoveAway(const Account& account);
    // Before anyone is seated: a field of that many house players that lasts, for long runs of real play. Stacks are
    // a hundred times deeper than the blinds assume, levels last an hour and the playing time has no end, so that the
    // tables stay as they are for thousands of hands. False once it is seated, or for a sit-and-go.
    bool MakeMarathon(int housePlayers);

    // TableHost
    void Entered(Table& table, Tunnel& tunnel) override;
    bool MayDeal(const Table& table) const override;
    void HandClosed(Table& table) override;

    std::function<void()> changed;     // for the lobby's rows
    std::function<void(Account&)> won; // a client's player has won it

    // A club's tournament is paid for in the club's chips, and its tables tell their viewers of the club.
    struct Money {
        std::function<sandbox::Balance*(const Account&)> purse; // the member's chips; null for someone who is no member
        std::function<sandbox::Balance*()> pool; // takes what is owed to a former member, as a leaver's chips
        int32_t clubNo = 0;
    };
    std::optional<Money> money;          // gold when unset
    std::optional<_s_list_info> listing; // a club's, which the lobby does not list
    // What a club's host set for its rebuys and add-ons: counts as created, prices in hundredths of club chips.
    struct Extras {
        int32_t rebuys = 0; // -1 for no limit
        int32_t addOns = 0;
        int64_t rebuyPrice = 0;
        int64_t addOnPrice = 0;
    };
    std::optional<Extras> extras;
    TableClub* club = nullptr;

private:
    bool Take(Account& account, int64_t amount);
    void Give(Account& account, int64_t amount, const QString& why);
    void Schedule();
    void SeatEveryone();
    void Start();
    void PromptToEnter() const;
    void BeginLevel();
    void EndLevel();
    void EndBreak();
    void CloseRebuys();
    void Tick();
    void SeatEntrant(Entrant& entrant);
    int TableWithRoom() const;
    std::vector<int> TableNumbers() const;
    Table& Realize(int tableNo);
    void Eliminate(Entrant& entrant);
    void Finish();
    void Balance();
    void MoveEntrant(Entrant& entrant, int tableNo);
    void SyncFromTable(Table& table);
    void SendState(Tunnel& tunnel) const;
    void SendLevel(Tunnel& tunnel) const;
    void SendToReal(MessageView message) const;
    void SendPlayers() const;
    void SendReward(const Entrant& entrant) const;
    void FillSitAndGo();
    void Reset();
    Tunnel* TunnelOf(const Entrant& entrant) const;
    Entrant* AtSeat(int tableNo, int seat);
    Persona NewHousePlayer();

    World& _world;
    Dealer& _dealer;
    Random _random;
    std::map<int, Table*> _real; // the tables that a client sits at or has sat at, by number
    Timer _timer;                // the next start, level or break
    Timer _tick;                 // house players dropping out
    Timer _fill;                 // a sit-and-go's seats filling
    Timer _rebuyEnd;
    int64_t _levelEndsAt = 0; // the scheduler's milliseconds
    int64_t _rebuyEndsAt = 0; // the same
    int _housePlayersMade = 0;
    std::vector<size_t> _castOrder;
    int64_t _rebuysBought = 0; // gold added to the prize pool
    std::set<int> _brokenTables;
    std::optional<std::pair<const Account*, int>> _finishAt; // once the hand at the account's table is over
    const Account* _moveAway = nullptr;                      // the same
    QJsonObject _fixture;
    int64_t _plannedStart;
};

} // namespace sandbox
