/*
 * Runs the passes that fill a view's rows. A watched property or a Refresh leads to Update, which
 * calls the subclass's Arrange; that asks Show for the indexes it wants, and Show runs the filler,
 * which gets its items from NewRow. Rows that leave the view go inactive into the spares of their
 * template, where NewRow finds them again. While a filler runs, _previous and _taken carry items
 * between Show and NewRow.
 */
#include "engine/widgets/Recycler.h"

#include "engine/Stage.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace {

// Bounds a filler that asks for a refresh each time it runs.
constexpr int kMostPasses = 8;

} // namespace

Recycler::Recycler(QQuickItem& view, std::initializer_list<const char*> watched) : QObject(&view), _view(view) {
    for (const char* property : watched)
        QQmlProperty(&view, property).connectNotifySignal(this, SLOT(Update()));
}

void Recycler::SetFiller(Owner* owner, RowFiller filler) {
    _filler = std::move(filler);
    _fillerLife = owner->Life();
    Refresh();
}

Node Recycler::NewRow(const QString& templatePath) {
    Node node;
    // Refilling the same item keeps a press on it alive, and its routines running.
    if (_previous.templatePath == templatePath)
        node = std::exchange(_previous, {}).node;
    // The pop comes after the assignment, so the spare that is taken leaves the list too; spares
    // without an item are dropped on the way.
    for (auto& spares = _spares[templatePath]; !node.Item() && !spares.empty(); spares.pop_back())
        node = spares.back();
    if (!node.Item()) {
        node = Instantiate(templatePath, Node(_view.property("contentItem").value<QQuickItem*>()));
        if (!node.Item())
            return {};
        // Connected only when the item is made, so a spare that comes back does not call Update
        // twice.
        connect(node.Item(), IsHorizontal() ? &QQuickItem::widthChanged : &QQuickItem::heightChanged, this,
                &Recycler::Update);
    }
    Fit(*node.Item());
    node.SetActive(true);
    _taken.push_back({node, templatePath});
    return node;
}

void Recycler::Refresh() {
    _refreshWanted = true;
    Update();
}

Node Recycler::ShownRow(int index) const {
    const auto found = _rows.find(index);
    return found == _rows.end() ? Node() : found->second.node;
}

std::vector<Node> Recycler::ShownRows() const {
    std::vector<Node> nodes;
    for (const auto& [index, row] : _rows) {
        if (row.node.Item())
            nodes.push_back(row.node);
    }
    return nodes;
}

void Recycler::Update() {
    _again = true;
    if (_arranging)
        return;
    _arranging = true;
    for (int pass = 0; pass < kMostPasses && std::exchange(_again, false) && _fillerLife; ++pass) {
        // Rows turn stale at the start of a pass, so a refresh asked for by a filler also reaches
        // the rows that the last pass had already filled.
        if (std::exchange(_refreshWanted, false)) {
            for (auto& [index, row] : _rows)
                row.stale = true;
        }
        Arrange();
    }
    _arranging = false;
}

Recycler::Row& Recycler::Show(int index) {
    const auto [place, isNew] = _rows.try_emplace(index);
    Row& row = place->second;
    if (!isNew && !row.stale)
        return row;

    _previous = std::exchange(row, {.start = row.start});
    const Node filled = _fillerLife ? _filler(index) : Node();
    // Empty if NewRow handed the old item out again; otherwise the old item is kept if the filler
    // returned it, and spared if not.
    _taken.push_back(std::exchange(_previous, {}));
    for (const Row& taken : std::exchange(_taken, {})) {
        if (filled.Item() && taken.node.Item() == filled.Item())
            row = {taken.node, taken.templatePath, false, row.start};
        else
            Spare(taken);
    }
    return row;
}

void Recycler::KeepOnly(int first, int last) {
    for (auto place = _rows.begin(); place != _rows.end();) {
        // The iterator moves on before extract takes its entry out of the map.
        if (place->first < first || place->first > last)
            Spare(_rows.extract(place++).mapped());
        else
            ++place;
    }
}

void Recycler::Spare(const Row& row) {
    if (!row.node.Item())
        return;
    row.node.SetActive(false);
    _spares[row.templatePath].push_back(row.node);
}

double Recycler::Number(const char* property) const {
    return _view.property(property).toDouble();
}

bool Recycler::IsHorizontal() const {
    return _view.property("horizontal").toBool();
}
