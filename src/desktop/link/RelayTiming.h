#pragma once

// Marks of the relay's timing, for measuring the desktop edition. Off unless the environment of the lobby process
// names a folder in VELTRANE_RELAY_TIMING when it starts; its table processes inherit it. Only a program of this
// machine's user can set it, and nothing that comes over a link turns it on. Off, each mark is one test of a flag.
//
// On, each process appends to a file of its own in that folder, named after its process id, one line a mark:
//
//   sent HASH NS      the lobby handed a table's message to its connection, or to the queue in front of it
//   applied HASH NS   the table process has applied that message
//   drawn NS          the table process's window has drawn its table for the first time
//
// NS is the system's monotonic clock in nanoseconds, which every process of the machine reads alike; HASH is taken
// over the relay id and the body, which begins with the table's key, so that the two ends can be matched.

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace RelayTiming {

inline constexpr auto kVariable = "VELTRANE_RELAY_TIMING";

namespace detail {
extern const bool enabled;
void Mark(const char* what, int16_t id, const QByteArray& body);
} // namespace detail

inline bool On() {
    return detail::enabled;
}

inline void Sent(int16_t id, const QByteArray& body) {
    if (detail::enabled)
        detail::Mark("sent", id, body);
}

inline void Applied(int16_t id, const QByteArray& body) {
    if (detail::enabled)
        detail::Mark("applied", id, body);
}

// Marks the first drawing of this process's window after which `shows` holds. Nothing when off.
void MarkDrawn(std::function<bool()> shows);

// The same hash as the marks, for reading them.
uint64_t Hash(int16_t id, const QByteArray& body);

} // namespace RelayTiming
