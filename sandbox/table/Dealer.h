// The game servers: everything behind a tunnel. It opens a Table for a lobby row when the first client enters, and
// passes each request on to the table of its tunnel, or to that table's game.
#pragma once

#include "sandbox/table/session/Table.h"

struct P_Connect_REQ;
struct P_Close_REQ;

namespace sandbox {

class Dealer {
public:
    explicit Dealer(World& world);

    void AddGame(Game kind, Table::GameFactory factory) { _factories[kind] = std::move(factory); }

    // --- Tables that a tournament runs. Their numbers are their own, apart from the lobby's rows.

    Table& OpenHosted(const TableRow& row, TableHost& host);
    Table* FindTable(int tableNo);
    // Takes a viewer from their table to another over the same tunnel, as a tournament moves its players.
    void Move(Tunnel& tunnel, Table& to);
    // The game behind a lobby row, opened if nobody has entered it yet; null as Open().
    Table* OpenLobbyTable(int tableNo) { return Open(tableNo); }
    // Told of each lobby table as it opens, so that a club may run its game there.
    std::function<void(Table&)> opened;
    // Where a tunnel that asks for a tournament's table is let in: the table, or null to refuse it.
    std::function<Table*(Tunnel&, const P_Connect_REQ&)> admitToTournament;

    // Routes a request to a member of Table, or of the class of the table's game.
    template <class Target, class Request>
    void On(void (Target::*handler)(Tunnel&, const Request&)) {
        _world.router.On<Tunnel, Request>([this, handler](Tunnel& tunnel, const Request& request) {
            const auto visit = _visits.find(&tunnel);
            if (Target* target = visit == _visits.end() ? nullptr : As<Target>(*visit->second.table))
                (target->*handler)(tunnel, request);
            else
                _world.Fault(
                    QString("request %1/%2 has no such table behind its tunnel").arg(request.high).arg(request.low));
        });
    }

    // Adds a switch whose first parameter is a table's number or `last`. The handler gets the other arguments.
    template <class Target>
    void AddSwitch(const QString& usage, Reply (*handler)(Target&, const QStringList&)) {
        _world.switches.Add(usage, [this, handler](const QStringList& arguments) {
            Table* table = arguments[0] == "last" ? _lastEntered : Open(arguments[0].toInt());
            Target* target = table ? As<Target>(*table) : nullptr;
            return target ? handler(*target, arguments.mid(1)) : Failure("no such table: " + arguments[0]);
        });
    }

private:
    struct Visit {
        Table* table;
        QString sessionKey;
    };

    template <class Target>
    static Target* As(Table& table) {
        if constexpr (std::is_same_v<Target, Table>)
            return &table;
        else
            return dynamic_cast<Target*>(&table.GetGame());
    }

    // Null when there is no such row, or no dealer for its game.
    Table* Open(int tableNo);
    void Connect(Tunnel& tunnel, const P_Connect_REQ& request);
    _e_gcs_err_t Admit(Tunnel& tunnel, const P_Connect_REQ& request);
    void Close(Tunnel& tunnel, const P_Close_REQ& request);
    void TunnelClosed(Tunnel& tunnel, CloseReason reason);

    World& _world;
    std::map<Game, Table::GameFactory> _factories;
    std::map<int, Table> _tables;
    std::map<Tunnel*, Visit> _visits; // until the tunnel closes, so that late requests are still answered
    Table* _lastEntered = nullptr;
};

} // namespace sandbox
