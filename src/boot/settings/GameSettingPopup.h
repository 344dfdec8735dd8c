#pragma once

#include "boot/settings/GameSettingPopupAccountTab.h"
#include "boot/settings/GameSettingPopupBase.h"

// The settings as the lobby's menu opens them: the system tab and the account tab, which is made when it is first
// chosen.
class GameSettingPopup final : public GameSettingPopupBase {
public:
    // Does nothing unless the popup is open.
    static void RefreshAccountTab();
};
