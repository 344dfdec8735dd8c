#pragma once

// A table process's command line: the program, then its key and a port, both decimal.

#include <QRect>
#include <QStringList>

#include <optional>

namespace desktop {

struct TableArguments {
    int64_t gcKey = 0;
    int32_t port = 0;
};

// Empty for anything but a key of 1 or more and a port from 1 to 65535.
std::optional<TableArguments> ReadTableArguments(const QStringList& arguments);

// Where the lobby has the table's window open, as it travels in the process's environment: "left,top,width,height".
inline constexpr auto kOpeningFrameVariable = "VELTRANE_TABLE_FRAME";
QString WriteOpeningFrame(const QRect& frame);
// Empty for anything but four integers with a width and a height of 1 or more.
std::optional<QRect> ReadOpeningFrame(const QString& text);

} // namespace desktop
