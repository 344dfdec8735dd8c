#pragma once

// A table process's command line: the program, then its key and a port, both decimal.

#include <QStringList>

#include <optional>

namespace desktop {

struct TableArguments {
    int64_t gcKey = 0;
    int32_t port = 0;
};

// Empty for anything but a key of 1 or more and a port from 1 to 65535.
std::optional<TableArguments> ReadTableArguments(const QStringList& arguments);

} // namespace desktop
