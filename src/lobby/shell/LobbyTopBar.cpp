/*
 * Draws the account's avatar, name, flag and balances in the lobby, and opens the profile and shop
 * popups from its buttons. Nothing is stored here: each slot reads AccountManager afresh, and a
 * signal says only that something has changed. The same four slots serve both the signals and
 * OnEnable, so an update and a new showing draw alike.
 */
#include "boot/AccountManager.h"
#include "boot/tables/Countries.h"
#include "engine/Widgets.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/widgets/PlayerPortrait.h"

namespace {

// The player's profile and balances, kept current through signals.
class LobbyTopBar final : public Behaviour {
    void Awake() override {
        _buttonProfile.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowLobbyProfilePopup();
        });
        _buttonShop.OnClick(this, [] { OpenShop(LobbyShopTab::DIAMOND); });
        _buttonJewelShop.OnClick(this, [] { OpenShop(LobbyShopTab::DIAMOND); });
        _buttonGoldShop.OnClick(this, [] { OpenShop(LobbyShopTab::GOLD); });

        // Connected for the bar's whole life and drawn again on every showing: connected only while shown, the bar
        // would come back with the avatar, name, flag or balance of before a change made meanwhile at a table.
        SignalManager::Connect(stringSignalUpdateGold, this, &LobbyTopBar::slot_OnUpdateGold);
        SignalManager::Connect(stringSignalUpdateNickname, this, &LobbyTopBar::slot_OnUpdateNickname);
        SignalManager::Connect(stringSignalUpdateUserImage, this, &LobbyTopBar::slot_OnUpdateUserImage);
        SignalManager::Connect(stringSignalUpdateFlag, this, &LobbyTopBar::slot_OnUpdateFlag);
    }

    void OnEnable() override {
        // The slots ignore their argument, so an empty one is enough to draw from the account.
        slot_OnUpdateGold({});
        slot_OnUpdateNickname({});
        slot_OnUpdateUserImage({});
        slot_OnUpdateFlag({});
    }

    static void OpenShop(LobbyShopTab tab) {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowLobbyShopPopup(tab);
    }

    // Draws both balances: the bar connects no signal for jewels alone, so a change in them shows
    // on this one or at the next showing.
    void slot_OnUpdateGold(const JQVariant&) {
        const AccountManager& account = AccountManager::Instance();
        _textUserGold.SetText(GlobalFunction::DisplayChipText(account.GetCurrency(_e_currency::gold)));
        _textUserJewel.SetText(GlobalFunction::GroupDigits(account.GetCurrency(_e_currency::jewel)));
    }

    void slot_OnUpdateNickname(const JQVariant&) { _textNickName.SetText(AccountManager::Instance().userName); }

    void slot_OnUpdateUserImage(const JQVariant&) {
        const AccountManager& account = AccountManager::Instance();
        _playerPortrait->SetAvatar(account.imageName);
        // Both badges are set on every call, so that a label that changes or goes away also hides
        // the badge it had.
        _goAmbassador.SetActive(account.userLabel == _e_client_label::_e_client_labelAmbassador);
        _goTeamPro.SetActive(account.userLabel == _e_client_label::_e_client_labelTeamPro);
    }

    void slot_OnUpdateFlag(const JQVariant&) {
        const QString& code = AccountManager::Instance().nationalFlag;
        // The code is looked up as it stands and lowered only for the sprite's name: a listed "KR"
        // gives "kr". An unlisted code gives an empty name.
        _imageNationalFlag.SetSprite(Countries::IndexOf(code) < 0 ? QString() : code.toLower());
    }

    UI_FIELD(Button, _buttonProfile);
    UI_FIELD(Button, _buttonShop);
    UI_FIELD(Button, _buttonGoldShop);
    UI_FIELD(Button, _buttonJewelShop);
    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Label, _textNickName);
    UI_FIELD(Label, _textUserGold);
    UI_FIELD(Label, _textUserJewel);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
};

} // namespace

REGISTER_BEHAVIOUR(LobbyTopBar);
