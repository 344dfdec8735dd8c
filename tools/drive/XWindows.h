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
// The whole display.
bool Photograph(const QString& file);

} // namespace drive::XWindows
