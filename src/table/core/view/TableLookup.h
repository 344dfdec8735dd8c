#pragma once

#include "table/core/records/TableInfo.h"
#include "table/core/view/GameTable.h"

// How a table command begins:
//
//     const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
//     if (!view)
//         return;
template <class View>
struct OpenTable {
    std::shared_ptr<TableInfo> table;
    View* view = nullptr; // also null without a record, and for a view of another class
};

OpenTable<GameTable> FindOpenTable(int64_t gcKey);

template <class View>
OpenTable<View> FindOpenTable(int64_t gcKey) {
    auto [table, view] = FindOpenTable(gcKey);
    return {std::move(table), dynamic_cast<View*>(view)};
}
