#pragma once

// Starts and ends the table processes of the lobby process. A table process is this program itself, started from its
// own absolute path with the two arguments key and port, never through a shell. Its one-time token and the relay's
// port travel in its environment, where no other user can read them (a command line can be).

#include "engine/Owner.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QProcess;

namespace desktop {

inline constexpr auto kTokenVariable = "VELTRANE_RELAY_TOKEN";
inline constexpr auto kRelayPortVariable = "VELTRANE_RELAY_PORT";

class TableLauncher {
public:
    TableLauncher();
    ~TableLauncher();

    // The program's own path by default. A host that is not the client itself (the journey driver) names the client.
    static void SetProgram(const QString& absolutePath);
    static QString Program();

    // The process id, or 0 when the process could not be started. `frame` is where its window opens (the table
    // chooses when it is empty).
    int64_t Start(int64_t gcKey, int port, quint16 relayPort, const QByteArray& token, const QString& frame = {});
    // Ends the process after `graceMs` unless it has ended by then; with 0 at once. Its exit is not reported.
    void End(int64_t gcKey, int graceMs);
    void EndAll(int graceMs);
    bool IsRunning(int64_t gcKey) const;

    // A process that ended of itself (crashed, killed, quit).
    std::function<void(int64_t gcKey, int exitCode)> onExited;

private:
    std::map<int64_t, std::unique_ptr<QProcess>> _processes;
    QObject _context;
    Owner _timers;
};

} // namespace desktop
