#pragma once

// The lobby process's tables, one per key from 1 to kMostTables: from the game server's answer for the key, through
// the start and handshake of its process, to its end. Each holds what was sent to it before its handshake.

#include "desktop/relay/RelayHandlers.h"

#include <QByteArray>

#include <deque>
#include <map>
#include <optional>

namespace desktop {

inline constexpr int kMostTables = 8;

struct RelayFrame {
    int16_t id;
    QByteArray body;
    relay::AtTurn atTurn; // none for most
};

struct LobbyTable : relay::TableRecord {
    QByteArray token;             // the one-time token its process must show, until it has
    int connection = 0;           // of the local link, after the handshake
    double startTime = 0;         // engine clock at the start, less the start delay
    std::deque<RelayFrame> queue; // waiting for the handshake, or behind earlier ones
};

class TableRegistry {
public:
    // Null for a key with no table.
    LobbyTable* Find(int64_t gcKey);
    const LobbyTable* Find(int64_t gcKey) const;
    LobbyTable* FindByConnection(int connection);
    // Makes the key's table if there is none. A key outside 1..kMostTables has none.
    LobbyTable* Open(int64_t gcKey);
    void Remove(int64_t gcKey);
    void Clear() { _tables.clear(); }

    int Count() const { return static_cast<int>(_tables.size()); }
    const std::map<int64_t, LobbyTable>& All() const { return _tables; }
    std::map<int64_t, LobbyTable>& All() { return _tables; }

    // The smallest key from 1 that is neither here nor taken elsewhere, or -1 when kMostTables are in use.
    template <class TakenElsewhere>
    int FreeKey(const TakenElsewhere& takenElsewhere) const {
        int used = 0;
        int free = -1;
        for (int key = 1; key <= kMostTables; ++key) {
            if (_tables.contains(key) || takenElsewhere(key))
                ++used;
            else if (free == -1)
                free = key;
        }
        return used >= kMostTables ? -1 : free;
    }

    // The tables whose process has been started: a held table that waits for its turn in the batch has none yet.
    int StartedCount() const;
    int SeatedCount() const;
    int64_t FindByNumber(uint32_t tableNumber) const;
    std::vector<int64_t> OfTournament(int32_t tournamentID) const;
    std::vector<int64_t> SameTournament(int64_t gcKey) const;

private:
    std::map<int64_t, LobbyTable> _tables;
};

} // namespace desktop
