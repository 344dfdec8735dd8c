#pragma once

// A whole message, little-endian:
//
//   u16 length (of everything)   u16 category   u16 number   u8 relay flag   u8 add_delay   [i64 relay key]   body
//
// The key is there only when the relay flag is 1. WireFields.h gives the encodings of the body. Every read is bounded,
// and a message is accepted only if its fields use up exactly its bytes.

#include "net/zq_network/Macro.h"
#include "net/zq_network/WireFields.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

struct pk_encoder;

// Refers to a message of any class, which must outlive it. Every message converts to it.
struct MessageView {
    template <class T>
    requires std::is_base_of_v<pk_encoder, T> MessageView(const T& message)
        : header(&message), body(const_cast<T&>(message)) {}
    MessageView(const pk_encoder* header, wire::Field body) : header(header), body(body) {}

    const pk_encoder* header;
    wire::Field body; // only ever read
};

// The same for a message that is to be filled.
struct MessageRef {
    template <class T>
    requires std::is_base_of_v<pk_encoder, T> MessageRef(T& message) : header(&message), body(message) {}

    operator MessageView() const { return {header, body}; }

    pk_encoder* header;
    wire::Field body;
};

// What stands in front of a body.
struct MessageHeader {
    uint32_t id = 0;
    bool add_delay = false;
    std::optional<int64_t> relayKey;
};

// The base of every message: its header fields, and the codec.
struct pk_encoder {
    static constexpr int kMaxSize = 10240;
    static constexpr int kHeaderSize = 8;
    static constexpr int kRelayHeaderSize = 16;

    uint16_t high = 0;
    uint16_t low = 0;
    bool add_delay = false;

    constexpr void set(uint32_t id) {
        high = static_cast<uint16_t>(id >> 16);
        low = static_cast<uint16_t>(id);
    }
    // Not named `id`: messages have fields of that name.
    constexpr uint32_t message_id() const { return Macro::PTYPE_DECLARE(high, low); }

    static constexpr bool check_max(qsizetype size) { return size <= kMaxSize; }

    // Replace the buffer's content with the message. False if it is larger than kMaxSize.
    [[nodiscard]] static bool write(MessageView message, QByteArray& buffer);
    [[nodiscard]] static bool relay_write(MessageView message, int64_t key, QByteArray& buffer);

    // Fill a fresh message (lists are appended to). The received id replaces the message's own. After a failure the
    // message is partly filled and must be dropped.
    [[nodiscard]] static bool read(MessageRef message, QByteArrayView bytes);
    [[nodiscard]] static bool read_relay(MessageRef message, QByteArrayView bytes);

    // Empty if the header is cut short, its length is not that of `bytes`, or its relay flag is neither 0 nor 1.
    static std::optional<MessageHeader> read_header(QByteArrayView bytes);
};

// struct P_Close_REQ : Message<gcs_connect::Close_REQ> {
//     uint8_t _nothing{};
//     WIRE_FIELDS(_nothing)
// };
template <uint32_t Id>
struct Message : pk_encoder {
    static constexpr uint32_t kId = Id;
    constexpr Message() { set(Id); }
};
