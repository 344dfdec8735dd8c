/*
 * Keeps the records of the open tables in a map by slot, next to a set of reserved slots and a
 * queue of slots that wait for the player's turn. Searches by key, table number or tournament
 * share one linear walk over the map. GetEmptyTableIndex only proposes a slot: reserving it and
 * dropping the reservation are separate calls, which AddTableInfo does not make.
 * ProcessAutoFocusTable takes the first slot off the queue and switches to it after a quiet spell.
 */
#include "table/core/records/TableInfoManager.h"

#include "boot/device/SoundManager.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/view/GameTable.h"
#include "table/core/view/GameTableController.h"

#include <algorithm>

namespace {

constexpr auto kLog = "TableInfoManager";
constexpr double kAutoFocusDelay = 0.5;

} // namespace

void TableInfoManager::AddTableInfo(std::shared_ptr<TableInfo> tableInfo) {
    if (!tableInfo)
        return;
    const int index = tableInfo->index;
    // A slot already in the map is replaced even at the limit. Reservations are left out of this
    // test, since the table being entered may hold one itself: with a limit of 4, three open and
    // one reserved, IsTableFull is true, yet the fourth is still let in.
    if (!_dicTableInfo.contains(index) && IsExistTableFull())
        JQDebug::Log(kLog, "Table Count is full");
    else
        _dicTableInfo[index] = std::move(tableInfo);
}

int64_t TableInfoManager::RemoveTableInfo(int index) {
    // The extracted node keeps the record alive until its key has been read; an unused slot gives
    // an empty node. The slot's reservation and its place in the focus queue are left as they are.
    const auto removed = _dicTableInfo.extract(index);
    return removed ? removed.mapped()->gcKey : -1;
}

void TableInfoManager::RemoveTableInfoByGCKey(int64_t gcKey) {
    if (const auto table = GetTableInfoByGCKey(gcKey))
        RemoveTableInfo(table->index);
}

void TableInfoManager::ClearTableInfo() {
    _dicTableInfo.clear();
    // Every table is gone: a slot left waiting here would bring a later table in that slot to the front for a turn
    // that was never its own.
    _autoFocusTableList.clear();
    ClearReserveTableIndex();
}

std::shared_ptr<TableInfo> TableInfoManager::Find(const std::function<bool(const TableInfo&)>& matches) const {
    // The map runs in ascending slot order, so of several matches the lowest slot wins. The
    // dereference relies on AddTableInfo letting no null in.
    for (const auto& [index, table] : _dicTableInfo)
        if (matches(*table))
            return table;
    return nullptr;
}

std::shared_ptr<TableInfo> TableInfoManager::GetTableInfoByGCKey(int64_t gcKey) const {
    auto found = Find([=](const TableInfo& table) { return table.gcKey == gcKey || DesktopLink::Current(); });
    if (!found)
        JQDebug::Log(kLog, "Can't find Table Info by gcKey[{0}]!", gcKey);
    return found;
}

std::shared_ptr<TableInfo> TableInfoManager::GetTableInfo() const {
    if (!_dicTableInfo.empty())
        return _dicTableInfo.begin()->second;
    JQDebug::Log(kLog, "Can't find Table Info!");
    return nullptr;
}

std::shared_ptr<TableInfo> TableInfoManager::GetTableInfoByTableNumber(uint32_t tableNumber) const {
    auto found = Find([=](const TableInfo& table) { return table.number == tableNumber; });
    if (!found)
        JQDebug::Log(kLog, "Can't find Table Info by TableNumber!");
    return found;
}

int64_t TableInfoManager::GetGCKeyByTourNumber(int32_t tourNumber) const {
    if (const auto found = Find([=](const TableInfo& table) { return table.tournamentIndex == tourNumber; }))
        return found->gcKey;
    JQDebug::Log(kLog, "Can't find GcKey by TourNumber!");
    return 0;
}

bool TableInfoManager::IsExistTableInfoByGCKey(int64_t gcKey) const {
    // Compares keys strictly and logs nothing, so a desktop table process can get false here for a
    // key that GetTableInfoByGCKey resolves.
    return Find([=](const TableInfo& table) { return table.gcKey == gcKey; }) != nullptr;
}

bool TableInfoManager::IsEnterTournamentTable(int32_t tourNumber) const {
    return Find([=](const TableInfo& table) { return table.tournamentIndex == tourNumber; }) != nullptr;
}

bool TableInfoManager::IsExistTableNumbur(_e_si_no siNumber, uint32_t tableNumber) const {
    return Find([=](const TableInfo& table) { return table.siNumber == siNumber && table.number == tableNumber; }) !=
           nullptr;
}

bool TableInfoManager::IsExistTableNumbur(uint32_t tableNumber) const {
    return Find([=](const TableInfo& table) { return table.number == tableNumber; }) != nullptr;
}

bool TableInfoManager::IsExistTourNumbur(_e_si_no siNumber, int32_t tourNumber) const {
    return Find([=](const TableInfo& table) {
               return table.siNumber == siNumber && table.tournamentIndex == tourNumber;
           }) != nullptr;
}

bool TableInfoManager::IsExistTableFull() const {
    return GetTableCount() >= TableCommonFuction::GetMaxTableCount();
}

bool TableInfoManager::IsTableFull() const {
    // A slot that is both open and reserved counts twice, so a reservation has to go once its
    // table is in the map.
    return GetTableCount() + std::ssize(_reserveIndexlist) >= TableCommonFuction::GetMaxTableCount();
}

bool TableInfoManager::IsFreeTableIndex(int index) const {
    return !_dicTableInfo.contains(index) && !_reserveIndexlist.contains(index);
}

int TableInfoManager::GetEmptyTableIndex() const {
    if (IsTableFull())
        return -1;
    const GameTableController* host = GameTableController::Current();
    // The slot that the list was opened for may have been taken since, and two tables never share a slot.
    if (const int chosen = host ? host->GetGameListIndex() : -1; chosen != -1 && IsFreeTableIndex(chosen))
        return chosen;
    // Slots count from 1: with 1 and 3 open and 2 reserved, the result is 4.
    int index = 1;
    while (!IsFreeTableIndex(index))
        ++index;
    return index;
}

void TableInfoManager::AddAutoFocusTable(int tableIndex) {
    // A slot that already waits keeps its older place.
    if (std::ranges::count(_autoFocusTableList, tableIndex) == 0)
        _autoFocusTableList.push_back(tableIndex);
}

int TableInfoManager::DequeueAutoFocusTable() {
    if (_autoFocusTableList.empty())
        return -1;
    const int first = _autoFocusTableList.front();
    RemoveAutoFocusTable(first);
    return first;
}

void TableInfoManager::RemoveAutoFocusTable(int tableIndex) {
    std::erase(_autoFocusTableList, tableIndex);
}

void TableInfoManager::ProcessAutoFocusTable() {
    const int index = DequeueAutoFocusTable();
    if (index == -1)
        return;
    // A switch in the middle of a tap or a choice would land that tap on the other table. The lobby's layer shows
    // some of a table's own popups (a seat's profile, the table's settings, the shop) and the wait for an answer.
    const auto isBusy = [] {
        const GameTableController* host = GameTableController::Current();
        const GameTable* shown = host ? host->GetActiveTable() : nullptr;
        const PopupManager& lobby = PopupManager::Instance();
        return Input::PointerDown() || lobby.IsPopupUp() || lobby.IsShowLoadingUI() ||
               (shown && shown->IsInteracting());
    };
    // One wait runs at a time. When nothing was queued, the return above leaves a running wait
    // alone.
    _autoFocus.Stop();
    // The slot and the check are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures would die with this temporary lambda at the first suspension.
    _autoFocus = StartRoutine([](int index, auto isBusy) -> Routine {
        // Any busy frame starts the count again: 0.3 quiet seconds and then a tap still need a
        // full 0.5 after it.
        for (double quiet = 0; quiet < kAutoFocusDelay;) {
            co_await Seconds(0);
            quiet = isBusy() ? 0 : quiet + Clock::Delta();
        }
        // Looked up again, as the controller may have gone or the table closed during the wait.
        GameTableController* host = GameTableController::Current();
        if (!host || !host->IsTableOpened(index))
            co_return;
        host->OnClickTableButton(index);
        SoundManager::Instance().PlaySound(Sound::YourTurn);
    }(index, isBusy));
}
