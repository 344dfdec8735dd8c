#pragma once

// A table process's side of the desktop edition: one connection to the lobby process on the loopback interface. It
// introduces itself with its key and the one-time token from its environment, then applies what the lobby relays
// through the same commands as the one-window edition, and sends the table's requests back as their relay copies.
// Once the connection is lost it stays lost: the table keeps its last state on screen and the lobby ends the process.

#include "desktop/link/LocalLink.h"
#include "framework/JQMonoSingleton.h"
#include "net/DesktopLink.h"
#include "net/Transport.h"

#include <deque>

namespace desktop {

class TableRelay final : public JQMonoSingleton<TableRelay>, public DesktopLink, private Transport {
public:
    // Null unless this is a table process.
    static TableRelay* Current();

    TableRelay();
    ~TableRelay() override;

    // Connects to the lobby on that port with that token; every request goes to it from now on.
    void Open(int64_t gcKey, quint16 relayPort, QString token);
    // Once the window exists: introduces this process now rather than when its event loop first turns, so that the
    // lobby's replay of the table's messages runs while the rest of the process starts.
    void IntroduceNow();
    int64_t Key() const { return _gcKey; }
    bool IsConnected() const { return _client.IsConnected(); }
    void Send(int16_t id, const QByteArray& body);

    // DesktopLink
    bool IsTableProcess() const override { return true; }
    bool Forward(int64_t, MessageView) override { return false; }
    int GetEmptyTableIndex() const override { return -1; }
    void SetTotalLockListCount(int) override {}
    void OnTableConnected(int64_t, bool) override {}
    bool FocusOpenTable(uint32_t, int32_t) override { return false; }
    int GetPlayTableCount() const override { return 0; }
    bool IsFocus() const override;
    void FocusLobby() override;
    void FocusTable(int64_t gcKey) override;
    void SetTitle(const QString& title) override;
    void RefreshTableTitle() override;
    double GetTableOpenDelay() const override { return _openDelay; }
    void RequestClose(int64_t gcKey, bool direct) override;
    void RequestRegistrationCancel(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) override;
    void RequestLiveEvents() override;
    void BroadcastDisconnect() override {}
    void RemoveProcess(int64_t) override {}
    void Disconnect() override {}
    void SetupServer() override {}

private:
    void Update() override;
    double StepsDue() const override;

    void OnConnected();
    void OnLost();
    void Take(int16_t id, const QByteArray& body);
    void OnMessage(int16_t id, const QByteArray& body);
    void Apply(int16_t id, const QByteArray& body);

    // Transport
    void SendToLogin(MessageView message) override;
    void SendToTable(int64_t gcKey, MessageView message) override;
    void SendToLoginFor(int64_t gcKey, MessageView message) override;
    void SendRequest(int64_t gcKey, MessageView message);

    LocalLink::Client _client;
    int64_t _gcKey = 0;
    QString _token;
    double _openDelay = 0;
    bool _lost = false;
    // The table's messages that came while its scene was still being made, in order.
    std::deque<std::pair<int16_t, QByteArray>> _early;
};

} // namespace desktop
