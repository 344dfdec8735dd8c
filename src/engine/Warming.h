#pragma once

// A template made once ahead of its first real making, unseen and without behaviours, a few milliseconds at a time
// between events. What the real one then needs for the first time in the process (its types, the pictures that it
// draws, its fonts, memory) is ready, as long as the copy lasts.

#include <QString>

class QObject;

namespace Warming {

// Nothing while a copy is being made or kept already.
void Start(const QString& templatePath);
// The copy grows no more, and goes after that many seconds, once the real one holds what it shares.
void Stop(double keepSeconds);
bool IsRunning();
// The copy's root, once made in full and until it goes.
QObject* Made();

} // namespace Warming
