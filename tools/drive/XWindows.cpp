#include "tools/drive/XWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace drive::XWindows {
namespace {

std::optional<QString> Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Id(int64_t window) {
    return QString::number(window);
}

std::optional<int> Number(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// Left, right, top and bottom: what the manager's frame adds around the window.
QMargins Extents(int64_t window) {
    const auto text = Output("xprop", {"-id", Id(window), "_NET_FRAME_EXTENTS"});
    static const QRegularExpression pattern(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    const QRegularExpressionMatch match = pattern.match(text.value_or(""));
    if (!match.hasMatch())
        return {};
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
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

bool Photograph(const QString& file) {
    return QDir().mkpath(QFileInfo(file).absolutePath()) &&
           Output("import", {"-window", "root", QFileInfo(file).absoluteFilePath()}).has_value();
}

} // namespace drive::XWindows
