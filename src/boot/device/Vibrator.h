#pragma once

#include <chrono>
#include <memory>

// The device's vibration motor. This build has none: the base class answers that it did not vibrate.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool Vibrate(std::chrono::milliseconds /*duration*/) { return false; }

    static std::unique_ptr<Vibrator>& Current() {
        static auto vibrator = std::make_unique<Vibrator>();
        return vibrator;
    }
};
