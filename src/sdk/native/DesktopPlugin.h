#pragma once

#include "sdk/native/NativePlugin.h"

#include <QMap>

namespace sarveth {

// The plug-in for systems without a web view: a page opens in the browser while a WebPageSheet waits in the client.
// The browser decides how a page looks, so the settings go unused. There is no push token.
class DesktopPlugin final : public NativePlugin {
public:
    void SetSelfAuth(const QString& address) override { _pages[WebViewMode::Certification] = address; }
    void SetCouponURL(const QString& address) override { _pages[WebViewMode::Coupon] = address; }
    void SetTermsURL(const QString& address) override { _pages[WebViewMode::Right] = address; }
    void SetNoticeURL(const QString& address) override { _pages[WebViewMode::Notice] = address; }
    bool SetCallBackObject(const QString& name) override;

    void ShowWebView(WebViewMode mode, const QString& settingsJson, int32_t callbackNumber,
                     const QString& address) override;
    void GetFCMToken(const QString& objectName, const QString& method) override;

private:
    QMap<WebViewMode, QString> _pages;
    QString _callbackObject;
};

} // namespace sarveth
