#pragma once

#include "account/inbox/InboxPanel_Message.h"

#include <functional>

// One notice of the inbox (ui/Popup/Inbox/item_Inbox_Notice). A tap fetches its text, marks it read and opens it.
class gridItem_Inbox_MessageItem final : public Behaviour {
public:
    using OnRead = std::function<void(int32_t number)>;

    void Set(const InBoxMessage& notice, OnRead onRead);

private:
    void Awake() override;
    void ShowReadLook(bool isNew);
    Routine DoGetNotificationInfoLobby();

    UI_FIELD(Icon, _imageMail);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textFrom);
    UI_FIELD(Label, _textDate);
    UI_FIELD(Button, _buttonRow);

    InBoxMessage _messageInfo;
    OnRead _onRead;
};
