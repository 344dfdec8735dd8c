#pragma once

// Templates made once ahead of their first real making, one after another, unseen and without behaviours, a few
// milliseconds at a time between events. What a real one then needs for the first time in the process (its types, the
// pictures that it draws, its fonts, memory) is ready, as long as the copies last.

#include <QStringList>

#include <vector>

class QObject;

namespace Warming {

// In that order. Nothing while copies are being made or kept already.
void Start(const QStringList& templatePaths);
// No copy grows any more, and those made go after that many seconds, once the real ones hold what they share.
void Stop(double keepSeconds);
bool IsRunning();
// The roots of the copies made in full so far, in their order, until they go.
std::vector<QObject*> Made();

} // namespace Warming
