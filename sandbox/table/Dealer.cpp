/*
 * Lets clients in at tables and ties each tunnel to its table through a visit, by which later
 * requests find their way. Admission records the visit first, and only then does the tunnel enter
 * the table; leaving exits the table, while the visit itself goes when the tunnel closes. Tables
 * live in a std::map, whose elements keep their addresses as others are added, so visits may hold
 * plain pointers to them.
 */
#include "sandbox/table/Dealer.h"

#include "protocol/table/ConnectMessages.h"
#include "sandbox/table/holdem/HoldemGame.h"
#include "sandbox/table/ofc/OpenFaceGame.h"
#include "sandbox/table/session/TableSwitches.h"

namespace sandbox {

// The handlers registered here hold a pointer to this dealer, so it must stay in place while the
// world can still call them.
Dealer::Dealer(World& world) : _world(world) {
    world.router.On<Tunnel, P_Connect_Version_REQ>(
        [](Tunnel& tunnel, const P_Connect_Version_REQ&) { tunnel.Send(P_Connect_Version_RES{}); });
    // These two bypass Dealer::On, which faults a tunnel without a visit: Connect is what creates
    // the visit.
    world.router.On(this, &Dealer::Connect);
    world.router.On(this, &Dealer::Close);
    world.router.tunnelClosed.push_back(std::bind_front(&Dealer::TunnelClosed, this));
    world.ledger.Counts([this](Census& census) {
        for (const auto& [number, table] : _tables)
            if (table.HoldsMoney())
                census.Add(table.chipUnit, table.ChipsHeld());
    });

    On(&Table::OnSeat);
    On(&Table::OnBuyIn);
    On(&Table::OnOption);
    On(&Table::OnTimeOut);
    On(&Table::OnResultShown);
    On(&Table::OnBackground);
    On(&Table::OnFront);
    On(&Table::OnEmoji);
    On(&Table::OnChat);
    On(&Table::OnHistory);
    AddTableSwitches(*this);

    // The one list of games.
    HoldemGame::Install(*this);
    OpenFaceGame::Install(*this);
}

Table& Dealer::OpenHosted(const TableRow& row, TableHost& host) {
    return _tables.try_emplace(row.tableNo, _world, row, _factories.at(row.stake.game), &host).first->second;
}

Table* Dealer::FindTable(int tableNo) {
    const auto found = _tables.find(tableNo);
    return found == _tables.end() ? nullptr : &found->second;
}

// The flag given to Exit is false only where the client itself chose to leave, so a move passes
// true.
void Dealer::Move(Tunnel& tunnel, Table& to) {
    const auto visit = _visits.find(&tunnel);
    if (visit == _visits.end() || visit->second.table == &to)
        return;
    visit->second.table->Exit(tunnel, true);
    visit->second.table = &to;
    to.Enter(tunnel);
}

Table* Dealer::Open(int tableNo) {
    // Hosted tables are looked up first because they need no lobby row.
    if (Table* hosted = FindTable(tableNo); hosted && hosted->IsHosted())
        return hosted;
    const TableRow* row = _world.tables.Find(tableNo);
    if (!row || !_factories.contains(row->stake.game))
        return nullptr;
    const auto [entry, isNew] = _tables.try_emplace(tableNo, _world, *row, _factories.at(row->stake.game));
    if (isNew && opened)
        opened(entry->second);
    return &entry->second;
}

void Dealer::Connect(Tunnel& tunnel, const P_Connect_REQ& request) {
    const _e_gcs_err_t code = Admit(tunnel, request);
    tunnel.Send(P_Connect_RES{._errCd = code});
    if (code != _e_gcs_err_t::no_error)
        return;
    // The reply is already sent, so it precedes anything that Enter sends.
    _lastEntered = _visits.at(&tunnel).table;
    _lastEntered->Enter(tunnel);
}

_e_gcs_err_t Dealer::Admit(Tunnel& tunnel, const P_Connect_REQ& request) {
    using enum _e_gcs_err_t;
    if (_world.accounts.BySession(request.userNo, request.loginSessionKey) != &tunnel.account)
        return login_token_dif;
    // A visit outlasts Close, so a second connect on the same tunnel is refused even after it has
    // left its table.
    if (_visits.contains(&tunnel))
        return common_invalid_request;
    if (request.si_no == _e_si_no::HO_TOURNEY || request.si_no == _e_si_no::OM_TOURNEY) {
        Table* table = admitToTournament ? admitToTournament(tunnel, request) : nullptr;
        if (!table)
            return not_exist_table;
        _visits[&tunnel] = {table, request.loginSessionKey};
        return no_error;
    }

    // A player's tunnels are all at different tables, however many a quick seat opens at once.
    const auto watched = [&](int tableNo) {
        // FindTable instead of Open, so that the search for a seat opens no tables.
        const Table* open = FindTable(tableNo);
        return open && open->TunnelOf(tunnel.account);
    };
    const TableRow* row = request.tableNo != 0
                              ? _world.tables.Find(request.tableNo)
                              : _world.tables.PickForStake(request.gameOptionNo, request.userNo, watched);
    Table* table = row ? Open(row->tableNo) : nullptr;
    if (!table)
        return not_exist_table;

    // A tunnel from an earlier login may still be open; the newer one takes its place.
    if (Tunnel* earlier = table->TunnelOf(tunnel.account)) {
        // A matching key means this same login is already at the table, so the new tunnel is
        // refused. Only a different key ousts the earlier tunnel.
        if (_visits.at(earlier).sessionKey == request.loginSessionKey)
            return table_duplicate_user;
        table->Exit(*earlier, true);
    }
    _visits[&tunnel] = {table, request.loginSessionKey};
    return no_error;
}

void Dealer::Close(Tunnel& tunnel, const P_Close_REQ&) {
    if (const auto visit = _visits.find(&tunnel); visit != _visits.end()) {
        visit->second.table->Exit(tunnel, false);
        tunnel.Send(P_Table_Leave_Complete_INFO{});
    }
    tunnel.Send(P_Close_RES{});
}

void Dealer::TunnelClosed(Tunnel& tunnel, CloseReason reason) {
    // The handle is empty for a tunnel that was never admitted. After a Close, this calls Exit a
    // second time.
    if (const auto visit = _visits.extract(&tunnel))
        visit.mapped().table->Exit(tunnel, reason != CloseReason::ByClient);
}

} // namespace sandbox
