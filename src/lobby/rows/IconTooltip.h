#pragma once

#include "engine/Behaviour.h"

// The bubble that explains a tournament row's icon while it is held (Lobby/rows/IconTooltip). A screen that lists
// tournaments puts one beside or above its list; a row finds the nearest.
class IconTooltip final : public Behaviour {
public:
    static void ShowAbove(const Node& icon);
    static void HideFor(const Node& icon);
};
