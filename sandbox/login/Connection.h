// One client's socket at the login server: frames, the key handshake, tunnels, and the way from bytes to a handler.
#pragma once

#include "net/zq_network/Frame.h"
#include "sandbox/core/World.h"

class QTcpSocket;

namespace sandbox {

class Connection final : public Link {
public:
    // `closed` runs once, from the event loop, and may destroy the connection.
    Connection(World& world, QTcpSocket& socket, std::function<void(Connection&)> closed);
    ~Connection() override;

    void Send(MessageView message) override;
    void Dismiss() override;
    void Cut();
    // Sends the first bytes of a frame and then nothing, with the socket left open.
    void Stall();
    std::vector<Tunnel*> Tunnels() const;

private:
    class Relay;
    enum class Phase { AwaitingKeyRequest, AwaitingConfirmation, Open, Dismissed };

    void Read();
    // Each of these four answers false for malformed input.
    bool Receive(const QByteArray& bytes);
    bool Handshake(uint32_t id);
    bool ReceiveControl(const MessageHeader& header, const QByteArray& bytes);
    bool ReceiveRequest(const MessageHeader& header, const QByteArray& bytes);

    template <class Peer>
    void Dispatch(Peer& peer, const char* name, MessageView request);
    // Records one of the link's own messages; true unless a switch says to ignore it.
    bool Heeds(const QString& name);
    void Write(MessageView message, std::optional<int64_t> relayKey);

    void OpenTunnel(int64_t clientKey, int64_t address);
    // The server's key of the tunnel that a client's close names.
    int64_t RemoteKeyOf(int64_t closedKey) const;
    void EndTunnel(int64_t remoteKey, CloseReason reason);

    World& _world;
    QTcpSocket& _socket;
    ZQSendBuffer _send;
    ZQRecvBuffer _receive;
    Phase _phase = Phase::AwaitingKeyRequest;
    bool _stalled = false;
    std::map<int64_t, std::unique_ptr<Relay>> _tunnels; // by remote key
    int64_t _nextRemoteKey;
};

} // namespace sandbox
