/*
 * Measures elapsed time on the steady clock, or on a virtual one that moves only by Advance while
 * it is set. BeginFrame samples it once a frame and turns the gap into a capped step and a scaled
 * frame time, which stand still until its next call. Elapsed and wall time are read afresh on each
 * call.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <optional>

using namespace std::chrono;

namespace {

// After a stall or a pause the game goes on where it was, instead of finishing every effect in one frame.
constexpr double LongestFrame = 1.0 / 3;

struct VirtualTime {
    // The wall time at which elapsed would be zero, so that wall time is a plain sum and moves
    // with Advance.
    int64_t wallAtZeroMs;
    microseconds elapsed;
};

steady_clock::time_point programStart = steady_clock::now();
std::optional<VirtualTime> virtualTime;
microseconds lastFrame{};
double frameTime = 0;
double unscaledDelta = 0;
double timeScale = 1;
int64_t frameCount = 0;

} // namespace

namespace Clock {

double Time() {
    return frameTime;
}

double Delta() {
    return unscaledDelta * timeScale;
}

double UnscaledDelta() {
    return unscaledDelta;
}

int64_t FrameCount() {
    return frameCount;
}

double TimeScale() {
    return timeScale;
}

void SetTimeScale(double scale) {
    timeScale = std::max(scale, 0.0);
}

microseconds Elapsed() {
    return virtualTime ? virtualTime->elapsed : duration_cast<microseconds>(steady_clock::now() - programStart);
}

milliseconds Monotonic() {
    return duration_cast<milliseconds>(Elapsed());
}

double RealSeconds() {
    return duration<double>(Elapsed()).count();
}

QDateTime UtcNow() {
    if (!virtualTime)
        return QDateTime::currentDateTimeUtc();
    return QDateTime::fromMSecsSinceEpoch(virtualTime->wallAtZeroMs + Monotonic().count(), Qt::UTC);
}

int64_t UnixSeconds() {
    return UtcNow().toSecsSinceEpoch();
}

bool IsVirtual() {
    return virtualTime.has_value();
}

void UseVirtual(const QDateTime& start) {
    const microseconds now = virtualTime ? virtualTime->elapsed : lastFrame;
    // A start of 1,000,000 ms with 400 ms elapsed stores 999,600, so UtcNow gives back the start.
    virtualTime = VirtualTime{start.toMSecsSinceEpoch() - duration_cast<milliseconds>(now).count(), now};
}

void UseReal() {
    if (!virtualTime)
        return;
    // Shifts the start so that Elapsed goes on from the virtual reading, which the reset then
    // discards.
    programStart = steady_clock::now() - virtualTime->elapsed;
    virtualTime.reset();
}

void Advance(microseconds step) {
    Q_ASSERT(virtualTime);
    virtualTime->elapsed += step;
}

void BeginFrame(double restedFor) {
    const microseconds now = Elapsed();
    // A gap of 2 s counts as a third of a second, but as 1.33 s after a meant rest of 1 s.
    unscaledDelta = std::min(duration<double>(now - lastFrame).count(), LongestFrame + restedFor);
    lastFrame = now;
    frameTime += Delta();
    ++frameCount;
}

} // namespace Clock
