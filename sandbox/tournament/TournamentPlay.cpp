/*
 * Joins the tournaments to the rest of the sandbox: it owns one Tournament for each row the lobby
 * lists, plus those added later, and routes requests, lobby hooks and test switches to them. The
 * constructor does all the wiring; afterwards a call finds its tournament by number, by the
 * tunnel's table or by the player's entry, lets the Tournament decide, and turns the outcome into
 * an answer. Balances are read before and after a change so that the answer can tell the
 * difference. While a request from the lobby is being answered, a shared flag holds back the
 * refresh of the lobby's rows until the answer has been sent.
 */
#include "sandbox/tournament/TournamentPlay.h"

#include "net/zq_network/LinkMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "sandbox/login/TournamentLobby.h"
#include "sandbox/table/Dealer.h"
#include "sandbox/tournament/Tickets.h"

namespace sandbox {

namespace {

constexpr int kGameServerPort = 8000;

// Any game other than Omaha is reported as the HO kind, so a new game needs its own case here.
_e_si_no KindOf(const Tournament& tournament) {
    return tournament.game == Game::Omaha ? _e_si_no::OM_TOURNEY : _e_si_no::HO_TOURNEY;
}

_e_tour_type TypeOf(const Tournament& tournament) {
    return tournament.sitAndGo ? _e_tour_type::sng_game : _e_tour_type::mtt_game;
}

// The balance in which an entry's buy-in is paid: a ticket, a club's chips or gold. The answers of a registration and
// of its take-back name it and tell its change.
struct Purse {
    _e_currency currency = _e_currency::gold;
    int64_t amount = 0;
    int32_t sequence = 0;
};

// Returns a copy of the balance, not a view of it, so callers take one before a change and one
// after. A ticket goes before the club's chips, and these before gold; both readings must be made
// with the same ticket flag, or the difference would mix two balances.
Purse PurseOf(const Tournament& tournament, const Account& account, bool ticket) {
    if (ticket)
        return {_e_currency::ticket, account.tickets.Amount(), account.tickets.Sequence()};
    // An account without a purse in this club counts as holding 0. Chips have no sequence here, so
    // 0 is sent for it.
    if (tournament.money)
        return {_e_currency::vt_chip, tournament.money->purse(account) ? tournament.money->purse(account)->Amount() : 0,
                0};
    return {_e_currency::gold, account.gold.Amount(), account.gold.Sequence()};
}

// A template because the answers to a registration and to its cancellation are separate types that
// share these field names.
template <class Answer>
void Tell(Answer& answer, const Purse& before, const Purse& after) {
    answer.currency = int32_t(after.currency);
    // Negative when the entry was paid and positive when it was given back: 1000 before and 890
    // after gives -110, with a balance of 890.
    answer.changeCurreny = after.amount - before.amount;
    answer.balance = after.amount;
    answer.balance_seq = after.sequence;
}

} // namespace

// The hooks and handlers set here capture this object's address, so it has to stay in place for as
// long as the world, the lobby and the dealer may call them.
TournamentPlay::TournamentPlay(World& world, TournamentLobby& lobby, Dealer& dealer, Tickets& tickets)
    : _world(world), _lobby(lobby), _dealer(dealer), _tickets(tickets) {
    // Each tournament lives behind its own pointer, so references to it stay valid while the
    // vector grows.
    for (const TournamentLobby::Listing& listing : lobby.Listings()) {
        auto& tournament = _tournaments.emplace_back(
            std::make_unique<Tournament>(world, dealer, listing.planned, listing.sitAndGo, listing.fixture));
        // A change that happens while a lobby request is being answered is not lost: Register and
        // Unregister refresh the rows themselves once the answer is out.
        tournament->changed = [this] {
            if (!_answering)
                _lobby.Refresh();
        };
        // A satellite's winner gets the ticket that it awards.
        tournament->won = [this, number = tournament->number](Account& winner) { _tickets.AwardFor(winner, number); };
    }
    lobby.follow = std::bind_front(&TournamentPlay::Follow, this);
    dealer.admitToTournament = std::bind_front(&TournamentPlay::Admit, this);

    Router& router = world.router;
    router.On(this, &TournamentPlay::Register);
    router.On(this, &TournamentPlay::Unregister);
    router.On(this, &TournamentPlay::Watch);
    router.On(this, &TournamentPlay::RegisterAtTable);
    // Only echoes the number back; no balance is touched here.
    router.On<Link, P_Prize_AutoPayOut_REQ>([](Link& link, const P_Prize_AutoPayOut_REQ& request) {
        link.Send(P_Prize_AutoPayOut_RES{.autopayout_no = request.autopayout_no});
    });
    router.On<Link, P_Result_Rank_REQ>([this](Link& link, const P_Result_Rank_REQ& request) {
        P_Result_Rank_RES answer{.s_idx = request.s_idx, .e_idx = request.e_idx};
        if (const Tournament* tournament = Find(request.tour_no)) {
            const std::vector<const Entrant*> ranking = tournament->Ranking();
            // The requested range is half open and is cut to the ranking, so a negative or too
            // large start gives a valid index or an empty page.
            const int first = std::clamp(request.s_idx, 0, int(ranking.size()));
            // At most 50 rows go out. With 120 ranked, a request for 30 to 200 gives 30 to 80; a
            // start of 500 becomes 120 and gives none. The lower bound never passes the upper one,
            // which std::clamp requires, because first is already no more than the size.
            const int end = std::clamp(request.e_idx, first, std::min(first + 50, int(ranking.size())));
            for (int i = first; i < end; ++i) {
                const Entrant& entrant = *ranking[size_t(i)];
                answer.rankChangeList.push_back({.user_name = entrant.who.nickname,
                                                 .flag = entrant.who.country,
                                                 .ranking = tournament->PlaceOf(entrant),
                                                 .stack = entrant.IsOut() ? 0 : entrant.chips,
                                                 .entry_no = uint8_t(entrant.entries)});
            }
            // The asker's own place is told whichever page was asked for, and is left at its
            // default for someone who is not entered.
            if (const Entrant* mine = tournament->Find(*link.account)) {
                answer.my_rank = tournament->PlaceOf(*mine);
                answer.my_stack = mine->IsOut() ? 0 : mine->chips;
            }
        }
        link.Send(answer);
    });
    // The request is matched by the table the tunnel is at. From a tournament table it is handed
    // on to the tournament; from anywhere else it is refused here, with the requested type echoed.
    router.On<Tunnel, P_TGM_Rebuy_REQ>([this](Tunnel& tunnel, const P_TGM_Rebuy_REQ& request) {
        if (Tournament* tournament = AtTable(tunnel))
            tournament->OnRebuy(tunnel, request.rebuy_ty);
        else
            tunnel.Send(P_TGM_Rebuy_RES{.errCd = _e_gcs_err_t::common_invalid_request, .rebuy_ty = request.rebuy_ty});
    });
    // Away from a tournament table the answer has only the type set, and the other fields keep
    // their defaults.
    router.On<Tunnel, P_TGM_AddonCheck_REQ>([this](Tunnel& tunnel, const P_TGM_AddonCheck_REQ& request) {
        if (Tournament* tournament = AtTable(tunnel))
            tournament->OnAddOnCheck(tunnel, request.type);
        else
            tunnel.Send(P_TGM_AddonCheck_RES{.type = request.type});
    });
    router.On<Tunnel, P_TGM_Addon_REQ>([this](Tunnel& tunnel, const P_TGM_Addon_REQ& request) {
        if (Tournament* tournament = AtTable(tunnel))
            tournament->OnAddOn(tunnel, request._type);
        else
            tunnel.Send(P_TGM_Addon_RES{._errCd = _e_gcs_err_t::common_invalid_request});
    });
    lobby.registrations = std::bind_front(&TournamentPlay::Registrations, this);
    // A player whom a tournament has seated gets the table back after a lost link, as at a ring table.
    world.addHeldTables = [this](const Account& account, std::vector<P_CONN_LockList>& held) {
        for (const auto& tournament : _tournaments) {
            const Entrant* entrant = tournament->Find(account);
            // Registering and Finished are left out, so a table is offered again only between the
            // seating and the end.
            const bool seated =
                tournament->phase == Tournament::Phase::Seated || tournament->phase == Tournament::Phase::Playing;
            // Table number 0 means that the entrant has no table yet, so there is nothing to come
            // back to.
            if (!seated || !entrant || entrant->IsOut() || entrant->tableNo == 0)
                continue;
            held.push_back({.si_no = KindOf(*tournament),
                            .gs_no = 1,
                            .tourNo = tournament->number,
                            .tableNo = entrant->tableNo,
                            .clubNo = tournament->money ? tournament->money->clubNo : 0,
                            .time_start = tournament->sitAndGo ? 0 : tournament->startTime});
        }
    };

    // Wraps a switch's action so that the first word picks the tournament and the action sees only
    // the words after it. A word that is not a number becomes 0 in toInt() and is then looked up
    // like any other number.
    const auto withTournament = [this](auto action) {
        return [this, action](const QStringList& words) -> Reply {
            Tournament* tournament = Find(words[0].toInt());
            return tournament ? action(*tournament, words.mid(1)) : Failure("no such tournament: " + words[0]);
        };
    };
    world.switches.Add("tour-start NUMBER SECONDS",
                       withTournament([](Tournament& tournament, const QStringList& words) {
                           // The tournament's number has already been removed, so for "tour-start
                           // 12 30" this word is "30".
                           tournament.StartIn(words[0].toInt());
                           return Reply{};
                       }));
    world.switches.Add("tour-thin NUMBER REMAINING",
                       withTournament([](Tournament& tournament, const QStringList& words) {
                           tournament.ThinTo(words[0].toInt());
                           return Reply{};
                       }));
    world.switches.Add("tour-level NUMBER", withTournament([](Tournament& tournament, const QStringList&) {
                           tournament.NextLevel();
                           return Reply{};
                       }));
    world.switches.Add("tour-marathon NUMBER HOUSE",
                       withTournament([](Tournament& tournament, const QStringList& words) {
                           // If the word is no count, the second test is skipped and the
                           // tournament is left as it was.
                           const std::optional<int> house = ToCount(words[0]);
                           return house && tournament.MakeMarathon(*house)
                                      ? Reply{}
                                      : Failure("not a multi-table tournament before its seating, or no players");
                       }));
    world.switches.Add("tour-state NUMBER [FIELD] [EXPECTED]", std::bind_front(&TournamentPlay::Describe, this));
    world.switches.Add("tour-register NUMBER [USER]", [this](const QStringList& words) -> Reply {
        Tournament* tournament = Find(words[0].toInt());
        // value() gives an empty string when the user is left out, where an index would be out of
        // range; ForSwitch() decides which account that means.
        Account* account = _world.accounts.ForSwitch(words.value(1));
        if (!tournament || !account)
            return Failure("no such tournament or account");
        // Register() returns a value only when it refuses, so an empty result is success. The
        // switch registers one entry and passes no ticket.
        if (const auto refused = tournament->Register(*account, 1))
            return Failure(QString("refused: %1").arg(int(*refused)));
        const Entrant& entrant = *tournament->Find(*account);
        // An account that is not connected is registered all the same and merely gets no message.
        // No request was made, so only the update is sent and no registration answer.
        if (Link* link = _world.LinkOf(*account))
            link->Send(
                P_CONN_Tour_Update_INFO{.data = {.tour_no = tournament->number,
                                                 .table_no = tournament->sitAndGo ? tournament->SitAndGoTable() : 0,
                                                 .last_entry_no = int8_t(entrant.entries),
                                                 .re_entry_cnt = int8_t(tournament->reEntries)}});
        return {};
    });
    world.switches.Add("tour-move NUMBER [USER]", [this](const QStringList& words) -> Reply {
        Tournament* tournament = Find(words[0].toInt());
        Account* account = _world.accounts.ForSwitch(words.value(1));
        if (!tournament || !account || !tournament->MoveAway(*account))
            return Failure("no such tournament or player, or no other table with room");
        return {};
    });
    world.switches.Add("tour-finish NUMBER PLACE [USER]", [this](const QStringList& words) -> Reply {
        Tournament* tournament = Find(words[0].toInt());
        Account* account = _world.accounts.ForSwitch(words.value(2));
        const std::optional<int> place = ToCount(words[1]);
        // Places count from 1, so 0 is turned down along with text that is no count.
        if (!tournament || !account || !place || *place < 1)
            return Failure("no such tournament, place or account");
        return tournament->FinishAt(*account, *place) ? Reply{} : Failure("the player is not in, or not that far");
    });
}

// The reference returned points to the object that the unique_ptr owns, so it outlives later
// additions to the vector.
Tournament& TournamentPlay::Add(const _s_list_info& planned, bool sitAndGo, const QJsonObject& fixture) {
    Tournament& added =
        *_tournaments.emplace_back(std::make_unique<Tournament>(_world, _dealer, planned, sitAndGo, fixture));
    added.listing = planned;
    return added;
}

// A linear search that returns the first match, or null when there is none. Should two tournaments
// share a number, the one added earlier is found.
Tournament* TournamentPlay::Find(int number) {
    const auto found =
        std::ranges::find(_tournaments, number, [](const auto& tournament) { return tournament->number; });
    return found == _tournaments.end() ? nullptr : found->get();
}

// Asks each tournament in turn, and returns null for a tunnel that is at none of their tables,
// such as one at a ring table.
Tournament* TournamentPlay::AtTable(const Tunnel& tunnel) {
    for (const auto& tournament : _tournaments)
        if (tournament->IsAt(tunnel))
            return tournament.get();
    return nullptr;
}

// Brings one lobby row up to date with the tournament that has its number, by changing the row in
// place. A row without a tournament stays as it is.
void TournamentPlay::Follow(_s_list_info& row) {
    const Tournament* tournament = Find(row.tournament_id);
    if (!tournament)
        return;
    if (tournament->sitAndGo) {
        // For a sit-and-go this field carries the number registered, not the number still playing.
        row.remain_players = tournament->Registered();
        row.table_no = tournament->SitAndGoTable();
        // One that has ended is played no more, though the next one opens only a little later.
        row.is_sng_play =
            tournament->phase == Tournament::Phase::Seated || tournament->phase == Tournament::Phase::Playing;
        return;
    }
    using enum Tournament::Phase;
    // A start that was moved, as the switch does, moves the row's times with it, and what the row says of the
    // registration and the late registration follows the start that will be played, not the one planned.
    const int32_t moved = int32_t(tournament->startTime) - row.time_start;
    // All three times shift by the same amount. A row with registration at 400, start at 1000 and
    // end at 5000, whose start is moved to 700, becomes 100, 700 and 4700. Repeating this on the
    // same row adds 0, since the difference was taken from the row's own start.
    row.time_start += moved;
    row.time_start_reg += moved;
    row.time_end += moved;
    const int64_t now = _world.scheduler.UnixSeconds();
    // Late registration counts as open before the start too. With a start at 700 and 600 seconds
    // of it, the row says time up to 1299 and end from 1300. The sum is made in 64 bits so that it
    // cannot overflow.
    row.lr_type = now < int64_t(row.time_start) + row.lr_time ? _e_lr_state::time : _e_lr_state::end;
    // Counts only the entrants that have an account behind them.
    const int clients = int(std::ranges::count_if(tournament->entrants, [](const Entrant& e) { return e.account; }));
    switch (tournament->phase) {
    case Registering:
    case Seated:
        // The row's own count is raised by the clients, but never shown below the real number: 40
        // in the row, 1 client and 30 registered gives 41. The row must arrive with its own count,
        // since a second pass over the same row would add the clients again.
        row.reg_players = std::max(row.reg_players + clients, tournament->Registered());
        row.is_start = false;
        // Seated shares this case, so a tournament whose players have their tables but which is
        // not yet playing still shows as not started.
        row.state = now < row.time_start_reg ? _e_state::view : _e_state::reg;
        break;
    case Playing:
        row.reg_players = tournament->Registered();
        row.remain_players = tournament->Remaining();
        row.state = _e_state::play;
        row.is_start = true;
        row.prize_pool = tournament->PrizePool();
        break;
    case Finished:
        // One that ended without entrants has no winner to show; its row keeps its state and
        // counts, though the times above were already adjusted.
        if (tournament->entrants.empty())
            break;
        row.state = _e_state::end;
        row.reg_players = tournament->Registered();
        row.remain_players = 1;
        // Takes just the first of the ranking; with an empty ranking the winner's fields are left
        // alone.
        for (const Entrant* winner : tournament->Ranking()) {
            row.win_nick = winner->who.nickname;
            row.win_img = winner->who.avatar;
            break;
        }
        break;
    }
}

// Lists the account's entries in tournaments that have not finished. A player who is out stays
// listed, marked as busted, next to the number of re-entries.
P_CONN_TourList_INFO TournamentPlay::Registrations(const Account& account) const {
    P_CONN_TourList_INFO list;
    for (const auto& tournament : _tournaments)
        if (const Entrant* entrant = tournament->Find(account);
            entrant && tournament->phase != Tournament::Phase::Finished)
            list.lists.push_back({.tour_no = tournament->number,
                                  .table_no = tournament->sitAndGo ? tournament->SitAndGoTable() : 0,
                                  .last_entry_no = int8_t(entrant->entries),
                                  .re_entry_cnt = int8_t(tournament->reEntries),
                                  .is_bust_out = entrant->IsOut()});
    return list;
}

// The work is in Answer() because it returns early in several places; here the flag is cleared and
// the rows are refreshed whichever way it returned, after a refusal too.
void TournamentPlay::Register(Link& link, const P_MTT_Registration_REQ& request) {
    _answering = true;
    Answer(link, request);
    _answering = false;
    _lobby.Refresh();
}

// Checks the tournament, then the ticket, then lets the tournament accept or refuse. Each refusal
// sends the answer at once, before anything is taken, with the currency still at its gold default.
void TournamentPlay::Answer(Link& link, const P_MTT_Registration_REQ& request) {
    Account& account = *link.account;
    Tournament* tournament = Find(request.tournament_id);
    P_MTT_Registration_RES answer{.tour_no = request.tournament_id,
                                  .table_no = request.table_no,
                                  .currency = int32_t(_e_currency::gold),
                                  .relay_start_time = request.relay_start_time,
                                  .relay_gc_key = request.relay_gc_key};
    if (!tournament) {
        answer.errCd = _e_lcs_err_t::invalid_tour_no;
        return link.Send(answer);
    }
    answer.tour_type = TypeOf(*tournament);
    answer.tour_name = tournament->name;
    answer.si_no = KindOf(*tournament);
    std::optional<int32_t> ticket;
    // The assignment inside the condition is intended: only a request that asks for a ticket looks
    // one up, and finding none is a refusal, not a fall back to chips or gold.
    if (request._ticket != 0 && !(ticket = _tickets.KindFor(account, tournament->number))) {
        answer.errCd = _e_lcs_err_t::can_not_buyin_ticket;
        return link.Send(answer);
    }
    // Must be read before Register(), or the cost of the entry would not show in the difference.
    const Purse before = PurseOf(*tournament, account, ticket.has_value());
    // Exactly 2 asks for two; any other count, such as 0 or 5, is treated as 1.
    if (const auto refused = tournament->Register(account, request._cnt == 2 ? 2 : 1, ticket)) {
        answer.errCd = *refused;
        return link.Send(answer);
    }
    // The ticket is taken only once the entry has been accepted, so a refusal costs none, and
    // before the second reading of the balance, so that the answer shows it gone.
    if (ticket)
        _tickets.Take(account, *ticket);
    const Entrant& entrant = *tournament->Find(account);
    Tell(answer, before, PurseOf(*tournament, account, ticket.has_value()));
    if (tournament->money)
        answer.club_no = tournament->money->clubNo;
    // A sit-and-go gives the table of the whole game, a multi-table tournament the table of this
    // entrant.
    answer.table_no = tournament->sitAndGo ? tournament->SitAndGoTable() : entrant.tableNo;
    answer.entry_no = int8_t(entrant.entries);
    answer.re_entry_cnt = int8_t(tournament->reEntries);
    // A tournament that has seated its players is entered at once.
    if (!tournament->sitAndGo && tournament->phase != Tournament::Phase::Registering)
        answer.quick_enter_gs_no = 1;
    link.Send(answer);
    // Sent after the answer and built from it, so both carry the same entry number. The table is
    // named only for a sit-and-go; a multi-table tournament sends 0 here even if the answer named
    // one.
    link.Send(P_CONN_Tour_Update_INFO{.data = {.tour_no = tournament->number,
                                               .table_no = tournament->sitAndGo ? answer.table_no : 0,
                                               .last_entry_no = answer.entry_no,
                                               .re_entry_cnt = answer.re_entry_cnt}});
}

// Holds back the lobby's rows around the answer in the same way as Register().
void TournamentPlay::Unregister(Link& link, const P_MTT_Registration_Cancel_REQ& request) {
    _answering = true;
    Answer(link, request);
    _answering = false;
    _lobby.Refresh();
}

void TournamentPlay::Answer(Link& link, const P_MTT_Registration_Cancel_REQ& request) {
    Tournament* tournament = Find(request._tournament_id);
    P_MTT_Registration_Cancel_RES answer{
        .tour_no = request._tournament_id, .table_no = request._table_no, .currency = int32_t(_e_currency::gold)};
    if (!tournament) {
        answer.errCd = _e_lcs_err_t::invalid_tour_no;
        return link.Send(answer);
    }
    answer.tour_type = TypeOf(*tournament);
    answer.tour_name = tournament->name;
    Account& account = *link.account;
    const Entrant* entrant = tournament->Find(account);
    // The ticket is copied out while the entry still exists, because the entrant may be gone after
    // Unregister(). Someone who is not entered has none, and the tournament then decides on the
    // refusal.
    const std::optional<int32_t> ticket = entrant ? entrant->ticket : std::nullopt;
    const Purse before = PurseOf(*tournament, account, ticket.has_value());
    if (tournament->money)
        answer.club_no = tournament->money->clubNo;
    // The ticket goes back only after the tournament has let the player out. A refusal does not
    // return early as in a registration: the balance is still filled in, and the change is 0 if
    // nothing moved.
    if (const auto refused = tournament->Unregister(account))
        answer.errCd = *refused;
    else if (ticket)
        _tickets.Return(account, *ticket);
    Tell(answer, before, PurseOf(*tournament, account, ticket.has_value()));
    link.Send(answer);
}

// Only a tournament that is playing can be watched. The error tells an unknown number from one
// that exists but is in another phase.
void TournamentPlay::Watch(Link& link, const P_MTT_Tour_Enter_REQ& request) {
    P_MTT_Tour_Enter_RES answer{.tour_no = request._tour_no, .relay_client_key = request.relay_client_key};
    const Tournament* tournament = Find(request._tour_no);
    if (!tournament || tournament->phase != Tournament::Phase::Playing) {
        answer.errCd = tournament ? _e_lcs_err_t::tour_no_not_gs_info : _e_lcs_err_t::invalid_tour_no;
        return link.Send(answer);
    }
    // An address reserved for documentation: it only names a tunnel, and nobody dials it.
    answer.ip = "192.0.2.1";
    answer.port = kGameServerPort;
    // The key is made from the answer's own fields, so the address recorded for this link is the
    // one it is told. It is recorded before the answer goes out.
    link.issuedAddresses.insert(make_key(answer.ip, answer.port).value());
    link.Send(answer);
}

// Registration from the table itself, over its tunnel. It uses no ticket and does not raise the
// answering flag, so a change reported meanwhile refreshes the lobby's rows at once.
void TournamentPlay::RegisterAtTable(Tunnel& tunnel, const P_Registration_REQ& request) {
    Tournament* tournament = AtTable(tunnel);
    P_Registration_RES answer{.tour_no = request.tournament_id, .table_no = request.table_no};
    // The tunnel must be at a table of the very tournament it names; the number alone is not
    // enough.
    if (!tournament || tournament->number != request.tournament_id) {
        answer.errCd = _e_gcs_err_t::common_invalid_request;
        return tunnel.Send(answer);
    }
    answer.tour_type = TypeOf(*tournament);
    const Purse before = PurseOf(*tournament, tunnel.account, false);
    answer.currency = before.currency;
    // The tournament's reason for refusing is not passed on: the table's answer uses another error
    // type, and each refusal becomes the same general one.
    if (tournament->Register(tunnel.account, request._cnt == 2 ? 2 : 1)) {
        answer.errCd = _e_gcs_err_t::common_invalid_request;
        return tunnel.Send(answer);
    }
    answer.table_no = tournament->Find(tunnel.account)->tableNo;
    // The change is the second reading less the first, so the cost is negative here as well: 500
    // before and 390 after gives -110.
    answer.changeCurreny = PurseOf(*tournament, tunnel.account, false).amount - before.amount;
    if (tournament->money)
        answer.club_no = tournament->money->clubNo;
    tunnel.Send(answer);
    // The offer goes, and the table keeps what the place cost.
    tunnel.Send(P_Registration_CMD{.show_btn = false,
                                   .buyin = int32_t(tournament->buyIn),
                                   .fee = int32_t(tournament->fee),
                                   .start_chip = int32_t(tournament->startingChips)});
}

// Finds the table that a connecting tunnel may enter, or null when no tournament has one for it.
// With a table number the tournament that holds the table is asked; without one, the player's own
// entry leads to it.
Table* TournamentPlay::Admit(Tunnel& tunnel, const P_Connect_REQ& request) {
    for (const auto& tournament : _tournaments) {
        // Entering without a table number is entering where one plays, as a re-entry does.
        if (request.tableNo == 0) {
            // Entries that are out or have no table yet are passed over, and the search goes on,
            // so a player in several tournaments comes to the first one where there is a seat.
            if (const Entrant* entrant = tournament->Find(tunnel.account);
                entrant && !entrant->IsOut() && entrant->tableNo != 0)
                return tournament->TableOf(tunnel.account);
        } else if (tournament->HasTable(request.tableNo)) {
            // A sit-and-go that has ended deals no more: its table is left to those still at it, and the row leads
            // to the next one once that opens.
            if (tournament->sitAndGo && tournament->phase == Tournament::Phase::Finished)
                return nullptr;
            return &tournament->Open(request.tableNo);
        }
    }
    return nullptr;
}

// Answers a switch with one word as the whole state, with two as the value of one field, and with
// more as a check of that field against what is expected.
Reply TournamentPlay::Describe(const QStringList& words) {
    const Tournament* tournament = Find(words[0].toInt());
    if (!tournament)
        return Failure("no such tournament: " + words[0]);
    // Indexed by the phase's number, so the order must follow the Phase enum, and a new phase
    // needs its name here.
    constexpr const char* phases[] = {"registering", "seated", "playing", "finished"};
    QJsonArray tables;
    // Each table becomes a text of number and players: table 3 with 9 players is "3:9".
    for (const TableSummary& table : tournament->Tables())
        tables << QString("%1:%2").arg(table.tableNo).arg(table.players);
    const QJsonObject state{{"phase", phases[int(tournament->phase)]},
                            {"level", tournament->CurrentLevel().number},
                            {"remaining", tournament->Remaining()},
                            {"registered", tournament->Registered()},
                            {"tables", tables},
                            {"break", tournament->onBreak},
                            {"left", int(tournament->SecondsLeft())},
                            {"final", tournament->finalTable}};
    if (words.size() < 2)
        return {true, QJsonDocument(state).toJson(QJsonDocument::Compact)};
    // An unknown field fails with the list of valid names, taken from the object itself, so a
    // field added above is covered without a change here.
    if (!state.contains(words[1]))
        return Failure("the fields are: " + state.keys().join(' '));
    const QJsonValue value = state[words[1]];
    // The text has to look the way a caller would type it: true or false for a flag, compact JSON
    // for the tables, whole digits for a number.
    QString text = value.isString()  ? value.toString()
                   : value.isBool()  ? (value.toBool() ? "true" : "false")
                   : value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                     : QString::number(value.toInt());
    // The switch's words were split at spaces, so they are joined again to compare with a text
    // that contains some. With nothing expected this is empty and the check below always passes.
    const QString expected = words.mid(2).join(' ');
    // A number may be expected within bounds, both included: 176..180.
    const QStringList bounds = expected.split("..");
    // Only numbers can match a range. For "left 176..180" a value of 178 passes and 181 fails; a
    // plain "178" splits into one part and has to be equal as text.
    const bool within = value.isDouble() && bounds.size() == 2 && value.toInt() >= bounds[0].toInt() &&
                        value.toInt() <= bounds[1].toInt();
    if (!expected.isEmpty() && text != expected && !within)
        return Failure(QString("%1 is \"%2\", not \"%3\"").arg(words[1], text, expected));
    return {true, text};
}

} // namespace sandbox
