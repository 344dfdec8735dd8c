#include "engine/widgets/Lists.h"

#include "engine/widgets/RowLayouts.h"

#include <QQuickItem>

namespace {

// Calls a member of the view's recycler, which is made on first use and ends with the view.
template <class R, class Member, class... Arguments>
auto With(const Node& view, Member member, Arguments... arguments) {
    using Result = std::invoke_result_t<Member, R*, Arguments...>;
    QQuickItem* item = view.Item();
    if (!item)
        return Result();
    auto* recycler = static_cast<R*>(item->findChild<Recycler*>(QString(), Qt::FindDirectChildrenOnly));
    return std::invoke(member, recycler ? recycler : new R(*item), std::move(arguments)...);
}

// Layouts wait for the next drawing; this gives everything below an item its size now.
void SettleLayout(QQuickItem& item) {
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

void ListView::SetFiller(Owner* owner, RowFiller filler) const {
    With<ListRecycler>(*this, &Recycler::SetFiller, owner, std::move(filler));
}

Node ListView::NewRow(const QString& templatePath) const {
    return With<ListRecycler>(*this, &Recycler::NewRow, templatePath);
}

void ListView::SetCount(int count) const {
    Set("count", std::max(0, count));
    Refresh();
}

int ListView::Count() const {
    return std::max(0, Get("count").toInt());
}

void ListView::Refresh() const {
    With<ListRecycler>(*this, &Recycler::Refresh);
}

void ListView::ScrollToRow(int index) const {
    With<ListRecycler>(*this, &ListRecycler::ScrollToRow, index);
}

Node ListView::ShownRow(int index) const {
    return With<ListRecycler>(*this, &Recycler::ShownRow, index);
}

std::vector<Node> ListView::ShownRows() const {
    return With<ListRecycler>(*this, &Recycler::ShownRows);
}

int ListView::FirstShownIndex() const {
    return With<ListRecycler>(*this, &ListRecycler::FirstShownIndex);
}

void SnapList::SetFiller(Owner* owner, RowFiller filler) const {
    With<SnapRecycler>(*this, &Recycler::SetFiller, owner, std::move(filler));
}

Node SnapList::NewRow(const QString& templatePath) const {
    return With<SnapRecycler>(*this, &Recycler::NewRow, templatePath);
}

void SnapList::SetCount(int count) const {
    Set("count", count);
    Refresh();
}

void SnapList::Refresh() const {
    With<SnapRecycler>(*this, &Recycler::Refresh);
}

Node SnapList::ShownRow(int index) const {
    return With<SnapRecycler>(*this, &Recycler::ShownRow, index);
}

std::vector<Node> SnapList::ShownRows() const {
    return With<SnapRecycler>(*this, &Recycler::ShownRows);
}
