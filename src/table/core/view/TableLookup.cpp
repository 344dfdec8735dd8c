/*
 * Finds the record by its key and then the view by the record's index; without a record or a
 * controller the view is null.
 */
#include "table/core/view/TableLookup.h"

#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"

OpenTable<GameTable> FindOpenTable(int64_t gcKey) {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    const GameTableController* host = GameTableController::Current();
    return {table, table && host ? host->GetTable(table->index) : nullptr};
}
