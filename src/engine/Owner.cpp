/*
 * Keeps the routines that an owner started and stops them when its life ends. A delayed call is a
 * routine as well: CallAfter waits, then calls, and a flag in the task lets StopAllRoutines pass
 * it by. Tweens are not in the list; they only receive the life token.
 */
#include "engine/Owner.h"

#include "engine/Tween.h"

#include <algorithm>

namespace {

Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

} // namespace

Owner::~Owner() {
    EndLife();
}

void Owner::EndLife() {
    // The life ends first, so that code run by a stopping routine sees a dead owner and Start
    // refuses it a new one.
    _life.reset();
    StopTasks([](const Task&) { return true; });
}

RoutineHandle Owner::StartRoutine(Routine routine) {
    return CanStartRoutines() ? Start(std::move(routine), false, {}) : RoutineHandle();
}

void Owner::StopAllRoutines() {
    StopTasks([](const Task& task) { return !task.delayedCall; });
}

RoutineHandle Owner::After(double seconds, std::function<void()> call) {
    return Start(CallAfter(Seconds(seconds), std::move(call)), true, {});
}

RoutineHandle Owner::When(std::function<bool()> condition, std::function<void()> call) {
    return Start(CallAfter(Wait(std::move(condition)), std::move(call)), true, {});
}

void Owner::Invoke(const QString& name, double seconds, std::function<void()> call) {
    Start(CallAfter(Seconds(seconds), std::move(call)), true, name);
}

void Owner::CancelInvoke(const QString& name) {
    StopTasks([&](const Task& task) { return task.name == name; });
}

bool Owner::IsInvoking(const QString& name) const {
    return std::ranges::any_of(_tasks, [&](const Task& task) { return task.name == name && task.handle.IsRunning(); });
}

Tween Owner::Animate(const Node& node) {
    return Tweens::Start(Life(), node);
}

RoutineHandle Owner::Start(Routine routine, bool delayedCall, const QString& name) {
    if (!_life)
        return {};
    // The only place where ended tasks leave the list, which is why IsInvoking also asks the
    // handle.
    std::erase_if(_tasks, [](const Task& task) { return !task.handle.IsRunning(); });
    // The task is recorded before the first step runs, so that this step can already be stopped
    // through the owner.
    return Routines::Start(std::move(routine), [&](RoutineHandle handle) {
        _tasks.push_back({std::move(handle), delayedCall, name});
    });
}

void Owner::StopTasks(const std::function<bool(const Task&)>& which) {
    // Over a copy: stopping a routine destroys its locals, which may come back here.
    for (const Task& task : std::vector(_tasks))
        if (which(task))
            task.handle.Stop();
}
