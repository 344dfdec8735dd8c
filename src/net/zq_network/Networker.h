#pragma once

// The network library as the application sees it: one link to the login server, and inside it a tunnel to the game
// server of each table. A tunnel is named by the table's slot (gcKey). Main thread only.
//
// It has no clock of its own: call Update and then PopPacket once a frame.

#include "net/zq_network/ls_handler.h"

#include <vector>

class Networker final : private callback_net {
public:
    // With `checkAlive`, a link or tunnel that stays silent for option::_ping_recv_time is dropped. Without it, only
    // one that owes the client something: part of a frame, an answer (below), or the reply to a tunnel's opening.
    Networker(callback_app& app, bool checkAlive, const ScramblerSettings& scrambler = {});

    void ls_create(const QString& ip, int port);
    // Ends in OnConnected or, whatever goes wrong, in OnDisconnected.
    _e_error ls_connect();
    // A failure other than not_connected has dropped the link.
    _e_error ls_send(MessageView message) { return _ls.send(message); }
    // Whether the login server, or the game server behind a tunnel, owes the client an answer. The application knows
    // which of their messages are answers, and says when one has come.
    void ls_await(bool awaiting) { _ls.AwaitAnswer(awaiting); }
    void session_await(int64_t gcKey, bool awaiting);
    void ls_disconnect() { _ls.Disconnect(); }
    // There is no link, and no OnDisconnected is still to come.
    bool IsDown() const { return _ls.IsDown(); }

    _e_error session_create(int64_t gcKey, const QString& ip, int port);
    _e_error session_connect(int64_t gcKey);
    _e_error session_send(int64_t gcKey, MessageView message);
    // The tunnel stays listed until it is erased, and can be opened again.
    void session_disconnect(int64_t gcKey);
    bool session_erase(int64_t gcKey);

    // Runs the connect timer and the pings.
    void Update(double elapsed);
    // Seconds until Update next has work, for the link or a tunnel. The pings are due on time only if the caller
    // comes back by then.
    double DueIn() const;
    // Delivers at most one event.
    void PopPacket() { _ls.PopPacket(); }
    bool HasEvents() const { return _ls.HasEvents(); }
    std::optional<int64_t> LastTaken() const { return _ls.LastTaken(); }

private:
    struct tunnel {
        int64_t _gc_key = 0;
        int64_t _server_address = 0;
        LinkState _state = LinkState::none;
        int64_t _remote_key = 0;
        double _send_time = 0; // seconds to the next ping
        double _recv_time = 0; // seconds of silence left
        bool _awaiting = false;
    };

    void OnRelayRecv(const MessageHeader& header, const PacketObject& packet) override;
    void OnLSDisconnected() override;
    void OnControlMessage(uint32_t id, const QByteArray& bytes);
    void on_session_connected(int64_t gcKey, int64_t remoteKey);
    void SendClose(int64_t key);

    // Any send can drop the link and empty the list, so the result is not kept across one.
    tunnel* find_gc(int64_t gcKey);

    callback_app& _app;
    const bool _check_alive;
    QString _ip;
    int _port = 0;
    std::vector<tunnel> _gc_lists;
    ls_handler _ls;
};
