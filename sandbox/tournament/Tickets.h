// Tournament tickets: what each account holds, which tournaments take them, and the lists the ticket box shows.
// An account's ticket count on the wire is the sum of what it holds.
#pragma once

#include "protocol/tournament/TournamentEntryMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class TournamentLobby;

class Tickets {
public:
    Tickets(World& world, Feeds& feeds, TournamentLobby& lobby);

    // How many of the account's tickets would pay an entry of that tournament.
    int CountFor(const Account& account, int32_t tournament) const;
    // The kind of ticket that would pay an entry of that tournament, if the account holds one.
    std::optional<int32_t> KindFor(const Account& account, int32_t tournament) const;
    // Takes one ticket of that kind out of the box, or puts one back, as a registration's answer tells it: the
    // client asks the balances on that answer, so neither pushes anything itself.
    void Take(Account& account, int32_t kind) { Give(account, kind, -1, false); }
    void Return(Account& account, int32_t kind) { Give(account, kind, 1, false); }
    // What a satellite's winner gets, if the satellite awards a ticket.
    void AwardFor(Account& account, int32_t satellite);

private:
    struct Kind {
        int32_t number = 0;
        QString name;
        int32_t kind = 0;
        std::optional<int> hours; // left from the sandbox's start; none for no expiry
        QString serial;
        std::vector<int32_t> tournaments;
    };
    struct Held {
        int32_t number = 0;
        int count = 0;
    };

    void Load();
    const Kind* KindOf(int32_t number) const;
    std::vector<Held>& HeldBy(const Account& account);
    const std::vector<Held>& HeldBy(const Account& account) const;
    bool IsValid(const Kind& kind) const;
    // With `tell`, the client is told of the new count as a change on the server.
    void Give(Account& account, int32_t number, int count, bool tell = true);

    void CheckBuyIn(Link& link, const P_Buyin_Ticket_Check_REQ& request);
    void ListTickets(Link& link, const P_TicketBox_REQ& request);
    void ListTournaments(Link& link, const P_Ticket_Tourneys_REQ& request);
    Reply GiveSwitch(const QStringList& words);

    World& _world;
    Feeds& _feeds;
    TournamentLobby& _lobby;
    std::vector<Kind> _kinds;
    std::map<int32_t, int32_t> _satelliteAwards; // satellite to ticket
    std::map<int64_t, std::vector<Held>> _held;  // by user number
    int64_t _startSeconds = 0;
};

} // namespace sandbox
