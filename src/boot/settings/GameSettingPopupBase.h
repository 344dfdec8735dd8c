#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

// What the lobby's and the table's settings popups share. Their tabs edit GameSettingManager's pending copy and emit
// stringSignalGameSetting; Save sends the whole copy, and closing without saving drops the edits.
class GameSettingPopupBase : public InstantiatePopup {
public:
    bool ShowPopup() override;
    // At once, so that the next opening is a new popup, whose tabs show the saved settings.
    void ClosePopup() override { immediatelyClosePopup(); }

protected:
    // The lobby's settings sound as they open; the table's open quietly.
    virtual bool PlaysOpenSound() const { return true; }

private:
    void Awake() override;
    void OnUpdateGameSetting(const JQVariant&) { CompareModifiedSetting(); }
    void CompareModifiedSetting();
    void OnClickSave();

    UI_FIELD(Button, _buttonSave);
    UI_FIELD(Button, _buttonClose);
};
