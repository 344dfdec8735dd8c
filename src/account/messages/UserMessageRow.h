#pragma once

#include "account/messages/MessageRecords.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/widgets/PlayerPortrait.h"

#include <functional>

// One conversation of the message list (ui/Popup/Messages/item_UserMessage). In the delete mode it shows a mark in
// place of the unread count, and a tap marks it.
class UserMessageRow final : public Behaviour {
public:
    using OnCheck = std::function<void(int32_t chatNo, bool isMarked)>;

    void UpdateInfo(const ConversationInfo& info, bool isMarked, bool isNormal, OnCheck onCheck);
    // The label of a conversation's last time: "-" when there is none to tell.
    static QString GetTimeString(const QString& utcText);

private:
    void Awake() override;
    void OnClickShowMessage();
    void OnClickCheckToggle();

    UI_OPTIONAL(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textUserNick);
    UI_FIELD(Label, _textRecvTime);
    UI_FIELD(Label, _textMessage);
    UI_FIELD(Label, _textMessageCount);
    UI_FIELD(Toggle, _toggleCheck);
    UI_FIELD(Button, _buttonRow);
    UI_OPTIONAL(Node, _goTeamPro);
    UI_OPTIONAL(Node, _goAmbassador);

    ConversationInfo _messageInfo;
    OnCheck _onCheck;
    bool _isCheck = false;
    bool _isNormal = true;
};
