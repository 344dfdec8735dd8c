#pragma once

// Keeps the display from dimming, locking or starting its screen saver while the program runs: a table may go on
// for long without a touch. The system lets go when the program ends.
namespace ScreenAwake {

// Asks the system once; later calls do nothing. Tests and off-screen runs leave the developer's screen alone.
void Hold();

} // namespace ScreenAwake
