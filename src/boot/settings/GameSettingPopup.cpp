#include "boot/settings/GameSettingPopup.h"

#include "framework/PopupManager.h"

REGISTER_BEHAVIOUR(GameSettingPopup);

void GameSettingPopup::RefreshAccountTab() {
    if (auto* popup = PopupManager::Instance().GetInstantiatePopup<GameSettingPopup>(PopupType::GameSetting))
        popup->_accountTab->UpdateTab();
}
