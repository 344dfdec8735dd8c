#pragma once

#include "account/transfer/GoldAmount.h"
#include "account/transfer/TransferTarget.h"
#include "framework/lists/PagedList.h"
#include "framework/popups/InstantiatePopup.h"

// The players whom the player follows, to pick a recipient from (inside the transfer menu). Pages of 40, and a search.
class TransferFollowerList final : public Behaviour {
public:
    TransferFollowerList();

    void ShowFollowerList();
    // The nickname chosen by OK, once.
    std::function<void(const QString&)> onConfirm;
    // The picker has been shown or hidden.
    std::function<void(bool)> onShown;

private:
    void Awake() override;
    Routine DoLoadPage(PageAsk ask);
    Node FillRow(int index);
    void OnClickItem(int index, const TransferUserInfo& info, bool chosen);
    void OnClickSearch();
    void OnClickConfirm();
    void Hide();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(InputField, _inputSearchUser);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _buttonErase);
    UI_FIELD(Button, _goOKBtn);
    UI_FIELD(Button, _buttonPickerClose);
    UI_FIELD(Node, _goNoData);

    PagedList<TransferUserInfo> _userList;
    RoutineHandle _load;
    QString _search; // the search word of the list shown; every page carries it
    std::optional<TransferUserInfo> _selectInfo;
    bool _isRedrawingNextPage = false; // the rows in view are filled again for a further page that has come
};

// Sending gold from the lobby's menu (Social/popup_instantiate_layer_Transfer_menu): a recipient by nickname, typed or
// picked among the followed players, and an amount. The server looks the nickname up; the send step then shows the
// recipient and the amount, and sends that amount in hundredths exactly as shown.
class MenuTransferPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;

    // The allowance left today, in hundredths, with the limits of this moment.
    void UpdateMinMaxGold(int64_t leftToday);
    void UpdateGold();
    void SetNicknameErrorMsg(const QString& text);
    void SetNickname(const QString& text);
    // The lookup found the recipient.
    void ShowSendGold(TransferUserInfo target);

private:
    void Awake() override;
    void OnValueChange(const QString& text);
    void OnClickNext();
    void OnClickConfirm();
    void ShowStep(bool sendStep);

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Node, _goForm);
    UI_FIELD(TransferFollowerList, _goFollowerList);
    UI_FIELD(Node, _goSendGold);
    UI_FIELD(InputField, _inputNickname);
    UI_FIELD(Button, _buttonNicknameCancel);
    UI_FIELD(Button, _buttonFollowerList);
    UI_FIELD(Label, _textTodayLeftGold);
    UI_FIELD(Label, _textMyGold);
    UI_FIELD(InputField, _inputGold);
    UI_FIELD(Button, _buttonGoldCancel);
    UI_FIELD(Button, _buttonGoldPlus);
    UI_FIELD(Label, _textNickCheckErrorMsg);
    UI_FIELD(Label, _goSendErrorMsg);
    UI_FIELD(Button, _buttonRecord);
    UI_FIELD(Button, _goNextButton);
    // The send step.
    UI_FIELD(gridItem_FollowerMember, _sendUserInfo);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Button, _buttonSendConfirm);
    UI_FIELD(Button, _buttonSendBack);

    int64_t _leftGold = 0;
    TransferAmountRule _amountRule;
    TransferUserInfo _target;
    int64_t _sendAmount = 0; // hundredths, as the send step shows them
};
