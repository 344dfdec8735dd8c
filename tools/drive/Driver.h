#pragma once

#include "engine/Node.h"

#include <QJsonObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace sandbox {
class Sandbox;
}
namespace drive {
class Tables;
}

// Runs the real client off screen and plays the player: it sees only what is visible and acts through real input
// events. Targets are those of Probe::Find. All times are on the virtual clock, which holds while bytes are in flight.
//
// Whatever fails throws Driver::Failure, and so does any QML warning, unbound field, missing term or sandbox fault.
// Managers last for the whole process, so a process has one Driver; CTest gives every test its own.
class Driver {
public:
    struct Failure : std::runtime_error {
        explicit Failure(const QString& reason) : runtime_error(reason.toStdString()) {}
    };

    struct Options {
        // No sandbox: the settings' own services, and the clock keeps to real time.
        bool external = false;
        // Without the first scene: the areas are registered, and the test puts up what it wants.
        bool bare = false;
        uint64_t seed = 1;
        // Keeps every log line for Log() and the search for secrets. A long run for measurements goes without.
        bool keepLog = true;
        // A table process of the desktop edition, which a lobby under a driver has started: no sandbox, and the
        // lobby's settings and clock (Tables.h).
        bool table = false;
    };

    Driver() : Driver(Options{}) {}
    explicit Driver(const Options& options);
    ~Driver();

    // Commands, one a line (docs/journeys.md). Gives what they print. A failure names the line and the visible texts.
    QString Run(const QString& script);

    // The client starts with the first call that needs it; settings can be changed until then.
    void SetSetting(const QString& path, const QJsonValue& value);
    void Start();

    void Step();
    // A table process's frames end at the lobby's time, given in milliseconds since the epoch.
    void FollowClock(int64_t utcMs) { _leadClockMs = utcMs; }
    // Runs before each frame, while set.
    void SetStepGate(std::function<void()> gate) { _stepGate = std::move(gate); }
    // A frame, once the client has started; false and nothing before.
    bool Idle() {
        if (_started)
            Step();
        return _started;
    }
    void Wait(double seconds);
    void Until(const std::function<bool()>& condition, const QString& what, double seconds = 60);
    Node Until(const QString& target, double seconds = 60);
    void Gone(const QString& target, double seconds = 30);
    void Expect(const QString& target, const QString& text, double seconds = 10);
    bool Sees(const QString& target) const;
    // The texts of the frontmost match, joined by blanks.
    QString TextOf(const QString& target);
    QString VisibleTexts() const;

    // These wait until the target is visible, at rest, enabled and uncovered.
    void Tap(const QString& target);
    // Where a tap on the target would land, for a caller that times the press and the release itself.
    QPointF Reach(const QString& target);
    void Type(const QString& target, const QString& text);
    // `to` is a target, or an offset "DX,DY".
    void Drag(const QString& target, const QString& to);
    void Wheel(const QString& target, int notches);
    // Taps where the target is, whatever covers or disables it.
    void Poke(const QString& target);
    void TapAt(QPointF position);
    void DragBetween(QPointF from, QPointF to);
    void Key(const QString& name);
    void Pause(double seconds);
    void Shot(const QString& file);

    sandbox::Sandbox& Sandbox();
    QString Switch(const QStringList& words);
    // Warnings and sandbox faults that match are expected from here on; * matches anything.
    void Allow(const QString& pattern);
    // Every line that the client has logged, and every address that it opened in the browser.
    const QStringList& Log() const;
    const QStringList& OpenedAddresses() const { return _opened; }
    // The real time that the sandbox has spent on its own timers, so that measurements can leave it out.
    std::chrono::nanoseconds SandboxTime() const { return _sandboxTime; }

    // The desktop edition's windows: 0 for the lobby's, else a table's key. Commands go to that window.
    void SelectWindow(int64_t gcKey);
    int64_t SelectedWindow() const { return _window; }
    std::vector<int64_t> TableWindows() const;
    // One command at that table's window.
    QString RunIn(int64_t gcKey, const QString& line);

private:
    QString RunCommand(const QString& line);
    void Settle();
    void AwaitFocus();
    void AwaitAskedFront();
    // The lobby's, a table's or another window of the display, by the window system's name for it.
    QString WindowName(int64_t window) const;
    void AdvanceSandbox();
    void CheckFaults();
    void Audit();

    Options _options;
    QJsonObject _settings;
    std::unique_ptr<sandbox::Sandbox> _sandbox;
    int64_t _sandboxMs = 0;
    std::chrono::nanoseconds _sandboxTime{};
    qsizetype _sandboxFaultsSeen = 0;
    QStringList _allowed;
    QStringList _opened;
    bool _started = false;
    std::function<void()> _stepGate;
    int64_t _leadClockMs = 0;
    std::unique_ptr<drive::Tables> _tables;
    int64_t _window = 0;
};
