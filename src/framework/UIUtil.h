#pragma once

// Small operations on widgets that several screens share. The rest is the kit's own (engine/Widgets.h): Instantiate
// adds an item, Node::Size and SetSize measure and size it, a Label or Pill fits its text by itself, Button has Caption
// and SetDisable, ToggleGroup::Select chooses one toggle of many, and SetColor takes "#RRGGBB".

#include "boot/DataManager.h"

class Image;
class Label;
class Node;

namespace UIUtil {

// The click that every button, toggle and row of the app plays when pressed.
void PlayClick();
void DisableText(const Label& text, bool disabled);
// A disabled group takes no input and is drawn with the given alpha.
void DisableCanvasGroup(const Node& group, bool disabled, double alpha);
// The club chip for club money, the gold coin for any other.
void SetChipImage(DataManager::MoneyType type, const Image& image);
// A count badge: hidden below 1, the count up to 99, and "99+" from 100 on.
void ShowCountBadge(const Label& badge, int64_t count);
// Widens the text's box to the width its whole text needs plus 18, cut to a whole number, keeping the height.
void ResizeTextByStringLength(const Label& text);

} // namespace UIUtil
