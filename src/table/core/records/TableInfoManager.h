#pragma once

#include "framework/JQMonoSingleton.h"
#include "table/core/records/TableInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// The open tables by slot. A slot is reserved from the opening of its tunnel until its table is entered, and counts
// toward the limit all that time.
class TableInfoManager final : public JQMonoSingleton<TableInfoManager> {
public:
    const std::map<int, std::shared_ptr<TableInfo>>& GetTables() const { return _dicTableInfo; }
    int GetTableCount() const { return static_cast<int>(_dicTableInfo.size()); }

    // Replaces the record of its slot. A further table beyond the limit is logged and left out.
    void AddTableInfo(std::shared_ptr<TableInfo> tableInfo);
    // Gives the removed table's key, or -1.
    int64_t RemoveTableInfo(int index);
    void RemoveTableInfoByGCKey(int64_t gcKey);
    // Drops the reservations too.
    void ClearTableInfo();

    // These log a miss. A desktop table process has one table, and finds it under any key.
    std::shared_ptr<TableInfo> GetTableInfoByGCKey(int64_t gcKey) const;
    std::shared_ptr<TableInfo> GetTableInfo() const;
    std::shared_ptr<TableInfo> GetTableInfoByTableNumber(uint32_t tableNumber) const;
    // 0 when no table of that tournament is open.
    int64_t GetGCKeyByTourNumber(int32_t tourNumber) const;

    bool IsExistTableInfoByGCKey(int64_t gcKey) const;
    bool IsEnterTournamentTable(int32_t tourNumber) const;
    bool IsExistTableNumbur(_e_si_no siNumber, uint32_t tableNumber) const;
    bool IsExistTableNumbur(uint32_t tableNumber) const;
    bool IsExistTourNumbur(_e_si_no siNumber, int32_t tourNumber) const;

    bool IsExistTableFull() const;
    // Counts the reserved slots too.
    bool IsTableFull() const;
    // The slot that the in-table game list was opened for, else the smallest free one; -1 when full.
    int GetEmptyTableIndex() const;
    // Neither open nor reserved.
    bool IsFreeTableIndex(int index) const;
    void AddReserveTableIndex(int index) { _reserveIndexlist.insert(index); }
    void RemoveReserveTableIndex(int index) { _reserveIndexlist.erase(index); }
    void ClearReserveTableIndex() { _reserveIndexlist.clear(); }

    // The tables that wait for the player's action, oldest first.
    void AddAutoFocusTable(int tableIndex);
    // -1 when none waits.
    int DequeueAutoFocusTable();
    void RemoveAutoFocusTable(int tableIndex);
    // Brings the first of them to the front once the shown table has been left alone for half a second (no popup,
    // keypad or sizing panel of its own open, no pointer down), if it is still open then.
    void ProcessAutoFocusTable();

private:
    std::shared_ptr<TableInfo> Find(const std::function<bool(const TableInfo&)>& matches) const;

    std::map<int, std::shared_ptr<TableInfo>> _dicTableInfo;
    std::set<int> _reserveIndexlist;
    std::vector<int> _autoFocusTableList;
    RoutineHandle _autoFocus;
};
