/*
 * Reads a group's current index, giving -1 without an item, since 0 would mean the first toggle.
 */
#include "engine/widgets/Controls.h"

int ToggleGroup::Selected() const {
    return Item() ? Call("currentIndex").toInt() : -1;
}
