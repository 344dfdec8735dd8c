#pragma once

#include "engine/Owner.h"

#include <functional>
#include <memory>
#include <optional>

template <class T>
class Promise;

// An answer that comes later. Await it in a routine, or hand it a callback with Then; either way it arrives on a
// later frame, never inside a call. When nobody holds it any more (the routine stopped, the owner went), the work
// behind it is abandoned.
template <class T>
class [[nodiscard]] Pending {
public:
    static Pending Ready(T value) {
        Promise<T> promise;
        const Pending pending = promise.Start();
        promise.Complete(std::move(value));
        return pending;
    }

    bool IsDone() const { return _state->value.has_value(); }
    // Only once it is done.
    const T& Value() const { return *_state->value; }

    // Stopping the handle abandons the work.
    RoutineHandle Then(Owner* owner, std::function<void(const T&)> callback) const {
        return owner->When([state = _state] { return state->value.has_value(); },
                           [state = _state, callback = std::move(callback)] { callback(*state->value); });
    }

    // The same answer, converted when it arrives.
    template <class Convert>
    auto Map(Convert convert) const {
        Promise<std::invoke_result_t<Convert, const T&>> promise;
        auto converted = promise.Start();
        if (IsDone()) {
            promise.Complete(convert(Value()));
        } else {
            promise.OnAbandoned([keepAlive = _state] {});
            _state->onComplete = [promise, convert](const T& value) { promise.Complete(convert(value)); };
        }
        return converted;
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const {
        Wait([state = _state.get()] { return state->value.has_value(); }).await_suspend(waiting);
    }
    T await_resume() const { return *_state->value; }

private:
    friend class Promise<T>;

    struct State {
        ~State() {
            if (!value && onAbandoned)
                onAbandoned();
        }

        std::optional<T> value;
        std::function<void(const T&)> onComplete;
        std::function<void()> onAbandoned;
    };

    explicit Pending(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

// The producer's side of a Pending. Call Start first; copies made after that share the answer.
template <class T>
class Promise {
public:
    Pending<T> Start() {
        const auto state = std::make_shared<typename Pending<T>::State>();
        _state = state;
        return Pending<T>(state);
    }

    // Only the first answer counts.
    void Complete(T value) const {
        const auto state = _state.lock();
        if (!state || state->value)
            return;
        state->value = std::move(value);
        if (state->onComplete)
            state->onComplete(*state->value);
    }

    bool IsAbandoned() const { return _state.expired(); }
    void OnAbandoned(std::function<void()> cancel) const {
        if (const auto state = _state.lock())
            state->onAbandoned = std::move(cancel);
    }

private:
    std::weak_ptr<typename Pending<T>::State> _state;
};
