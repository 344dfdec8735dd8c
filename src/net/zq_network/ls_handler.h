#pragma once

// The one TCP connection to the login server: framing, the key handshake, the alive ping and the event queue.
// Whatever happens on the socket only queues an event; nothing reaches the application before PopPacket.

#include "net/zq_network/Frame.h"
#include "net/zq_network/LinkTypes.h"
#include "net/zq_network/pk_encoder.h"

#include <QTcpSocket>

#include <deque>

// The owner of the tunnels that ride on the link.
class callback_net {
public:
    virtual void OnRelayRecv(const MessageHeader& header, const PacketObject& packet) = 0;
    virtual void OnLSDisconnected() = 0;

protected:
    ~callback_net() = default;
};

class ls_handler {
public:
    ls_handler(callback_app& app, callback_net& net, bool checkAlive, const ScramblerSettings& scrambler);
    ~ls_handler();

    void Connect(const QString& host, int port);
    // Discards the queued events, then queues the loss of every tunnel and of the link.
    void Disconnect();
    bool IsDown() const;

    // A failure other than not_connected has dropped the link.
    _e_error send(MessageView message, std::optional<int64_t> relayKey = {});

    // Whether the login server owes the client an answer.
    void AwaitAnswer(bool awaiting);

    void Update(double elapsed);
    // Seconds until Update has work: the next ping, the connect time-out or the end of a silence. Infinite while down.
    double DueIn() const;
    void PushEvent(PacketObject event);
    void PopPacket();
    bool HasEvents() const { return !_just_received.empty(); }
    // Whose event the last PopPacket took: 0 for the link's own (its messages included), a tunnel's key for that
    // tunnel's; empty when it took none. For measuring what a frame was spent on.
    std::optional<int64_t> LastTaken() const { return _last_taken; }

private:
    void OnConnect();
    void OnReceive();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnSecretNumRes(const PacketObject& packet);
    void process_packet(const PacketObject& packet);
    void UpdatePingCheck(double elapsed);
    bool IsOwed() const;
    _e_error SendData(MessageView message, std::optional<int64_t> relayKey = {});
    void Fail(const QString& text);

    callback_app& _app;
    callback_net& _net;
    const bool _check_alive;

    LinkState _state = LinkState::none;
    QTcpSocket _socket;
    bool _socketUp = false;
    ZQSendBuffer _zq_send;
    ZQRecvBuffer _zq_recv;
    QByteArray _write_buffer;
    std::deque<PacketObject> _just_received;
    std::optional<int64_t> _last_taken;

    // Seconds left.
    double _real_connect_time = 0;
    double _real_send_ping_time = 0;
    double _real_recv_ping_time = 0;
    bool _awaiting = false;
};
