#include "desktop/table/TableArguments.h"

namespace desktop {

std::optional<TableArguments> ReadTableArguments(const QStringList& arguments) {
    if (arguments.size() != 3)
        return std::nullopt;
    bool keyRead = false;
    bool portRead = false;
    const qlonglong gcKey = arguments[1].toLongLong(&keyRead, 10);
    const int port = arguments[2].toInt(&portRead, 10);
    if (!keyRead || !portRead || gcKey < 1 || port < 1 || port > 65535)
        return std::nullopt;
    return TableArguments{gcKey, port};
}

} // namespace desktop
