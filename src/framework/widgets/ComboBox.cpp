/*
 * Keeps a sort direction for each row beside the drop-down's own options. A pick flips the
 * direction if its row was already selected, then selects the row, takes over its direction and
 * calls the handler.
 */
#include "framework/widgets/ComboBox.h"

#include "engine/services/Terms.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(ComboBox);

void ComboBox::Awake() {
    Root().As<Button>().OnClick(this, &UIUtil::PlayClick);
    Box().OnPick(this, &ComboBox::OnSelectItem);
    ResetRows(Root().Get("options").toStringList().size());
}

void ComboBox::SetItem(const QStringList& items) {
    // One plain text makes the whole list plain, with its terms looked up here. An empty list
    // counts as all terms.
    if (std::ranges::all_of(items, [](const QString& item) { return Terms::Has(item); })) {
        Box().SetOptionTerms(items);
    } else {
        QStringList texts;
        for (const QString& item : items)
            texts += Terms::Has(item) ? Terms::Get(item) : item;
        Box().SetOptions(texts);
    }
    ResetRows(items.size());
}

void ComboBox::ResetRows(qsizetype count) {
    // New rows start in the current direction, which may be a flipped one.
    _rowOrders.assign(count, _sortOrder);
    _selectIndex = 0;
    Box().Select(0);
    ShowOrders();
}

void ComboBox::SetSelect(int index) {
    if (index < 0 || index >= std::ssize(_rowOrders))
        return;
    _selectIndex = index;
    Box().Select(index);
}

void ComboBox::SetDefaultSortOrder(SortOrder order) {
    _sortOrder = order;
    std::ranges::fill(_rowOrders, order);
    ShowOrders();
}

void ComboBox::ChangeSortOrder() {
    if (_rowOrders.empty())
        return;
    SortOrder& order = _rowOrders[_selectIndex];
    // Sets the row and the current direction together.
    _sortOrder = order = order == SortOrder::AscendingOrder ? SortOrder::DescendingPower : SortOrder::AscendingOrder;
    ShowOrders();
}

void ComboBox::OnSelectItem(int index) {
    UIUtil::PlayClick();
    // Compared before SetSelect overwrites the index. With row 0 selected, picking 0 flips it;
    // picking 1 flips nothing.
    if (index == _selectIndex)
        ChangeSortOrder();
    SetSelect(index);
    // The row picked brings its own direction, which its arrow shows: a list asked for in the direction of the row
    // left behind would be sorted against the arrow.
    if (index >= 0 && index < std::ssize(_rowOrders))
        _sortOrder = _rowOrders[index];
    // A copy, so the handler may replace itself while running.
    if (const auto handler = _OnChangeValue)
        handler();
}

void ComboBox::ShowOrders() const {
    QVariantList ascending;
    for (const SortOrder order : _rowOrders)
        ascending += order == SortOrder::AscendingOrder;
    Root().Set("ascending", ascending);
}
