#include "engine/Application.h"
#include "engine/services/Paths.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Tables.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Standard input a line at a time. While the next line is awaited, the client runs on in real time.
std::optional<std::string> NextTypedLine(Driver& driver) {
    static std::string pending;
    static bool ended = false;
    for (;;) {
        if (const size_t end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        if (ended)
            return pending.empty() ? std::nullopt : std::optional(std::exchange(pending, {}));
        // Each frame keeps to real time. Before the client starts, there is nothing to do but wait.
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        while (poll(&input, 1, 0) == 0 && driver.Idle()) {
        }
        char chunk[4096];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        if (count > 0)
            pending.append(chunk, size_t(count));
        else
            ended = true;
    }
}

int Drive(std::istream* script, const Driver::Options& options) {
    int lineNumber = 0;
    try {
        Driver driver(options);
        const auto next = [&]() -> std::optional<std::string> {
            if (!script)
                return NextTypedLine(driver);
            std::string text;
            return std::getline(*script, text) ? std::optional(text) : std::nullopt;
        };
        for (std::optional<std::string> text; (text = next());) {
            ++lineNumber;
            const QString line = QString::fromStdString(*text).trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                std::cout << driver.Run(line).toStdString() << "ok" << std::endl;
        }
        return 0;
    } catch (const std::exception& failure) {
        if (lineNumber == 0)
            std::cerr << "veltrane-drive: " << failure.what() << std::endl;
        else
            std::cout << "failed at line " << lineNumber << ": " << failure.what() << std::endl;
        return 1;
    }
}

// A script that starts with `display` runs on a display of its own, with a window manager that frames the windows.
bool WantsDisplay(const QString& script) {
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            return line == "display";
    }
    return false;
}

// However the driver ends, even killed when a test runs out of time, the process ends with it, and no display of a
// finished run stays behind.
void EndsWithUs(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Xvfb and openbox, for as long as the run lasts.
class VirtualDisplay {
public:
    // Each display that fails to come up stays until the next one has, so that every try has a number of its own.
    bool Start() {
        constexpr int kTries = 3;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            auto& display = *_displays.emplace_back(std::make_unique<Display>());
            if (const std::optional<QString> reason = display.Start()) {
                std::cerr << "veltrane-drive: the display " << display.name.toStdString()
                          << " did not come up: " << reason->toStdString() << '\n';
                continue;
            }
            while (_displays.size() > 1)
                _displays.pop_front();
            return true;
        }
        failure = QString("%1 displays in turn did not come up").arg(kTries);
        return false;
    }

    QString failure;

private:
    struct Display {
        QTemporaryDir logs;
        QProcess server;
        QProcess manager;
        QString name = "without a number";

        // Empty once the manager has taken the display, else what went wrong. The two start in a few seconds also on a
        // busy machine, so a display that takes much longer has hung, and another is tried; one whose manager ends is
        // given up at once.
        std::optional<QString> Start() {
            constexpr std::chrono::seconds kPatience(20);
            const QDeadlineTimer patience(kPatience);
            const auto left = [&] { return int(std::max<qint64>(patience.remainingTime(), 1)); };
            // The server picks a free display and names it, so that journeys side by side never share one. It never
            // resets: by default it does whenever its last client leaves, as any that asks it something before the
            // manager has connected does, and a manager whose connection is being set up just then cannot open the
            // display.
            server.setStandardErrorFile(logs.filePath("server"));
            EndsWithUs(server);
            server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
            if (!server.waitForStarted(left()))
                return "Xvfb did not start: " + server.errorString();
            // The number may come in pieces, and whatever a wait has taken in is read, whether or not more came.
            QByteArray number;
            while (!number.endsWith('\n') && !patience.hasExpired()) {
                server.waitForReadyRead(std::min(left(), 100));
                number += server.readAllStandardOutput();
                if (server.state() != QProcess::Running)
                    return "Xvfb ended" + LastWords("server");
            }
            if (!number.endsWith('\n'))
                return "Xvfb named no display" + LastWords("server");
            name = ":" + QString::fromLatin1(number.trimmed());
            qputenv("DISPLAY", name.toLocal8Bit());
            manager.setStandardErrorFile(logs.filePath("manager"));
            EndsWithUs(manager);
            // The manager is ready once it has taken the display and managed the windows already there, just before
            // it starts to handle events: a window that opens earlier counts as one that was there, which the
            // manager never brings to the front. So it names its readiness itself, with a command it runs then.
            const QString ready = logs.filePath("ready");
            manager.start("openbox", {"--startup", "touch " + ready});
            if (!manager.waitForStarted(left()))
                return "openbox did not start: " + manager.errorString();
            // Only a wait on the process notices that it has ended, since there is no event loop yet.
            for (; !patience.hasExpired(); manager.waitForFinished(50)) {
                if (manager.state() != QProcess::Running)
                    return "openbox ended" + LastWords("manager");
                if (QFileInfo::exists(ready))
                    return std::nullopt;
            }
            return QString("openbox did not take the display in %1 s").arg(kPatience.count());
        }

        // What the process said last, if anything.
        QString LastWords(const QString& log) const {
            const QStringList lines =
                QString::fromLocal8Bit(Paths::ReadFile(logs.filePath(log)).value_or("")).trimmed().split('\n');
            return lines.last().isEmpty() ? QString() : ": " + lines.last().trimmed();
        }

        ~Display() {
            for (QProcess* process : {&manager, &server}) {
                process->terminate();
                if (!process->waitForFinished(2000))
                    process->kill();
                process->waitForFinished(1000);
            }
        }
    };

    std::deque<std::unique_ptr<Display>> _displays;
};

// A table process that a lobby under a driver has started: the program, the table's key and a port.
std::optional<int64_t> TableKey(int argc, char** argv) {
    if (argc != 3 || qEnvironmentVariableIsEmpty(drive::kControlVariable))
        return std::nullopt;
    bool valid = false;
    const int64_t gcKey = QByteArray(argv[1]).toLongLong(&valid);
    return valid && gcKey > 0 ? std::optional(gcKey) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto gcKey = TableKey(argc, argv)) {
        const bool displayed = !qEnvironmentVariableIsEmpty(drive::kDisplayVariable);
        const Application application(argc, argv,
                                      displayed ? Application::Mode::VirtualClock : Application::Mode::Offscreen);
        try {
            Driver driver({.table = true});
            return drive::ObeyLobby(driver, *gcKey);
        } catch (const std::exception& failure) {
            std::cerr << "veltrane-drive: table " << *gcKey << ": " << failure.what() << std::endl;
            return 1;
        }
    }
    // A journey starts as a first run does, unless it is given a data folder.
    const QTemporaryDir dataFolder;
    if (qEnvironmentVariableIsEmpty("VELTRANE_DATA"))
        qputenv("VELTRANE_DATA", dataFolder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", dataFolder.path().toLocal8Bit());
    // Before Qt starts, which must find the display.
    std::optional<VirtualDisplay> display;
    if (argc == 2 && WantsDisplay(QString::fromLocal8Bit(argv[1]))) {
        display.emplace();
        if (!display->Start()) {
            std::cerr << "veltrane-drive: cannot start a display with a window manager: "
                      << display->failure.toStdString() << "\n";
            return 2;
        }
        qputenv(drive::kDisplayVariable, "1");
    }
    const Application application(argc, argv, display ? Application::Mode::VirtualClock : Application::Mode::Offscreen);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const Driver::Options options{.external = arguments.removeAll("--external") > 0};
    if (arguments.isEmpty())
        return Drive(options.external ? nullptr : &std::cin, options);
    if (arguments.size() > 1 || arguments.first().startsWith("--")) {
        std::cerr << "usage: veltrane-drive [--external] [SCRIPT]\n";
        return 2;
    }
    std::ifstream script(arguments.first().toStdString());
    if (!script || QFileInfo(arguments.first()).isDir()) {
        std::cerr << "veltrane-drive: cannot read " << arguments.first().toStdString() << '\n';
        return 2;
    }
    return Drive(&script, options);
}
