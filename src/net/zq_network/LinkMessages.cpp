/*
 * Packs a dotted IPv4 address and a port into one 64-bit key.
 */
#include "net/zq_network/LinkMessages.h"

#include <QStringList>

#include <algorithm>

std::optional<int64_t> make_key(const QString& ip, int port) {
    const QStringList octets = ip.split('.');
    if (octets.size() != 4 || port < 0 || port > 0xFFFF)
        return std::nullopt;

    uint64_t key = uint64_t(port) << 48 | uint64_t{7} << 32;
    for (int i = 0; i < 4; ++i) {
        const QString& digits = octets[i];
        const bool decimal = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
        // An empty octet, as in "1.2..4", passes the digit test and needs its own check.
        if (!decimal || digits.isEmpty() || digits.size() > 3 || digits.toUInt() > 255)
            return std::nullopt;
        key |= uint64_t(digits.toUInt()) << (8 * i);
    }
    return static_cast<int64_t>(key);
}
