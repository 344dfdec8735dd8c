#include "net/zq_network/ls_handler.h"

#include "net/zq_network/LinkMessages.h"

#include <QMetaEnum>
#include <QNetworkProxy>

#include <algorithm>
#include <limits>

ls_handler::ls_handler(callback_app& app, callback_net& net, bool checkAlive, const ScramblerSettings& scrambler)
    : _app(app), _net(net), _check_alive(checkAlive), _zq_send(scrambler), _zq_recv(scrambler) {
    // The system's proxy is meant for web calls.
    _socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&_socket, &QTcpSocket::connected, [this] { OnConnect(); });
    QObject::connect(&_socket, &QTcpSocket::readyRead, [this] { OnReceive(); });
    QObject::connect(&_socket, &QTcpSocket::errorOccurred, [this](auto error) { OnSocketError(error); });
}

ls_handler::~ls_handler() {
    // The socket signals while it closes, and the owners are half gone by now.
    _socket.blockSignals(true);
}

void ls_handler::Connect(const QString& host, int port) {
    if (_state != LinkState::none)
        return _app.OnErrorLog("already connect call.");

    _state = LinkState::connecting;
    _real_connect_time = option::_connect_time;
    if (port < 1 || port > 0xFFFF)
        return Fail(QString("Socket Connect Error:invalid port %1").arg(port));
    _socket.connectToHost(host, static_cast<uint16_t>(port));
}

void ls_handler::Disconnect() {
    if (_state == LinkState::none)
        return;

    _state = LinkState::none;
    _socketUp = false;
    _socket.abort();
    _zq_send.InitBuf();
    _zq_recv.InitBuf();
    _zq_recv.ClearRecvData();
    _just_received.clear();
    _awaiting = false;

    _net.OnLSDisconnected();
    PushEvent({_e_pk_event::ls_disconnect});
}

bool ls_handler::IsDown() const {
    return _state == LinkState::none &&
           std::ranges::count(_just_received, _e_pk_event::ls_disconnect, &PacketObject::_event_type) == 0;
}

void ls_handler::Fail(const QString& text) {
    _app.OnErrorLog(text);
    Disconnect();
}

void ls_handler::OnConnect() {
    _socketUp = true;
    _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    SendData(MPCS_SecretNumReq());
}

void ls_handler::OnSocketError(QAbstractSocket::SocketError error) {
    if (_state == LinkState::none)
        return;

    const QString name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
    if (error == QAbstractSocket::HostNotFoundError) {
        Fail("get_ip_address error. err:except_domain_to_ip_fail");
    } else if (!_socketUp) {
        Fail(QString("Networker::OnConnect Error(Error:%1)").arg(name));
    } else {
        const QString state = _state == LinkState::connected ? "connected" : "connecting";
        Fail(QString("OnReceive Error(Error:%1, RecvBytes:0, state:%2)").arg(name, state));
    }
}

void ls_handler::OnReceive() {
    _zq_recv.AddRecvData(_socket.readAll());
    _real_recv_ping_time = option::_ping_recv_time;

    FrameStatus status;
    while ((status = _zq_recv.EndReadWaiting()) == FrameStatus::Complete)
        PushEvent({._data = std::move(_zq_recv.recvPacketData)});
    if (status != FrameStatus::Waiting)
        Fail(_zq_recv.ErrorText(status));
}

_e_error ls_handler::send(MessageView message, std::optional<int64_t> relayKey) {
    return _state == LinkState::connected ? SendData(message, relayKey) : _e_error::not_connected;
}

_e_error ls_handler::SendData(MessageView message, std::optional<int64_t> relayKey) {
    const pk_encoder& header = *message.header;
    if (header.high != kLinkCategory && header.high != kTunnelCategory)
        _app.OnPacketLog(QString("SendPacket H:%1 L:%2").arg(header.high).arg(header.low));

    const auto fail = [this](_e_error error) {
        Fail(QString("Send func error. err:%1").arg(ErrorName(error)));
        return error;
    };
    const bool written = relayKey ? pk_encoder::relay_write(message, *relayKey, _write_buffer)
                                  : pk_encoder::write(message, _write_buffer);
    // A message that cannot be written has touched nothing: the sender is told, and the link and its tables stay up.
    if (!written)
        return _e_error::send_make;
    // A refused frame has already stepped the scrambler, so the server could read no later frame: the link goes.
    if (!_zq_send.ScramblePacket(_write_buffer))
        return fail(_e_error::send_scramble_fail);
    if (_socket.write(_zq_send.lpPacket) < 0)
        return fail(_e_error::except_Send_func);

    // At once, so that a request made just before a disconnect still leaves. A broken socket reports itself here.
    _socket.flush();
    return _state == LinkState::none ? _e_error::except_Send_func : _e_error::no_error;
}

void ls_handler::Update(double elapsed) {
    if (_state == LinkState::connected)
        UpdatePingCheck(elapsed);
    else if (_state == LinkState::connecting && (_real_connect_time -= elapsed) <= 0)
        Fail("connect_wait_timeout");
}

double ls_handler::DueIn() const {
    switch (_state) {
    case LinkState::none: return std::numeric_limits<double>::infinity();
    case LinkState::connecting: return std::max(_real_connect_time, 0.0);
    case LinkState::connected: break;
    }
    const double silence = _check_alive || IsOwed() ? _real_recv_ping_time : std::numeric_limits<double>::infinity();
    return std::max(std::min(_real_send_ping_time, silence), 0.0);
}

void ls_handler::AwaitAnswer(bool awaiting) {
    awaiting = awaiting && _state == LinkState::connected;
    // The silence counts from the request, not from whatever came last before it.
    if (awaiting && !IsOwed())
        _real_recv_ping_time = option::_ping_recv_time;
    _awaiting = awaiting;
}

bool ls_handler::IsOwed() const {
    return _awaiting || _zq_recv.HoldsPartOfFrame();
}

void ls_handler::UpdatePingCheck(double elapsed) {
    if ((_real_send_ping_time -= elapsed) <= 0) {
        _real_send_ping_time = option::_ping_send_time;
        send(ZQD_AlivePing());
    }
    // The server has no ping of its own, so a quiet lobby may hear nothing for minutes. But a link that stops in the
    // middle of a frame, or leaves a request unanswered, will not mend by itself: the pings still go out, and every
    // request would end in a time-out until the player restarted. Such a link is dropped, and the loss is handled as
    // any other.
    if ((_real_recv_ping_time -= elapsed) <= 0 && (_check_alive || IsOwed()))
        Fail("ls_disconnect_by_ping");
}

void ls_handler::PushEvent(PacketObject event) {
    _just_received.push_back(std::move(event));
}

void ls_handler::PopPacket() {
    _last_taken.reset();
    if (_just_received.empty())
        return;
    const PacketObject event = std::move(_just_received.front());
    _just_received.pop_front();
    _last_taken = event._gc_key;

    switch (event._event_type) {
    case _e_pk_event::recv_packet: return process_packet(event);
    case _e_pk_event::ls_connect: return _app.OnConnected();
    case _e_pk_event::ls_disconnect: return _app.OnDisconnected();
    case _e_pk_event::session_connect: return _app.OnRelayConnected(event._gc_key);
    case _e_pk_event::session_disconnect: return _app.OnRelayDisconnected(event._gc_key, event._linkClosed);
    }
}

void ls_handler::process_packet(const PacketObject& packet) {
    const std::optional<MessageHeader> header = pk_encoder::read_header(packet._data);
    if (!header)
        return _app.OnErrorLog("process_packet Error(relay flag)");

    _last_taken = header->relayKey.value_or(0);
    const auto category = static_cast<uint16_t>(header->id >> 16);
    if (header->relayKey || category == kTunnelCategory)
        _net.OnRelayRecv(*header, packet);
    else if (header->id == MPSC_SecretNumRes::kId)
        OnSecretNumRes(packet);
    else if (header->id != ZQD_AlivePing::kId)
        _app.OnRecved(category, static_cast<uint16_t>(header->id), packet);
}

void ls_handler::OnSecretNumRes(const PacketObject& packet) {
    // Taken once, while connecting. By now the frames that came after a later reply have been unframed with the keys
    // in use, and a second OnConnected would sign in again on a link that is already signed in.
    if (_state != LinkState::connecting)
        return _app.OnErrorLog("OnSecretNumRes ignored: the keys are already set");

    MPSC_SecretNumRes keys;
    if (!pk_encoder::read(keys, packet._data))
        return Fail("OnSecretNumRes Error(bad key reply)");
    _zq_recv.SetState(keys.toClient.x, keys.toClient.y, keys.toClient.z, keys.toClientSeed);
    _zq_send.SetState(keys.toServer.x, keys.toServer.y, keys.toServer.z, keys.toServerSeed);
    if (SendData(MPCS_SecretCLRPT()) != _e_error::no_error)
        return;

    _state = LinkState::connected;
    _real_send_ping_time = 0;
    _real_recv_ping_time = option::_ping_recv_time;
    PushEvent({_e_pk_event::ls_connect});
}
