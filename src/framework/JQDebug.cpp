/*
 * Builds one line from the time, the writer's prefix and the message, and hands it to Qt's logging
 * and then to the console, if one is set.
 */
#include "framework/JQDebug.h"

#include <QLoggingCategory>
#include <QTime>

namespace {

Q_LOGGING_CATEGORY(clientLog, "veltrane.log")

std::function<void(const QString&)>& Console() {
    // Never destroyed, so that destructors may log while the program ends.
    static auto* console = new std::function<void(const QString&)>;
    return *console;
}

} // namespace

void JQDebug::Write(Channel channel, const QString& prefix, const QString& message) {
    const QString line = '<' + QTime::currentTime().toString("HH:mm:ss") + ">         " + prefix +
                         (channel == Channel::Error ? "::<Err>" : "::") + message;
    // Without noquote, Qt would wrap the line in quotation marks and escape it.
    if (channel == Channel::Error)
        qCCritical(clientLog).noquote() << line;
    else
        qCInfo(clientLog).noquote() << line;
    // Calling an empty std::function throws, hence the test.
    if (Console())
        Console()(line + "\r\n");
}

void JQDebug::SetConsole(std::function<void(const QString&)> console) {
    Console() = std::move(console);
}
