/*
 * Keeps the list of tunnels and runs them over the one link `_ls`. A tunnel goes from none to
 * connecting when its request is sent, to connected when the reply brings the remote key, and back
 * to none when it closes. Changes of state reach the application as queued events, and the timers
 * move only in Update.
 */
#include "net/zq_network/Networker.h"

#include "net/zq_network/LinkMessages.h"

#include <algorithm>

Networker::Networker(callback_app& app, bool checkAlive, const ScramblerSettings& scrambler)
    : _app(app), _check_alive(checkAlive), _ls(app, *this, checkAlive, scrambler) {}

void Networker::ls_create(const QString& ip, int port) {
    _ip = ip;
    // Trailing zero characters would otherwise stay part of the address text.
    while (_ip.endsWith(QChar::Null))
        _ip.chop(1);
    _port = port;
}

_e_error Networker::ls_connect() {
    _ls.Connect(_ip, _port);
    return _e_error::no_error;
}

Networker::tunnel* Networker::find_gc(int64_t gcKey) {
    const auto found = std::ranges::find(_gc_lists, gcKey, &tunnel::_gc_key);
    return found == _gc_lists.end() ? nullptr : &*found;
}

_e_error Networker::session_create(int64_t gcKey, const QString& ip, int port) {
    if (find_gc(gcKey))
        return _e_error::relay_already_created;
    const std::optional<int64_t> address = make_key(ip, port);
    if (!address)
        return _e_error::relay_bad_address;
    // Only listed so far; nothing is sent until session_connect.
    _gc_lists.push_back({gcKey, *address});
    return _e_error::no_error;
}

_e_error Networker::session_connect(int64_t gcKey) {
    tunnel* session = find_gc(gcKey);
    if (!session)
        return _e_error::relay_no_gc;
    if (session->_state != LinkState::none)
        return _e_error::relay_already_connected;

    // State and timer are set before the send, because `session` may dangle after it. From there
    // on only gcKey is used, and session_disconnect looks the tunnel up again.
    session->_state = LinkState::connecting;
    session->_recv_time = option::_ping_recv_time;
    s_pk_low_connect_to_ls request;
    request._key = gcKey;
    request._server_address = session->_server_address;
    const _e_error result = _ls.send(request);
    if (result != _e_error::no_error)
        session_disconnect(gcKey);
    return result;
}

_e_error Networker::session_send(int64_t gcKey, MessageView message) {
    const tunnel* session = find_gc(gcKey);
    if (!session)
        return _e_error::relay_no_gc;
    // The remote key that addresses the message is known only once the reply has come.
    if (session->_state != LinkState::connected)
        return _e_error::relay_no_connected;
    return _ls.send(message, session->_remote_key);
}

void Networker::session_await(int64_t gcKey, bool awaiting) {
    tunnel* session = find_gc(gcKey);
    if (!session || session->_state != LinkState::connected)
        return;
    // Only the change to awaiting refills the time. Repeated calls with true do not prolong the
    // wait.
    if (awaiting && !session->_awaiting)
        session->_recv_time = option::_ping_recv_time;
    session->_awaiting = awaiting;
}

void Networker::session_disconnect(int64_t gcKey) {
    tunnel* session = find_gc(gcKey);
    if (!session || session->_state == LinkState::none)
        return;

    // Saved because the next statement resets the entry, remote key included. With the state back
    // at none, a second call does nothing and queues no second event.
    const int64_t remoteKey = session->_remote_key;
    *session = {gcKey, session->_server_address};
    // Queued before the send: if that drops the link, the link's own report replaces this one.
    _ls.PushEvent({_e_pk_event::session_disconnect, gcKey});
    SendClose(remoteKey);
}

bool Networker::session_erase(int64_t gcKey) {
    // Sends no close and queues no event, whatever the state of the tunnel.
    return std::erase_if(_gc_lists, [gcKey](const tunnel& session) { return session._gc_key == gcKey; }) > 0;
}

void Networker::SendClose(int64_t key) {
    s_pk_low_close close;
    close._key = key;
    _ls.send(close);
}

void Networker::Update(double elapsed) {
    _ls.Update(elapsed);

    // By index: a ping that drops the link empties the list.
    for (size_t i = 0; i < _gc_lists.size(); ++i) {
        tunnel& session = _gc_lists[i];
        if (session._state == LinkState::none)
            continue;
        // Runs down for idle tunnels too, even below zero when `_check_alive` is off. It counts
        // only once something is owed, and session_await refills it at that point.
        session._recv_time -= elapsed;
        // As on the link: a tunnel whose game server owes it the reply to its opening, or an answer, is given up after
        // the same silence, so that its table does not wait for ever with its slot taken.
        const bool owed = session._state == LinkState::connecting || session._awaiting;
        if ((_check_alive || owed) && session._recv_time <= 0) {
            session_disconnect(session._gc_key);
            continue;
        }
        if (session._state != LinkState::connected)
            continue;
        // Starts at 0, so the first Update after the reply pings at once, and then every 27
        // seconds. The timer is reset before the send, after which `session` may be gone.
        if ((session._send_time -= elapsed) <= 0) {
            session._send_time = option::_ping_send_time;
            _ls.send(s_pk_low_ping(), session._remote_key);
        }
    }
}

double Networker::DueIn() const {
    double due = _ls.DueIn();
    for (const tunnel& session : _gc_lists) {
        if (session._state == LinkState::none)
            continue;
        // The conditions here must match those in Update. An idle tunnel's spent time, if counted,
        // would hold the result at 0 and make the caller come back without pause. With the link
        // due in 30, a ping in 12 and 90 seconds of silence left, the result is 12.
        if (_check_alive || session._state == LinkState::connecting || session._awaiting)
            due = std::min(due, session._recv_time);
        if (session._state == LinkState::connected)
            due = std::min(due, session._send_time);
    }
    return std::max(due, 0.0);
}

void Networker::OnRelayRecv(const MessageHeader& header, const PacketObject& packet) {
    const auto category = static_cast<uint16_t>(header.id >> 16);
    if (category == kTunnelCategory)
        return OnControlMessage(header.id, packet._data);

    // The caller must have set relayKey, which holds our own key for the tunnel. A message for a
    // tunnel that is no longer listed is dropped; any other counts as a sign of life.
    if (tunnel* session = find_gc(*header.relayKey)) {
        session->_recv_time = option::_ping_recv_time;
        _app.OnRelayRecved(session->_gc_key, category, static_cast<uint16_t>(header.id), packet);
    }
}

void Networker::OnControlMessage(uint32_t id, const QByteArray& bytes) {
    // The key is our own here. session_disconnect answers with a close under the remote key, and
    // does nothing if the tunnel is already closed. A body that cannot be read is ignored.
    if (s_pk_low_close close; id == s_pk_low_close::kId && pk_encoder::read(close, bytes))
        session_disconnect(close._key);
    if (s_pk_low_connect_res reply; id == s_pk_low_connect_res::kId && pk_encoder::read(reply, bytes))
        on_session_connected(reply._key, reply._remote_key);
}

void Networker::on_session_connected(int64_t gcKey, int64_t remoteKey) {
    // The tunnel may have been closed or erased while the reply was on its way.
    tunnel* session = find_gc(gcKey);
    // Unlike every other close, the refusal of a reply carries our own key.
    if (!session || session->_state != LinkState::connecting)
        return SendClose(gcKey);

    session->_state = LinkState::connected;
    session->_remote_key = remoteKey;
    session->_recv_time = option::_ping_recv_time;
    _ls.PushEvent({_e_pk_event::session_connect, gcKey});
}

void Networker::OnLSDisconnected() {
    // Tunnels that were never opened are reported too. Each event carries its own copy of the key,
    // so the list can be emptied at once; session_create must then list a tunnel anew.
    for (const tunnel& session : _gc_lists)
        _ls.PushEvent({_e_pk_event::session_disconnect, session._gc_key, true});
    _gc_lists.clear();
}
