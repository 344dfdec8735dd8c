/*
 * Turns clicks on a table window's buttons into requests to the lobby, and greys out tiling and
 * cascading while they are not allowed. The permission lives outside the instance, so it can
 * arrive before Awake and is applied there.
 */
#include "desktop/windows/WindowButtons.h"

#include "desktop/control/ControlLink.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(WindowButtons);

namespace {

WindowButtons* current = nullptr;
// Until the lobby says otherwise, this is the only table.
bool arrangementEnabled = false;

} // namespace

void WindowButtons::Awake() {
    current = this;
    const auto ask = [](control::Table_Sort_Type type) {
        // Captures the type by value, because the click comes after ask has returned.
        return [type] {
            UIUtil::PlayClick();
            control::AskArrangement(type);
        };
    };
    _buttonLobby.OnClick(this, ask(control::Table_Sort_Type::MainLobby));
    _buttonTile.OnClick(this, ask(control::Table_Sort_Type::Tile));
    _buttonCascade.OnClick(this, ask(control::Table_Sort_Type::Cascade));
    Apply();
}

void WindowButtons::OnDestroy() {
    // A newer instance may already have registered itself; it must stay registered.
    if (current == this)
        current = nullptr;
}

void WindowButtons::SetArrangementEnabled(bool enabled) {
    arrangementEnabled = enabled;
    if (current)
        current->Apply();
}

void WindowButtons::Apply() {
    _buttonTile.SetDisable(!arrangementEnabled);
    _buttonCascade.SetDisable(!arrangementEnabled);
}
