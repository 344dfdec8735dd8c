#pragma once

// moc cannot parse the C++20 headers behind these.
#ifndef Q_MOC_RUN
#include "engine/Owner.h"
#include "engine/widgets/Lists.h"
#endif

#include <QObject>
#include <map>

class QQuickItem;

// Keeps the rows of one scrolling view: those in view by index, and hidden spares by template. A subclass says which
// indexes are in view and where. It is a child of the view and ends with it.
class Recycler : public QObject {
    Q_OBJECT

public:
    void SetFiller(Owner* owner, RowFiller filler);
    Node NewRow(const QString& templatePath);
    void Refresh();
    Node ShownRow(int index) const;
    std::vector<Node> ShownRows() const;

public Q_SLOTS:
    // Safe to call from a filler or from the view's own signals: it then runs again when the running pass is over.
    void Update();

protected:
    struct Row {
        Node node;
        QString templatePath;
        // The filler has not seen it since the last Refresh.
        bool stale = false;
        // Along the view's axis, in content coordinates.
        double start = 0;
    };

    // Updates whenever one of the view's `watched` properties changes.
    Recycler(QQuickItem& view, std::initializer_list<const char*> watched);

    virtual void Arrange() = 0;
    // Gives a row that is about to be filled the size that the view decides.
    virtual void Fit(QQuickItem& row) = 0;

    // The row of that index, filled if it is new or stale.
    Row& Show(int index);
    // Hides every row outside [first, last].
    void KeepOnly(int first, int last);
    double Number(const char* property) const;
    bool IsHorizontal() const;

    QQuickItem& _view;
    std::map<int, Row> _rows;

private:
    void Spare(const Row& row);

    RowFiller _filler;
    Guard _fillerLife;
    std::map<QString, std::vector<Node>> _spares;
    // While a filler runs: what the index showed before, and what NewRow has handed out.
    Row _previous;
    std::vector<Row> _taken;
    bool _arranging = false;
    bool _again = false;
    bool _refreshWanted = false;
};
