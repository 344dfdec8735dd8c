/*
 * Fills one chat message's row and opens the link in it. UpdateInfo keeps the link found in the
 * text, and a tap turns that piece into an address for the web view.
 */
#include "account/messages/ChatBubble.h"

#include "account/messages/ChatLink.h"
#include "account/social/ChatTime.h"
#include "framework/UIUtil.h"
#include "sdk/webview/WebView.h"

#include <QDebug>

REGISTER_BEHAVIOUR(ChatItemInfo);

namespace {

void OnWebViewCallBack(sarveth::WebState state) {
    using enum sarveth::WebState;
    if (state == Open)
        qDebug() << "Common Webview is opened.";
    else if (state == Close)
        qDebug() << "Common Webview is closed.";
    else if (state == Fail)
        qDebug() << "Common Webview is failed.";
}

} // namespace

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
    if (const QString address = ChatLinkAddress(_strUrl); !address.isEmpty())
        sarveth::WebView::ShowWebView(address, OnWebViewCallBack);
}
