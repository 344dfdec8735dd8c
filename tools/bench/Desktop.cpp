// The desktop edition's rows of the bench: a table's window opened from the lobby, the memory of a lobby with eight
// tables, and the relay's latency. The lobby is this process, under the driver, talking to a `veltrane-sandbox` of
// its own; every table process is the real program, started by the lobby as a player's tap starts it. Both ends mark
// the relay's messages and the first drawing of a table (desktop/link/RelayTiming.h) on the system's monotonic clock.

#include "desktop/link/RelayTiming.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/lobby/TableLauncher.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "engine/widgets/Lists.h"
#include "framework/JQMonoSingleton.h"
#include "net/Command.h"
#include "net/CommandManager.h"
#include "net/NetworkManager.h"
#include "tools/bench/Soak.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

void Row(const char* name, double value, const char* unit, double budget) {
    std::printf("%s %.3f %s %g\n", name, value, unit, budget);
    std::fflush(stdout);
}

int64_t NowNs() {
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

QString Listed(const std::vector<double>& values) {
    QStringList each;
    for (const double value : values)
        each += QString::number(value, 'f', 1);
    return each.join(", ");
}

// A process's proportional share of memory, which counts a page shared by several processes once over them all.
double PssMb(int64_t pid) {
    QFile rollup(QString("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// The marks of one process: "sent" and "applied" by their hash, in order, and the first drawing.
struct Marks {
    std::multimap<uint64_t, int64_t> sent, applied;
    int64_t drawn = 0;
};

Marks ReadMarks(const QString& file) {
    Marks marks;
    QFile times(file);
    if (!times.open(QIODevice::ReadOnly))
        return marks;
    for (const QByteArray& line : times.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "drawn" && marks.drawn == 0)
            marks.drawn = words[1].toLongLong();
        else if (words.size() == 3 && (words[0] == "sent" || words[0] == "applied"))
            (words[0] == "sent" ? marks.sent : marks.applied).emplace(words[1].toULongLong(), words[2].toLongLong());
    }
    return marks;
}

QString MarksOf(int64_t pid) {
    return QDir(qEnvironmentVariable(RelayTiming::kVariable)).filePath(QString("%1.times").arg(pid));
}

// The program's own frame loop on the system's clock, as the player's lobby runs.
void RunReal(milliseconds time) {
    Application::RunFor(time);
}

// The lobby's frames while it samples: when each began, and whose messages it had to pass on in it. The lobby takes
// one event of the network a frame, and runs one message of a connection's queue a frame, so a frame in which one
// waited is one that the opening could not do without; so is a frame in which the new table's relay queue, once its
// process has connected, still held messages. Some of a table's events never wait in a queue of commands: the reply
// that opens its tunnel, the tunnel's being up and the version answer are handled as they are taken. The frame that
// took one is counted by whose event it was; a frame that took another table's is not.
class FrameSampler final : public JQMonoSingleton<FrameSampler> {
public:
    struct Frame {
        int64_t at;
        bool login;
        std::vector<int64_t> tables;    // keys with a message waiting
        std::vector<int64_t> connected; // keys whose process has connected
        int64_t taken;                  // the tunnel whose event the frame took, or 0
    };

    void Begin() {
        _frames.clear();
        _sampling = true;
    }
    std::vector<Frame> End() {
        _sampling = false;
        return std::exchange(_frames, {});
    }

private:
    void Update() override {
        if (!_sampling)
            return;
        const std::optional<int64_t> taken = NetworkManager::Instance().EventTaken();
        Frame frame{NowNs(),
                    CommandManager::Instance().IsWaiting(Command::kLoginServer) || taken == 0,
                    {},
                    {},
                    taken.value_or(0)};
        for (const auto& [key, table] : desktop::LobbyRelay::Instance().Registry().All()) {
            if (CommandManager::Instance().IsWaiting(key) || (table.connected && !table.queue.empty()))
                frame.tables.push_back(key);
            if (table.connected)
                frame.connected.push_back(key);
        }
        _frames.push_back(std::move(frame));
    }
    // It never asks for a frame of its own.
    double StepsDue() const override { return OnlyOnEvents; }

    bool _sampling = false;
    std::vector<Frame> _frames;
};

struct Opening {
    double ms;
    int frames;    // the lobby's, from the tap to the table's view shown
    int floor;     // those of them in which an event of the login link or of the new table waited for its turn
    int connected; // the frames before the table's process had connected
};

class Lobby {
public:
    explicit Lobby(Driver& driver) : _driver(driver) {}

    // Taps the table's row, as a finger does, and gives the time from the finger's lifting to the first drawing of
    // the table in its new process's window, with the lobby's frames meanwhile. The lobby keeps one beat of frames
    // throughout, as the player's does; the finger rests on the row for a few frames and lifts half a frame before
    // the next, which is where it lifts on average.
    Opening Open(int tableNo) {
        const QString row = QString("TableRow_%1/_textTableName").arg(tableNo);
        Reach(row);
        const QPointF at = Probe::VisibleRect(Probe::Find(row).back()).center();
        const std::vector<int64_t> before = Keys();
        FrameSampler& sampler = FrameSampler::Instance();
        const QObject lifting;
        int64_t tapped = 0;
        int pressed = 0;
        std::optional<Opening> opening;
        Probe::Press(at);
        Application::RunUntil(
            [&] {
                if (tapped == 0) {
                    if (++pressed == 3)
                        QTimer::singleShot(duration_cast<milliseconds>(Clock::FramePeriod) / 2, &lifting, [&] {
                            sampler.Begin();
                            tapped = NowNs();
                            Probe::Release(at);
                        });
                    return false;
                }
                opening = Drawn(before, tapped);
                return opening.has_value();
            },
            30s);
        if (!opening) {
            sampler.End();
            throw Driver::Failure(QString("the window of table %1 never drew its table").arg(tableNo));
        }
        return *opening;
    }

    const std::vector<int64_t>& Pids() const { return _pids; }

private:
    // The opening, once the window of a table that was not open before has drawn it.
    std::optional<Opening> Drawn(const std::vector<int64_t>& before, int64_t tapped) {
        for (const auto& [key, table] : desktop::LobbyRelay::Instance().Registry().All()) {
            if (std::ranges::find(before, key) != before.end() || table.processID == 0)
                continue;
            const int64_t drawn = ReadMarks(MarksOf(table.processID)).drawn;
            if (drawn == 0)
                continue;
            _pids.push_back(table.processID);
            Opening opening{double(drawn - tapped) / 1e6, 0, 0, 0};
            for (const FrameSampler::Frame& frame : FrameSampler::Instance().End()) {
                if (frame.at > drawn)
                    break;
                ++opening.frames;
                opening.floor +=
                    frame.login || frame.taken == key || std::ranges::find(frame.tables, key) != frame.tables.end();
                opening.connected += std::ranges::find(frame.connected, key) == frame.connected.end();
            }
            return opening;
        }
        return std::nullopt;
    }

    std::vector<int64_t> Keys() const {
        std::vector<int64_t> keys;
        for (const auto& entry : desktop::LobbyRelay::Instance().Registry().All())
            keys.push_back(entry.first);
        return keys;
    }

    // Scrolls the lobby's list until the row shows.
    void Reach(const QString& row) {
        _driver.Run("tap _tabHome\nwait 0.5\ntap _tabTables\nwait 1");
        if (!_driver.Sees(row) && !Probe::Find("mListView").empty()) {
            const ListView list(Probe::Find("mListView").back());
            for (int index = 0; index < list.Count() && !_driver.Sees(row); index += 3) {
                list.ScrollToRow(index);
                _driver.Wait(0.2);
            }
        }
        _driver.Until(row, 10);
        _driver.Wait(0.5);
    }

    Driver& _driver;
    std::vector<int64_t> _pids;
};

// The relay's extra latency: from a table's message handed to its connection in the lobby to that message applied
// in the table's process, for what was sent within [from, to].
std::vector<double> RelayLatencies(const std::vector<int64_t>& pids, int64_t from, int64_t to, int& unmatched) {
    Marks lobby = ReadMarks(MarksOf(QCoreApplication::applicationPid()));
    std::multimap<uint64_t, int64_t> applied;
    for (const int64_t pid : pids)
        for (const auto& entry : ReadMarks(MarksOf(pid)).applied)
            applied.insert(entry);
    std::vector<double> latencies;
    unmatched = 0;
    // In order of sending: a message that two tables got alike, or one table twice, meets its applications in turn.
    std::vector<std::pair<int64_t, uint64_t>> sent;
    for (const auto& [hash, at] : lobby.sent)
        sent.emplace_back(at, hash);
    std::ranges::sort(sent);
    for (const auto& [at, hash] : sent) {
        auto [first, last] = applied.equal_range(hash);
        auto match = std::find_if(first, last, [at](const auto& entry) { return entry.second >= at; });
        if (match == last) {
            if (at >= from && at <= to)
                ++unmatched;
            continue;
        }
        if (at >= from && at <= to)
            latencies.push_back(double(match->second - at) / 1e6);
        applied.erase(match);
    }
    return latencies;
}

} // namespace

int DesktopPart(int argc, char** argv) {
    if (!RelayTiming::On()) {
        Note("the desktop part needs " + QString(RelayTiming::kVariable));
        return 1;
    }
    const Application application(argc, argv, Application::Mode::Offscreen);
    const quint16 port = FreePort();
    QProcess sandboxProcess;
    if (!StartSandbox(sandboxProcess, port))
        return 1;

    // The table processes read the edition from a settings file, and find the lobby's port in their environment.
    const QString settings = QDir(qEnvironmentVariable(RelayTiming::kVariable)).filePath("settings.json");
    {
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly) || file.write(R"({"desktop": true})") < 0) {
            Note("cannot write the table processes' settings");
            return 1;
        }
    }
    {
        Driver driver({.external = true, .keepLog = false});
        driver.SetSetting("base", QString("http://127.0.0.1:%1").arg(port));
        driver.SetSetting("desktop", true);
        driver.SetSetting("relayPort", FreePort());
        qputenv("VELTRANE_SETTINGS", settings.toLocal8Bit());
        desktop::TableLauncher::SetProgram(QCoreApplication::applicationDirPath() + "/veltrane");
        driver.Run("type _goAuth/_inputUserID demo\n"
                   "type _goAuth/_inputPassword demo-1234\n"
                   "tap _buttonLogin\n"
                   "until PCLobby\n"
                   "wait 3");
        Probe::DrawOnChange();
        Clock::UseReal();

        // Nine-seat tables that the sandbox's players keep busy.
        const std::vector<int> tables{202, 502, 602, 802, 203, 503, 603, 803};
        Lobby lobby(driver);
        std::vector<Opening> openings;
        try {
            for (size_t table = 0; table < 4; ++table) {
                openings.push_back(lobby.Open(tables[table]));
                RunReal(2s);
            }
            // Four busy tables, for a minute.
            RunReal(5s);
            const int64_t from = NowNs();
            RunReal(60s);
            const int64_t to = NowNs();
            RunReal(1s);
            int unmatched = 0;
            const std::vector<double> latencies = RelayLatencies(lobby.Pids(), from, to, unmatched);
            Note(QString(
                     "the relay: %1 messages to four tables in a minute, median %2 ms, slowest %3 ms, %4 not applied")
                     .arg(latencies.size())
                     .arg(Percentile(latencies, 0.5), 0, 'f', 3)
                     .arg(latencies.empty() ? 0 : *std::ranges::max_element(latencies), 0, 'f', 3)
                     .arg(unmatched));
            if (latencies.size() >= 100)
                Row("relay_p99", Percentile(latencies, 0.99), "ms", 2);
            else
                Note("relay_p99 not measured: too few messages");

            for (size_t table = 4; table < tables.size(); ++table) {
                openings.push_back(lobby.Open(tables[table]));
                RunReal(2s);
            }
            // Every opening counts, also one that waited behind the messages of the tables already open.
            QStringList described;
            for (const Opening& one : openings)
                described += QString("%1 ms in %2 lobby frames (floor %3, the process connected after %4)")
                                 .arg(one.ms, 0, 'f', 1)
                                 .arg(one.frames)
                                 .arg(one.floor)
                                 .arg(one.connected);
            Note("table windows drawn: " + described.join(", "));
            std::ranges::sort(openings, {}, &Opening::ms);
            const Opening& middle = openings[openings.size() / 2];
            Row("desktop_table_open", middle.ms, "ms", 360);
            // Beside it, that opening's lobby frames from the tap to the view shown, which may be two more than those
            // that the lobby's one message a frame could not do without.
            Row("desktop_table_open_frames", middle.frames, "frames", middle.floor + 2);

            RunReal(15s);
            double total = PssMb(QCoreApplication::applicationPid());
            std::vector<double> each{total};
            for (const int64_t pid : lobby.Pids()) {
                const double pss = PssMb(pid);
                each.push_back(pss);
                total += pss;
            }
            Note("proportional memory, the lobby first: " + Listed(each) + " MB");
            if (lobby.Pids().size() == tables.size() && *std::ranges::min_element(each) > 0)
                Row("desktop_memory", total, "MB", 560);
        } catch (const Driver::Failure& failure) {
            Note(QString("the desktop rows not measured: %1").arg(failure.what()));
        }
        desktop::LobbyRelay::Instance().CloseAll();
        RunReal(2s);
    }
    sandboxProcess.terminate();
    sandboxProcess.waitForFinished(5000);
    return 0;
}
