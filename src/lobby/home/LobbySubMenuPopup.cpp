#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// The home page's short cuts to other players.
class LobbySubMenuPopup final : public InstantiatePopup {
    void Awake() override {
        _buttonClose.OnClick(this, &LobbySubMenuPopup::OnClickClose);
        _buttonUsers.OnClick(this, [this] {
            PopupManager::Instance().ShowUserListPopup();
            OnClickClose();
        });
        _buttonMessage.OnClick(this, [this] {
            PopupManager::Instance().ShowUserMessagePopup();
            OnClickClose();
        });
        _buttonTransfer.OnClick(this, [] {
            SoundManager::Instance().PlaySound(Sound::Click);
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("lobby_under_development"));
        });
    }

    void OnClickClose() {
        SoundManager::Instance().PlaySound(Sound::Click);
        ClosePopup();
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonUsers);
    UI_FIELD(Button, _buttonTransfer);
    UI_FIELD(Button, _buttonMessage);
};

} // namespace

REGISTER_BEHAVIOUR(LobbySubMenuPopup);
