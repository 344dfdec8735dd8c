/*
 * Redraws the account tab of the settings popup in place, so that a changed link state shows
 * without reopening it.
 */
#include "boot/settings/GameSettingPopup.h"

#include "framework/PopupManager.h"

REGISTER_BEHAVIOUR(GameSettingPopup);

void GameSettingPopup::RefreshAccountTab() {
    // The popup, the tab node and its behaviour are each looked up afresh, and a missing one ends
    // the call quietly; the tab is missing until the player first chooses it.
    const auto* popup = PopupManager::Instance().GetInstantiatePopup<GameSettingPopup>(PopupType::GameSetting);
    if (auto* tab = popup ? popup->Root().Find("_accountTab").GetBehaviour<GameSettingPopupAccountTab>() : nullptr)
        tab->UpdateTab();
}
