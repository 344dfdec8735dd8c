#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>

// The one clock. Frames, tweens, routines, QML animations and wall time all read it, so a test that replaces it
// controls every one of them. Nothing in the client asks the system for the time directly.
namespace Clock {

constexpr std::chrono::microseconds FramePeriod{33'334};
constexpr double FixedStep = 0.02;

// Frame time in seconds: it stands still during a frame, and follows the time scale.
double Time();
double Delta();
double UnscaledDelta();
int64_t FrameCount();
double TimeScale();
void SetTimeScale(double scale);

// Time since the program started. It never goes back, and goes on while the app is paused.
std::chrono::microseconds Elapsed();
std::chrono::milliseconds Monotonic();
double RealSeconds();

QDateTime UtcNow();
int64_t UnixSeconds();

// From here on time passes only through Advance.
void UseVirtual(const QDateTime& start);
// Tests and journeys run on the virtual clock.
bool IsVirtual();
void Advance(std::chrono::microseconds step);
// Back to the system's time, going on from where the virtual clock stood: it still never goes back.
void UseReal();

// For the frame loop. After a rest that it meant, the frame may last that much longer than after a stall.
void BeginFrame(double restedFor = 0);

} // namespace Clock
