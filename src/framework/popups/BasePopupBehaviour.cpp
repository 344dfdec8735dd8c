#include "framework/popups/BasePopupBehaviour.h"

#include "engine/Tween.h"
#include "framework/PopupManager.h"

namespace {

// The blocker arrives this much before the popup, and leaves this much after it.
constexpr double kBlockerLead = 0.2;

} // namespace

bool BasePopupBehaviour::ShowPopup() {
    ShowAtOnce();
    if (const Animation animation = TemplateAnimation(); !animation.IsInstant()) {
        PopupAction::OpenPopupAction(*this, objRoot, animation.type, animation.seconds);
        PopupAction::OpenPopupAction(*this, objDontTouch, PopupAction::ActionType::Fade,
                                     animation.seconds - kBlockerLead);
    }
    return true;
}

void BasePopupBehaviour::ShowAtOnce() {
    _pendingClose.Stop();
    // A popup shown again while it closes is shown and no longer closing: the close's end would otherwise hide what
    // was just asked for, and every caller that looks for an open popup would pass it over.
    if (std::exchange(_bClosePopup, false)) {
        for (const Node& part : {objRoot, objDontTouch}) {
            part.StopTweens();
            part.SetAlpha(1);
            part.SetScale(1);
            part.SetOffset({});
            part.SetInteractable(true);
        }
    }
    SetActive(true);
}

void BasePopupBehaviour::ClosePopup() {
    _bClosePopup = true;
    const Animation animation = TemplateAnimation();
    if (animation.IsInstant())
        return FinishClose();
    PopupAction::ClosePopupAction(*this, objRoot, animation.type, animation.seconds);
    // The blocker lets taps through to what it uncovers from the moment the close begins, while it fades.
    PopupAction::ClosePopupAction(*this, objDontTouch, PopupAction::ActionType::Fade, animation.seconds + kBlockerLead);
    _pendingClose.Stop();
    _pendingClose = After(animation.seconds + kBlockerLead, [this] { FinishClose(); });
}

void BasePopupBehaviour::immediatelyClosePopup() {
    _bClosePopup = true;
    FinishClose();
}

void BasePopupBehaviour::OnCloseFinished() {
    PopupManager::Instance().ClosePopup(this);
}

BasePopupBehaviour::Animation BasePopupBehaviour::TemplateAnimation() const {
    if (!Root().Has("actionType"))
        return {};
    return {static_cast<PopupAction::ActionType>(Root().Get("actionType").toInt()),
            Root().Get("actionTime").toDouble()};
}

void BasePopupBehaviour::FinishClose() {
    _pendingClose.Stop();
    SetActive(false);
    OnCloseFinished();
}
