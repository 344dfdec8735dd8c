// The ring tables as the lobby knows them: plain rows, with no game behind them until a client enters.
//
// `occupants` is the one record of who sits where. Lists, previews and the held tables of a login are all made from
// it; a dealer seats its opponents from it when it starts, and reports every later change with SetOccupants().
#pragma once

#include "sandbox/core/Accounts.h"
#include "sandbox/core/Random.h"

#include <functional>
#include <map>
#include <vector>

namespace sandbox {

// The values are the wire's, so a static_cast converts them.
enum class Game : uint16_t { Holdem = 101, Omaha = 102, OpenFace = 151 };
enum class Variant : uint8_t { Normal = 1, AllInOrFold = 2, Progressive = 3 };
enum class Speed { Normal, Turbo, Hyper };

// The rules that a group of like tables shares. Amounts are hundredths.
struct Stake {
    int optionNo = 0;
    Game game = Game::Holdem;
    Variant variant = Variant::Normal;
    Speed speed = Speed::Normal;
    int seats = 6;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    int64_t minBuyIn = 0;
    int64_t maxBuyIn = 0;
    bool runItMultiple = false;
    bool insurance = false;
    int64_t recommendedBelow = 0; // the bankroll up to which the lobby recommends it; 0: never
};

struct Occupant {
    int seat = 0;
    Persona who; // a real player's userNo is in Accounts, an opponent's is not
    int64_t chips = 0;
};

struct TableRow {
    int tableNo = 0;
    int serverNo = 0;
    QString name;
    Stake stake;
    std::vector<Occupant> occupants;

    bool IsFull() const { return std::ssize(occupants) >= stake.seats; }
    bool Seats(int64_t userNo) const;
};

class Tables {
public:
    static constexpr int kGameServers = 3; // numbered from 1

    std::vector<Stake> stakes;
    std::map<int, TableRow> rows;  // by table number, which is also the lobby's order
    std::vector<Persona> personas; // the cast of opponents

    const TableRow* Find(int tableNo) const;
    const Stake* FindStake(int optionNo) const;
    // Where a quick seat leads: the group's liveliest table that has room and does not seat this player yet, nor is
    // `watched` (the player's other tunnels show it already).
    const TableRow* PickForStake(int optionNo, int64_t userNo,
                                 const std::function<bool(int tableNo)>& watched = {}) const;
    // Someone who is not in that company and, while there are faces to spare, looks like nobody in it.
    Persona PickOpponent(const std::vector<Persona>& company, Random& random) const;

    // Cheap enough to call after every hand: the lobby looks for changes in its own time.
    void SetOccupants(int tableNo, std::vector<Occupant> occupants);
};

} // namespace sandbox
