#include "lobby/lists/RowWindow.h"

namespace {

constexpr auto kUnlock = "unlock";
// Keeps sums of a pushed index and a window's size far from overflowing.
constexpr int kMostRows = 1'000'000'000;

} // namespace

void RowWindow::Reset() {
    _first = _end = _total = 0;
    _isLocked = _hasMoved = false;
    _lastShown = -1;
    _waitingMove.reset();
    _timers.CancelInvoke(kUnlock);
}

void RowWindow::OnPushed(int first, int end, int total) {
    _first = std::clamp(first, 0, kMostRows);
    _end = std::clamp(end, _first, kMostRows);
    _total = total;
    _waitingMove.reset();
    if (_shape.oneStepAtATime)
        return OnPushedStepping();
    if (_shape.unlockSeconds <= 0)
        _isLocked = false;
    else if ((_isLocked || !_shape.movesOnRowShown) && !_timers.IsInvoking(kUnlock))
        _timers.Invoke(kUnlock, _shape.unlockSeconds, [this] { Unlock(); });
    // An emptied list shows no row that would bring the window back to where new rows will appear.
    if (total == 0)
        OnRowShown(0);
}

void RowWindow::OnPushIgnored() {
    if (_shape.oneStepAtATime) {
        _timers.Invoke(kUnlock, _shape.unlockSeconds, [this] { UnlockStepping(); });
    } else if (_shape.unlockSeconds <= 0) {
        _isLocked = false;
        _waitingMove.reset();
    }
}

void RowWindow::OnPushedStepping() {
    _timers.Invoke(kUnlock, _shape.unlockSeconds, [this] { UnlockStepping(); });
    // A list that has shrunk below one window would otherwise keep asking for rows past its end, and show the rows
    // before them as they were, since only a long list moves its window.
    if (_first > 0 && _total < MinTotal() && !_isLocked)
        MoveTo(0);
}

void RowWindow::OnRowShown(int index) {
    _lastShown = index;
    if (!_shape.movesOnRowShown || (_shape.oneStepAtATime && _isLocked))
        return;
    const std::optional<int> first = FirstRowFor(index);
    if (first && _isLocked)
        _waitingMove = first;
    else if (first)
        MoveTo(*first);
}

std::optional<int> RowWindow::FirstRowFor(int index) const {
    const int step = _shape.step;
    if (_shape.oneStepAtATime || _shape.oneStep) {
        // A list that has shrunk below one window goes back to its first row: a window left further down would keep
        // the rows before it as they were, and an emptied list would never show the rows that appear at its top,
        // since a list this short asks for no move of its own.
        if (_total < MinTotal())
            return _first > 0 ? std::optional(0) : std::nullopt;
        if (index < _first + Edge())
            return _first == 0 ? std::optional<int>() : std::max(0, _first - step);
        return index >= _end - Edge() ? std::optional(_first + step) : std::nullopt;
    }
    // A fling back over known rows, or a list that has shrunk, can leave the window several steps behind.
    if (index < _first)
        return std::max(0, (index / step - 1) * step);
    if (_total < MinTotal())
        return {};
    if (index < _first + Edge())
        return _first == 0 ? std::optional<int>() : std::max(0, _first - step);
    if (index >= _end - Edge())
        return _first + step * (1 + std::max(0, index - _end) / step);
    return {};
}

void RowWindow::MoveTo(int first) {
    _isLocked = _hasMoved = true;
    _request(first, first + (first == 0 && _shape.topSize > 0 ? _shape.topSize : _shape.size));
}

// The player may have stopped at the last known row meanwhile, where no further row would come into view.
void RowWindow::Unlock() {
    _isLocked = false;
    std::optional<int> first = std::exchange(_waitingMove, {});
    if (!first && (_shape.recheckLastRow || !_shape.movesOnRowShown) && _lastShown >= 0)
        first = FirstRowFor(_lastShown);
    if (first)
        MoveTo(*first);
}

// Each push's own unlock. Rows shown meanwhile asked for nothing, so only the last of them counts.
void RowWindow::UnlockStepping() {
    _isLocked = false;
    if (!_shape.recheckLastRow || _lastShown < 0)
        return;
    if (const std::optional<int> first = FirstRowFor(_lastShown))
        MoveTo(*first);
}
