#include "desktop/lobby/TableLauncher.h"

#include "desktop/table/TableArguments.h"

#include "engine/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace desktop {
namespace {

QString& ProgramOverride() {
    static QString program;
    return program;
}

// Kills a process that did not end in time, and lets it go once it has. The owner's end kills it at once. The grace is
// on the client's clock, as every other time is, so that a busy machine cannot shorten it where that clock is virtual.
void EndLater(std::unique_ptr<QProcess> process, int graceMs, QObject& owner, Owner& timers) {
    QProcess* ending = process.release();
    QObject::disconnect(ending, nullptr, nullptr, nullptr);
    ending->setParent(&owner);
    QObject::connect(ending, &QProcess::finished, ending, &QObject::deleteLater);
    if (graceMs <= 0)
        return ending->kill();
    const auto due = Clock::Elapsed() + std::chrono::milliseconds(graceMs);
    timers.When([due] { return Clock::Elapsed() >= due; },
                [ending = QPointer<QProcess>(ending)] {
                    if (ending && ending->state() != QProcess::NotRunning)
                        ending->kill();
                });
}

} // namespace

TableLauncher::TableLauncher() = default;

TableLauncher::~TableLauncher() {
    // A lobby that ends takes its tables with it.
    for (auto& [key, process] : _processes) {
        QObject::disconnect(process.get(), nullptr, nullptr, nullptr);
        process->kill();
        process->waitForFinished(1000);
    }
}

void TableLauncher::SetProgram(const QString& absolutePath) {
    ProgramOverride() = absolutePath;
}

QString TableLauncher::Program() {
    return ProgramOverride().isEmpty() ? QCoreApplication::applicationFilePath() : ProgramOverride();
}

int64_t TableLauncher::Start(int64_t gcKey, int port, quint16 relayPort, const QByteArray& token,
                             const QString& frame) {
    End(gcKey, 0);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kTokenVariable, QString::fromLatin1(token));
    environment.insert(kRelayPortVariable, QString::number(relayPort));
    if (frame.isEmpty())
        environment.remove(kOpeningFrameVariable);
    else
        environment.insert(kOpeningFrameVariable, frame);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setProgram(Program());
    process->setArguments({QString::number(gcKey), QString::number(port)});
#ifdef Q_OS_LINUX
    // However the lobby ends, even killed, its tables end with it.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif

    QProcess* started = process.get();
    QObject::connect(started, &QProcess::finished, &_context, [this, gcKey, started](int exitCode) {
        const auto found = _processes.find(gcKey);
        if (found == _processes.end() || found->second.get() != started)
            return;
        found->second.release()->deleteLater();
        _processes.erase(found);
        if (onExited)
            onExited(gcKey, exitCode);
    });
    process->start();
    if (!process->waitForStarted(5000))
        return 0;
    const int64_t id = process->processId();
    _processes[gcKey] = std::move(process);
    return id;
}

void TableLauncher::End(int64_t gcKey, int graceMs) {
    const auto found = _processes.find(gcKey);
    if (found == _processes.end())
        return;
    std::unique_ptr<QProcess> process = std::move(found->second);
    _processes.erase(found);
    EndLater(std::move(process), graceMs, _context, _timers);
}

void TableLauncher::EndAll(int graceMs) {
    while (!_processes.empty())
        End(_processes.begin()->first, graceMs);
}

bool TableLauncher::IsRunning(int64_t gcKey) const {
    return _processes.contains(gcKey);
}

} // namespace desktop
