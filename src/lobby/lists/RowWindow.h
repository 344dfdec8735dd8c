#pragma once

// A long list that the server pushes a window of. RowWindow decides which rows to ask for, and PushedRows keeps them:
//
//     a push:         _window.OnPushed(s_idx, e_idx, total_cnt); _rows.Merge(s_idx, total_cnt, datas);
//                     _list.SetCount(_rows.Count());
//     filling a row:  _window.OnRowShown(index);

#include "engine/Owner.h"

#include <optional>
#include <vector>

class RowWindow {
public:
    struct Shape {
        int size = 40;
        int step = 10; // also how near to an edge a row must be to move the window, unless `edge` says otherwise
        double unlockSeconds = 0.5;  // 0: each push unlocks at once, and a move asked for meanwhile is forgotten
        int firstSize = 0;           // the first window after a Reset, when it differs from `size`
        int edge = 0;                // how near to an edge a row must be; 0 for `step`
        int minTotal = 0;            // the window moves only in a list of this many rows; 0 for `size`
        bool movesOnRowShown = true; // false: a row only says where the player is, and the unlock moves the window
        bool recheckLastRow = false; // the unlock looks again at the last row shown, whether or not it asked to move
        int topSize = 0;             // the window that a move back to row 0 asks for, when it differs from `size`
        // A row moves the window by one step at most, a row shown while the lock holds asks for nothing, and each push
        // opens the lock `unlockSeconds` after itself (looking again at the last row shown, with `recheckLastRow`).
        bool oneStepAtATime = false;
        bool oneStep = false; // a row moves the window by one step at most; the lock works as without it
    };
    // Sends the list's start request for the rows from `first` up to `end`. It replaces the running one.
    using Requester = std::function<void(int first, int end)>;

    explicit RowWindow(Requester request) : _request(std::move(request)) {}
    RowWindow(Requester request, Shape shape) : _request(std::move(request)), _shape(shape) {}

    // Asks for the window where it stands.
    void Request() const { _request(_first, _first + (_hasMoved ? _shape.size : FirstSize())); }
    // Back to row 0, for another list. Sends nothing.
    void Reset();

    void OnPushed(int first, int end, int total);
    // A push that the list could not use still opens the lock as any push does, in the shapes whose pushes open it:
    // `oneStepAtATime`, and an `unlockSeconds` of 0.
    void OnPushIgnored();
    // Moves the window when that row is near its edge. A move locks it until shortly after the next push.
    void OnRowShown(int index);
    // The list has ended: a move that waits for the lock must not start it again.
    void CancelMove() { _waitingMove.reset(); }

private:
    int FirstSize() const { return _shape.firstSize > 0 ? _shape.firstSize : _shape.size; }
    int Edge() const { return _shape.edge > 0 ? _shape.edge : _shape.step; }
    int MinTotal() const { return _shape.minTotal > 0 ? _shape.minTotal : _shape.size; }
    void OnPushedStepping();
    std::optional<int> FirstRowFor(int index) const;
    void MoveTo(int first);
    void Unlock();
    void UnlockStepping();

    Requester _request;
    Shape _shape;
    int _first = 0;
    int _end = 0;
    int _total = 0;
    bool _isLocked = false;
    bool _hasMoved = false;
    int _lastShown = -1;
    std::optional<int> _waitingMove;
    Owner _timers;
};

// Every row received so far, from row 0 and without gaps, so a list of Count() rows never shows a blank.
template <class Row>
class PushedRows {
public:
    int Count() const { return static_cast<int>(_rows.size()); }
    const Row* Find(int index) const { return index >= 0 && index < Count() ? &_rows[index] : nullptr; }
    void Clear() { _rows.clear(); }

    // False, with nothing changed, for rows that would leave a gap: a late push of a list that has been replaced.
    bool Merge(int first, int total, const std::vector<Row>& pushed) {
        if (total < 0 || first < 0 || (first > Count() && !pushed.empty()))
            return false;
        if (!pushed.empty()) {
            _rows.resize(std::max(_rows.size(), first + pushed.size()));
            std::ranges::copy(pushed, _rows.begin() + first);
        }
        _rows.resize(std::min(Count(), total));
        return true;
    }

private:
    std::vector<Row> _rows;
};
