#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

enum class SortOrder { AscendingOrder = 1, DescendingPower = 2 };

// The kit's ComboBox: a drop-down whose rows each keep a sort direction, which picking the selected row again flips.
// The directions show only where the template says `sorts: true`.
class ComboBox final : public Behaviour {
public:
    // Terms, or texts as they are. Selects the first; the template's `optionTerms` are the items until then.
    void SetItem(const QStringList& items);
    // Does not call the handler.
    void SetSelect(int index);
    int GetSelectIndex() const { return Box().Selected(); }
    QString GetSelectText() const { return Box().Text(); }

    // The direction of the selected row: picking a row brings its own direction, picking it again flips it.
    SortOrder GetSortOrder() const { return _sortOrder; }
    void SetDefaultSortOrder(SortOrder order);
    void ChangeSortOrder();
    void ShowDropBox(bool show) const { Box().SetOpen(show && !_rowOrders.empty()); }

    // Runs whenever the player picks a row, also the selected one.
    void OnChangeValue(Owner* owner, std::function<void()> handler) { _OnChangeValue = owner->Guarded(handler); }

private:
    void Awake() override;
    Dropdown Box() const { return Root().As<Dropdown>(); }
    void ResetRows(qsizetype count);
    void OnSelectItem(int index);
    void ShowOrders() const;

    std::vector<SortOrder> _rowOrders;
    SortOrder _sortOrder = SortOrder::AscendingOrder;
    int _selectIndex = 0;
    std::function<void()> _OnChangeValue;
};
