#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// The home page's short cuts to other players.
class LobbySubMenuPopup final : public InstantiatePopup {
    void Awake() override {
        _buttonClose.OnClick(this, &LobbySubMenuPopup::OnClickClose);
        // The click sounds before the next popup opens, which plays a sound of its own.
        _buttonUsers.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowUserListPopup();
            ClosePopup();
        });
        _buttonMessage.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowUserMessagePopup();
            ClosePopup();
        });
        _buttonTransfer.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Under development");
        });
    }

    void OnClickClose() {
        UIUtil::PlayClick();
        ClosePopup();
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonUsers);
    UI_FIELD(Button, _buttonTransfer);
    UI_FIELD(Button, _buttonMessage);
};

} // namespace

REGISTER_BEHAVIOUR(LobbySubMenuPopup);
