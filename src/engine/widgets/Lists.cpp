/*
 * Connects the scrolling widgets to the QML items and recyclers behind them. Calls on recycled
 * rows go through With, which finds or makes the view's recycler and invokes one of its members. A
 * new count is written to the item first, and then Refresh fills the rows again.
 */
#include "engine/widgets/Lists.h"

#include "engine/widgets/RowLayouts.h"

#include <QQuickItem>

namespace {

// Calls a member of the view's recycler, which is made on first use and ends with the view.
template <class R, class Member, class... Arguments>
auto With(const Node& view, Member member, Arguments... arguments) {
    using Result = std::invoke_result_t<Member, R*, Arguments...>;
    // A view without an item gives a default result, such as an empty Node or 0. The cast is
    // unchecked, so a view must be used with the same R every time. The search stops at direct
    // children, so a list nested in a row keeps its own recycler.
    QQuickItem* item = view.Item();
    if (!item)
        return Result();
    auto* recycler = static_cast<R*>(item->findChild<Recycler*>(QString(), Qt::FindDirectChildrenOnly));
    return std::invoke(member, recycler ? recycler : new R(*item), std::move(arguments)...);
}

// Layouts wait for the next drawing; this gives everything below an item its size now.
void SettleLayout(QQuickItem& item) {
    // Children go first, because a parent's layout depends on their sizes.
    for (QQuickItem* child : item.childItems())
        SettleLayout(*child);
    item.ensurePolished();
}

} // namespace

void ScrollView::SetScrollPosition(double position) const {
    if (QQuickItem* content = Content().Item())
        SettleLayout(*content);
    Call("scrollTo", std::clamp(position, 0.0, 1.0));
}

template <class Base, class R>
void RecycledRows<Base, R>::SetFiller(Owner* owner, RowFiller filler) const {
    With<R>(*this, &Recycler::SetFiller, owner, std::move(filler));
}

template <class Base, class R>
Node RecycledRows<Base, R>::NewRow(const QString& templatePath) const {
    return With<R>(*this, &Recycler::NewRow, templatePath);
}

template <class Base, class R>
void RecycledRows<Base, R>::Refresh() const {
    With<R>(*this, &Recycler::Refresh);
}

template <class Base, class R>
Node RecycledRows<Base, R>::ShownRow(int index) const {
    return With<R>(*this, &Recycler::ShownRow, index);
}

template <class Base, class R>
std::vector<Node> RecycledRows<Base, R>::ShownRows() const {
    return With<R>(*this, &Recycler::ShownRows);
}

// The member templates are defined in this file, so another pairing of base and recycler needs its
// own line here to link.
template class RecycledRows<Scroller, ListRecycler>;
template class RecycledRows<Pager, SnapRecycler>;

void ListView::SetCount(int count) const {
    Set("count", std::max(0, count));
    Refresh();
}

int ListView::Count() const {
    return std::max(0, Get("count").toInt());
}

void ListView::ScrollToRow(int index) const {
    With<ListRecycler>(*this, &ListRecycler::ScrollToRow, index);
}

int ListView::FirstShownIndex() const {
    return With<ListRecycler>(*this, &ListRecycler::FirstShownIndex);
}

void SnapList::SetCount(int count) const {
    // Passed on unclamped, unlike in ListView, because a negative count means an endless list.
    Set("count", count);
    Refresh();
}
