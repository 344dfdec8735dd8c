/*
 * Fills one conversation row for a gold transfer. The row holds two prepared views, one for each
 * side, and an update writes the amount, message and time into the matching view and hides the
 * other. That view keeps the partner's number, which its record button passes on when tapped.
 */
#include "account/transfer/TransferChatItem.h"

#include "account/social/ChatTime.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(TransferChatItemInfo);
REGISTER_BEHAVIOUR(gridItem_TransferChatItem);

void TransferChatItemInfo::Awake() {
    _buttonTradeRecord.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowTransferRecordPopup(_userNo);
    });
}

void TransferChatItemInfo::UpdateInfo(int64_t gold, const QString& message, const QString& time, int64_t userNo) {
    _userNo = userNo;
    _textMessage.SetText(message);
    _textGold.SetText(GlobalFunction::DisplayChipText(gold));
    _textRecvTime.SetText(ChatTime::LabelOfServerTime(time));
}

void gridItem_TransferChatItem::UpdateInfo(const ChatMessage& message, int64_t partnerUserNo) {
    const bool mine = message.my == 1;
    // Any value but 0 or 1 leaves the row exactly as it was.
    if (message.my != 0 && !mine)
        return;
    TransferChatItemInfo* shown = mine ? _myChatMessage.Get() : _anotherChatMessage.Get();
    if (!shown)
        return;
    shown->UpdateInfo(message.gold, message.chat, message.time, partnerUserNo);
    _myChatMessage->SetActive(mine);
    _anotherChatMessage->SetActive(!mine);
}
