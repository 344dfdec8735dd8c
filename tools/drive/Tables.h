#pragma once

// The driver's reach into the table processes of the desktop edition. Each table process that the lobby under the
// driver starts is the driver itself, which runs the table on a virtual clock of its own and obeys the lobby's driver
// over a loopback connection. The lobby's driver steps every table with its own frames, one for one, and each frame
// names the lobby's time, so that all the clocks agree and none waits for real time; a command meant for a table runs
// there, and each frame that it needs is a frame of every process.
//
//   lobby -> table   step TIME      one frame, which ends at the lobby's TIME (milliseconds since the epoch); the
//                                   table answers ok, or fault and what went wrong
//                    run LINE       a driver command; the table answers frame before each frame it needs and waits
//                                   for go TIME, and ends with done OUTPUT or failed REASON
//   table -> lobby   hello KEY PID  once, when it has started
//
// The lobby may end a table's process and start another under the same key, as it does when it signs in again: each
// process greets with its id, and a new command goes to the process that the lobby has now.
//
// LINE, OUTPUT and REASON are percent-encoded.

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Driver;

namespace drive {

inline constexpr auto kControlVariable = "VELTRANE_DRIVE_CONTROL";
inline constexpr auto kSettingsVariable = "VELTRANE_DRIVE_SETTINGS";
inline constexpr auto kClockVariable = "VELTRANE_DRIVE_CLOCK";
inline constexpr auto kDisplayVariable = "VELTRANE_DRIVE_DISPLAY";

// The lobby's side.
class Tables {
public:
    Tables();

    // Takes the tables that have said hello, and waits for those whose process the lobby has started.
    void Gather();
    // One frame of every table but the one that runs a command.
    void Step();
    // Runs a command at that table; `step` is a frame of the lobby's.
    QString Run(int64_t gcKey, const QString& line, const std::function<void()>& step);
    bool Has(int64_t gcKey) const { return _tables.contains(gcKey); }
    std::vector<int64_t> Keys() const;

private:
    struct Table {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray pending;
        int64_t processID = 0;
    };

    void Take(std::unique_ptr<QTcpSocket> socket);
    // Empty when the table has gone.
    std::optional<QByteArray> Line(Table& table);

    QTcpServer _server;
    std::map<int64_t, Table> _tables;
    int64_t _running = 0;                 // the table that runs a command
    std::map<int64_t, Table> _successors; // new processes under its key, which wait until the command is over
};

// A table's side: obeys the lobby's driver until it lets go or the table's process ends.
int ObeyLobby(Driver& driver, int64_t gcKey);

} // namespace drive
