#pragma once

// The program's one top-level window as the window manager sees it: its outer frame, title and place among other
// windows. Places and sizes are those of the outer frame, in pixels of the virtual desktop. Off screen there is no
// manager, and the frame is the window itself.

#include <QRect>
#include <QString>

#include <cstdint>

#include <functional>
#include <vector>

namespace TopWindow {

// The screens' geometry; the main one first. Empty before the window exists.
std::vector<QRect> Screens();

// The window system's name for the window, 0 off screen.
int64_t NativeId();

QRect Frame();
// Places the outer frame. Before the manager has framed the window, the place is kept and taken again once it has.
void SetFrame(const QRect& frame);
// Each frame: the manager may change its frame without telling the window, and the place is then taken again.
void KeepPlace();
void SetTitle(const QString& title);
QString Title();
// Keeps the manager from maximising the window, and brings a maximised one back.
void ForbidMaximising();

// False once the window has been closed.
bool IsShown();
// As when the player closes the window: the close request's handler decides.
void RequestClose();

// Brings the window to the front, restored if it was minimised.
void Raise();
bool IsActive();

// The part of the window's screen that windows may take, without the panels of the desktop.
QRect WorkArea();

// Another program's window, by the window system's name for it: places its outer frame and brings it to the front, as
// the player would. Nothing happens for the name 0, or off screen.
void PlaceOther(int64_t nativeId, const QRect& frame);
// The window that this process last asked the window system to bring to the front (its own or another's), or 0; it
// is forgotten once asked for. The window system grants it in its own time.
int64_t TakeAskedFront();

// After the player or the manager has changed the frame's size.
void OnResized(std::function<void(const QRect& frame)> handler);
// Asked when the player closes the window: false keeps it open. Unset, the window closes.
void OnCloseRequest(std::function<bool()> handler);

} // namespace TopWindow
