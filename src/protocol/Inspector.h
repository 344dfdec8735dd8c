#pragma once

// Messages as JSON, for people. Nothing is masked: session keys and receipts are printed, so this is not for the log.

#include "net/zq_network/pk_encoder.h"

namespace Inspector {

// The body as one line, fields in wire order. Records are objects, lists arrays and enumerations numbers. An integer
// that a double cannot hold exactly is a decimal string.
QByteArray FieldsToJson(MessageView message);

// A whole message in hex (white space is ignored) as {"name", "fields", "hex"}, where "hex" is the message encoded
// again; or {"error"}.
QByteArray Inspect(const QByteArray& hex);

} // namespace Inspector
