#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The position, from 0 to count - 1, that an index of an endless list shows. Index -1 is the last.
constexpr int WrapIndex(int index, int count) {
    return (index % count + count) % count;
}

// A strip of pictures without ends that turns by itself, and can be swiped. A swipe starts the wait again.
class EndlessCarousel : public Behaviour {
protected:
    // Gives the item for a position: takes one from `list` with NewRow, fills it and returns it.
    virtual Node FillItem(const SnapList& list, int position) = 0;

    // Until this call the strip is empty. `count` is at least 1.
    void InitScroll(int count);
    void RefreshItems() const { _list.Refresh(); }

    void OnEnable() override { RestartWait(); }

    // Whether a strip of one picture still turns, to the same picture again.
    bool _turnsAlone = true;

private:
    static constexpr double _showTime = 5;

    void RestartWait();
    Routine Advance();

    UI_FIELD(SnapList, _list);
    UI_FIELD(Node, _dots);
    int _count = 0;
    RoutineHandle _advance;
};
