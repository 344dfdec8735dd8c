#include "boot/GameSettingManager.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/SignalManager.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

// The settings as the table menu opens them. Its tabs edit the pending copy; closing without saving drops their edits.
class GameSettingInGamePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        CompareModifiedSetting();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

    // At once, so that the next opening is a new popup, whose tabs show the saved settings.
    void ClosePopup() override { immediatelyClosePopup(); }

private:
    void Awake() override {
        GameSettingManager::Instance().ResetTempSettingData();
        SignalManager::Connect(stringSignalGameSetting, this, &GameSettingInGamePopup::OnUpdateGameSetting);
        _buttonSave.OnClick(this, &GameSettingInGamePopup::OnClickSave);
        _buttonClose.OnClick(this, [this] {
            SoundManager::Instance().PlaySound(Sound::Click);
            ClosePopup();
        });
    }

    void OnUpdateGameSetting(const JQVariant&) { CompareModifiedSetting(); }

    void CompareModifiedSetting() {
        const GameSettingManager& settings = GameSettingManager::Instance();
        _buttonSave.SetDisable(settings.GetSettingData() == settings.GetTempSettingData());
    }

    void OnClickSave() {
        SoundManager::Instance().PlaySound(Sound::Click);
        const QJsonObject& edited = GameSettingManager::Instance().GetTempSettingData();
        NetworkManager::Instance().lcs_P_Setting_Change_REQ(GameSettingManager::ToText(edited));
        ClosePopup();
    }

    UI_FIELD(Button, _buttonSave);
    UI_FIELD(Button, _buttonClose);
};

REGISTER_BEHAVIOUR(GameSettingInGamePopup);
