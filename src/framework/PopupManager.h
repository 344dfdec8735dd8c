#pragma once

// The lobby's popups, the back key and the loading overlay. All of them lie above the scene and outlive it.
//
// One popup of each type is registered, until its close has ended; opening that type again refreshes it, and cancels
// a close. Only MessageBox and Purchase stack: a further one is shown, but not found by its type nor by the back key,
// and once any of them has closed, none of those still up is.
// A popup that cannot be opened is a log line, and leaves nothing behind.

#include "framework/JQMonoSingleton.h"
#include "framework/popups/PopupOpeners.h"
#include <vector>

class AlwaysPopup;
class BasePopupBehaviour;
class InstantiatePopup;
class PopupController;

class PopupManager final : public JQMonoSingleton<PopupManager>, public PopupOpeners {
public:
    // A created popup's bag names its template under "Object_path". Prefer the Show operations of PopupOpeners.
    bool OpenPopup(PopupType type, JQVariant bag = {});
    // Starts the animated close. False when no such popup is open.
    bool ClosePopup(PopupType type);
    // Starts the close of every created popup but those of one type, the stacked boxes that are not found by their
    // type included.
    void CloseAllPopup(PopupType except = PopupType::Unknown);
    // For a popup whose close has ended.
    bool ClosePopup(BasePopupBehaviour* popup);

    InstantiatePopup* GetInstantiatePopup(PopupType type) const;
    template <class Popup>
    Popup* GetInstantiatePopup(PopupType type) const {
        return dynamic_cast<Popup*>(GetInstantiatePopup(type));
    }
    // The registered popup opened last: the one the back key closes. A stacked box that is not registered is not it.
    InstantiatePopup* GetLastInstantiatePopup() const;
    bool IsShowInstantiatePopup() const { return GetLastInstantiatePopup() != nullptr; }
    // A box is up and not on its way out: a closing one lets taps through, and so must not hold back the keys either.
    bool IsMessageBoxUp() const;
    // Some popup is up and not on its way out.
    bool IsPopupUp() const;
    AlwaysPopup* GetAlwaysPopup(PopupType type) const;

    // The view in front calls one of these on Input::BackPressed. True when the top popup took the key.
    // With no popup open, OnAOSBack asks whether to quit.
    bool OnAOSBack();
    bool OnAOSBackInGame();

    // While locked, only a forced hide takes the overlay down.
    void ShowLoadingUI(bool lock = false);
    // After that long without a hide, gives way to a box that says so. Without the spinner it is unseen, but blocks.
    void ShowLoadingUIWaitingForResponse(double seconds, bool spinner = true);
    // Goes away by itself, with no message.
    void ShowLoadingUIWithTimeOut(double seconds);
    // Takes effect a frame later at the earliest, so it also ends a show made in this frame.
    void HideLoadingUI(bool force = false, double delay = 0);
    bool IsShowLoadingUI() const;

private:
    struct Shown {
        Weak<InstantiatePopup> popup;
        bool isRegistered;
    };

    PopupController& Controller();
    bool CreatePopup(PopupType type, JQVariant bag);
    void HideLoadingNow();
    void Timeout();
    static void OnConfirmTimeout(E_BUTTON_TYPE answer);

    Weak<PopupController> _popupController;
    std::vector<Shown> _shown; // oldest first
    bool _lockHide = false;
};
