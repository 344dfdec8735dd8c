#pragma once

#include "framework/popups/BasePopupBehaviour.h"

// A popup that PopupManager makes from its template, gives its type, and destroys once it has closed.
// MessageBoxPopup is a short example.
class InstantiatePopup : public BasePopupBehaviour {
public:
    // Both do nothing to a popup that is already closing.
    void ClosePopup() override;
    void immediatelyClosePopup() override;
    // How CloseAllPopup closes it. A popup whose ClosePopup asks the player first must not ask here.
    virtual void Dismiss() { ClosePopup(); }

    bool IsInstantiatePopup() const final { return true; }

    // Shows the popup again, with a new bag.
    bool Refresh(JQVariant bag);

protected:
    using BasePopupBehaviour::BasePopupBehaviour;
};
