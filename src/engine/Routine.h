#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// A routine is a coroutine that the frame loop resumes. It does nothing until an Owner starts it or another routine
// awaits it; its first step then runs inside that call. It takes its arguments by value and is never a capturing
// lambda, because it outlives the call that made it.
//
//     Routine Seat::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             _glow.SetActive(i % 2 == 0);
//             co_await Seconds(0.5);
//         }
//     }
//
// A routine can await Seconds, NextFrame, Until, another Routine, a RoutineHandle, a Tween and a Pending.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    std::coroutine_handle<> Frame() const { return _frame; }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {}

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

// Waits until a condition holds. Every wait takes at least one frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}
    // A wait that is known to end at a frame time, so that a resting frame loop can sleep until then.
    Wait(std::function<bool()> condition, double due) : _condition(std::move(condition)), _due(due) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    std::function<bool()> _condition;
    double _due = -1; // unknown
};

Wait NextFrame();
Wait Seconds(double seconds);
// The condition is kept by reference: give it a name in the routine.
template <class Condition>
Wait Until(Condition& condition) {
    return Wait(std::ref(condition));
}

struct RunningRoutine;

// A started routine or a delayed call. An empty or ended handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    std::weak_ptr<RunningRoutine> _routine;
};

// For Owner and the frame loop.
namespace Routines {
// Hands the handle to `record`, then runs the first step: that step may already stop its owner's routines.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& record);
void RunFrame();
// Frame time of the earliest known end of a wait, or a negative number when no routine waits for a time.
// A routine that waits for a condition is looked at whenever a frame runs.
double NextDue();
// Whether one waits for a condition without a time, which only looking again tells.
bool AnyPolling();
} // namespace Routines
