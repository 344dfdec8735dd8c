#include "engine/Application.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>

namespace {

int Drive(std::istream& script, const Driver::Options& options) {
    int lineNumber = 0;
    try {
        Driver driver(options);
        for (std::string text; std::getline(script, text);) {
            ++lineNumber;
            const QString line = QString::fromStdString(text).trimmed();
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
        return Drive(std::cin, options);
    if (arguments.size() > 1 || arguments.first().startsWith("--")) {
        std::cerr << "usage: veltrane-drive [--external] [SCRIPT]\n";
        return 2;
    }
    std::ifstream script(arguments.first().toStdString());
    if (!script || QFileInfo(arguments.first()).isDir()) {
        std::cerr << "veltrane-drive: cannot read " << arguments.first().toStdString() << '\n';
        return 2;
    }
    return Drive(script, options);
}
