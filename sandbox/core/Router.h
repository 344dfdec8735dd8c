// Which code answers which request. A handler is registered in one line, and its parameters say the rest:
//
//     router.On(this, &Dealer::Seat);      // void Seat(Tunnel&, const P_Seat_REQ&)
//     router.On(this, &Lobby::StartList);  // void StartList(Link&, const P_RingGame_Table_Info_Start_REQ&)
//     router.On<Tunnel, P_Close_REQ>([](Tunnel& tunnel, const P_Close_REQ&) { ... });
//
// Decoding, the record of what was received, and the `silent` and `refuse` switches all come before the handler.
#pragma once

#include "sandbox/core/Peer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <typeinfo>
#include <vector>

namespace sandbox {

// Whether a request on the link may come before the login. If not, Link::account is never null in its handler.
enum class Access { LoggedIn, Anyone };
enum class CloseReason { ByClient, ByServer, LinkLost };

template <class Peer>
struct Route {
    std::function<void(Peer&, const pk_encoder&)> handle;
    Access access = Access::LoggedIn;
};

class Router {
public:
    template <class Peer, class Request>
    void On(std::function<void(Peer&, const Request&)> handler, Access access = Access::LoggedIn) {
        On<Peer, Request>(Request::kId, std::move(handler), access);
    }

    // For a message that travels under more than one number, as an approval and a refusal that share their fields.
    template <class Peer, class Request>
    void On(uint32_t id, std::function<void(Peer&, const Request&)> handler, Access access = Access::LoggedIn) {
        const auto handle = [handler](Peer& peer, const pk_encoder& message) {
            handler(peer, static_cast<const Request&>(message));
        };
        // Two handlers for one request would leave only the later one answering, whichever file registered it:
        // that is a wiring fault, so the sandbox stops at its start and names the request.
        if (!Routes<Peer>().emplace(id, Route<Peer>{handle, access}).second) {
            std::fprintf(stderr, "sandbox: a second handler for request %u (%s)\n", unsigned(id),
                         typeid(Request).name());
            std::abort();
        }
    }

    template <class Owner, class Peer, class Request>
    void On(Owner* owner, void (Owner::*handler)(Peer&, const Request&), Access access = Access::LoggedIn) {
        On<Peer, Request>(std::bind_front(handler, owner), access);
    }

    // For a request that needs no more than its answer's defaults, which mean success and empty lists.
    template <class Peer, class Request, class Answer>
    void Acknowledge(Access access = Access::LoggedIn) {
        On<Peer, Request>([](Peer& peer, const Request&) { peer.Send(Answer()); }, access);
    }

    template <class Peer>
    std::map<uint32_t, Route<Peer>>& Routes() {
        return std::get<std::map<uint32_t, Route<Peer>>>(_routes);
    }

    // Listeners. Nothing can be sent to a peer that has closed, and none of them runs when the sandbox is destroyed.
    std::vector<std::function<void(Link&)>> loggedIn; // after the login's answer
    std::vector<std::function<void(Link&)>> linkClosed;
    std::vector<std::function<void(Tunnel&, CloseReason)>> tunnelClosed;

private:
    std::tuple<std::map<uint32_t, Route<Link>>, std::map<uint32_t, Route<Tunnel>>> _routes;
};

} // namespace sandbox
