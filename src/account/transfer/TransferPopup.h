#pragma once

#include "account/transfer/GoldAmount.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/widgets/PlayerPortrait.h"

// Sending gold to a known player (Social/popup_instantiate_fullscreen_Transfer), from a profile or a conversation: an
// amount and a short message, confirmed once. It stays open after the transfer, with its fields emptied.
class TransferPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;

    void UpdateMinMaxGold(int64_t leftToday);
    void UpdateGold();

private:
    void Awake() override;
    void OnClickValueChange(const QString& text);
    void OnClickSend();
    void OnConfirmSend(E_BUTTON_TYPE answer);

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textUserNick);
    UI_FIELD(Label, _textMyGold);
    UI_FIELD(Label, _textMyMinMax);
    UI_FIELD(Label, _textTodayLeftGold);
    UI_FIELD(InputField, _inputMessage);
    UI_FIELD(Button, _buttonDeleteMessage);
    UI_FIELD(InputField, _inputGold);
    UI_FIELD(Button, _buttonDeleteGold);
    UI_FIELD(Button, _buttonGotoShop);
    UI_FIELD(Button, _goSendButton);

    int64_t _userNum = 0;
    int64_t _leftGold = 0;
    TransferAmountRule _amountRule;
};
