#pragma once

// How the code of the desktop edition talks between the lobby process and its table processes. Relay ids and bodies
// are those of RelayCatalogue.h and RelayCodec.h.
//
// What needs no code: a server message of a table whose id has a Mirror entry goes to that table's process by
// itself, where it runs the same command as in the one-window edition; a request sent in a table process reaches the
// server through the lobby on that table's tunnel. A handler set for an id replaces that path for the id, on its side.
//
// Handlers and hooks may be set at any time, also before the edition starts; in the one-window edition nothing calls
// them. Everything runs on the main thread. Several hooks of one kind run in the order they were added.

#include "net/zq_network/pk_encoder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace relay {

// Which process this is. Both false in the one-window edition.
bool IsLobbyProcess();
bool IsTableProcess();

// A handler for what arrives under a relay id. In the lobby process `gcKey` is the key of the connection's handshake
// (never a key read from the body); in a table process it is the key in the body. Messages from a connection that has
// not completed its handshake reach no handler.
using Handler = std::function<void(int64_t gcKey, QByteArrayView body)>;
void SetLobbyHandler(int16_t id, Handler); // lobby process: from a table process
void SetTableHandler(int16_t id, Handler); // table process: from the lobby process

// Lobby process. A table that is not connected yet keeps what is sent to it in its queue; a key with no table at all
// (never opened, or closed) drops it. Messages for a connected table wait behind what its queue still holds.
void SendToTable(int64_t gcKey, int16_t id, const QByteArray& body);
// The same, and `atTurn` runs with the key and the message again just before it goes to the table: at once for a
// connected table with nothing queued, else when its turn in the queue comes (it is then read from the body again).
using AtTurn = std::function<void(int64_t gcKey, MessageView message)>;
void SendToTable(int64_t gcKey, int16_t id, const QByteArray& body, AtTurn atTurn);
// Only to the tables that are connected now.
void SendToAllTables(int16_t id, const QByteArray& body);
// Table process. Nothing happens when the lobby is not connected.
void SendToLobby(int16_t id, const QByteArray& body);

// Lobby process: runs before the generic forwarding of a server message of a table (Command::RunCommand ->
// DesktopLink::Forward). Returns true when it took the message itself (it is then not forwarded by the generic path);
// it may also only look at it and return false. It runs when the message arrives, also while the table's process is
// still starting: what it stores about the table must therefore go through the calls below, which keep it per key.
using ForwardHook = std::function<bool(int64_t gcKey, MessageView message)>;
void AddForwardHook(ForwardHook);

// Lobby process: runs as a table's request goes on to the servers by the generic path, with the key of the table that
// sent it. It only looks.
using RequestHook = std::function<void(int64_t gcKey, MessageView request)>;
void AddRequestHook(RequestHook);

// Lobby process: runs when a table process's handshake completes (control messages such as 35, 40, 41, 42, 44 are
// sent from here; they go ahead of what the table's queue holds), and when a table goes (removed, closed, its process
// ended or never started). The spine itself sends 52 (the open
// delay) before these run and 50 (the table count, to all) after them, and 33 and 55; the table side handles 52 and
// 33 itself, and leaves 50 and 55 to whoever sets their table handlers.
void OnTableReady(std::function<void(int64_t gcKey)>);
void OnTableGone(std::function<void(int64_t gcKey)>);

// Lobby process: what is known of each open table, kept per key from the game server's answer until the table goes.
struct TableRecord {
    int64_t gcKey = 0;
    int32_t tournamentID = 0; // 0 for a ring table
    uint32_t tableNumber = 0; // 0 until known
    int32_t clubNumber = 0;   // the player's club at that table, 0 for none
    bool connected = false;   // its process has completed the handshake
    bool seated = false;      // the player holds a seat there
    int64_t windowHandle = 0; // from the handshake
    int64_t processID = 0;    // 0 until started
};
// The tables whose process has been started, in key order: those the quit and logout questions count and the
// arrangements place. A held table that waits for its turn to reopen is not among them yet.
std::vector<TableRecord> Tables();
// Null for a key with no table.
const TableRecord* FindTable(int64_t gcKey);
// -1 when there is none.
int64_t FindTableByNumber(uint32_t tableNumber);
std::vector<int64_t> TablesOfTournament(int32_t tournamentID);
// Every table of the same tournament as that one (all ring tables for a ring table), itself included.
std::vector<int64_t> SameTournamentTables(int64_t gcKey);
void SetTableInfo(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber);
void SetClubNumber(int64_t gcKey, int32_t clubNumber);
// The count that DesktopLink::GetPlayTableCount answers is the number of tables marked seated.
void SetSeated(int64_t gcKey, bool seated);

// Lobby process: ends one table's process (55, then its end after a short grace), or all of them, keeping the relay
// server up. The queues of what was not delivered go with them.
void RemoveTable(int64_t gcKey);
void CloseAllTables();

// Table process: its own key, from its command line.
int64_t OwnKey();

// What DesktopLink does, in either process, for the calls that belong to windows and to control messages. Unset, a
// call does nothing (and `isFocus` answers true). Set by the code of those windows and messages.
struct DesktopCalls {
    std::function<bool()> isFocus;
    std::function<void()> focusLobby;
    std::function<void(int64_t gcKey)> focusTable;
    std::function<void(const QString& title)> setTitle;
    std::function<void()> refreshTableTitle;
    std::function<void(int64_t gcKey, bool direct)> requestClose;
    std::function<void(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber)> requestRegistrationCancel;
    std::function<void()> requestLiveEvents;
    // Table process: the native handle of its window, for the handshake (0 when unset).
    std::function<int32_t()> windowHandle;
    // Lobby process: places a table's window by the handle of its handshake and brings it to the front.
    std::function<void(int64_t windowHandle, const QRect& frame)> placeWindow;
    // Lobby process: where the window of a table that starts now first opens; none leaves it to the table.
    std::function<std::optional<QRect>(int64_t gcKey)> openingFrame;
};
DesktopCalls& Calls();

// For the two relay ends themselves.
namespace detail {
const Handler* LobbyHandler(int16_t id);
const Handler* TableHandler(int16_t id);
// True when a hook took the message.
bool RunForwardHooks(int64_t gcKey, MessageView message);
void RunRequestHooks(int64_t gcKey, MessageView request);
void RunReady(int64_t gcKey);
void RunGone(int64_t gcKey);
} // namespace detail

} // namespace relay
