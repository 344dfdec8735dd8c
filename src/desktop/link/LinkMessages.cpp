/*
 * Writes and reads the bodies of the link's own messages, and maps server message ids to relay
 * entries. Each body starts with an 8-byte key; most go through the relay codec with a small field
 * struct, while the open delay is appended by hand. The readers return nullopt for a body they
 * cannot read.
 */
#include "desktop/link/LinkMessages.h"

#include "desktop/relay/RelayCodec.h"

#include <QtEndian>

#include <unordered_map>

namespace relay {
namespace {

// Writer and reader share this list, so a change to its fields or their order must reach both
// processes together.
struct HandshakeFields {
    int32_t windowHandle = 0;
    WString token;
    WIRE_FIELDS(windowHandle, token)
};

struct CountFields {
    int32_t count = 0;
    WIRE_FIELDS(count)
};

constexpr qsizetype kKeySize = 8;

} // namespace

QByteArray WriteHandshake(const Handshake& handshake) {
    HandshakeFields fields{handshake.windowHandle, handshake.token};
    QByteArray body;
    const wire::Field field(fields);
    // A failed write gives an empty body, which is too short even for ReadKey.
    return relay::Write(handshake.gcKey, &field, body) ? body : QByteArray();
}

std::optional<Handshake> ReadHandshake(QByteArrayView body) {
    HandshakeFields fields;
    const wire::Field field(fields);
    const auto gcKey = relay::Read(body, &field);
    if (!gcKey)
        return std::nullopt;
    return Handshake{*gcKey, fields.windowHandle, fields.token};
}

QByteArray WriteKeyOnly(int64_t gcKey) {
    QByteArray body;
    (void)relay::Write(gcKey, nullptr, body);
    return body;
}

std::optional<int64_t> ReadKey(QByteArrayView body) {
    if (body.size() < kKeySize)
        return std::nullopt;
    return qFromLittleEndian<int64_t>(body.data());
}

QByteArray WriteCount(int32_t count) {
    CountFields fields{count};
    QByteArray body;
    const wire::Field field(fields);
    (void)relay::Write(0, &field, body);
    return body;
}

std::optional<int32_t> ReadCount(QByteArrayView body) {
    CountFields fields;
    const wire::Field field(fields);
    return relay::Read(body, &field) ? std::optional(fields.count) : std::nullopt;
}

QByteArray WriteOpenDelay(float seconds) {
    QByteArray body = WriteKeyOnly(0);
    char bytes[sizeof(float)];
    qToLittleEndian(seconds, bytes);
    body.append(bytes, sizeof bytes);
    return body;
}

std::optional<float> ReadOpenDelay(QByteArrayView body) {
    // Key and float make 8 + 4 = 12 bytes; a shorter body is refused before the float at offset 8
    // is read.
    if (body.size() < kKeySize + qsizetype(sizeof(float)))
        return std::nullopt;
    return qFromLittleEndian<float>(body.data() + kKeySize);
}

const Entry* FindMirror(uint32_t messageID) {
    // Built once, on the first call, since each entry must make a message to learn its id.
    static const std::unordered_map<uint32_t, const Entry*> index = [] {
        std::unordered_map<uint32_t, const Entry*> made;
        for (const Entry& entry : Entries()) {
            if (!entry.make || (entry.kind != Kind::Mirror && entry.kind != Kind::KeyOnly))
                continue;
            const AnyMessage message = entry.make();
            // try_emplace keeps the first entry when two carry the same message id, so the order
            // of Entries decides.
            made.try_emplace(message.message.header->message_id(), &entry);
        }
        return made;
    }();
    const auto found = index.find(messageID);
    return found == index.end() ? nullptr : found->second;
}

} // namespace relay
