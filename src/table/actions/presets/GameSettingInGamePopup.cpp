#include "boot/settings/GameSettingPopupBase.h"

// The settings as the table menu opens them: the general tab and the betting tab.
class GameSettingInGamePopup final : public GameSettingPopupBase {
    bool PlaysOpenSound() const override { return false; }
};

REGISTER_BEHAVIOUR(GameSettingInGamePopup);
