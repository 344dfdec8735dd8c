#pragma once

// What the bench's parts share: how they sign in, with the sandbox's own offers left out so that nothing covers what
// is measured; what they measure with and how they say it; and the watch over a soak, a long run of hands whose
// figure is the growth of resident memory from hand 100 to its last hand.

#include <QProcess>
#include <QString>

#include <functional>

class Driver;

// Signs in as the demo player and waits for the lobby's first answers. A sandbox in this process is made quiet first;
// one of another process is made so as it starts.
void SignIn(Driver& driver, bool ownSandbox = true);
// Starts a quiet sandbox process on `port`; false, noted, when it cannot start.
bool StartSandbox(QProcess& process, quint16 port);

// A line on the error stream, beside the figures.
void Note(const QString& text);

// Resident memory of this process, from /proc.
double ResidentMb();

class SoakWatch {
public:
    // `label` leads each note ("" or "tournament "); the sandbox's own memory is left out of the figures.
    SoakWatch(QString label, double sandboxMb) : _label(std::move(label)), _sandboxMb(sandboxMb) {}

    // The hands played, counted every five seconds: five minutes without one, outside a pause, is a failure. The memory
    // is noted at hand 100 and every hundred hands, with what `more` adds to the note.
    void Count(int before, int played, bool paused = false, const std::function<QString()>& more = {});
    // The growth since hand 100, noted at the last hand.
    double Growth(int hands) const;

private:
    QString _label;
    double _sandboxMb = 0;
    double _at100 = 0;
    int _still = 0;
    int _nextReport = 0;
};
