/*
 * Runs the sandbox as a console program. The options are read first, then Serve builds the
 * sandbox, prints its address, seed and demo account, and enters the event loop. There a timer
 * moves the sandbox's time forward and Console passes typed lines to its switches, all on one
 * thread.
 */
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

void Say(const QString& line) {
    // Qt::endl flushes, so a program reading through a pipe sees each line at once.
    QTextStream(stdout) << line << Qt::endl;
}

sandbox::Options ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Veltrane's servers on 127.0.0.1. Type \"help\" for its switches.");
    parser.addHelpOption();
    parser.addOption({"port", "The web port; 0 takes any free one.", "port", "47600"});
    parser.addOption({"seed", "Makes the cards and the opponents repeat.", "number"});
    parser.process(application);

    bool portOk = false;
    // Starts as true because a seed that is not given is never parsed. The port always is, from
    // its default if need be.
    bool seedOk = true;
    const uint16_t port = parser.value("port").toUShort(&portOk);
    const uint64_t seed =
        parser.isSet("seed") ? parser.value("seed").toULongLong(&seedOk) : QRandomGenerator::global()->generate();
    // showHelp ends the process with status 2 and does not return. A port above 65535 fails the
    // conversion and lands here too.
    if (!portOk || !seedOk || !parser.positionalArguments().isEmpty())
        parser.showHelp(2);
    return {.seed = seed, .webPort = port};
}

// Runs the switches that arrive on standard input. The sandbox outlives its end.
class Console {
public:
    explicit Console(sandbox::Sandbox& sandbox) : _sandbox(sandbox) {
        QObject::connect(&_input, &QSocketNotifier::activated, [this] { Read(); });
        // As a background job, reading the terminal then fails where it would have stopped the process.
        std::signal(SIGTTIN, SIG_IGN);
    }

private:
    void Read() {
        char chunk[4096];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        // At the end of input the descriptor stays readable, so the notifier would fire without
        // pause if it were left on.
        if (count <= 0)
            return _input.setEnabled(false);
        QByteArrayList lines = (_unfinished + QByteArray(chunk, count)).split('\n');
        // The piece after the last line feed waits for the next chunk: "sold" followed by "out
        // 3\n" runs as one command. It is empty when the chunk ends with a line feed.
        _unfinished = lines.takeLast();
        for (const QByteArray& line : lines) {
            const QStringList words = QProcess::splitCommand(QString::fromUtf8(line));
            if (words.isEmpty())
                continue;
            const auto [ok, text] = _sandbox.Command(words);
            Say(!ok ? "error: " + text : (text.isEmpty() ? "ok" : text));
        }
    }

    sandbox::Sandbox& _sandbox;
    QSocketNotifier _input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray _unfinished;
};

int Serve(const sandbox::Options& options) {
    sandbox::Sandbox sandbox(options);
    const sandbox::Account& demo = sandbox.GetWorld().accounts.All().front();
    Say(QString("Sandbox at %1 (seed %2)").arg(sandbox.BaseUrl().toString()).arg(options.seed));
    Say(QString("Demo account: user id %1, password %2").arg(demo.userId, demo.password));

    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.callOnTimeout([&, advanced = qint64(0)]() mutable {
        const qint64 now = clock.elapsed();
        // Advances by the time measured, not by a fixed 25 ms, so late ticks lose nothing:
        // readings of 25 and 51 advance by 25 and then 26.
        sandbox.Advance(std::chrono::milliseconds(now - std::exchange(advanced, now)));
    });
    tick.start(25ms);

    Console console(sandbox);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        // A runtime error thrown while the sandbox is set up ends the program with a message and
        // status 1.
        return Serve(ReadOptions(application));
    } catch (const std::runtime_error& error) {
        QTextStream(stderr) << "veltrane-sandbox: " << error.what() << Qt::endl;
        return 1;
    }
}
