#pragma once

// Which of a table's messages tell the lobby process whether the player sits at that table: the answer to the player's
// own seat request, and the table snapshots, which come again after every reconnect.

#include "net/zq_network/pk_encoder.h"

#include <optional>

namespace families {

// Whether the player holds a seat after `message`; nothing when the message does not say.
std::optional<bool> SeatedAfter(MessageView message, int64_t userNumber);

} // namespace families
