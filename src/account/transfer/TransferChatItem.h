#pragma once

#include "account/messages/ChatBubble.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// One side of a transfer in a conversation: the amount, its message and when, and a way to the records with that
// player.
class TransferChatItemInfo final : public Behaviour {
public:
    // `time` is the server's UTC text.
    void UpdateInfo(int64_t gold, const QString& message, const QString& time, int64_t userNo);

private:
    void Awake() override;

    UI_FIELD(Label, _textRecvTime);
    UI_FIELD(Label, _textMessage);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Button, _buttonTradeRecord);

    int64_t _userNo = 0;
};

// A gold transfer between the two players of a conversation (Popup/Messages/item_UserMessage_Transfer), shown on the
// sender's side.
class gridItem_TransferChatItem final : public Behaviour, public TransferChatRow {
public:
    void UpdateInfo(const ChatMessage& message, int64_t partnerUserNo) override;

private:
    UI_FIELD(TransferChatItemInfo, _myChatMessage);
    UI_FIELD(TransferChatItemInfo, _anotherChatMessage);
};
