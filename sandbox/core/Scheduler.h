// The sandbox's only clock. Tasks run inside Advance(), in order of due time and then of creation, and Now() is the
// task's own due time while it runs, so a result never depends on the size of the steps.
#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace sandbox {

using Duration = std::chrono::milliseconds;

// Owns one scheduled task: destroying, cancelling or assigning to it keeps the task from running.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void Cancel() { _task.reset(); }
    bool IsPending() const { return _task && *_task; }

private:
    friend class Scheduler;
    std::shared_ptr<std::function<void()>> _task;
};

class Scheduler {
public:
    explicit Scheduler(const QDateTime& startTime = QDateTime::fromSecsSinceEpoch(0)) : _startTime(startTime.toUTC()) {}

    // A task may destroy or replace its own Timer.
    Timer After(Duration delay, std::function<void()> task);
    void Advance(Duration elapsed);

    Duration Now() const { return _now; }
    QDateTime WallTime() const { return _startTime.addMSecs(_now.count()); }
    int64_t UnixSeconds() const { return WallTime().toSecsSinceEpoch(); }

private:
    QDateTime _startTime;
    Duration _now{};
    std::multimap<Duration, std::weak_ptr<std::function<void()>>> _tasks;
};

} // namespace sandbox
