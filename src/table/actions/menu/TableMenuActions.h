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
// False where the player may not start one now: nothing is asked.
bool StartCallTime(TableInfo& table, GameTable& view);

// Leaving the table. The term of the question to ask first, or null when leaving costs the player nothing: a hand in
// play at a Hold'em or Omaha ring table, a seat at a tournament under way, cards being set at an Open-face ring table.
const char* ExitQuestion(const TableInfo& table, const GameTable* view);
// What leaving an Open-face ring table costs is told by its Open-face view; without one the table is not left.
bool CanTellExitCost(const TableInfo& table, const GameTable* view);
// Asks first where leaving costs something.
void Exit(TableInfo& table, GameTable& view);

} // namespace TableMenuActions
