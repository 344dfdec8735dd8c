#pragma once

// The base of every popup, in the lobby and at a table. Its template is a kit Popup, Dialog, Page or BottomSheet,
// whose `actionType` and `actionTime` choose the animation. Awake is free for the subclass.
//
// A close ends 0.2 s after the animation, when the blocker has faded. Showing the popup before then cancels it.

#include "engine/Behaviour.h"
#include "framework/JQVariant.h"
#include "framework/popups/PopupAction.h"
#include "framework/popups/PopupType.h"

class BasePopupBehaviour : public Behaviour {
public:
    // An override reads GetParam(), fills its widgets and returns its base's result, or false to refuse. It runs again
    // whenever the popup is opened while it is still there.
    virtual bool ShowPopup();
    virtual void ClosePopup();
    virtual void immediatelyClosePopup();

    virtual bool IsInstantiatePopup() const { return false; }
    virtual bool IsAlwaysPopup() const { return false; }
    virtual bool IsUseOnAosBack() const { return _bUseOnAosBack; }
    void NoUseOnAosBack() { _bUseOnAosBack = false; }
    // True from the start of a close until the next show.
    bool IsClose() const { return _bClosePopup; }

    const JQVariant& GetParam() const { return _vParam; }
    void SetParam(JQVariant bag) { _vParam = std::move(bag); }
    PopupType GetPopupType() const { return _PopupType; }
    void SetPopupType(PopupType type) { _PopupType = type; }

protected:
    explicit BasePopupBehaviour(PopupType type = PopupType::MAX) : _PopupType(type) {}

    // The close has ended and the popup is hidden. Tells PopupManager; a popup with another host tells that instead.
    virtual void OnCloseFinished();

    // Shows the popup as its template lays it out, undoing whatever a close has done.
    void ShowAtOnce();

    UI_OPTIONAL(Node, objRoot);
    UI_OPTIONAL(Node, objDontTouch);

private:
    struct Animation {
        PopupAction::ActionType type = PopupAction::ActionType::NONE;
        double seconds = 0;

        bool IsInstant() const { return type == PopupAction::ActionType::NONE || seconds <= 0; }
    };

    Animation TemplateAnimation() const;
    void FinishClose();

    PopupType _PopupType;
    JQVariant _vParam;
    RoutineHandle _pendingClose;
    bool _bUseOnAosBack = true;
    bool _bClosePopup = false;
};
