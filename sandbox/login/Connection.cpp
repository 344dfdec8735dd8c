/*
 * Turns a client's socket bytes into typed messages for the router, and writes what handlers send
 * back as scrambled frames. Read takes whole frames from the receive buffer, Receive sorts them by
 * phase and category, and Dispatch lets a traffic rule or a route answer. A request with a relay
 * key goes to a Relay, whose own Send ends in the same Write as the link's. Nothing but the
 * handshake is taken before the phase is Open, and Dismissed is final.
 */
#include "sandbox/login/Connection.h"

#include "net/zq_network/LinkMessages.h"
#include "protocol/ErrorCodes.h"
#include "sandbox/core/Messages.h"

#include <QTcpSocket>

namespace sandbox {
namespace {

// Far from any slot number and wider than 32 bits, so that a client that confuses or cuts keys is found out.
constexpr int64_t kFirstRemoteKey = 0x7'0000'1000;

} // namespace

// A tunnel goes by two keys: messages to the client carry clientKey, while _remoteKey finds the
// entry in _tunnels. The constructor dereferences the link's account, so a Relay may be made only
// after login.
class Connection::Relay final : public Tunnel {
public:
    Relay(Connection& connection, int64_t clientKey, int64_t remoteKey)
        : Tunnel(*connection.account), clientKey(clientKey), _connection(connection), _remoteKey(remoteKey) {}

    void Send(MessageView message) override {
        if (open)
            _connection.Write(message, clientKey);
    }

    void Close() override {
        // A second Close does nothing, so the client gets one close message and one removal is
        // scheduled.
        if (!std::exchange(open, false))
            return;
        _connection.Send(s_pk_low_close{._key = clientKey});
        // EndTunnel destroys this Relay, so it is left to the scheduler: whoever called Close may
        // still be using the tunnel.
        _end = _connection._world.scheduler.After({},
                                                  [this] { _connection.EndTunnel(_remoteKey, CloseReason::ByServer); });
    }

    const int64_t clientKey;
    bool open = true;

private:
    Connection& _connection;
    const int64_t _remoteKey;
    Timer _end;
};

Connection::Connection(World& world, QTcpSocket& socket, std::function<void(Connection&)> closed)
    : _world(world), _socket(socket), _nextRemoteKey(kFirstRemoteKey) {
    _world.links.push_back(this);
    _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(&_socket, &QTcpSocket::readyRead, &_socket, [this] { Read(); });
    // Queued, because a write can find the socket closed while a dealer is in the middle of a broadcast.
    const auto onClosed = [this, closed] {
        Dismiss();
        closed(*this);
    };
    QObject::connect(&_socket, &QTcpSocket::disconnected, &_socket, onClosed, Qt::QueuedConnection);
}

Connection::~Connection() {
    // Dismiss has already done this for a link that closed; a connection destroyed while still
    // open needs it here.
    std::erase(_world.links, this);
    // The slots capture this, so they must be gone before the object is. The socket itself is
    // deleted later, because the destructor can run inside one of its signals.
    _socket.disconnect(&_socket);
    _socket.deleteLater();
}

void Connection::Send(MessageView message) {
    Write(message, std::nullopt);
}

void Connection::Dismiss() {
    // The phase changes first: a second call returns here, and whatever the listeners below try to
    // send is dropped by Write.
    if (std::exchange(_phase, Phase::Dismissed) == Phase::Dismissed)
        return;
    std::erase(_world.links, this);
    // Reads the first entry afresh each time, since EndTunnel takes it out of the map. Tunnels end
    // before the link's own listeners hear of the loss.
    while (!_tunnels.empty())
        EndTunnel(_tunnels.begin()->first, CloseReason::LinkLost);
    for (const auto& listener : _world.router.linkClosed)
        listener(*this);
}

// Drops unsent data and closes at once. Dismissal follows from the event loop, so the connection
// outlives this call.
void Connection::Cut() {
    _socket.abort();
}

void Connection::Stall() {
    if (_stalled || _phase != Phase::Open || _socket.state() != QTcpSocket::ConnectedState)
        return;
    QByteArray bytes;
    if (!pk_encoder::write(ZQD_AlivePing(), bytes))
        return;
    // The whole ping is scrambled but only its header goes out, so the client waits for a body.
    // _stalled then makes Write drop whatever follows, which would otherwise be read as the
    // missing part.
    _send.ScramblePacket(bytes, ZQBuffer::LargestServerFrame);
    _socket.write(_send.lpPacket.first(ZQBuffer::ZQD_MIN_LEN_HEADER));
    _socket.flush();
    _stalled = true;
}

std::vector<Tunnel*> Connection::Tunnels() const {
    std::vector<Tunnel*> tunnels;
    for (const auto& [key, relay] : _tunnels) {
        // A relay that the server has closed stays in the map until its scheduled removal, and is
        // left out here.
        if (relay->open)
            tunnels.push_back(relay.get());
    }
    return tunnels;
}

void Connection::Write(MessageView message, std::optional<int64_t> relayKey) {
    // Dropped without a fault: handlers and broadcasts need not check whether the link can still
    // carry a message.
    if (_phase == Phase::Dismissed || _stalled || _world.traffic.linkSilent ||
        _socket.state() != QTcpSocket::ConnectedState)
        return;
    QByteArray bytes;
    const bool written =
        relayKey ? pk_encoder::relay_write(message, *relayKey, bytes) : pk_encoder::write(message, bytes);
    if (!written || !_send.ScramblePacket(bytes, ZQBuffer::LargestServerFrame)) {
        _world.Fault(QString("message %1/%2 is too large to send").arg(message.header->high).arg(message.header->low));
        return Cut();
    }
    _socket.write(_send.lpPacket);
    _socket.flush();
    // Told only of messages handed to the socket, and whether each went through a tunnel.
    if (_world.traffic.sent)
        _world.traffic.sent(message, relayKey.has_value());
}

// One readyRead can bring part of a frame or several, so the loop runs until the buffer has no
// complete frame. A handler may cut the link, which is why the socket's state is checked before
// each frame.
void Connection::Read() {
    _receive.AddRecvData(_socket.readAll());
    while (_socket.state() == QTcpSocket::ConnectedState) {
        const FrameStatus status = _receive.EndReadWaiting(ZQBuffer::LargestClientFrame);
        if (status == FrameStatus::Waiting)
            return;
        if (status != FrameStatus::Complete) {
            _world.Fault("malformed frame: " + _receive.ErrorText(status));
            return Cut();
        }
        if (!Receive(_receive.recvPacketData)) {
            _world.Fault("malformed or misplaced message, header " + _receive.recvPacketData.left(8).toHex(' '));
            return Cut();
        }
    }
}

bool Connection::Receive(const QByteArray& bytes) {
    // Frames that arrive after dismissal are swallowed and not reported as malformed.
    if (_phase == Phase::Dismissed)
        return true;
    const std::optional<MessageHeader> header = pk_encoder::read_header(bytes);
    if (!header)
        return false;
    if (_phase != Phase::Open)
        return Handshake(header->id);
    // Only keys already handed out pass. After two tunnels these are 0x700001000 and 0x700001001,
    // and 0x700001002 is refused. The key of an ended tunnel still passes, as a message may have
    // been under way.
    if (header->relayKey && (*header->relayKey < kFirstRemoteKey || *header->relayKey >= _nextRemoteKey))
        return false;
    // The upper 16 bits of an id are its category: 0x00120003 belongs to category 0x0012.
    const uint16_t category = header->id >> 16;
    const bool control = category == kLinkCategory || category == kTunnelCategory;
    return control ? ReceiveControl(*header, bytes) : ReceiveRequest(*header, bytes);
}

bool Connection::Handshake(uint32_t id) {
    if (_phase == Phase::AwaitingConfirmation) {
        _phase = Phase::Open;
        return id == MPCS_SecretCLRPT::kId;
    }
    if (id != MPCS_SecretNumReq::kId)
        return false;
    // An ignored key request leaves the phase as it was, so the client can ask again.
    if (!Heeds("handshake"))
        return true;

    const auto word = [this] { return uint32_t(_world.random.Next()); };
    const MPSC_SecretNumRes keys{.toClient = {word(), word(), word()},
                                 .toServer = {word(), word(), word()},
                                 .toServerSeed = word(),
                                 .toClientSeed = word()};
    // Must precede both SetState calls: the client cannot read a frame scrambled with keys that it
    // has yet to receive.
    Send(keys);
    _send.SetState(keys.toClient.x, keys.toClient.y, keys.toClient.z, keys.toClientSeed);
    _receive.SetState(keys.toServer.x, keys.toServer.y, keys.toServer.z, keys.toServerSeed);
    _phase = Phase::AwaitingConfirmation;
    return true;
}

// A message that a switch ignores is still well formed and answers true; false would make Read cut
// the link. Pings are recorded and get no reply.
bool Connection::ReceiveControl(const MessageHeader& header, const QByteArray& bytes) {
    switch (header.id) {
    case ZQD_AlivePing::kId: Heeds("ping"); return true;
    case s_pk_low_ping::kId: Heeds("tunnel-ping"); return header.relayKey.has_value();
    case s_pk_low_connect_to_ls::kId: {
        s_pk_low_connect_to_ls request;
        if (!pk_encoder::read(request, bytes))
            return false;
        if (Heeds("tunnel-open"))
            OpenTunnel(request._key, request._server_address);
        return true;
    }
    case s_pk_low_close::kId: {
        // Never answered: the client answers a close with one of its own.
        s_pk_low_close request;
        if (!pk_encoder::read(request, bytes))
            return false;
        if (Heeds("tunnel-close"))
            EndTunnel(RemoteKeyOf(request._key), CloseReason::ByClient);
        return true;
    }
    default: return false;
    }
}

bool Connection::ReceiveRequest(const MessageHeader& header, const QByteArray& bytes) {
    // An id outside the catalogue is malformed and costs the client its link. One that is known
    // but has no route is only a fault, reported in Dispatch.
    const CatalogueEntry* entry = Catalogue::Find(header.id);
    if (!entry)
        return false;
    const AnyMessage request = entry->Create();
    if (!(header.relayKey ? pk_encoder::read_relay(request.message, bytes) : pk_encoder::read(request.message, bytes)))
        return false;

    if (!header.relayKey) {
        Dispatch<Link>(*this, entry->name, request.message);
        return true;
    }
    // A request may have crossed the tunnel's close.
    if (const auto tunnel = _tunnels.find(*header.relayKey); tunnel != _tunnels.end() && tunnel->second->open)
        Dispatch<Tunnel>(*tunnel->second, entry->name, request.message);
    return true;
}

template <class Peer>
void Connection::Dispatch(Peer& peer, const char* name, MessageView request) {
    const QJsonObject fields = ToJson(request);
    // Recorded before anything is decided, so silenced and refused requests are seen too.
    std::optional<Interference> rule = _world.traffic.Receive(name, fields);
    if (_world.traffic.linkSilent || (rule && rule->kind == Interference::Silent))
        return;

    // With a rule in force the handler does not run, and the answer is made from the rule. Without
    // one, a route open to logged-in players only turns into a not_login refusal when the link has
    // no account.
    if (!rule) {
        const auto& routes = _world.router.Routes<Peer>();
        const auto route = routes.find(request.header->message_id());
        if (route == routes.end())
            return _world.Fault(QString("unhandled request %1").arg(name));
        if (account || route->second.access == Access::Anyone)
            return route->second.handle(peer, *request.header);
        // Not a fault: a player can tap while the client logs in again.
        rule = {Interference::Refuse, int(_e_lcs_err_t::not_login)};
    }
    if (const MadeMessage answer = MakeAnswer(name, fields, *rule); answer.made)
        peer.Send(answer.made->message);
}

bool Connection::Heeds(const QString& name) {
    // Any rule for the name means ignore, whatever its kind. Receive comes first so that the
    // message is recorded even while the link is silent.
    return !_world.traffic.Receive(name, {}) && !_world.traffic.linkSilent;
}

void Connection::OpenTunnel(int64_t clientKey, int64_t address) {
    if (!account || !issuedAddresses.contains(address)) {
        _world.Fault("a tunnel to an address that was not issued");
        return Send(s_pk_low_close{._key = clientKey});
    }
    // A client that gave up while its tunnel was opening could not name it in its close.
    const auto stale =
        std::ranges::find(_tunnels, clientKey, [](const auto& entry) { return entry.second->clientKey; });
    if (stale != _tunnels.end())
        EndTunnel(stale->first, CloseReason::ByClient);

    // Keys only count up and are not used again, so a late message for an ended tunnel cannot
    // reach a newer one.
    const int64_t remoteKey = _nextRemoteKey++;
    _tunnels[remoteKey] = std::make_unique<Relay>(*this, clientKey, remoteKey);
    Send(s_pk_low_connect_res{._key = clientKey, ._remote_key = remoteKey});
}

int64_t Connection::RemoteKeyOf(int64_t closedKey) const {
    // A client that refuses a connect reply names the tunnel by its own key. Slot 0 cannot be told from the key that a
    // client sends for a tunnel that was still opening, which names none.
    if (closedKey <= 0 || closedKey >= kFirstRemoteKey)
        return closedKey;
    const auto refused =
        std::ranges::find(_tunnels, closedKey, [](const auto& entry) { return entry.second->clientKey; });
    return refused == _tunnels.end() ? 0 : refused->first;
}

void Connection::EndTunnel(int64_t remoteKey, CloseReason reason) {
    // Out of the map before the listeners run, so a nested call for the same key finds nothing.
    // The extracted node keeps the Relay alive until this method returns.
    const auto ended = _tunnels.extract(remoteKey);
    if (!ended)
        return;
    Relay& tunnel = *ended.mapped();
    const bool wasOpen = std::exchange(tunnel.open, false);
    // A tunnel that Close has already shut is reported as ByServer, even if the client's close or
    // the loss of the link gets here before the scheduled removal.
    for (const auto& listener : _world.router.tunnelClosed)
        listener(tunnel, wasOpen ? reason : CloseReason::ByServer);
}

} // namespace sandbox
