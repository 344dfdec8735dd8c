#pragma once

#include "account/messages/MessageRecords.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// One text message of a conversation (ui/Popup/Messages/chat_my and chat_another). A message that holds a web
// address opens it in the in-app web view when tapped.
class ChatItemInfo final : public Behaviour {
public:
    // `time` is the message's UTC time as the server writes it.
    void UpdateInfo(const QString& text, const QString& time);

private:
    void Awake() override;
    void OnClickMessage();

    UI_FIELD(Label, _textMessage);
    UI_OPTIONAL(Label, _textRecvTime);
    UI_OPTIONAL(Button, _btnMessage);

    QString _strUrl; // empty when the text holds no link
};

// The behaviour of a conversation's row that shows a gold transfer between the two players.
class TransferChatRow {
public:
    virtual ~TransferChatRow() = default;
    virtual void UpdateInfo(const ChatMessage& message, int64_t partnerUserNo) = 0;
};
inline constexpr char kTransferChatRow[] = "Popup/Messages/item_UserMessage_Transfer";
