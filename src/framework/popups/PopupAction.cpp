/*
 * Runs the fade, scale or slide of a target, opening with a fast start and closing with a slow
 * one. Input is switched before the tween starts, so a closing target stops reacting at once.
 */
#include "framework/popups/PopupAction.h"

#include "engine/Tween.h"

namespace PopupAction {

namespace {

// Where a sliding target waits while it is closed.
QPointF Outside(const Node& target, ActionType type) {
    // Measured by the target's own size: a panel 400 wide that opens ToLeft starts at x = 400 and
    // travels to 0.
    const QSizeF size = target.Size();
    switch (type) {
    case ActionType::ToLeft: return {size.width(), 0};
    case ActionType::ToRight: return {-size.width(), 0};
    case ActionType::ToBottom: return {0, -size.height()};
    // ToTop lands here and starts one height below its place.
    default: return {0, size.height()};
    }
}

} // namespace

void OpenPopupAction(Owner& owner, const Node& target, ActionType type, double seconds) {
    target.SetInteractable(true);
    const Tween tween = owner.Animate(target);
    if (type == ActionType::Fade) {
        target.SetAlpha(0);
        tween.FadeTo(1, seconds, Ease::OutSine);
    } else if (type == ActionType::Scale) {
        target.SetScale(0.1);
        tween.ScaleTo(1, seconds, Ease::OutExpo);
    } else if (type != ActionType::NONE) {
        // The offset is relative to the laid-out position, so the empty offset is the resting
        // place.
        target.SetOffset(Outside(target, type));
        tween.OffsetTo({}, seconds, Ease::OutExpo);
    }
}

void ClosePopupAction(Owner& owner, const Node& target, ActionType type, double seconds,
                      std::function<void()> completion) {
    target.SetInteractable(false);
    const Tween tween = owner.Animate(target).OnComplete(std::move(completion));
    if (type == ActionType::Fade) {
        target.SetAlpha(1);
        tween.FadeTo(0, seconds, Ease::InSine);
    } else if (type == ActionType::Scale) {
        target.SetScale(1);
        tween.ScaleTo(0, seconds, Ease::InExpo);
    } else if (type != ActionType::NONE) {
        target.SetOffset({});
        tween.OffsetTo(Outside(target, type), seconds, Ease::InExpo);
    } else {
        // Nothing moves for NONE, but the delay still brings the completion after the given
        // seconds.
        tween.Delay(seconds);
    }
}

} // namespace PopupAction
