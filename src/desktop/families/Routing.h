#pragma once

// How the lobby process sends a server message on to table processes, as its relay copy.

#include "desktop/relay/RelayHandlers.h"
#include "net/zq_network/pk_encoder.h"

#include <cstdint>
#include <vector>

namespace families {

// Each to the table of its key, which keeps it while its process starts; a message with no copy, or too long for
// one, is logged and goes nowhere.
void ToTables(const std::vector<int64_t>& keys, MessageView message);
// To the table of that key, as above; `atTurn` runs with the message again just before it goes to the table.
void ToTableAtItsTurn(int64_t gcKey, MessageView message, relay::AtTurn atTurn);
// Each to the table of its key, but only to those connected now: nothing waits for a table that is still starting.
void ToConnectedTables(const std::vector<int64_t>& keys, MessageView message);
// Under key 0, to the table processes that are connected now.
void ToAllTables(MessageView message);

// What a table's request that goes on to the servers tells of who waits for its answer, and the table's going.
void NoteRequest(int64_t gcKey, MessageView request);
void ForgetRequests(int64_t gcKey);

} // namespace families
