#pragma once

#include <optional>

// The mini game's wheel, one step a frame, in single precision as its speeds are given. Spinning speeds it up to its
// top speed; stopping slows it until the speed falls below 0, when it comes to rest at angle 0 and stays there. The
// angle and the speed carry over to the next spin.
struct WheelMotion {
    float maxSpeed = 15;
    float speedUp = 0.085F;
    float speedDown = 0.045F;

    bool inAction = false;
    bool isSpin = false;
    bool isStop = false;
    float currentSpeed = 0; // degrees a frame
    float nowAngle = 0;

    void Spin() {
        inAction = true;
        isSpin = true;
    }
    void Stop() {
        isSpin = false;
        isStop = true;
    }

    // The wheel's angle for this frame, or none while it rests. `stopped` is set on the frame that it comes to rest.
    std::optional<float> Step(bool& stopped) {
        stopped = false;
        if (isSpin) {
            if (nowAngle >= 360)
                nowAngle -= 360;
            const float shown = nowAngle;
            if (currentSpeed < maxSpeed)
                currentSpeed += speedUp;
            nowAngle += currentSpeed;
            return shown;
        }
        if (!isStop)
            return std::nullopt;
        if (nowAngle > 360)
            nowAngle -= 360;
        const float shown = nowAngle;
        nowAngle += currentSpeed;
        currentSpeed -= speedDown;
        if (currentSpeed < 0) {
            isStop = false;
            stopped = true;
            return 0;
        }
        return shown;
    }
};
