#pragma once

#include "framework/popups/BasePopupBehaviour.h"

// A popup that a scene places once, and that is only shown and hidden. PopupManager finds it by the type that it
// gives itself. It appears at once, and leaves with its template's animation.
class AlwaysPopup : public BasePopupBehaviour {
public:
    bool ShowPopup() override {
        ShowAtOnce();
        return true;
    }

    bool IsAlwaysPopup() const final { return true; }

protected:
    explicit AlwaysPopup(PopupType type) : BasePopupBehaviour(type) {}
};
