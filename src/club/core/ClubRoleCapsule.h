#pragma once

// The small capsule that names a member's role (master, manager, agent) in the club's lists, in the role's colour on
// a faint wash of it. Members without a role show no capsule.

#include "engine/Widgets.h"

#include <QString>

void ShowClubRoleCapsule(const QString& roleLetter, Label& text, Node& capsule);
