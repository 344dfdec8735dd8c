#include "lobby/carousel/EndlessCarousel.h"

void EndlessCarousel::InitScroll(int count) {
    _count = count;
    _list.JumpTo(0);
    _dots.Set("count", count);
    _list.OnFillRow(this, [this](int index) { return FillItem(_list, WrapIndex(index, _count)); });
    _list.OnChanged(this, [this](int index) { _dots.Set("index", WrapIndex(index, _count)); });
    // A turn that came due under a holding finger would pull the strip a picture away from it, and the release would
    // then settle one picture off the one the player dragged to. The wait starts again once the strip has settled.
    _list.OnBeginDrag(this, [this] { _advance.Stop(); });
    _list.OnSettled(this, &EndlessCarousel::RestartWait);
    RestartWait();
}

void EndlessCarousel::RestartWait() {
    _advance.Stop();
    if (_count > 1 || (_count == 1 && _turnsAlone))
        _advance = StartRoutine(Advance());
}

Routine EndlessCarousel::Advance() {
    co_await Seconds(_showTime);
    _list.SnapTo(_list.Target() + 1);
}
