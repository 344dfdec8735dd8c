#pragma once

#include "sdk/webview/WebView.h"

#include <QStringList>

namespace sarveth {

// The system's side of the SDK: web pages and the push token. It answers on a later frame, with a text message to an
// object that it was given the name of.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;

    // The pages of the web view's modes.
    virtual void SetSelfAuth(const QString& address) = 0;
    virtual void SetCouponURL(const QString& address) = 0;
    virtual void SetTermsURL(const QString& address) = 0;
    virtual void SetNoticeURL(const QString& address) = 0;
    virtual bool SetCallBackObject(const QString& name) = 0;

    // Each change of a page's state is sent to the callback object's "Callback", as a SarvethNativeCallBack with the
    // page's callback number. A promotion's location is "Promotion". The mode None shows the address.
    virtual void ShowWebView(WebViewMode mode, const QString& settingsJson, int32_t callbackNumber,
                             const QString& address) = 0;
    // Answered once: with the token, or with empty text.
    virtual void GetFCMToken(const QString& objectName, const QString& method) = 0;

    // Only a plug-in with a web view or a notification service of its own has a use for these.
    virtual void SetBrowseList(const QStringList& /*addresses*/) {}
    virtual void SetLanguage(const QString& /*code*/) {}
    virtual void SetPID(const QString& /*playerId*/) {}
    virtual void SetTitleID(const QString& /*titleId*/) {}
    virtual void SetPushObject(const QString& /*name*/) {}

    // Delivers a message now. One for an unknown object or method is dropped.
    static void Send(const QString& objectName, const QString& method, const QString& text);
};

} // namespace sarveth
