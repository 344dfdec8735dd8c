/*
 * Keeps the handlers, hooks and window calls of this process in one shared Bindings, and passes
 * sends and table queries on to the relay end that is current. Code registers through the public
 * functions; the relay ends fetch or run what was registered through `detail`. Each function for
 * one side first asks for that side's Current(), so in the wrong process, or with no relay, a send
 * or setter does nothing and a query gives null, -1, 0 or an empty list.
 */
#include "desktop/relay/RelayHandlers.h"

#include "desktop/lobby/LobbyRelay.h"
#include "desktop/table/TableRelay.h"

#include <map>

namespace relay {
namespace {

struct Bindings {
    std::map<int16_t, Handler> lobby;
    std::map<int16_t, Handler> table;
    std::vector<ForwardHook> forwardHooks;
    std::vector<RequestHook> requestHooks;
    std::vector<std::function<void(int64_t)>> ready;
    std::vector<std::function<void(int64_t)>> gone;
    DesktopCalls calls;
};

// Built on first use, so a registration made during static initialisation finds it ready, whatever
// the order of the source files.
Bindings& Bound() {
    static Bindings bindings;
    return bindings;
}

// An empty Handler counts as none, so setting one for an id gives the id back to its default path.
// The pointer leads into the map itself, whose nodes stay in place when other ids are added.
const Handler* FindIn(const std::map<int16_t, Handler>& handlers, int16_t id) {
    const auto found = handlers.find(id);
    return found == handlers.end() || !found->second ? nullptr : &found->second;
}

// Runs the hooks of a list that may grow while it runs.
void RunEach(const std::vector<std::function<void(int64_t)>>& hooks, int64_t gcKey) {
    for (size_t at = 0; at < hooks.size(); ++at)
        hooks[at](gcKey);
}

// Null has two meanings here: this is not the lobby process, or the key has no table. The result
// is the registry's own entry, so the setters below change it in place.
desktop::LobbyTable* Lobby(int64_t gcKey) {
    desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current();
    return lobby ? lobby->Registry().Find(gcKey) : nullptr;
}

} // namespace

bool IsLobbyProcess() {
    return desktop::LobbyRelay::Current() != nullptr;
}

bool IsTableProcess() {
    return desktop::TableRelay::Current() != nullptr;
}

// One handler per id and side: a second call replaces the first, unlike the hooks, which add up.
void SetLobbyHandler(int16_t id, Handler handler) {
    Bound().lobby[id] = std::move(handler);
}

void SetTableHandler(int16_t id, Handler handler) {
    Bound().table[id] = std::move(handler);
}

void SendToTable(int64_t gcKey, int16_t id, const QByteArray& body) {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->Send(gcKey, id, body);
}

// Without a lobby relay the message is dropped and `atTurn` is never run.
void SendToTable(int64_t gcKey, int16_t id, const QByteArray& body, AtTurn atTurn) {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->Send(gcKey, id, body, std::move(atTurn));
}

void SendToAllTables(int16_t id, const QByteArray& body) {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->SendToAll(id, body);
}

// TableRelay::Send also drops the message while its connection is not up, and the caller is not
// told.
void SendToLobby(int16_t id, const QByteArray& body) {
    if (desktop::TableRelay* table = desktop::TableRelay::Current())
        table->Send(id, body);
}

void AddForwardHook(ForwardHook hook) {
    Bound().forwardHooks.push_back(std::move(hook));
}

void AddRequestHook(RequestHook hook) {
    Bound().requestHooks.push_back(std::move(hook));
}

void OnTableReady(std::function<void(int64_t gcKey)> hook) {
    Bound().ready.push_back(std::move(hook));
}

void OnTableGone(std::function<void(int64_t gcKey)> hook) {
    Bound().gone.push_back(std::move(hook));
}

std::vector<TableRecord> Tables() {
    std::vector<TableRecord> records;
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current()) {
        for (const auto& [key, table] : lobby->Registry().All()) {
            // A process ID of 0 marks a table not started yet. What is pushed is a copy of the
            // TableRecord part alone, so later changes to the table do not show in the list.
            if (table.processID != 0)
                records.push_back(table);
        }
    }
    return records;
}

// Unlike Tables(), gives the live entry, and also for a table whose process has not started.
const TableRecord* FindTable(int64_t gcKey) {
    return Lobby(gcKey);
}

int64_t FindTableByNumber(uint32_t tableNumber) {
    desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current();
    return lobby ? lobby->Registry().FindByNumber(tableNumber) : -1;
}

std::vector<int64_t> TablesOfTournament(int32_t tournamentID) {
    desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current();
    return lobby ? lobby->Registry().OfTournament(tournamentID) : std::vector<int64_t>{};
}

std::vector<int64_t> SameTournamentTables(int64_t gcKey) {
    desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current();
    return lobby ? lobby->Registry().SameTournament(gcKey) : std::vector<int64_t>{};
}

void SetTableInfo(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) {
    if (desktop::LobbyTable* table = Lobby(gcKey)) {
        table->tournamentID = tournamentID;
        table->tableNumber = tableNumber;
    }
}

void SetClubNumber(int64_t gcKey, int32_t clubNumber) {
    if (desktop::LobbyTable* table = Lobby(gcKey))
        table->clubNumber = clubNumber;
}

// Goes through LobbyRelay instead of writing the record here, as the two setters above do.
void SetSeated(int64_t gcKey, bool seated) {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->SetSeated(gcKey, seated);
}

void RemoveTable(int64_t gcKey) {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->Remove(gcKey);
}

void CloseAllTables() {
    if (desktop::LobbyRelay* lobby = desktop::LobbyRelay::Current())
        lobby->CloseAll();
}

// The 0 given outside a table process cannot be mistaken for a table, as ReadTableArguments
// accepts no key below 1.
int64_t OwnKey() {
    const desktop::TableRelay* table = desktop::TableRelay::Current();
    return table ? table->Key() : 0;
}

// Hands out the shared struct itself: window code assigns its members, and callers must test a
// member before use, since calling an empty std::function throws.
DesktopCalls& Calls() {
    return Bound().calls;
}

namespace detail {

const Handler* LobbyHandler(int16_t id) {
    return FindIn(Bound().lobby, id);
}

// TableRelay asks for this after it has dealt with kDisconnectId and kOpenDelayId, so a handler
// set for those is not reached. It asks before kForceCloseId and the generic path, so a handler
// for kForceCloseId replaces the quit.
const Handler* TableHandler(int16_t id) {
    return FindIn(Bound().table, id);
}

// The first hook to return true ends the run, and hooks added after it do not see the message. A
// hook that must look at every message therefore has to be added before any that may take it.
bool RunForwardHooks(int64_t gcKey, MessageView message) {
    const auto& hooks = Bound().forwardHooks;
    for (size_t at = 0; at < hooks.size(); ++at) {
        if (hooks[at](gcKey, message))
            return true;
    }
    return false;
}

void RunRequestHooks(int64_t gcKey, MessageView request) {
    const auto& hooks = Bound().requestHooks;
    for (size_t at = 0; at < hooks.size(); ++at)
        hooks[at](gcKey, request);
}

void RunReady(int64_t gcKey) {
    RunEach(Bound().ready, gcKey);
}

void RunGone(int64_t gcKey) {
    RunEach(Bound().gone, gcKey);
}

} // namespace detail
} // namespace relay
