/*
 * Queries and changes windows on an X display by running xwininfo, xprop, xdotool and import, then
 * parsing what they print. Every such call blocks until its tool ends. Places and sizes are those
 * of the manager's frame: Frame adds the margins that Extents reads, while Resize and Move convert
 * back to the window inside. Focus takes another path: once WatchFocus has installed the event
 * filter, focus events gather in this process, and TakenIn compares them with the toolkit's own
 * view.
 */
#include "tools/drive/XWindows.h"

#include "engine/services/TopWindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <map>
#include <xcb/xcb.h>

namespace drive::XWindows {
namespace {

std::optional<QString> Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that is not installed, hangs for ten seconds, crashes or exits with an error gives
    // the same empty result. A successful run that prints nothing still gives a value.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Id(int64_t window) {
    return QString::number(window);
}

std::optional<int> Number(const QString& text, const QString& label) {
    // Takes the first match and respects case, so "Width" does not match "Border width". The
    // optional minus admits windows partly off the left or top edge.
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// Left, right, top and bottom: what the manager's frame adds around the window.
QMargins Extents(int64_t window) {
    const auto text = Output("xprop", {"-id", Id(window), "_NET_FRAME_EXTENTS"});
    static const QRegularExpression pattern(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    const QRegularExpressionMatch match = pattern.match(text.value_or(""));
    // Without the property the margins are zero, and the window counts as its own frame.
    if (!match.hasMatch())
        return {};
    // The property's order is left, right, top, bottom, but QMargins wants left, top, right,
    // bottom: "= 1, 2, 24, 3" becomes (1, 24, 2, 3).
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

// The last focus event of each window, as the toolkit reads it: one sent only because the pointer is over the window,
// while the focus is elsewhere, changes nothing.
class FocusEvents final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before
        // comparing.
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT)
            return false;
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER)
            focused[focus->event] = kind == XCB_FOCUS_IN;
        // False lets the toolkit handle the event as usual.
        return false;
    }

    std::map<xcb_window_t, bool> focused;
};

FocusEvents& Focus() {
    static FocusEvents events;
    return events;
}

} // namespace

bool Exists(int64_t window) {
    return Output("xwininfo", {"-id", Id(window)}).has_value();
}

std::optional<QRect> Frame(int64_t window) {
    const auto text = Output("xwininfo", {"-id", Id(window)});
    if (!text || !text->contains("IsViewable"))
        return std::nullopt;
    const auto x = Number(*text, "Absolute upper-left X"), y = Number(*text, "Absolute upper-left Y");
    const auto width = Number(*text, "Width"), height = Number(*text, "Height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    // With margins 1, 24, 1, 1, a window of 800 by 600 at 101,124 gives a frame of 802 by 625 at
    // 100,100.
    return QRect(*x, *y, *width, *height).marginsAdded(Extents(window));
}

bool Resize(int64_t window, int width, int height) {
    const QMargins frame = Extents(window);
    return Output("xdotool", {"windowsize", Id(window), QString::number(width - frame.left() - frame.right()),
                              QString::number(height - frame.top() - frame.bottom())})
        .has_value();
}

bool Move(int64_t window, int x, int y) {
    const QMargins frame = Extents(window);
    return Output("xdotool",
                  {"windowmove", Id(window), QString::number(x + frame.left()), QString::number(y + frame.top())})
        .has_value();
}

std::optional<QString> Title(int64_t window) {
    std::optional<QString> title = Output("xdotool", {"getwindowname", Id(window)});
    if (title && title->endsWith('\n'))
        title->chop(1);
    return title;
}

int64_t ActiveWindow() {
    const auto text = Output("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    static const QRegularExpression pattern(R"(window id # (0x[0-9a-fA-F]+))");
    const QRegularExpressionMatch match = pattern.match(text.value_or(""));
    return match.hasMatch() ? match.captured(1).toLongLong(nullptr, 16) : 0;
}

void WatchFocus() {
    QCoreApplication::instance()->installNativeEventFilter(&Focus());
}

bool TakenIn(bool front) {
    const auto last = Focus().focused.find(static_cast<xcb_window_t>(TopWindow::NativeId()));
    // A window with no recorded focus event is judged by the toolkit's state alone.
    return TopWindow::IsActive() == front && (last == Focus().focused.end() || last->second == front);
}

bool Photograph(const QString& file) {
    return QDir().mkpath(QFileInfo(file).absolutePath()) &&
           Output("import", {"-window", "root", QFileInfo(file).absoluteFilePath()}).has_value();
}

} // namespace drive::XWindows
