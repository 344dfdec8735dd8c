#pragma once

// The base of a manager: one for the whole run, made by the first call of Instance.
//
//     class SoundManager final : public JQMonoSingleton<SoundManager> {
//         void Awake() override;
//     };
//
// Set-up belongs in Awake, not in the constructor. Awake runs inside that first call, when the manager can already
// be found, so whatever it calls may ask for Instance again. A manager has all of a behaviour's hooks.

#include "engine/Behaviour.h"
#include <memory>

template <class T>
class JQMonoSingleton : public Behaviour {
public:
    static T& Instance() {
        if (!_instance)
            Behaviours::AddManager(std::make_unique<T>());
        return static_cast<T&>(*_instance);
    }

protected:
    // One that a template makes before anybody has asked is the manager, for as long as its item lives.
    JQMonoSingleton() {
        if (!_instance)
            _instance = this;
    }
    ~JQMonoSingleton() override {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline JQMonoSingleton* _instance = nullptr;
};
