// The two things a message can be sent to. Both are interfaces, so that a test can stand in for a client.
#pragma once

#include "net/zq_network/pk_encoder.h"
#include "sandbox/core/Accounts.h"

#include <set>

namespace sandbox {

// One client's connection to the login server. Valid until Router::linkClosed has run for it.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(MessageView message) = 0;
    // Ends the session after a last notice, at once. The connection stays open, deaf, for the client to close: closing
    // it here would make the client discard the notice.
    virtual void Dismiss() = 0;

    Account* account = nullptr;        // null before the login
    std::set<int64_t> issuedAddresses; // the game servers to which it may open tunnels
};

// One table slot of a logged-in client. Valid until Router::tunnelClosed has run for it.
class Tunnel {
public:
    explicit Tunnel(Account& owner) : account(owner) {}
    virtual ~Tunnel() = default;
    virtual void Send(MessageView message) = 0;
    // Closes it from the server's side; tunnelClosed runs on a later turn, never inside this call.
    virtual void Close() = 0;

    Account& account;
};

} // namespace sandbox
