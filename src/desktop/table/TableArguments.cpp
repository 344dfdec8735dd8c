/*
 * Reads a table process's command line, and converts its window frame to and from text, refusing
 * malformed or out-of-range input as a whole.
 */
#include "desktop/table/TableArguments.h"

namespace desktop {

std::optional<TableArguments> ReadTableArguments(const QStringList& arguments) {
    // Three, because the program's name is the first argument.
    if (arguments.size() != 3)
        return std::nullopt;
    bool keyRead = false;
    bool portRead = false;
    const qlonglong gcKey = arguments[1].toLongLong(&keyRead, 10);
    // Parsed as a full int so that 70000 is seen and refused, not wrapped into 16 bits.
    const int port = arguments[2].toInt(&portRead, 10);
    if (!keyRead || !portRead || gcKey < 1 || port < 1 || port > 65535)
        return std::nullopt;
    return TableArguments{gcKey, port};
}

QString WriteOpeningFrame(const QRect& frame) {
    return QString("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRect> ReadOpeningFrame(const QString& text) {
    const QStringList parts = text.split(',');
    // Empty parts are kept by split, so "1,2,3,4," has five and is refused.
    if (parts.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool read = false;
        values[i] = parts[i].toInt(&read, 10);
        if (!read)
            return std::nullopt;
    }
    // Only the size is bounded: "-1920,0,800,600" is valid, as a screen may lie left of the main
    // one.
    if (values[2] < 1 || values[3] < 1)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace desktop
