#pragma once

// Templates made ahead of their real making, one after another, unseen and without behaviours, a few milliseconds at a
// time between events. Making one of those templates then takes its copy, finished at once if it was being made, and
// only wakes its behaviours. A copy that nobody takes still leaves ready what a real one needs for the first time in
// the process (its types, the pictures that it draws, its fonts, memory), as long as it lasts.

#include <QStringList>

#include <vector>

class QObject;

namespace Warming {

// In that order; a path may come more than once. Nothing while copies are being made or kept already.
void Start(const QStringList& templatePaths);
// No copy grows any more, and those made go after that many seconds, once the real ones hold what they share.
void Stop(double keepSeconds);
bool IsRunning();
// The first copy of that template that is made, or the one being made, finished now; the caller owns it. Null where
// there is none, or its types are still loading.
QObject* Take(const QString& templatePath);
// The roots of the copies made in full so far, in their order, until they go.
std::vector<QObject*> Made();

} // namespace Warming
