// Club ring games as their hosts run them on the dealer's tables: the game waits for a host to start it (or for its
// automatic start), runs until its end, which hosts extend and automatic extensions push back, and then tells each
// viewer the result and pays everyone out. Buy-ins are paid in the club's chips and, while a host wants it, wait for a
// host's approval. Every right is checked against the club's roles. Unless the sandbox is quiet, a plain house member
// sits down 6 s after a host of the club enters its game, and another once a host wants buy-ins approved.
//
// Switches: `club-game CLUB NAME [approval] [calltime MINUTES]` opens a game as the club's master would;
// `club-decide TABLE USER accept|reject` decides on a waiting buy-in as a host; `club-sit TABLE USER SEAT CHIPS` seats
// a scripted member who buys in for CHIPS (whole chips), as a client would; `club-game-end TABLE SECONDS` moves the
// game's end that near and tells the viewers; `club-game-state TABLE [FIELD [EXPECTED]]` answers with `started`,
// `remaining` (seconds), `extensions`, `copies`, `authorized`, `waiting` and `over`. TABLE may be `last`, the game
// created last.
//
// A club's tournaments and sit-and-go games are played as the lobby's are, for the club's chips; a multi-table one has
// twelve house players. While a host wants registrations approved, `club-tour-apply NUMBER USER` has a member ask to
// register and wait in the host's list, where the host approves (the member is registered) or refuses each.
// `club-tournament-state NUMBER [FIELD [EXPECTED]]` answers with `authorized`, `waiting` and `registered`.
#pragma once

#include "sandbox/table/session/Table.h"

struct _s_club_ringgame_option;
struct _s_club_sng_option;
struct _s_club_mtt_option;
struct _s_club_list_info;

namespace sandbox {

class Clubs;
class Dealer;
class TournamentPlay;
struct Club;

class ClubHosting {
public:
    ClubHosting(World& world, Clubs& clubs, Dealer& dealer, TournamentPlay& play);
    ~ClubHosting();

    class Game;
    class TournamentTables;

private:
    void AddTournament(const Club& club, _s_club_list_info& row, const _s_club_sng_option& common,
                       const _s_club_mtt_option* mtt);
    _s_club_list_info* TournamentRow(int32_t tourNo, int32_t* clubNo = nullptr);
    void InstallTournamentHosting();

    Game* GameAt(const Tunnel& tunnel);
    Game* GameNumbered(const QString& word);

    World& _world;
    Clubs& _clubs;
    Dealer& _dealer;
    TournamentPlay& _play;
    std::map<int, std::unique_ptr<Game>> _games;                       // by table number
    std::map<int32_t, std::unique_ptr<TournamentTables>> _tournaments; // by tournament number
};

} // namespace sandbox
