#pragma once

// A paged list in a list view: the count shown, the empty state only once a reply has said there is nothing, and
// rows that ask for the next page as the last one comes into view.
//
//     void ShowMembers() { ShowPaged(_scroll, _goNoData, _members); }
//     Node FillMember(int index) {
//         return PagedRow<gridItem_ClubMember>(_scroll, _members, index, kMemberRow,
//                                              [this](gridItem_ClubMember& item, const Member& member) { ... });
//     }

#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"

template <class Entry>
void ShowPaged(const ListView& list, const Node& noData, const PagedList<Entry>& entries) {
    list.SetCount(entries.Count());
    noData.SetActive(entries.Count() == 0 && !entries.IsLoading());
}

// The row of entry `index`, made from `path` and filled by `fill(item, entry)`; none past the entries.
template <class Item, class Entry, class Fill>
Node PagedRow(const ListView& list, PagedList<Entry>& entries, int index, const QString& path, Fill&& fill) {
    const Entry* entry = entries.Find(index);
    if (!entry)
        return {};
    const Node row = list.NewRow(path);
    if (auto* item = row.GetBehaviour<Item>())
        fill(*item, *entry);
    entries.OnShown(index);
    return row;
}
