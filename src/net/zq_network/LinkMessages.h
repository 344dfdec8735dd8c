#pragma once

// The messages of the link itself (category 0xFF00) and of its tunnels (0xFF01). The application never sees them.

#include "net/zq_network/pk_encoder.h"

#include <optional>

inline constexpr uint16_t kLinkCategory = 0xFF00;
inline constexpr uint16_t kTunnelCategory = 0xFF01;

template <uint16_t Category, uint16_t Number>
struct BodilessMessage : Message<Macro::PTYPE_DECLARE(Category, Number)> {
    WIRE_FIELDS()
};

using ZQD_AlivePing = BodilessMessage<kLinkCategory, 0>;
using MPCS_SecretNumReq = BodilessMessage<kLinkCategory, 1>;

// The key reply: the states and filler seed of each direction, from the next frame on.
struct MPSC_SecretNumRes : Message<Macro::PTYPE_DECLARE(kLinkCategory, 2)> {
    struct States {
        uint32_t x{};
        uint32_t y{};
        uint32_t z{};
        WIRE_FIELDS(x, y, z)
    };
    States toClient;
    States toServer;
    uint32_t toServerSeed{};
    uint32_t toClientSeed{};
    WIRE_FIELDS(toClient, toServer, toServerSeed, toClientSeed)
};

// The first frame under the new keys.
using MPCS_SecretCLRPT = BodilessMessage<kLinkCategory, 3>;

struct s_pk_low_connect_to_ls : Message<Macro::PTYPE_DECLARE(kTunnelCategory, 0)> {
    int64_t _key{};
    int64_t _server_address{};
    WIRE_FIELDS(_key, _server_address)
};

struct s_pk_low_connect_res : Message<Macro::PTYPE_DECLARE(kTunnelCategory, 2)> {
    int64_t _key{};
    int64_t _remote_key{};
    WIRE_FIELDS(_key, _remote_key)
};

// Each side names the tunnel by the other side's key.
struct s_pk_low_close : Message<Macro::PTYPE_DECLARE(kTunnelCategory, 3)> {
    int64_t _key{};
    WIRE_FIELDS(_key)
};

// The only one that travels relayed.
using s_pk_low_ping = BodilessMessage<kTunnelCategory, 4>;

// A game server's address key: on the wire its four octets, 7, 0 and the port. Empty unless `ip` is dotted IPv4 and
// the port fits 16 bits.
std::optional<int64_t> make_key(const QString& ip, int port);
