#pragma once

// The client's one connection: the login-server link, a tunnel for each table, and what follows when either opens or
// closes. The request operations are inherited from net/requests/. Nothing here reports back inside the call: each
// frame takes at most one event from the link.

#include "framework/JQMonoSingleton.h"
#include "net/SessionHooks.h"
#include "net/TableDataInfo.h"
#include "net/requests/Requests.h"
#include "net/zq_network/LinkTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

class Networker;
class Transport;
class Veltrane_PacketProcess;
struct P_Gps_info;

class NetworkManager final : public JQMonoSingleton<NetworkManager>, public Requests, private callback_app {
public:
    NetworkManager();
    ~NetworkManager() override;

    Veltrane_PacketProcess& PacketProcess() { return *_packetprocess; }

    void Connect(const QString& ip, int port, bool showLoading);
    bool IsLsConnected() const { return _isLsConnected; }
    // Whose event this frame took from the network library: 0 for the login link's, a slot for its tunnel's; empty
    // when none came. The library hands over one event a frame; this says what a frame was spent on.
    std::optional<int64_t> EventTaken() const;
    // Closes the link and returns to the intro.
    void Disconnect();
    // The same, and forgets the kept login.
    void Logout();
    // Closes the link as if it had been lost.
    void DropLink();
    // Closes the link with nothing to follow, neither the intro nor a reconnect: a connect to another login server
    // comes next.
    void LetGo();

    // Opens the tunnel of a slot and, once it is open, joins the table of the slot's record.
    void RelayConnect(const QString& ip, int port, int index);
    // Closes a slot's tunnel. Its table is removed when the link reports that.
    void req_relay_disconnect(int64_t gcKey);
    // The slot of the last RelayConnect.
    int64_t GetGCKey() const { return _gcKey; }

    // The table of the slot has been entered: its view shows it, or its process will.
    void EntryDone(int64_t gcKey) { _entering.erase(gcKey); }
    bool IsEntering(int64_t gcKey) const { return _entering.contains(gcKey); }
    // An entry that the client cannot use: its tunnel is closed and its slot freed (in the desktop edition its table
    // process ends and its key is freed), and the player is told that the table could not be opened.
    void GiveUpEntry(int64_t gcKey);

    // Null if the slot has none.
    TableDataInfo* GetTableDataInfo(int64_t gcKey);
    void SetTableDataInfo(int64_t gcKey, const TableDataInfo& info) { _tabledataInfo[gcKey] = info; }
    void RemoveTableDataInfo(int64_t gcKey) { _tabledataInfo.erase(gcKey); }

    void SendToLogin(MessageView message) override;
    void SendToTable(int64_t gcKey, MessageView message) override;
    void SendToLoginFor(int64_t gcKey, MessageView message) override;
    // A request that waits for its answer behind the overlay.
    void ShowOverlay(Overlay overlay) override;
    // A request sent for a desktop table process, which waits for its answer.
    void AwaitTableAnswer(int64_t gcKey);

    // Takes every request in place of the socket, while set.
    Transport* transport = nullptr;
    SessionHooks hooks;
    // A lost link is being restored, so the next login is a re-login.
    bool isRelogin = false;

private:
    void Awake() override;
    void EarlyUpdate() override;
    // Events that wait for their turn are due at once. Pings are tens of seconds apart, and never wait for longer
    // than the frame loop's longest rest.
    double StepsDue() const override;
    void OnApplicationQuit() override;

    void OnConnected() override;
    void OnRecved(uint16_t category, uint16_t number, const PacketObject& packet) override;
    void OnDisconnected() override;
    void OnRelayConnected(int64_t gcKey) override;
    void OnRelayRecved(int64_t gcKey, uint16_t category, uint16_t number, const PacketObject& packet) override;
    void OnRelayDisconnected(int64_t gcKey, bool isSocketClose) override;
    void OnErrorLog(const QString& text) override;

    void OnLinkLost();
    void EndSession();

    Routine DoConnectREQ(int64_t gcKey, TableDataInfo table);
    void JoinTable(int64_t gcKey, const TableDataInfo& table, const P_Gps_info& gps);
    void conn_P_Connect_Version_REQ(int64_t gcKey);
    void conn_P_Connect_REQ(int64_t gcKey, const TableDataInfo& table, const P_Gps_info& gps);
    void AbandonTable(int64_t gcKey);
    void OnUnreadable(uint32_t id, int64_t gcKey);
    void TellEntryFailed();
    void CloseTunnel(int64_t gcKey);

    std::unique_ptr<Networker> _net;
    std::unique_ptr<Veltrane_PacketProcess> _packetprocess;
    std::map<int64_t, TableDataInfo> _tabledataInfo;
    std::map<int64_t, RoutineHandle> _locationChecks;
    std::set<int64_t> _entering; // slots whose request to join has gone, and whose table has no view yet
    std::set<int64_t> _opening;  // slots whose tunnel has been asked for and has not opened yet
    int64_t _gcKey = 0;
    std::optional<int64_t> _lastSentTo; // the slot of the last request, or none for the login server
    bool _logout = false;               // the client closed the link, and its OnDisconnected is still to come
    bool _lettingGo = false;            // the same, for a link that is let go
    bool _isLsConnected = false;
};
