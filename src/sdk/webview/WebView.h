#pragma once

#include "sdk/Result.h"

namespace sarveth {

class SarvethNativeCallBack;

// Right is the terms page.
enum class WebViewMode : int32_t { Notice, Coupon, Certification, Right, Promotion, None };
enum class WebState : int32_t { Open, Close, Fail, Success, WebPurchaseSuccess, WebPurchaseFail };

struct WebViewSettings {
    QString ToJson() const;

    bool ShowFullScreen = true;
    bool ShowControlBar = true;
    bool ShowNotToday = true;
    bool ShowFloatingBackButton = true;
    bool ShowTitleBar = true;
};

struct PromotionInfoData {
    QString ToString() const;

    QString title;
    int32_t priority = -1;
    QString url;
    QString language;
    QString gameName;
    QString gameId;
    bool isGetURl = false; // a lookup by id found it
};

using WebViewDelegate = std::function<void(WebState)>;

// Web pages, shown by the plug-in. A page reports Open and at last Close. One that cannot be shown, as any address
// but an http or https one, reports Fail and then Close.
namespace WebView {

void SetWebViewLanguage(const QString& code);

void ShowWebView(const QString& address, WebViewDelegate callback = {});
void ShowWebView(const QString& address, const WebViewSettings& settings, WebViewDelegate callback = {});
// Promotion shows the back end's promotions one after another: the callback hears the first one's states, and a single
// Close after the last, or at once if there are none. It hears nothing when the back end fails.
void ShowWebView(WebViewMode mode, const WebViewSettings& settings, WebViewDelegate callback = {});

// Does not answer when the back end fails.
void GetPromotionURL(const QString& promotionId, Callback<PromotionInfoData> callback);

// For SarvethGameObject.
void OnPromotionClosed(const SarvethNativeCallBack& message);

} // namespace WebView
} // namespace sarveth
