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
    // Uses one that pays the tournament; false when none does.
    bool Use(Account& account, int32_t tournament);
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
    void Give(Account& account, int32_t number, int count);
    void TellCount(Account& account);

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
