#pragma once

#include "engine/Routine.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Node;
class Tween;

// Tells whether an Owner still exists.
class Guard {
public:
    Guard() = default;
    explicit Guard(std::weak_ptr<void> life) : _life(std::move(life)) {}

    bool Alive() const { return !_life.expired(); }
    explicit operator bool() const { return Alive(); }

private:
    std::weak_ptr<void> _life;
};

// Whatever runs later belongs to an Owner and ends with it: routines, delayed calls, tweens, web calls, handlers.
// Every Behaviour is one; a plain class can derive from it or hold one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Guard Life() const { return Guard(_life); }

    // The first step runs inside this call. An inactive behaviour starts nothing, and disabling stops its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // A delayed call; 0 seconds is the next frame. Unlike a routine it also runs while its behaviour is inactive.
    RoutineHandle After(double seconds, std::function<void()> call);
    // Like After, for the first later frame on which the condition holds.
    RoutineHandle When(std::function<bool()> condition, std::function<void()> call);
    // Delayed calls under a name, which cancels all of them together.
    void Invoke(const QString& name, double seconds, std::function<void()> call);
    void CancelInvoke(const QString& name);
    bool IsInvoking(const QString& name) const;

    // Starts a tween (engine/Tween.h), first stopping the node's others without running their completions.
    Tween Animate(const Node& node);

    // Wraps a callback for someone who may call it after this owner is gone.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (life)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    virtual bool CanStartRoutines() const { return true; }
    // Ends everything that this owner owns, ahead of its destructor.
    void EndLife();

private:
    struct Task {
        RoutineHandle handle;
        bool delayedCall;
        QString name;
    };

    RoutineHandle Start(Routine routine, bool delayedCall, const QString& name);
    void StopTasks(const std::function<bool(const Task&)>& which);

    std::shared_ptr<void> _life = std::make_shared<char>();
    std::vector<Task> _tasks;
};

// A pointer to an Owner that turns null when it is destroyed. Keep other behaviours in these, not in raw pointers.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : _target(target), _life(target ? target->Life() : Guard()) {}

    T* Get() const { return _life ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* _target = nullptr;
    Guard _life;
};
