#pragma once

// What the relay families do beyond carrying their copies: what the lobby process itself takes from a table's
// messages, the requests that the lobby handles itself, and the relayed messages that a table process handles
// otherwise than its command does. Set once at start; nothing calls them in the one-window edition.

namespace families {

void Register();

} // namespace families
