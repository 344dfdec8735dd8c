/*
 * Queues tasks by due time but holds them only weakly, so the caller's Timer decides whether a
 * task still runs.
 */
#include "sandbox/core/Scheduler.h"

namespace sandbox {

Timer Scheduler::After(Duration delay, std::function<void()> task) {
    Timer timer;
    timer._task = std::make_shared<std::function<void()>>(std::move(task));
    _tasks.emplace(_now + std::max(delay, Duration::zero()), timer._task);
    return timer;
}

void Scheduler::Advance(Duration elapsed) {
    const Duration end = _now + elapsed;
    while (!_tasks.empty() && _tasks.begin()->first <= end) {
        // Extracted before the call, so the task may schedule others; those due by `end` still run
        // in this same loop.
        const auto next = _tasks.extract(_tasks.begin());
        _now = next.key();
        if (const auto task = next.mapped().lock())
            std::exchange(*task, nullptr)();
    }
    _now = end;
}

} // namespace sandbox
