#include "tools/drive/Tables.h"

#include "desktop/lobby/TableLauncher.h"
#include "desktop/relay/RelayHandlers.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/services/TopWindow.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QUrl>

namespace drive {
namespace {

using namespace std::chrono_literals;

// A table that takes longer than this for a frame or its start has hung.
constexpr auto kPatience = 60s;

QByteArray Encoded(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

QString Decoded(const QByteArray& text) {
    return QUrl::fromPercentEncoding(text);
}

// A step or a go names the lobby's time, at which the table's frame is to end.
QByteArray Timed(const QByteArray& word) {
    return word + ' ' + QByteArray::number(Clock::UtcNow().toMSecsSinceEpoch());
}

std::optional<int64_t> TimeOf(const QByteArray& line, const QByteArray& word) {
    if (line == word)
        return 0;
    if (!line.startsWith(word + ' '))
        return std::nullopt;
    bool valid = false;
    const int64_t utcMs = line.mid(word.size() + 1).toLongLong(&valid);
    return valid ? std::optional(utcMs) : std::nullopt;
}

void Write(QTcpSocket& socket, const QByteArray& line) {
    socket.write(line + '\n');
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
    }
}

// Blocks until a whole line has come. Empty when the connection has ended.
std::optional<QByteArray> ReadLine(QTcpSocket& socket, QByteArray& pending, std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (const qsizetype end = pending.indexOf('\n'); end >= 0) {
            QByteArray line = pending.first(end);
            pending.remove(0, end + 1);
            return line;
        }
        pending += socket.readAll();
        if (pending.contains('\n'))
            continue;
        if (socket.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        if (deadline.hasExpired())
            throw Driver::Failure("a table window does not answer");
        socket.waitForReadyRead(100);
    }
}

} // namespace

Tables::Tables() {
    if (!_server.listen(QHostAddress::LocalHost))
        throw Driver::Failure("the driver cannot listen for its table windows");
    qputenv(kControlVariable, QByteArray::number(_server.serverPort()));
}

std::vector<int64_t> Tables::Keys() const {
    std::vector<int64_t> keys;
    for (const auto& entry : _tables)
        keys.push_back(entry.first);
    return keys;
}

void Tables::Take(std::unique_ptr<QTcpSocket> socket) {
    QByteArray pending;
    const auto hello = ReadLine(*socket, pending, 10s);
    if (!hello || !hello->startsWith("hello "))
        return;
    const QList<QByteArray> words = hello->mid(6).split(' ');
    const int64_t gcKey = words.value(0).toLongLong();
    const int64_t processID = words.value(1).toLongLong();
    // A process that the lobby has already replaced may greet after its successor, and is not taken.
    if (const relay::TableRecord* record = relay::FindTable(gcKey);
        record && record->processID != 0 && record->processID != processID)
        return;
    // A new process under the key of the table that runs a command (the old one ends as the lobby told it) takes over
    // once the command is over, so that the command's frames still go to the process that runs it.
    (gcKey == _running ? _successors : _tables)[gcKey] = Table{std::move(socket), pending, processID};
}

void Tables::Gather() {
    while (_server.hasPendingConnections())
        Take(std::unique_ptr<QTcpSocket>(_server.nextPendingConnection()));
    // A table's process takes real time to start; the clocks wait for it, when it is a driver (this one again, or the
    // journey driver that a test in C++ names).
    const QString program = desktop::TableLauncher::Program();
    if (program != QCoreApplication::applicationFilePath() && QFileInfo(program).fileName() != "veltrane-drive")
        return;
    const QDeadlineTimer deadline(kPatience);
    for (;;) {
        int64_t missing = 0;
        for (const relay::TableRecord& table : relay::Tables()) {
            // The process that the lobby has now: the one that greeted under the key may have been replaced.
            const auto taken = _tables.find(table.gcKey);
            const bool current = taken != _tables.end() && taken->second.processID == table.processID;
            if (table.processID != 0 && !current && !(table.gcKey == _running && _successors.contains(table.gcKey)))
                missing = table.gcKey;
        }
        if (missing == 0)
            return;
        if (deadline.hasExpired())
            throw Driver::Failure(QString("the window of table %1 never came").arg(missing));
        // The event loop below may have taken the connection already, and waiting looks only for a new one.
        if (_server.hasPendingConnections() || _server.waitForNewConnection(50))
            Take(std::unique_ptr<QTcpSocket>(_server.nextPendingConnection()));
        // Lets the lobby see a process that could not start or has ended.
        QCoreApplication::processEvents();
    }
}

std::optional<QByteArray> Tables::Line(Table& table) {
    return ReadLine(*table.socket, table.pending, kPatience);
}

void Tables::Step() {
    Gather();
    for (auto entry = _tables.begin(); entry != _tables.end();) {
        auto& [gcKey, table] = *entry;
        if (gcKey == _running) {
            ++entry;
            continue;
        }
        Write(*table.socket, Timed("step"));
        const auto answer = Line(table);
        if (!answer) {
            entry = _tables.erase(entry);
            continue;
        }
        if (answer->startsWith("fault "))
            throw Driver::Failure(QString("table window %1: %2").arg(gcKey).arg(Decoded(answer->mid(6))));
        ++entry;
    }
}

QString Tables::Run(int64_t gcKey, const QString& line, const std::function<void()>& step) {
    // The lobby may have started the table's process afresh since the last frame: the command goes to the new one.
    Gather();
    const auto found = _tables.find(gcKey);
    if (found == _tables.end())
        throw Driver::Failure(QString("there is no window of table %1").arg(gcKey));
    Table& table = found->second;
    _running = gcKey;
    const struct Done {
        Tables& tables;
        ~Done() {
            if (auto next = tables._successors.extract(tables._running))
                tables._tables.insert_or_assign(next.key(), std::move(next.mapped()));
            tables._running = 0;
        }
    } done{*this};
    Write(*table.socket, "run " + Encoded(line));
    for (;;) {
        const auto answer = Line(table);
        if (!answer) {
            _tables.erase(gcKey);
            throw Driver::Failure(QString("the window of table %1 has gone").arg(gcKey));
        }
        if (*answer == "frame") {
            step();
            Write(*table.socket, Timed("go"));
        } else if (answer->startsWith("done ")) {
            return Decoded(answer->mid(5));
        } else if (answer->startsWith("failed ")) {
            throw Driver::Failure(QString("table window %1: %2").arg(gcKey).arg(Decoded(answer->mid(7))));
        }
    }
}

int ObeyLobby(Driver& driver, int64_t gcKey) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(qEnvironmentVariableIntValue(kControlVariable)));
    if (!socket.waitForConnected(10000))
        throw Driver::Failure("the lobby's driver cannot be reached: " + socket.errorString());
    Write(socket, "hello " + QByteArray::number(gcKey) + ' ' + QByteArray::number(QCoreApplication::applicationPid()));
    QByteArray pending;
    const auto ended = [] { return Application::IsQuitting() || (Stage::IsOpen() && !TopWindow::IsShown()); };
    for (;;) {
        const auto line = ReadLine(socket, pending, std::chrono::hours(24));
        if (!line)
            return 0;
        if (const auto lobbyTime = TimeOf(*line, "step")) {
            try {
                driver.FollowClock(*lobbyTime);
                driver.Step();
                Write(socket, "ok");
            } catch (const std::exception& failure) {
                // What this window showed, since the lobby's own texts are not where it went wrong.
                QString reason = QString::fromUtf8(failure.what()).trimmed();
                if (reason.isEmpty())
                    reason = "it failed without a reason";
                Write(socket, "fault " + Encoded(reason + "\nvisible texts:\n" + driver.VisibleTexts()));
            }
        } else if (line->startsWith("run ")) {
            driver.SetStepGate([&] {
                Write(socket, "frame");
                const auto go = ReadLine(socket, pending, std::chrono::hours(24));
                if (!go)
                    throw Driver::Failure("the lobby's driver has gone");
                if (const auto lobbyTime = TimeOf(*go, "go"))
                    driver.FollowClock(*lobbyTime);
            });
            try {
                Write(socket, "done " + Encoded(driver.Run(Decoded(line->mid(4)))));
            } catch (const std::exception& failure) {
                Write(socket, "failed " + Encoded(QString::fromUtf8(failure.what())));
            }
            driver.SetStepGate(nullptr);
        }
        if (ended())
            return 0;
    }
}

} // namespace drive
