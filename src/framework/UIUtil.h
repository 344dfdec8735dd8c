#pragma once

// Small operations on widgets that several screens share. Sizing to a text, captions, disabling a button and choosing
// one toggle of many are the kit's own: see engine/Widgets.h.

#include "boot/DataManager.h"

class Image;
class Label;
class Node;

namespace UIUtil {

void DisableText(const Label& text, bool disabled);
// A disabled group takes no input and is drawn with the given alpha.
void DisableCanvasGroup(const Node& group, bool disabled, double alpha);
// The club chip for club money, the gold coin for any other.
void SetChipImage(DataManager::MoneyType type, const Image& image);

} // namespace UIUtil
