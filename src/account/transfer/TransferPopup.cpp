/*
 * Runs the screen that sends gold to one given player. Opening it fills in the recipient and asks
 * the server for the limits, whose answer arrives through UpdateMinMaxGold. Each change of the
 * amount goes through the shared amount rule, which uses the allowance stored there and decides
 * whether the send button shows. Sending takes two steps: a tap checks the amount and asks for
 * confirmation, and the answer reads the fields again before the request goes out.
 */
#include "account/transfer/TransferPopup.h"

#include "account/transfer/TransferLimits.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(TransferPopup);

namespace {

void Tell(const char* term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

} // namespace

void TransferPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _inputGold.SetContent(InputField::Content::Amount);
    _inputGold.OnChanged(this, &TransferPopup::OnClickValueChange);
    _inputMessage.SetLimit(GameConfig::transferMessageMaxCount);
    _goSendButton.OnClick(this, &TransferPopup::OnClickSend);
    _buttonDeleteGold.OnClick(this, [this] {
        UIUtil::PlayClick();
        // Emptying the field raises its change like typing does, so the amount rule also runs for
        // the empty text.
        _inputGold.SetText({});
    });
    _buttonDeleteMessage.OnClick(this, [this] {
        UIUtil::PlayClick();
        _inputMessage.SetText({});
    });
    _buttonGotoShop.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowLobbyShopPopup(LobbyShopTab::GOLD);
        ClosePopup();
    });
    // The gold line follows every change of the balance, not only the opening and a transfer: the amount is cut to
    // the balance of the moment, and a line left at an older figure would show gold that the player no longer has.
    SignalManager::Connect(stringSignalUpdateGold, this, &TransferPopup::UpdateGold);
}

// Opening it again for another player keeps what was typed.
bool TransferPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _userNum = bag.Get<int64_t>("userNo");
    _textUserNick.SetText(bag.Get<QString>("userNick"));
    _playerPortrait->SetAvatar(bag.Get<QString>("userImage"));
    UpdateGold();
    // Hidden until the amount next changes, even over an amount kept from before.
    _goSendButton.SetActive(false);
    SoundManager::Instance().PlaySound(Sound::Popup);
    // Blank until the server answers the request below, so that limits from an earlier opening are
    // not shown as current.
    _textMyMinMax.SetText({});
    NetworkManager::Instance().lcs_P_Gold_Transfer_MinMax_REQ();
    return InstantiatePopup::ShowPopup();
}

void TransferPopup::UpdateMinMaxGold(int64_t leftToday) {
    _textMyMinMax.SetText(TransferLimits::LimitsLine());
    _textTodayLeftGold.SetText(TransferLimits::LeftTodayLine(leftToday));
    // The amount rule reads this at the next change of the field; storing it does not run the
    // rule.
    _leftGold = leftToday;
}

void TransferPopup::UpdateGold() {
    _textMyGold.SetText(GlobalFunction::DisplayChipText(AccountManager::Instance().GetCurrency(_e_currency::gold)));
}

void TransferPopup::OnClickValueChange(const QString& text) {
    TransferLimits::OnAmountChanged(_amountRule, _inputGold, _goSendButton, text, _leftGold);
}

void TransferPopup::OnClickSend() {
    UIUtil::PlayClick();
    // Text that does not parse as an amount ends here with a message, before the player is asked
    // to confirm.
    if (!GoldAmount::Parse(_inputGold.Text()))
        return Tell("wrong_input_amount");
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRMCANCEL,
                                            Guarded([this](E_BUTTON_TYPE answer) { OnConfirmSend(answer); }),
                                            Terms::Get("transfer_pop"), Terms::Get("transfer_titie"));
}

void TransferPopup::OnConfirmSend(E_BUTTON_TYPE answer) {
    // Any other answer leaves both fields as typed, so the player can correct them and send again.
    if (answer != E_BUTTON_TYPE::Yes)
        return;
    const QString typed = _inputMessage.Text();
    // An empty message is replaced by the standard text, so the request carries that text and the
    // banned word check covers it too. Spaces alone count as typed.
    const QString message = typed.isEmpty() ? Terms::Get("transfer_message") : typed;
    if (DataManager::Instance().CheckBanString(message))
        return Tell("bannedword_txt");
    // Parsed afresh, since the dialog's callback carries only the answer and no amount from the
    // first check.
    const std::optional<int64_t> amount = GoldAmount::Parse(_inputGold.Text());
    if (!amount)
        return Tell("wrong_input_amount");
    NetworkManager::Instance().lcs_P_Gold_Transfer_REQ(_userNum, *amount, message);
    // Both fields are read before this point; the request already has its amount and message when
    // they are emptied.
    _inputMessage.SetText({});
    _inputGold.SetText({});
}
