/*
 * Runs the edit cycle that the settings popups share. Awake starts from a fresh pending copy, each
 * edit signal compares that copy with the saved settings to switch the Save button, and Save sends
 * the copy to the server.
 */
#include "boot/settings/GameSettingPopupBase.h"

#include "boot/GameSettingManager.h"
#include "boot/device/SoundManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

void GameSettingPopupBase::Awake() {
    GameSettingManager::Instance().ResetTempSettingData();
    SignalManager::Connect(stringSignalGameSetting, this, &GameSettingPopupBase::OnUpdateGameSetting);
    _buttonSave.OnClick(this, &GameSettingPopupBase::OnClickSave);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool GameSettingPopupBase::ShowPopup() {
    // No signal has come yet at this point, so the button's first state has to be worked out here.
    CompareModifiedSetting();
    if (PlaysOpenSound())
        SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

void GameSettingPopupBase::CompareModifiedSetting() {
    const GameSettingManager& settings = GameSettingManager::Instance();
    // Compares whole objects, so turning a toggle on and off again disables Save once more.
    _buttonSave.SetDisable(settings.GetSettingData() == settings.GetTempSettingData());
}

void GameSettingPopupBase::OnClickSave() {
    UIUtil::PlayClick();
    const QJsonObject& edited = GameSettingManager::Instance().GetTempSettingData();
    // The copy is turned into text before the popup closes, since the next popup's Awake resets
    // it.
    NetworkManager::Instance().lcs_P_Setting_Change_REQ(GameSettingManager::ToText(edited));
    ClosePopup();
}
