// The tournaments as they are played, on the dealer's tables: registration, entering, watching, rebuys and add-ons.
// Whatever else asks about a tournament reads it through Find(): entrants, ranking, tables, levels and prizes.
//
// Switches: `tour-start NUMBER SECONDS` seats a tournament now and starts it in so many seconds (a sit-and-go fills
// with house players first); `tour-thin NUMBER REMAINING` drops house players who sit at no client's table;
// `tour-level NUMBER` ends the level, or the break, now; `tour-register NUMBER [USER]` registers as the lobby's panel
// would; `tour-move NUMBER [USER]` moves the player to another table with room; `tour-finish NUMBER PLACE [USER]` drops
// house players until the player's entry ends at that place (1 wins); `tour-marathon NUMBER HOUSE` makes one that
// lasts, with that many house players, deep stacks and levels of an hour; `tour-state NUMBER [FIELD [EXPECTED]]`
// answers with phase, level, remaining, registered, tables, break, left and final.
#pragma once

#include "protocol/lobby/LoginMessages.h"
#include "sandbox/tournament/Tournament.h"

struct P_MTT_Registration_REQ;
struct P_MTT_Registration_Cancel_REQ;
struct P_MTT_Tour_Enter_REQ;
struct P_Registration_REQ;
struct P_Connect_REQ;

namespace sandbox {

class Dealer;
class TournamentLobby;
class Tickets;

class TournamentPlay {
public:
    TournamentPlay(World& world, TournamentLobby& lobby, Dealer& dealer, Tickets& tickets);

    Tournament* Find(int number);
    // A tournament that a club's host has created, played like the lobby's.
    Tournament& Add(const _s_list_info& planned, bool sitAndGo, const QJsonObject& fixture);
    const std::vector<std::unique_ptr<Tournament>>& All() const { return _tournaments; }
    // The tournament whose table this tunnel is at.
    Tournament* AtTable(const Tunnel& tunnel);

private:
    void Register(Link& link, const P_MTT_Registration_REQ& request);
    void Unregister(Link& link, const P_MTT_Registration_Cancel_REQ& request);
    void Answer(Link& link, const P_MTT_Registration_REQ& request);
    void Answer(Link& link, const P_MTT_Registration_Cancel_REQ& request);
    void Watch(Link& link, const P_MTT_Tour_Enter_REQ& request);
    void RegisterAtTable(Tunnel& tunnel, const P_Registration_REQ& request);
    Table* Admit(Tunnel& tunnel, const P_Connect_REQ& request);
    void Follow(_s_list_info& row);
    P_CONN_TourList_INFO Registrations(const Account& account) const;
    Reply Describe(const QStringList& words);

    World& _world;
    TournamentLobby& _lobby;
    // While a registration is being answered, the lobby's rows wait for the answer, as a server sends them after it.
    bool _answering = false;
    Dealer& _dealer;
    Tickets& _tickets;
    std::vector<std::unique_ptr<Tournament>> _tournaments;
};

} // namespace sandbox
