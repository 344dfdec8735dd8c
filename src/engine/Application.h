#pragma once

#include <chrono>
#include <functional>
#include <memory>

// The process: Qt, the renderer and the frame loop. A timer drives the frames, not the renderer, so a hidden window
// ticks and a still one draws nothing. On the system's clock the loop rests while nothing moves: it runs a frame when
// a routine is due, an event arrives, or a quarter of a second has passed.
class Application {
public:
    enum class Mode {
        Window,
        // No display, and a virtual clock: frames pass only through Step.
        Offscreen,
        // The same on a real display, so that a window manager frames and places the windows.
        VirtualClock
    };

    Application(int& argc, char** argv, Mode mode);
    ~Application();

    // Runs frames until Quit or the window is closed.
    int Run();
    // The same frame loop, for so long; for measuring the program as it runs.
    static void RunFor(std::chrono::milliseconds time);
    // The same, until `done` holds after a frame or the time is up, which it tells: one loop keeps one beat of frames,
    // as the program's own does, where RunFor after RunFor begins a beat of its own each time.
    static bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds longest);

    // Off screen: moves a virtual clock on by one frame, and runs it.
    static void Step();
    static void StepSeconds(double seconds);

    static void Quit();
    static bool IsQuitting();
    // The system has suspended or resumed the app. Losing focus or being minimised is not a pause.
    static void SetPaused(bool paused);

private:
    static void RunFrame();

    struct Parts;
    std::unique_ptr<Parts> _parts;
};
