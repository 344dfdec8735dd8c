#pragma once

// Every message class by id, for code that meets a message without knowing its class. A new class gets a row in
// Catalogue.cpp.

#include "net/zq_network/pk_encoder.h"

#include <memory>
#include <optional>
#include <span>

// Owns a message of any class.
struct AnyMessage {
    const char* name; // of the class
    MessageRef message;
    std::unique_ptr<void, void (*)(void*)> storage;
};

struct CatalogueEntry {
    uint32_t id;
    const char* name;
    AnyMessage (*factory)(const CatalogueEntry&);

    // A message with this id and its default values.
    AnyMessage Create() const { return factory(*this); }
};

namespace Catalogue {

// Two ids have two rows, because their answer may arrive under them too. The request comes first.
std::span<const CatalogueEntry> Entries();

// Null for an id that has no class.
const CatalogueEntry* Find(uint32_t id);

// Reads a whole message, plain or relayed, as the first class of its id that fits its bytes exactly.
std::optional<AnyMessage> Decode(QByteArrayView bytes);

} // namespace Catalogue
