/*
 * Opens promotion pages and plain addresses in the SDK's web view, in each case without full
 * screen, title bar or the "not today" option. A single promotion is first resolved to its address
 * and then takes the same path as any other link.
 */
#include "lobby/shell/WebPages.h"

#include "boot/GameSettingManager.h"
#include "framework/JQDebug.h"
#include "sdk/webview/WebView.h"

using namespace sarveth;

namespace {

// States other than these three pass without a log line.
void OnWebViewCallBack(WebState state) {
    if (state == WebState::Open)
        JQDebug::Log("WebPages", "Common Webview is opened.");
    else if (state == WebState::Close)
        JQDebug::Log("WebPages", "Common Webview is closed.");
    else if (state == WebState::Fail)
        JQDebug::Log("WebPages", "Common Webview is failed.");
}

QString WebLanguage() {
    switch (GameSettingManager::Instance().GetLanguage()) {
    case DataManager::Language::TC: return "zh-rtw";
    case DataManager::Language::SC: return "zh-rcn";
    // Every language but the two Chinese ones gets the English pages.
    default: return "en";
    }
}

} // namespace

void WebPages::ShowPromotions() {
    const WebViewSettings bare{.ShowFullScreen = false,
                               .ShowControlBar = false,
                               .ShowNotToday = false,
                               .ShowFloatingBackButton = false,
                               .ShowTitleBar = false};
    WebView::SetWebViewLanguage(WebLanguage());
    WebView::ShowWebView(WebViewMode::Promotion, bare, OnWebViewCallBack);
}

void WebPages::ShowPromotion(const QString& promotionId) {
    WebView::GetPromotionURL(promotionId, [](const PromotionInfoData& promotion) {
        // Without an address nothing opens.
        if (promotion.isGetURl)
            ShowLink(promotion.url);
    });
}

// The web view itself refuses other schemes.
void WebPages::ShowLink(const QString& address) {
    // The control bar and the floating back button keep their defaults here, unlike on the
    // promotions page.
    const WebViewSettings withControls{.ShowFullScreen = false, .ShowNotToday = false, .ShowTitleBar = false};
    WebView::ShowWebView(address, withControls, OnWebViewCallBack);
}
