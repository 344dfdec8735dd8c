#pragma once

// What the link, its tunnels and the application say to each other.

#include <QByteArray>
#include <QString>

#include <cstdint>

enum class _e_error {
    no_error = 0,
    send_scramble_fail = -1005,
    send_make = -1009,
    except_Send_func = -1106,
    relay_already_created = -1200,
    relay_no_gc = -1201,
    relay_already_connected = -1203,
    relay_no_connected = -1204,
    relay_bad_address = -1206,
    not_connected = -2001,
};

const char* ErrorName(_e_error error);

enum class LinkState { none, connecting, connected };

enum class _e_pk_event { recv_packet, ls_connect, ls_disconnect, session_connect, session_disconnect };

// One queued event.
struct PacketObject {
    _e_pk_event _event_type = _e_pk_event::recv_packet;
    int64_t _gc_key = 0;
    bool _linkClosed = false; // session_disconnect: the tunnel went down with the whole link
    QByteArray _data;         // recv_packet: one whole message
};

// In seconds.
namespace option {
// The TCP connect and the key handshake together: a server that takes the connection and never sends its keys would
// otherwise hold the link, and every attempt to sign in again, for ever.
inline constexpr double _connect_time = 20;
inline constexpr double _ping_send_time = 27;
inline constexpr double _ping_recv_time = 120;
} // namespace option

// The application. Only the two log calls happen outside Networker::PopPacket.
class callback_app {
public:
    virtual void OnConnected() = 0;
    virtual void OnRecved(uint16_t category, uint16_t number, const PacketObject& packet) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnRelayConnected(int64_t gcKey) = 0;
    virtual void OnRelayRecved(int64_t gcKey, uint16_t category, uint16_t number, const PacketObject& packet) = 0;
    virtual void OnRelayDisconnected(int64_t gcKey, bool isSocketClose) = 0;
    virtual void OnErrorLog(const QString& text) = 0;
    virtual void OnPacketLog(const QString&) {}

protected:
    ~callback_app() = default;
};
