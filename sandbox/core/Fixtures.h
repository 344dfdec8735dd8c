// Fills a world from the fixture files.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

// Fixtures and switches give gold in whole units.
inline int64_t Hundredths(const QJsonValue& units) {
    return units.toInteger() * 100;
}

Game GameNamed(const QString& name);

void LoadAccounts(World& world);
// Gives a player of the back end a game account, with the balances and looks of an accounts.json entry.
void OpenGameAccount(World& world, Account& account, const QJsonObject& entry);

void LoadTables(World& world);
// The opponents of a table that nobody watches. The same seed and table always give the same ones.
std::vector<Occupant> DrawOpponents(const World& world, const TableRow& table, int count);

} // namespace sandbox
