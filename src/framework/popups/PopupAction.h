#pragma once

#include "engine/Node.h"

class Owner;

// How popups, and panels that behave like them, come and go. Each call stops the target's running tweens and first
// puts the target where its animation starts: a close begins from the fully shown state, also in the middle of an
// opening. The target takes input from the start of its opening to the start of its closing.
namespace PopupAction {

// In the order of Theme.Action. A slide is named after the way it travels when it opens.
enum class ActionType { Fade, Scale, ToLeft, ToRight, ToBottom, ToTop, NONE };

void OpenPopupAction(Owner& owner, const Node& target, ActionType type, double seconds);
void ClosePopupAction(Owner& owner, const Node& target, ActionType type, double seconds,
                      std::function<void()> completion = {});

} // namespace PopupAction
