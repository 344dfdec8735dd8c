#pragma once

// The few relay messages that the link between the lobby process and a table process needs for itself, and the way
// from a server message to the relay id of its copy.

#include "desktop/relay/RelayCatalogue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace relay {

inline constexpr int16_t kConnectedId = 32;
inline constexpr int16_t kDisconnectId = 33;
inline constexpr int16_t kHandshakeId = 34;
inline constexpr int16_t kTableCountId = 50;
inline constexpr int16_t kOpenDelayId = 52;
inline constexpr int16_t kForceCloseRequestId = 54;
inline constexpr int16_t kForceCloseId = 55;

// 34: the table's key and window handle, and then the one-time token that its lobby gave it.
struct Handshake {
    int64_t gcKey = 0;
    int32_t windowHandle = 0;
    QString token;
};
QByteArray WriteHandshake(const Handshake& handshake);
std::optional<Handshake> ReadHandshake(QByteArrayView body);

// A body of the key alone (33, 49, 54, 55 ...).
QByteArray WriteKeyOnly(int64_t gcKey);
// The key at the head of any body.
std::optional<int64_t> ReadKey(QByteArrayView body);

// 50: the number of open tables, to every table (key 0).
QByteArray WriteCount(int32_t count);
std::optional<int32_t> ReadCount(QByteArrayView body);

// 52: the seconds from the table's start to its handshake, as a 32-bit float, under key 0.
QByteArray WriteOpenDelay(float seconds);
std::optional<float> ReadOpenDelay(QByteArrayView body);

// The entry whose copy carries that server message or request, or null.
const Entry* FindMirror(uint32_t messageID);

} // namespace relay
