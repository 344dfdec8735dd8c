/*
 * Shows one notice as a list row and opens it on a tap. The tap starts a web request for the full
 * text; once that is readable, the row turns to its read look, the list is told through the
 * callback, and the popup opens. The same row serves the lobby's inbox and a club's notices, told
 * apart by the node's "lobbyInbox" value, which decides the icon, the colour and the service
 * asked.
 */
#include "account/inbox/InboxNoticeRow.h"

#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(gridItem_Inbox_MessageItem);

namespace {

QString SenderOf(const QString& sender) {
    return sender.isEmpty() ? Terms::Get("common_qylpoker") : sender;
}

} // namespace

void gridItem_Inbox_MessageItem::Awake() {
    _buttonRow.OnClick(this, [this] {
        UIUtil::PlayClick();
        StartRoutine(DoGetNotificationInfoLobby());
    });
}

void gridItem_Inbox_MessageItem::Set(const InBoxMessage& notice, OnRead onRead) {
    // A fetch begun for the notice shown before must not finish here: it would mark the new notice
    // read and report the new number.
    StopAllRoutines();
    _messageInfo = notice;
    _onRead = std::move(onRead);
    // A numbered notice takes its title from ClubManager, with empty values since the list record
    // carries none; the listed title serves when the ID is 0.
    _textTitle.SetText(notice.notificationID != 0
                           ? ClubManager::GetNotification(notice.notificationID, {}, {}, {}, 0).title
                           : notice.title);
    _textFrom.SetText(SenderOf(notice.nickname));
    _textDate.SetText(GlobalFunction::ConvertUTCToLocalTime(notice.date, true));
    ShowReadLook(notice.isNew != 0);
}

void gridItem_Inbox_MessageItem::ShowReadLook(bool isNew) {
    const bool isLobbyInbox = Root().Get("lobbyInbox").toBool();
    _imageMail.SetIcon(isLobbyInbox ? (isNew ? "mark_email_unread" : "drafts") : (isNew ? "campaign" : "drafts"));
    _imageMail.SetColor(isNew ? (isLobbyInbox ? "gold" : "jewel") : "muted");
    // A read notice's card is tinted grey (123 of 255), an unread one's is left as it is.
    Root().Set("tint", isNew ? "#FFFFFF" : "#7B7B7B");
}

Routine gridItem_Inbox_MessageItem::DoGetNotificationInfoLobby() {
    // A club's notice comes from the club's service, and leaves the inbox's counts alone.
    const bool isLobbyInbox = Root().Get("lobbyInbox").toBool();
    const WebApi::Fields fields{{"num", _messageInfo.number}};
    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(isLobbyInbox ? WebApi::Endpoint::Inbox : WebApi::Endpoint::Club, 12, fields);
    if (!answer.Arrived())
        JQDebug::Log("DoGetNotificationInfoLobby", "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    const JsonReader reader = answer.Reader();
    const int32_t kind = reader.Int("c");
    const QString sender = SenderOf(reader.Text("sender"));
    QString title = reader.Text("t"), body = reader.Text("b");
    const QString s1 = reader.Text("s1"), s2 = reader.Text("s2"), s3 = reader.Text("s3");
    // Checked after all the fields have been read and before anything changes, so an unreadable
    // notice stays unread and opens nothing.
    if (!reader.IsUsable())
        co_return JQDebug::LogErr("DoGetNotificationInfoLobby", "the notice is unreadable");
    // A numbered kind replaces the title and body that were sent with texts built from s1 to s3;
    // kind 0 keeps them.
    if (kind != 0) {
        const ClubManager::Notification notification = ClubManager::GetNotification(kind, s1, s2, s3, 0);
        title = notification.title;
        body = notification.body;
    }
    _messageInfo.isNew = 0;
    ShowReadLook(false);
    if (_onRead)
        _onRead(_messageInfo.number);
    if (isLobbyInbox)
        NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
    PopupManager::Instance().ShowInboxShowMessagePopup(_messageInfo.number, sender, title, body, true);
}
