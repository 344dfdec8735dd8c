/*
 * Decides which rows a view shows and where they lie. ListRecycler starts from one anchor row,
 * fills forward and backward from it until the view is covered, and then sets the margin and
 * content length from an estimate of the rows not shown. SnapRecycler needs no anchor, since index
 * times size gives the place. Both hide the rows out of view before they ask for new ones, so that
 * the items can be reused.
 */
#include "engine/widgets/RowLayouts.h"

#include <QQuickItem>
#include <cmath>

// The axis names are chosen once, so the view's `horizontal` must be set before this is built and
// stay as it is.
ListRecycler::ListRecycler(QQuickItem& view)
    : Recycler(view, {"contentX", "contentY", "width", "height"}),
      _axis(IsHorizontal() ? Axis{"contentX", "width", "contentWidth", "leftMargin"}
                           : Axis{"contentY", "height", "contentHeight", "topMargin"}) {}

void ListRecycler::ScrollToRow(int index) {
    QMetaObject::invokeMethod(&_view, "cancelFlick");
    _wantedFirst = index;
    Update();
}

int ListRecycler::FirstShownIndex() const {
    return _rows.empty() ? 0 : _rows.begin()->first;
}

// At least 1, because FindAnchor divides by it.
double ListRecycler::Stride() const {
    return std::max(1.0, Number("rowSize") + Number("spacing"));
}

// A row with no item or no size yet counts as `rowSize`, so it still takes up room and the fill
// loops move on.
double ListRecycler::SizeOf(const Row& row) const {
    const QQuickItem* item = row.node.Item();
    const double size = !item ? 0 : IsHorizontal() ? item->width() : item->height();
    return size > 0 ? size : std::max(1.0, Number("rowSize"));
}

void ListRecycler::Fit(QQuickItem& row) {
    const double side = Number("sidePadding");
    if (IsHorizontal()) {
        row.setY(side);
        row.setHeight(_view.height() - 2 * side);
    } else {
        row.setX(side);
        row.setWidth(_view.width() - 2 * side);
    }
}

// Needs a count of at least 1, which Arrange checks first: the clamps would otherwise have their
// bounds reversed.
ListRecycler::Anchor ListRecycler::FindAnchor(double viewStart, double viewEnd, int count) const {
    if (_wantedFirst || _rows.empty())
        return {std::clamp(_wantedFirst.value_or(0), 0, count - 1), viewStart + Number("padding")};

    for (const auto& [index, row] : _rows) {
        if (index < count && row.start < viewEnd && row.start + SizeOf(row) + Number("spacing") > viewStart)
            return {index, row.start};
    }
    // The view has left every known row behind. Going by the estimate spares filling the rows in between.
    const auto& [index, row] = *_rows.begin();
    // With row 10 at 500, a stride of 50 and the view at 1230, this gives 10 + floor(14.6) = 24,
    // placed at 1200. The clamp comes before the cast, so a far jump cannot overflow the int.
    const double wanted = index + std::floor((viewStart - row.start) / Stride());
    const int found = static_cast<int>(std::clamp<double>(wanted, 0, count - 1));
    return {found, row.start + (found - index) * Stride()};
}

void ListRecycler::Arrange() {
    const int count = _view.property("count").toInt();
    const double length = Number(_axis.length);
    const double spacing = Number("spacing");
    const double padding = Number("padding");
    // Room after the last row: the view's own where it sets one, else the same as before the first.
    const QVariant endRoom = _view.property("endPadding");
    const double endPadding = endRoom.isValid() ? endRoom.toDouble() : padding;
    double offset = Number(_axis.offset);
    // Returns before _wantedFirst is reset, so a row asked for while the list is empty is still
    // scrolled to once there are rows.
    if (count <= 0 || length <= 0) {
        KeepOnly(0, -1);
        _view.setProperty(_axis.startMargin, -offset);
        _view.setProperty(_axis.contentLength, offset);
        return;
    }

    const Anchor anchor = FindAnchor(offset, offset + length, count);
    // Cleared before any filler runs, so a ScrollToRow from within one holds for the next pass.
    _wantedFirst.reset();
    const auto place = [&](Row& row, double start) {
        row.start = start;
        if (QQuickItem* item = row.node.Item()) {
            Fit(*item);
            IsHorizontal() ? item->setX(start) : item->setY(start);
        }
    };
    // Rows that are certainly out of view become spares first, so that the new ones can reuse them.
    int lastKept = anchor.index;
    while (_rows.contains(lastKept + 1) && _rows[lastKept + 1].start < offset + length)
        ++lastKept;
    KeepOnly(anchor.index, std::min(lastKept, count - 1));

    int first = anchor.index;
    // As if a row before the anchor had just been placed: the first step forward then puts the
    // anchor at exactly its own start.
    int last = first - 1;
    double start = anchor.start;
    double end = start - spacing;
    const auto fillForward = [&] {
        // The anchor is filled even if it starts past the view's end, since the rest is measured
        // from it.
        while (last + 1 < count && (last < first || end + spacing < offset + length)) {
            Row& row = Show(++last);
            place(row, end + spacing);
            end = row.start + SizeOf(row);
        }
    };
    const auto fillBackward = [&] {
        while (first > 0 && start - spacing > offset) {
            Row& row = Show(--first);
            place(row, start - spacing - SizeOf(row));
            start = row.start;
        }
    };
    fillForward();
    // Stops the view at the list's end. Take three rows of 40, spacing 10, padding 5, length 300,
    // and row 2 wanted at offset 0: it spans 5 to 45, so the offset drops to -250. Filling
    // backward puts row 0 at -95, and the offset then settles at -100, the list's start.
    if (last == count - 1)
        offset = std::min(offset, end + endPadding - length);
    fillBackward();
    if (first == 0 && offset < start - padding) {
        offset = start - padding;
        fillForward();
    }
    KeepOnly(first, last);

    // Shown rows stay put and the list's start moves instead, often below zero: row 10 at 500 with
    // a stride of 60 and padding 5 gives -105, so a margin of 105. At row 0 it is exact.
    const double listStart = start - first * Stride() - padding;
    const double listEnd = end + (count - 1 - last) * Stride() + endPadding;
    _view.setProperty(_axis.startMargin, -listStart);
    _view.setProperty(_axis.contentLength, listEnd);
    // Setting the offset ends a flick, so it is set only when an end of the list demands it.
    if (std::abs(Number(_axis.offset) - offset) > 0.01)
        _view.setProperty(_axis.offset, offset);
}

// A change of `position`, `snapOffset` or `count` alone starts no pass from here; `fillCue` has to
// change with it.
SnapRecycler::SnapRecycler(QQuickItem& view) : Recycler(view, {"fillCue", "itemSize", "width", "height"}) {}

void SnapRecycler::Fit(QQuickItem& row) {
    const double size = Number("itemSize");
    row.setSize(IsHorizontal() ? QSizeF(size, _view.height()) : QSizeF(_view.width(), size));
}

void SnapRecycler::Arrange() {
    // This runs on every frame of a glide: each of the view's QML properties is looked up by name once.
    const double size = Number("itemSize");
    if (size <= 0)
        return;
    const bool horizontal = IsHorizontal();
    // An item that only touches the edge is not in view.
    constexpr double kSliver = 1e-4;
    // Counted in items: position 2.5, snapOffset 50, itemSize 100 and a view of 300 give 2 to 5,
    // so items 2, 3 and 4 are shown.
    const double viewStart = Number("position") - Number("snapOffset") / size;
    const double viewEnd = viewStart + (horizontal ? _view.width() : _view.height()) / size;
    int first = static_cast<int>(std::floor(viewStart + kSliver));
    int last = static_cast<int>(std::floor(viewEnd - kSliver));
    // A negative count sets no ends, and indexes may then be negative too.
    if (const int count = _view.property("count").toInt(); count >= 0) {
        first = std::max(first, 0);
        last = std::min(last, count - 1);
    }

    KeepOnly(first, last);
    for (int index = first; index <= last; ++index) {
        if (QQuickItem* item = Show(index).node.Item()) {
            // Set on kept rows as well, which Show does not refill when the view's size changes.
            item->setSize(horizontal ? QSizeF(size, _view.height()) : QSizeF(_view.width(), size));
            item->setPosition(horizontal ? QPointF(index * size, 0) : QPointF(0, index * size));
        }
    }
}
