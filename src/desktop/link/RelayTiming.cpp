/*
 * Appends timing lines to a per-process file when the environment variable is set. Mark stamps a
 * message with its hash and the time, and Write puts the line out through the one handle File
 * keeps. MarkDrawn instead hangs an event filter on the application, which finds the window and
 * then follows its frames.
 */
#include "desktop/link/RelayTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <chrono>
#include <cstdio>

namespace RelayTiming {
namespace detail {

// Read once at start-up, so later changes to the environment do nothing; a variable set to an
// empty value still counts as set.
const bool enabled = qEnvironmentVariableIsSet(kVariable);

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::FILE* File() {
    // Opened at the first mark only. A failed open is kept as null, and Write then drops each line
    // silently.
    static std::FILE* const file = [] {
        const QString path =
            QDir(qEnvironmentVariable(kVariable)).filePath(QString("%1.times").arg(QCoreApplication::applicationPid()));
        return std::fopen(QFile::encodeName(path).constData(), "a");
    }();
    return file;
}

void Write(const char* what, const QByteArray& rest) {
    if (std::FILE* file = File()) {
        std::fprintf(file, "%s %s\n", what, rest.constData());
        // Line by line: a table process may be ended by a kill.
        std::fflush(file);
    }
}

void Mark(const char* what, int16_t id, const QByteArray& body) {
    // Taken before hashing and writing, so their cost stays out of the mark.
    const int64_t now = Now();
    Write(what, QByteArray::number(Hash(id, body)) + ' ' + QByteArray::number(now));
}

} // namespace detail

uint64_t Hash(int16_t id, const QByteArray& body) {
    // FNV-1a, the same in every process, unlike Qt's seeded hashes.
    uint64_t hash = 14695981039346656037ull;
    const auto take = [&](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    take(uint8_t(id & 0xFF));
    // Low byte first, then high: id 0x0102 feeds 0x02, then 0x01.
    take(uint8_t(uint16_t(id) >> 8));
    for (const char byte : body)
        take(uint8_t(byte));
    return hash;
}

namespace {

// Takes the window at its first drawing, and marks the first drawing after which the table shows.
class DrawnMark : public QObject {
    Q_OBJECT

public:
    explicit DrawnMark(std::function<bool()> shows) : _shows(std::move(shows)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && receiver->inherits("QQuickWindow")) {
            // One window is enough; later ones are not followed.
            QCoreApplication::instance()->removeEventFilter(this);
            connect(receiver, SIGNAL(frameSwapped()), this, SLOT(Swapped()));
        }
        return false;
    }

public Q_SLOTS:
    void Swapped() {
        // Still connected, so the next swapped frame asks again.
        if (!_shows())
            return;
        detail::Write("drawn", QByteArray::number(detail::Now()));
        deleteLater();
    }

private:
    std::function<bool()> _shows;
};

} // namespace

void MarkDrawn(std::function<bool()> shows) {
    // The object deletes itself once it has written its mark.
    if (detail::enabled)
        new DrawnMark(std::move(shows));
}

} // namespace RelayTiming

#include "RelayTiming.moc"
