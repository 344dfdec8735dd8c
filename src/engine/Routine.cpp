/*
 * Runs coroutines frame by frame. Start performs the first step at once; after that RunFrame tests
 * the condition of each waiting routine and resumes those where it holds. While a step runs,
 * `current` points at its record, and an await stores the suspended coroutine and its condition
 * there, so a Wait can only be awaited inside a routine that Resume is running.
 */
#include "engine/Routine.h"

#include "engine/Clock.h"

#include <algorithm>
#include <vector>

struct RunningRoutine {
    Routine root;
    std::coroutine_handle<> waiting;
    std::function<bool()> condition;
    // The clock time from which the condition can hold, or negative if there is none; such a
    // routine counts in AnyPolling and not in NextDue.
    double due = -1;
    int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;

    void End() {
        ended = true;
        // A running step cannot have its frame destroyed beneath it, so it is only marked here;
        // Resume or IsDue calls End again when the step returns.
        if (executing)
            return;
        condition = nullptr;
        const Routine frames = std::move(root);
    }
};

namespace {

RunningRoutine* current = nullptr;

// Never destroyed: routines that still wait when the program ends refer to things that are gone by then.
std::vector<std::shared_ptr<RunningRoutine>>& All() {
    static auto& all = *new std::vector<std::shared_ptr<RunningRoutine>>;
    return all;
}

void Resume(RunningRoutine& routine) {
    // A step may start another routine, whose first step then runs inside it; restoring the outer
    // one lets its next await write to its own record.
    RunningRoutine* const outer = std::exchange(current, &routine);
    routine.executing = true;
    routine.waiting.resume();
    routine.executing = false;
    current = outer;
    if (routine.ended || routine.root.Frame().done())
        routine.End();
}

// A condition is the caller's code too, and may stop the routine that it belongs to.
bool IsDue(RunningRoutine& routine) {
    // A wait stored at frame count 7 is first tested at 8, so even Seconds(0) takes a frame.
    if (routine.ended || routine.waitingSinceFrame >= Clock::FrameCount())
        return false;
    routine.executing = true;
    const bool holds = routine.condition();
    routine.executing = false;
    if (routine.ended)
        routine.End();
    return holds && !routine.ended;
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    current->waiting = waiting;
    current->condition = std::move(_condition);
    current->due = _due;
    current->waitingSinceFrame = Clock::FrameCount();
}

Wait NextFrame() {
    return Wait([] { return true; }, Clock::Time());
}

Wait Seconds(double seconds) {
    const double due = Clock::Time() + seconds;
    return Wait([due] { return Clock::Time() >= due; }, due);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock())
        routine->End();
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
    Wait([other = *this] { return !other.IsRunning(); }).await_suspend(waiting);
}

RoutineHandle Routines::Start(Routine routine, const std::function<void(RoutineHandle)>& record) {
    if (!routine.Frame())
        return {};
    const auto running = std::make_shared<RunningRoutine>();
    running->waiting = routine.Frame();
    running->root = std::move(routine);
    All().push_back(running);
    const RoutineHandle handle(running);
    record(handle);
    Resume(*running);
    return handle;
}

void Routines::RunFrame() {
    auto& all = All();
    // By index: a step may start more routines.
    for (size_t i = 0; i < all.size(); ++i)
        if (IsDue(*all[i]))
            Resume(*all[i]);
    // Ended records stay until the loop is over, since erasing them earlier would shift the
    // indices.
    std::erase_if(all, [](const auto& routine) { return routine->ended; });
}

bool Routines::AnyPolling() {
    return std::ranges::any_of(All(), [](const auto& routine) { return !routine->ended && routine->due < 0; });
}

double Routines::NextDue() {
    double next = -1;
    for (const auto& routine : All())
        if (!routine->ended && routine->due >= 0 && (next < 0 || routine->due < next))
            next = routine->due;
    return next;
}
