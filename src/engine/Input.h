#pragma once

#include <QPointF>

class QWindow;

// Keys, wheel and pointer as of this frame, for behaviours to ask in Update. Taps and drags on items go through the
// widgets instead.
namespace Input {

// Went down since the last frame. Key_Return stands for the keypad's Enter too.
bool KeyDown(Qt::Key key);
// Came up since the last frame.
bool KeyUp(Qt::Key key);
bool KeyHeld(Qt::Key key);
// Escape, or a phone's back key.
bool BackPressed();
// The same, and nobody who asks later in this frame sees the press.
bool TakeBack();
// Whole notches since the last frame; away from the player is positive.
int WheelNotches();

// On the design surface.
QPointF PointerPosition();
bool PointerDown();
bool PointerUp();
bool PointerHeld();
// The last press was a finger's, not a mouse's.
bool PointerIsTouch();

// For the engine itself.
void Watch(QWindow& window);
void BeginFrame();

} // namespace Input
