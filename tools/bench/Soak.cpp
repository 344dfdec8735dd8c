/*
 * Signs in, starts a sandbox process and watches long runs of hands for memory growth. Each Count
 * throws if play has stalled and otherwise may take the hand-100 reading, which Growth later
 * divides into the last one. Notes go to stderr because the parent bench parses stdout for
 * figures.
 */
#include "tools/bench/Soak.h"

#include "framework/PopupManager.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <malloc.h>

void SignIn(Driver& driver, bool ownSandbox) {
    if (ownSandbox)
        driver.Switch({"quiet"});
    driver.Run("type _goAuth/_inputUserID demo\n"
               "type _goAuth/_inputPassword demo-1234\n"
               "tap _buttonLogin\n"
               "until Veltrane_Lobby\n"
               "wait 1\n"
               "gone _loadingPopup");
    driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the lobby's first answers");
}

bool StartSandbox(QProcess& process, quint16 port) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/veltrane-sandbox", {"--port", QString::number(port)});
    if (!process.waitForStarted(10'000)) {
        Note("cannot start veltrane-sandbox");
        return false;
    }
    // A started process may not be listening yet, so the client is held back.
    QThread::msleep(1500);
    process.write("quiet\n");
    process.waitForBytesWritten(1000);
    return true;
}

void Note(const QString& text) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(text));
}

double ResidentMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives kB: "VmRSS: 204800 kB" yields 200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void SoakWatch::Count(int before, int played, bool paused, const std::function<QString()>& more) {
    // A hand or a pause restarts the count; 60 idle calls, five seconds apart, make the five
    // minutes.
    _still = played == before && !paused ? _still + 1 : 0;
    if (_still == 60)
        throw Driver::Failure(QString("no hand for five minutes after hand %1").arg(played));
    // Zero means not yet taken, so a jump from 96 to 104 hands still records once.
    if (_at100 == 0 && played >= 100) {
        _at100 = ResidentMb() - _sandboxMb;
        Note(QString("%1at hand 100: %2 MB").arg(_label).arg(_at100, 0, 'f', 1));
    }
    if (played >= _nextReport) {
        _nextReport += 100;
        // Heap in use, including mapped blocks, beside a resident figure that still contains the
        // sandbox.
        const struct mallinfo2 heap = mallinfo2();
        Note(QString("%1hand %2: %3 MB resident, %4 MB allocated%5")
                 .arg(_label)
                 .arg(played)
                 .arg(ResidentMb(), 0, 'f', 1)
                 .arg(double(heap.uordblks + heap.hblkhd) / (1 << 20), 0, 'f', 1)
                 .arg(more ? more() : QString()));
    }
}

double SoakWatch::Growth(int hands) const {
    const double last = ResidentMb() - _sandboxMb;
    Note(QString("%1at hand %2: %3 MB").arg(_label).arg(hands).arg(last, 0, 'f', 1));
    // Needs the hand-100 reading first; 200 MB then and 206 now give 1.03.
    return last / _at100;
}
