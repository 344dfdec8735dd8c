#pragma once

// The title of a table's window: its game, stakes, tournament or club. Always in English, whatever the player's
// language, so that the windows read alike in the task bar.

#include <QString>

class TableInfo;

namespace TableTitle {

// Empty for a tournament of an unknown kind.
QString Of(const TableInfo& table);

} // namespace TableTitle
