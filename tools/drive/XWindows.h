#pragma once

// Windows on the X display as its window manager has framed them, read and moved with the display's own tools, the
// way a player's mouse would. Places and sizes are of the outer frame.

#include <QRect>
#include <QString>

#include <optional>

namespace drive::XWindows {

bool Exists(int64_t window);
// Empty when the window is not on the display.
std::optional<QRect> Frame(int64_t window);
// False when the window system could not be asked.
bool Resize(int64_t window, int width, int height);
bool Move(int64_t window, int x, int y);
// The title that the window system shows for the window; none when it cannot be read.
std::optional<QString> Title(int64_t window);
// The window that the manager has made active, or 0.
int64_t ActiveWindow();
// Reads the focus events that the display sends this process's windows, from now on.
void WatchFocus();
// Whether this process's window has taken in that it is in front, or that it is not: it believes so, and the last
// focus event that it has read says so. The toolkit takes a focus that goes out as gone only some 400 ms of real time
// later, in case it comes straight back; until then the window still believes itself in front, also while the focus
// that comes back is still on its way.
bool TakenIn(bool front);
// The whole display.
bool Photograph(const QString& file);

} // namespace drive::XWindows
