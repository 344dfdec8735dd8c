#pragma once

// The live events: the groups, a group's events, and one event's page with its information and its satellites. Back
// goes one page up, and from the groups closes. Every page loads again each time it is shown.

#include <QString>
#include <cstdint>

// Both do nothing unless the live-event popup is open.
namespace LiveEventPages {

void ShowEventMain(int32_t groupNo);
void ShowEventInfo(int32_t eventNo, const QString& tags);

} // namespace LiveEventPages
