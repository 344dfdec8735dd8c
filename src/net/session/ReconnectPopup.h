#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"

// Retries a lost link, or the start-up's configuration, for a while; then offers Try Again and Quit. Each new state
// comes through PopupManager::ShowReconnectPopup, which refreshes this same popup.
class ReconnectPopup final : public InstantiatePopup {
public:
    using Type = ReconnectPopupType;

    // One is open and is retrying or waiting for the player. One that reports success is not: it is about to close.
    static bool IsInCharge();

    bool ShowPopup() override;

private:
    void Awake() override;

    void SetType(Type type);
    Routine KeepRetrying();
    void Retry() const;
    void ResendReqByCurrentPage() const;

    void OnClickTryAgain();
    void OnClickDontTouch();

    UI_FIELD(Label, _textMsg);
    UI_FIELD(Node, _goButtons);
    UI_FIELD(Node, _goWaiting);
    UI_FIELD(Node, _goSuccess);
    UI_FIELD(Node, _goFail);
    UI_FIELD(Button, _buttonTryAgain);
    UI_FIELD(Button, _buttonQuit);
    UI_FIELD(Button, _buttonDontTouch);

    Type _type = Type::Reconnecting;
    int _reTryCount = 0; // counts every state shown
    RoutineHandle _pending;
};
