// The rules of one hand of No-limit Hold'em or Pot-limit Omaha, with no clock and no wire. The caller drives it:
//
//     PostAntes, PostBlind for each of Blinds(), then for every street: Act while there is an Actor(), CollectBets,
//     DealStreet; at last Settle.
//
// Amounts in offers and moves are the chips put in now, not the total for the street. There is no rake.
#pragma once

#include "sandbox/table/rules/Showdown.h"

#include <map>

namespace sandbox {

using Chips = int64_t;

struct Stakes {
    bool omaha = false; // four hole cards and a pot limit
    Chips smallBlind = 0;
    Chips bigBlind = 0;
    Chips ante = 0;
    bool allInOrFold = false;
};

// Cards fixed in advance; the rest come from the shuffle.
struct StackedCards {
    std::map<int, Cards> holes; // by seat
    Cards board;                // in dealing order, going on into the second and third run

    Cards All() const;
};

struct Player {
    int seat = 0;
    Chips stack = 0;
    bool posts = false; // a newcomer who pays a big blind instead of waiting for it

    Cards hole;
    Chips bet = 0;       // in front of the seat on this street
    Chips committed = 0; // already in the pots
    bool folded = false;
    bool allIn = false;
    std::optional<Chips> actedAt; // the bet to match just after the player's last move on this street
};

enum class Blind { Small, Big, Post };
enum class Action { Fold, Check, Call, Bet, Raise, AllIn };

struct Offer {
    Chips call = 0;      // 0: the player may check
    Chips minRaise = 0;  // the least bet or raise, call included; may exceed the stack
    Chips maxRaise = 0;  // the stack or the pot limit; 0 when the player may not raise
    Chips potRaise = 0;  // a pot-sized bet or raise, call included
    bool opened = false; // there is a bet or blind on this street, so more chips are a raise
};

struct Move {
    int seat = 0;
    Action action{}; // never AllIn: an all-in is the call, bet or raise that it amounts to
    Chips chips = 0;
    bool allIn = false;
};

struct Share {
    int seat = 0;
    Chips chips = 0;

    bool operator==(const Share&) const = default;
};

struct Pot {
    Chips chips = 0;
    std::vector<int> seats;    // who can win it, from the button's left
    std::vector<Share> shares; // who did, once settled
};

// One board and its part of every pot.
struct Run {
    Cards board;
    std::vector<Pot> pots;

    Chips Won(int seat) const;
};

class Hand {
public:
    // Two to nine players with chips; the button is on one of them.
    Hand(Stakes stakes, std::vector<Player> players, int button, Random& random, const StackedCards& stacked = {});

    std::vector<Share> PostAntes();
    std::vector<std::pair<int, Blind>> Blinds() const;
    Chips BlindDue(int seat, Blind blind) const;
    Chips PostBlind(int seat, Blind blind);

    // Whose turn it is; null when the street's betting is over.
    const Player* Actor() const;
    Offer Options() const;
    // Nothing, and no change, when the move is against the rules. Only a bet or raise reads `chips`.
    std::optional<Move> Act(Action action, Chips chips = 0);

    // Moves the bets into the pots, and returns what went back uncalled.
    std::optional<Share> CollectBets();
    // The flop, turn or river.
    Cards DealStreet();
    // Completes the board `runs` times, unless only one player is left, and pays the pots.
    std::vector<Run> Settle(int runs = 1);
    // Money from or to the house, for insurance.
    void Adjust(int seat, Chips change) { Find(seat).stack += change; }

    const Stakes& Rules() const { return _stakes; }
    // From the button's left, so the button is last.
    const std::vector<Player>& Players() const { return _players; }
    const Player& At(int seat) const;
    std::vector<int> LiveSeats() const;
    std::vector<Cards> Holes(const std::vector<int>& seats) const;
    int SmallBlindSeat() const { return _players[_players.size() == 2 ? 1 : 0].seat; }
    int BigBlindSeat() const { return _players[BigBlindIndex()].seat; }
    const Cards& Board() const { return _board; }
    std::vector<Pot> Pots() const;
    // The pots and the bets in front of the seats.
    Chips TotalPot() const;
    bool Uncontested() const { return LiveSeats().size() == 1; }
    // At most one player still has chips to bet.
    bool BettingClosed() const;
    int MostRuns() const;
    // What the rest of the board would have been.
    Cards Rabbit() const;

private:
    Player& Find(int seat) { return const_cast<Player&>(At(seat)); }
    size_t BigBlindIndex() const { return _players.size() == 2 ? 0 : 1; }
    Chips Owed(const Player& player) const;
    bool OthersCanAct(const Player& player) const;
    void PutIn(Player& player, Chips chips);
    void Award(Pot& pot, const Cards& board);

    Stakes _stakes;
    std::vector<Player> _players;
    Cards _board;
    std::deque<uint16_t> _undealt;
    size_t _next = 0;     // where the search for the actor starts
    Chips _toMatch = 0;   // the street's highest bet; a whole big blind even when the blind is short
    Chips _fullRaise = 0; // the last full bet or raise, which the next must equal
};

} // namespace sandbox
