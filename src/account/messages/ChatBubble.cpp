#include "account/messages/ChatBubble.h"

#include "account/messages/ChatLink.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Desktop.h"
#include "framework/JQDebug.h"
#include "framework/text/TimeText.h"

REGISTER_BEHAVIOUR(ChatItemInfo);

void ChatItemInfo::Awake() {
    _btnMessage.OnClick(this, &ChatItemInfo::OnClickMessage);
}

void ChatItemInfo::UpdateInfo(const QString& text, const QString& time) {
    _textMessage.SetText(text);
    _strUrl = FindChatLink(text);
    _btnMessage.SetInteractable(!_strUrl.isEmpty());

    QDateTime sent = GlobalFunction::ParseDateTime(time);
    if (!sent.isValid()) {
        JQDebug::Log("ChatItemInfo", "TimeParse Error string : {0}", time);
        sent = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    }
    _textRecvTime.SetText(GlobalFunction::GetChatTimeLabel(sent));
}

void ChatItemInfo::OnClickMessage() {
    if (_strUrl.isEmpty())
        return;
    SoundManager::Instance().PlaySound(Sound::Click);
    OpenUrl(_strUrl);
}
