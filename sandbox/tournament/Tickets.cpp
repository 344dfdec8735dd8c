/*
 * Reads the kinds of ticket, the satellites' awards and the starting holdings from a fixture, then
 * answers the client's questions about them and changes holdings through one method, Give. An
 * account's holding is a list of kind numbers with counts, looked up against the kinds whenever a
 * name, an expiry or the tournaments are needed. Two numbers move together: the count in the box
 * and the account's ticket balance in the ledger. Spending is two steps for the caller: KindFor
 * names a kind that pays, and Take removes one of it.
 */
#include "sandbox/tournament/Tickets.h"

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/login/TournamentLobby.h"

namespace sandbox {

Tickets::Tickets(World& world, Feeds& feeds, TournamentLobby& lobby) : _world(world), _feeds(feeds), _lobby(lobby) {
    // Expiry is reckoned from this one moment, so a kind's hours run from the sandbox's start and
    // not from when a ticket was given.
    _startSeconds = world.scheduler.UnixSeconds();
    Load();
    Router& router = world.router;
    router.On(this, &Tickets::CheckBuyIn);
    router.On(this, &Tickets::ListTickets);
    router.On(this, &Tickets::ListTournaments);
    feeds
        .EndOn<P_MTT_Ticket_View_Lists_Change_INFO, P_MTT_Ticket_View_Lists_End_REQ, P_MTT_Ticket_View_Lists_End_RES>();
    world.switches.Add("ticket NUMBER COUNT [USER]", std::bind_front(&Tickets::GiveSwitch, this));
}

void Tickets::Load() {
    const QJsonObject fixture = _world.Fixture("tickets.json");
    for (const QJsonValue entry : fixture["kinds"].toArray()) {
        Kind kind{.number = entry["no"].toInt(),
                  .name = entry["name"].toString(),
                  .kind = entry["kind"].toInt(),
                  .serial = entry["serial"].toString()};
        if (entry["hours"].isDouble())
            kind.hours = entry["hours"].toInt();
        for (const QJsonValue tournament : entry["tournaments"].toArray())
            kind.tournaments.push_back(tournament.toInt());
        _kinds.push_back(kind);
    }
    const QJsonObject satellites = fixture["satellites"].toObject();
    for (auto award = satellites.begin(); award != satellites.end(); ++award)
        _satelliteAwards[award.key().toInt()] = award.value().toInt();

    // A holder whose user id has no account is left out. For the others the ledger is set to the
    // sum of the list, for example 3 for counts of 2 and 1, so both start equal.
    const QJsonObject holders = fixture["holders"].toObject();
    for (auto holder = holders.begin(); holder != holders.end(); ++holder) {
        Account* account = _world.accounts.ByUserId(holder.key());
        if (!account)
            continue;
        for (const QJsonValue held : holder.value().toArray())
            HeldBy(*account).push_back({held["no"].toInt(), held["count"].toInt()});
        int total = 0;
        for (const Held& held : HeldBy(*account))
            total += held.count;
        _world.ledger.Set(account->tickets, total, "the ticket box's fixture");
    }
}

const Tickets::Kind* Tickets::KindOf(int32_t number) const {
    const auto found = std::ranges::find(_kinds, number, &Kind::number);
    return found == _kinds.end() ? nullptr : &*found;
}

std::vector<Tickets::Held>& Tickets::HeldBy(const Account& account) {
    return _held[account.userNo];
}

// Unlike the overload above, this one adds no entry for an account that holds nothing; the shared
// empty list gives callers something to refer to.
const std::vector<Tickets::Held>& Tickets::HeldBy(const Account& account) const {
    static const std::vector<Held> none;
    const auto found = _held.find(account.userNo);
    return found == _held.end() ? none : found->second;
}

// The last second is excluded: with 2 hours, a ticket is valid while less than 7200 seconds have
// passed since the start. A kind without hours does not expire.
bool Tickets::IsValid(const Kind& kind) const {
    return !kind.hours || _world.scheduler.UnixSeconds() < _startSeconds + *kind.hours * 3600;
}

int Tickets::CountFor(const Account& account, int32_t tournament) const {
    int count = 0;
    for (const Held& held : HeldBy(account)) {
        const Kind* kind = KindOf(held.number);
        if (kind && IsValid(*kind) && std::ranges::count(kind->tournaments, tournament) > 0)
            count += held.count;
    }
    return count;
}

// An expired ticket pays nothing, though the box still shows it.
std::optional<int32_t> Tickets::KindFor(const Account& account, int32_t tournament) const {
    // The first match in the order of the holding wins, so a buy-in uses up the kind that stands
    // earlier in the box when two would pay.
    for (const Held& held : HeldBy(account)) {
        const Kind* kind = KindOf(held.number);
        if (held.count > 0 && kind && IsValid(*kind) && std::ranges::count(kind->tournaments, tournament) > 0)
            return held.number;
    }
    return std::nullopt;
}

void Tickets::AwardFor(Account& account, int32_t satellite) {
    if (const auto award = _satelliteAwards.find(satellite); award != _satelliteAwards.end())
        Give(account, award->second, 1);
}

// A taking is cut off at zero: from 1, a count of -3 leaves 0 and moves just 1 in the ledger. The
// kind is not checked here, so a number unknown to KindOf is stored but not listed.
void Tickets::Give(Account& account, int32_t number, int count, bool tell) {
    std::vector<Held>& held = HeldBy(account);
    auto found = std::ranges::find(held, number, &Held::number);
    if (found == held.end())
        found = held.insert(held.end(), {number, 0});
    const int before = found->count;
    found->count = std::max(0, before + count);
    // Moved by the change alone: tickets that a gift or the reward shop added to the count are no kind of the box,
    // and setting the count to the box's sum would take them away.
    if (const int change = found->count - before; change > 0)
        (void)_world.ledger.Move(Party::House("the ticket box"), account.tickets, change, "tickets given");
    else if (change < 0)
        (void)_world.ledger.Move(account.tickets, Party::House("the ticket box"), -change, "tickets used or taken");
    // Erasing waits until the change is worked out because it invalidates `found`. It also drops
    // the entry that was added above for a taking from a kind not held.
    std::erase_if(held, [](const Held& one) { return one.count == 0; });
    if (!tell)
        return;
    if (Link* link = _world.LinkOf(account))
        link->Send(P_Balance_Update_Event_INFO{.updateCurrencyList = {uint8_t(_e_currency::ticket)}});
    _feeds.Refresh();
}

void Tickets::CheckBuyIn(Link& link, const P_Buyin_Ticket_Check_REQ& request) {
    link.Send(P_Buyin_Ticket_Check_RES{.tour_no = request.tour_no,
                                       .table_no = request.table_no,
                                       .cnt = request.cnt,
                                       .result = CountFor(*link.account, request.tour_no)});
}

void Tickets::ListTickets(Link& link, const P_TicketBox_REQ&) {
    P_TicketBox_RES answer;
    for (const Held& held : HeldBy(*link.account)) {
        const Kind* kind = KindOf(held.number);
        if (!kind)
            continue;
        P_Ticket_List ticket{._ticket_no = kind->number,
                             ._ticket_name = kind->name,
                             ._ticket_cnt = held.count,
                             ._ticket_buyin = kind->kind,
                             ._ticket_serial = kind->serial};
        if (kind->hours)
            ticket._end_date = QDateTime::fromSecsSinceEpoch(_startSeconds + *kind->hours * 3600, Qt::UTC)
                                   .toString("yyyy-MM-dd HH:mm:ss");
        answer.ticket_list.push_back(ticket);
    }
    link.Send(answer);
}

void Tickets::ListTournaments(Link& link, const P_Ticket_Tourneys_REQ& request) {
    // The feed calls this again after the request is gone, so the number is copied into the
    // lambda. Tournaments that the lobby has no row for are skipped.
    const auto rows = [this, number = request.ticket_no] {
        std::vector<_s_list_info> list;
        if (const Kind* kind = KindOf(number))
            for (const int32_t tournament : kind->tournaments)
                if (const std::optional<_s_list_info> row = _lobby.Row(tournament))
                    list.push_back(*row);
        return list;
    };
    link.Send(P_Ticket_Tourneys_RES{.ticket_no = request.ticket_no, .list_data = rows()});
    _feeds.Start(link, [rows] { return P_MTT_Ticket_View_Lists_Change_INFO{.datas = rows()}; });
}

Reply Tickets::GiveSwitch(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(2));
    // The sign is taken off before ToCount and put back in the call below, so that "ticket 5 -2"
    // takes two tickets of kind 5 away.
    const std::optional<int> count = ToCount(words[1].startsWith('-') ? words[1].mid(1) : words[1]);
    if (!account || !KindOf(words[0].toInt()) || !count)
        return Failure("no such ticket, count or account");
    Give(*account, words[0].toInt(), words[1].startsWith('-') ? -*count : *count);
    return {};
}

} // namespace sandbox
