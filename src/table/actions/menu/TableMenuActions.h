#pragma once

// What the entries of the table menu do, and when they may. A question that one of them asks outlives the menu.

#include <memory>

class GameTable;
class TableInfo;
class UserInfo;

namespace TableMenuActions {

// Null for an observer.
std::shared_ptr<UserInfo> MyPlayer(const TableInfo& table);
bool IsHoldemOrOmahaRing(const TableInfo& table);
// Under a club's call-time rule a player who is up must announce leaving, and play on until that time has run.
bool CheckCallTime(const TableInfo& table);

bool CanAddChips(const TableInfo& table);
bool CanSitOut(const TableInfo& table, const GameTable& view);
// Now, or from the next hand on.
bool IsSittingOut(const TableInfo& table, const GameTable& view);
bool CanExitNextRound(const TableInfo& table, const GameTable& view);

enum class Outcome { Sent, Asking };
// For a seated player.
Outcome SitOutOrReturn(TableInfo& table, GameTable& view);

void AddChips(TableInfo& table, GameTable& view);
void OpenSettings(TableInfo& table, GameTable& view);
void ToggleExitNextRound(TableInfo& table, GameTable& view);
void OpenHostSetting(TableInfo& table, GameTable& view);
void OpenCounter(TableInfo& table, GameTable& view);
void StartCallTime(TableInfo& table, GameTable& view);
void Exit(TableInfo& table, GameTable& view);

} // namespace TableMenuActions
