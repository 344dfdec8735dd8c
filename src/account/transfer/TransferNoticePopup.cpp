#include "boot/DataConstants.h"
#include "boot/device/SoundManager.h"
#include "boot/views/GameUIManager.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/LobbyRecords.h"

// Gold that another player has sent (Social/popup_instantiate_layer_Transfer), one step of the lobby's queue of
// popups: closing it shows the next.
class TransferNoticePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        if (const auto* entry = GetParam().GetObject<_s_popuplist_info>("dataInfo")) {
            _textNickname.SetText(entry->nickname);
            _textGold.SetText(GlobalFunction::DisplayChipText(entry->balance));
        }
        NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

    void ClosePopup() override {
        // A second close of a notice already closing must not take a second step of the queue: the popup after this
        // one would be skipped unseen.
        const bool wasOpen = !IsClose();
        InstantiatePopup::ClosePopup();
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI(); lobby && wasOpen)
            lobby->CheckLobbyPopupList();
    }

private:
    void Awake() override {
        for (const Button& button : {_buttonClose, _buttonOk})
            button.OnClick(this, [this] {
                UIUtil::PlayClick();
                ClosePopup();
            });
    }

    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonOk);
};

REGISTER_BEHAVIOUR(TransferNoticePopup);
