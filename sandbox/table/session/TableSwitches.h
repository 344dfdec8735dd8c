#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace sandbox {

class Dealer;
class Table;

// The switches that work at a table of any game (docs/sandbox.md).
void AddTableSwitches(Dealer& dealer);

// Nothing unless the text is one of the table's seat numbers.
std::optional<int> ParseSeat(const Table& table, const QString& text);

} // namespace sandbox
