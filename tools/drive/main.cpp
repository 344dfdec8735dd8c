#include "engine/Application.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <optional>
#include <poll.h>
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
    } catch (const std::runtime_error& failure) {
        if (lineNumber == 0)
            std::cerr << "veltrane-drive: " << failure.what() << std::endl;
        else
            std::cout << "failed at line " << lineNumber << ": " << failure.what() << std::endl;
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // A journey starts as a first run does, unless it is given a data folder.
    const QTemporaryDir dataFolder;
    if (qEnvironmentVariableIsEmpty("VELTRANE_DATA"))
        qputenv("VELTRANE_DATA", dataFolder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", dataFolder.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);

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
