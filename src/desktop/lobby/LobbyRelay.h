#pragma once

// The lobby process's side of the desktop edition: the relay server on the loopback interface, the tables and their
// processes, the forwarding of each table's server messages to its process and of its requests to the server.
//
// A table is opened by the game server's acceptance of its key, and only then is its process started. Until that
// process shows its key and one-time token (the handshake), what is sent to the table waits in its queue, which then
// drains one message per fixed step; later messages wait behind what the queue still holds. A connection that shows
// anything else is closed, and only that one. A table's process that ends, or cannot start, closes the table's
// tunnel and frees its key.

#include "desktop/link/LocalLink.h"
#include "desktop/lobby/TableLauncher.h"
#include "desktop/lobby/TableRegistry.h"
#include "framework/JQMonoSingleton.h"
#include "net/DesktopLink.h"

#include <optional>
#include <vector>

namespace desktop {

class LobbyRelay final : public JQMonoSingleton<LobbyRelay>, public DesktopLink {
public:
    // Null unless this is the lobby process.
    static LobbyRelay* Current();

    LobbyRelay();
    ~LobbyRelay() override;

    // Listens unless it already does. False when the port cannot be taken.
    bool Listen();
    // Where it listens from the next listen on, instead of the relayPort setting: 0 takes a free port from the system
    // at each listen, so that lobbies side by side (journeys, tests) never meet. The tables learn it from their launch.
    static void ListenOn(std::optional<quint16> port);
    quint16 Port() const { return _server.Port(); }
    TableRegistry& Registry() { return _tables; }

    void Send(int64_t gcKey, int16_t id, const QByteArray& body, relay::AtTurn atTurn = {});
    void SendToAll(int16_t id, const QByteArray& body);
    // Ends a table's process and forgets the table.
    bool Remove(int64_t gcKey);
    void CloseAll();
    void SetSeated(int64_t gcKey, bool seated);

    // DesktopLink
    bool IsTableProcess() const override { return false; }
    bool Forward(int64_t gcKey, MessageView message) override;
    int GetEmptyTableIndex() const override;
    void SetTotalLockListCount(int count) override;
    void OnTableConnected(int64_t gcKey, bool accepted) override;
    bool FocusOpenTable(uint32_t tableNumber, int32_t tournamentID) override;
    int GetPlayTableCount() const override { return _tables.SeatedCount(); }
    bool IsFocus() const override;
    void FocusLobby() override;
    void FocusTable(int64_t gcKey) override;
    void SetTitle(const QString& title) override;
    void RefreshTableTitle() override;
    double GetTableOpenDelay() const override { return 0; }
    void RequestClose(int64_t, bool) override {}
    void RequestRegistrationCancel(int64_t, int32_t, uint32_t) override {}
    void RequestLiveEvents() override {}
    void BroadcastDisconnect() override;
    void RemoveProcess(int64_t gcKey) override { Remove(gcKey); }
    void Disconnect() override;
    void SetupServer() override;

    // How long a table's process may take to quit after it was told to.
    static constexpr int kGraceMs = 1500;
    static constexpr double kHeldTableSpacing = 1.5;

private:
    void FixedUpdate() override;
    void OnApplicationQuit() override;

    void OnMessage(int connection, int16_t id, const QByteArray& body);
    void OnConnectionLost(int connection);
    void Handshake(int connection, QByteArrayView body);
    void Welcome(LobbyTable& table);
    void RunAtTurn(int64_t gcKey, const RelayFrame& frame);
    void PassRequest(const LobbyTable& table, int16_t id, QByteArrayView body);

    void StartTable(int64_t gcKey, double delay);
    void StartHeldTables();
    void StopHeldTables(); // hides the overlay of a reopening cut short
    bool IsOpeningATable() const;
    void OnProcessExited(int64_t gcKey, int exitCode);
    void Forget(int64_t gcKey, bool closeConnection);
    void SendCount();

    LocalLink::Server _server;
    TableRegistry _tables;
    TableLauncher _launcher;
    int _nextPort = 47777; // only grows
    int _heldTotal = 0;    // held tables expected back, 0 when none are
    int _heldAnswered = 0; // answers of the game servers since, accepted or refused
    std::vector<int64_t> _heldAccepted;
    RoutineHandle _heldStarts;
};

} // namespace desktop
