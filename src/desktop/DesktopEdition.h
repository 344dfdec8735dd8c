#pragma once

// The desktop edition (the `desktop` setting) splits the client into a lobby process, which alone holds the server
// link, and a process and window for each open table. Started with no arguments the program is the lobby; started
// by its lobby with a table's key and a port, it is that table's process.

#include <QRect>
#include <QStringList>

#include <optional>

namespace desktop {

enum class Edition { OneWindow, Lobby, Table };

// Decides which process this is from the settings and the program's command line, and sets it up. An exit code when
// the process must end at once (a table process with bad arguments or no token). Does nothing the second time.
std::optional<int> StartEdition(const QStringList& arguments);
Edition CurrentEdition();
// Table process: where the lobby has its window open, when it said.
std::optional<QRect> OpeningFrame();

// The first scene of a table process.
inline constexpr auto kTableScene = "PCTable";

} // namespace desktop
