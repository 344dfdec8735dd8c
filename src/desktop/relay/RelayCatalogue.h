#pragma once

// Every relay id between the lobby process and its table processes. A relay message is a copy of one server message
// or request, under an id of its own and with the body of RelayCodec.h; its values never change on the way. The ids
// are fixed, as they travel on the local link.
//
//   32, 33          the local link's own reports of a connection made and lost (33 is also sent, bare, to every
//                   table when the lobby loses the server)
//   34              the handshake of a table process
//   35-55           local control messages of the two processes (but 43 and 45, which mirror server answers)
//   2001-9012       copies of server messages (lobby to table) and of requests (table to lobby)
//   36, 2048, 2049, 6024   reserved: nothing sends them, and a message under them is dropped
//
// A copy's body is its server message's field list, but for the few of RelayBodies.h, and for the requests that say
// nothing but which table asks (KeyOnly), whose body is the key alone.

#include "desktop/relay/RelayCodec.h"
#include "protocol/Catalogue.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <span>

namespace relay {

enum class Kind : uint8_t {
    Mirror,     // the body holds the server message's fields
    KeyOnly,    // a request with nothing to say but which table asks: its server form's one placeholder stays home
    Handshake,  // id 34
    Control,    // a message of the two processes alone
    Connection, // reported by the local link, with no body
    Reserved,
};

// A body of its own (RelayBodies.h) for a copy whose body is not its server message's field list.
struct Layout {
    bool (*write)(int64_t gcKey, MessageView message, QByteArray& out);
    std::optional<int64_t> (*read)(QByteArrayView body, MessageRef message);
};

struct Entry {
    int16_t id;
    const char* name; // the relay constant's, which is the mirrored class's name for most
    Kind kind;
    AnyMessage (*make)() = nullptr; // the mirrored server message, with its own id and defaults
    const Layout* layout = nullptr; // null: the server message's own fields
};

std::span<const Entry> Entries();
// Null for an id that is not in the catalogue.
const Entry* Find(int16_t id);

// The body of a relay copy of `message`, a message of the entry's mirrored class. Empty when a text is too long.
std::optional<QByteArray> Encode(const Entry& entry, int64_t gcKey, MessageView message);

struct Decoded {
    int64_t gcKey;
    AnyMessage message; // the server message again
};

// The body of a record of RelayBodies.h, and the record again. Empty when a text is too long, or when the bytes are
// too few for such a body (bytes after its last field are ignored).
template <class Body>
std::optional<QByteArray> WriteBody(int64_t gcKey, Body& body) {
    QByteArray out;
    wire::Field fields(body);
    return Write(gcKey, &fields, out) ? std::optional(out) : std::nullopt;
}

template <class Body>
struct ReadBodyResult {
    int64_t gcKey;
    Body body;
};

template <class Body>
std::optional<ReadBodyResult<Body>> ReadBody(QByteArrayView bytes) {
    ReadBodyResult<Body> result{};
    wire::Field fields(result.body);
    const std::optional<int64_t> gcKey = Read(bytes, &fields);
    if (!gcKey)
        return std::nullopt;
    result.gcKey = *gcKey;
    return result;
}

// The server message that a relay body under `id` copies. Empty for an id that carries no copy (reserved, control,
// connection, unknown) and for a body too short for its fields.
std::optional<Decoded> Decode(int16_t id, QByteArrayView body);

} // namespace relay
