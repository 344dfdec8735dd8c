#pragma once

// The desktop edition's windows. The lobby's window opens where the player left it, stays at 9:16, and asks before
// the program quits with tables open; a table's window opens at 70 % of the screen's height, is named after its
// table, asks before a hand is abandoned, and moves where the lobby's arrangement puts it. Places and sizes are those
// of the outer frame that the window manager draws.

#include <QRect>

namespace DesktopWindows {

// Once the edition is known. In the one-window edition the window is left as it is.
void Start();

// Lobby process.
void FocusLobby();
// Writes the lobby window's frame to the geometry file.
void SaveLobbyFrame();
// The geometry file, in the player's data folder.
QString GeometryFile();

// Table process.
void MoveTableWindow(const QRect& frame, double delaySeconds);
void RaiseTableWindow();
// The tile and cascade buttons need another table.
void SetArrangementEnabled(bool enabled);

} // namespace DesktopWindows
