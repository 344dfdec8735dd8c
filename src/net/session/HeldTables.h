#pragma once

// The tables that the server still holds for the player, as listed by the login answer.

#include <vector>

struct P_CONN_LockList;

namespace HeldTables {

// Reopens the tables of DataManager's lock list and uses the list up. If they are more than fit, the player is asked
// to choose and the list stays. True if a table is on its way.
bool ReopenLockList();

// Gives each a slot, for as long as there are free ones, and asks for their game servers. False if none got a slot.
bool Reopen(const std::vector<P_CONN_LockList>& tables);

} // namespace HeldTables
