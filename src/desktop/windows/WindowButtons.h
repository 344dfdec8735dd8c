#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// A table window's buttons: back to the lobby's window, and tile or cascade every table window.
class WindowButtons final : public Behaviour {
public:
    // Also before the buttons exist: they start so.
    static void SetArrangementEnabled(bool enabled);

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    UI_FIELD(Button, _buttonLobby);
    UI_FIELD(Button, _buttonTile);
    UI_FIELD(Button, _buttonCascade);
};
