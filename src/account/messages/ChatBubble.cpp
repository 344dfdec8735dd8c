#include "account/messages/ChatBubble.h"

#include "account/messages/ChatLink.h"
#include "account/social/ChatTime.h"
#include "engine/services/Desktop.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(ChatItemInfo);

void ChatItemInfo::Awake() {
    _btnMessage.OnClick(this, &ChatItemInfo::OnClickMessage);
}

void ChatItemInfo::UpdateInfo(const QString& text, const QString& time) {
    _textMessage.SetText(text);
    _strUrl = FindChatLink(text);
    _btnMessage.SetInteractable(!_strUrl.isEmpty());

    _textRecvTime.SetText(ChatTime::LabelOfServerTime(time));
}

void ChatItemInfo::OnClickMessage() {
    if (_strUrl.isEmpty())
        return;
    UIUtil::PlayClick();
    OpenUrl(_strUrl);
}
