// Feeds the table process's side of the local link: a relay id and a body of any bytes. Whatever decodes must encode
// again, and read back as the same server message.

#include "desktop/relay/RelayCatalogue.h"

#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray ServerBytes(MessageView message) {
    QByteArray bytes;
    Require(pk_encoder::write(message, bytes));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte picks an id of the catalogue, so that nearly every input reaches a class.
    const auto entries = relay::Entries();
    const relay::Entry& entry = entries[data[0] % entries.size()];
    const QByteArrayView body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const auto decoded = relay::Decode(entry.id, body);
    if (!decoded)
        return 0;
    const auto again = relay::Encode(entry, decoded->gcKey, decoded->message.message);
    Require(again.has_value());
    const auto twice = relay::Decode(entry.id, *again);
    Require(twice && twice->gcKey == decoded->gcKey);
    Require(ServerBytes(twice->message.message) == ServerBytes(decoded->message.message));
    return 0;
}
