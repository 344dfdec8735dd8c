/*
 * Keeps the tables by value in one ordered map, so searches and lists run in ascending key order.
 * A returned pointer survives the opening or removal of other tables. It dies with its own entry,
 * on Remove or Clear.
 */
#include "desktop/lobby/TableRegistry.h"

namespace desktop {

LobbyTable* TableRegistry::Find(int64_t gcKey) {
    const auto found = _tables.find(gcKey);
    return found == _tables.end() ? nullptr : &found->second;
}

const LobbyTable* TableRegistry::Find(int64_t gcKey) const {
    const auto found = _tables.find(gcKey);
    return found == _tables.end() ? nullptr : &found->second;
}

LobbyTable* TableRegistry::FindByConnection(int connection) {
    for (auto& [key, table] : _tables) {
        // A table has connection 0 until its handshake, so a search for 0 must match none of them.
        if (connection != 0 && table.connection == connection)
            return &table;
    }
    return nullptr;
}

LobbyTable* TableRegistry::Open(int64_t gcKey) {
    if (gcKey < 1 || gcKey > kMostTables)
        return nullptr;
    // The subscript keeps an entry that exists: a second Open(3) returns the same table with its
    // queue and token intact.
    LobbyTable& table = _tables[gcKey];
    table.gcKey = gcKey;
    return &table;
}

void TableRegistry::Remove(int64_t gcKey) {
    _tables.erase(gcKey);
}

int TableRegistry::StartedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_tables, [](const auto& entry) { return entry.second.processID != 0; }));
}

int TableRegistry::SeatedCount() const {
    return static_cast<int>(std::ranges::count_if(_tables, [](const auto& entry) { return entry.second.seated; }));
}

int64_t TableRegistry::FindByNumber(uint32_t tableNumber) const {
    for (const auto& [key, table] : _tables) {
        // If two tables share a number, the lower key wins.
        if (table.tableNumber == tableNumber)
            return key;
    }
    return -1;
}

std::vector<int64_t> TableRegistry::OfTournament(int32_t tournamentID) const {
    std::vector<int64_t> keys;
    for (const auto& [key, table] : _tables) {
        if (table.tournamentID == tournamentID)
            keys.push_back(key);
    }
    return keys;
}

std::vector<int64_t> TableRegistry::SameTournament(int64_t gcKey) const {
    const LobbyTable* table = Find(gcKey);
    // The list includes gcKey itself, and is empty for an unknown key.
    return table ? OfTournament(table->tournamentID) : std::vector<int64_t>{};
}

} // namespace desktop
