#pragma once

#include "engine/widgets/Widget.h"

#include <QStringList>
#include <vector>

// What ScrollView and ListView share.
class Scroller : public Widget {
public:
    using Widget::Widget;

    // The player has scrolled to the end.
    template <class O, class F>
    void OnBottomReached(O* owner, F handler) const {
        Listen<>("bottomReached", owner, handler);
    }
    template <class O, class F>
    void OnBeginDrag(O* owner, F handler) const {
        Listen<>("dragStarted", owner, handler);
    }
    template <class O, class F>
    void OnEndDrag(O* owner, F handler) const {
        Listen<>("dragEnded", owner, handler);
    }

    bool IsDragging() const { return Get("dragging").toBool(); }
    // 0 is the start and 1 the end.
    double ScrollPosition() const { return Call("scrollPosition").toDouble(); }
};

class ScrollView : public Scroller {
public:
    using Scroller::Scroller;

    // The parent for children made in code; it lays them out one after another.
    Node Content() const { return Part("body"); }
    void SetScrollPosition(double position) const;
};

// Gives the row for an index: takes one with NewRow, fills it and returns it. An empty Node leaves a blank.
using RowFiller = std::function<Node(int index)>;

class ListRecycler;
class SnapRecycler;

// What ListView and SnapList share: rows that the view's recycler R fills from an index through the filler.
template <class Base, class R>
class RecycledRows : public Base {
public:
    using Base::Base;

    template <class O, class F>
    void OnFillRow(O* owner, F filler) const {
        SetFiller(owner, [owner, filler](int index) mutable -> Node { return Widget::Invoke(owner, filler, index); });
    }
    // For the filler: a spare row of that template, or a new one.
    Node NewRow(const QString& templatePath) const;

    // Fills the rows in view again.
    void Refresh() const;
    // Empty while that row is out of view.
    Node ShownRow(int index) const;
    std::vector<Node> ShownRows() const;

private:
    void SetFiller(Owner* owner, RowFiller filler) const;
};

// RecyclingList. Rows are filled only as they come into view, and a row may have shown any other index before.
class ListView : public RecycledRows<Scroller, ListRecycler> {
public:
    using RecycledRows::RecycledRows;

    // Keeps the scroll position as far as the new count allows, and fills the rows in view again.
    void SetCount(int count) const;
    int Count() const;
    // Puts the row first, or as near to that as the end of the list allows.
    void ScrollToRow(int index) const;
    void ScrollToEnd() const { ScrollToRow(Count() - 1); }

    int FirstShownIndex() const;
};

// Pager; also what SnapList shares with it. The current item is the one nearest to the snap point.
class Pager : public Widget {
public:
    using Widget::Widget;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<int>("currentChanged", owner, handler);
    }
    // A glide has come to rest.
    template <class O, class F>
    void OnSettled(O* owner, F handler) const {
        Listen<int>("settled", owner, handler);
    }
    template <class O, class F>
    void OnBeginDrag(O* owner, F handler) const {
        Listen<>("dragStarted", owner, handler);
    }
    // The view has already chosen where to glide; the handler may choose otherwise.
    template <class O, class F>
    void OnEndDrag(O* owner, F handler) const {
        Listen<>("dragEnded", owner, handler);
    }

    int Current() const { return Get("nearest").toInt(); }
    // Where it rests, or is gliding to.
    int Target() const { return Get("target").toInt(); }
    void SnapTo(int index) const { Call("snapTo", index); }
    void JumpTo(int index) const { Call("jumpTo", index); }
    bool IsDragging() const { return Get("dragging").toBool(); }
    // Negative for an endless SnapList.
    int Count() const { return Get("count").toInt(); }
    // A Pager's parent for pages made in code.
    Node Content() const { return Part("body"); }
};

// Endless unless given a count: indexes run below zero too. Items get the view's item size. It fills the items in view
// at once, and the current item is always filled before OnChanged reports it.
class SnapList : public RecycledRows<Pager, SnapRecycler> {
public:
    using RecycledRows::RecycledRows;

    void SetCount(int count) const;
};

class WheelPicker : public Widget {
public:
    using Widget::Widget;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<int>("changed", owner, handler);
    }

    void SetOptions(const QStringList& texts) const { Call("showTexts", texts); }
    void Select(int index) const { Call("jumpTo", index); }
    // -1 while it has no options.
    int Selected() const { return Get("index").toInt(); }
    QString Text() const { return Get("options").toStringList().value(Selected()); }
    // Off, it keeps its entry and swallows the pointer.
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};
