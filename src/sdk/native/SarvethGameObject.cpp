/*
 * Hands each web-view message either to the promotion run or to the callback registered under the
 * number that the message carries. A promotion's Close goes to the run alone, because the next
 * promotion may be due before the caller may hear of an end; its other states still go to their
 * numbered callback.
 */
#include "sdk/native/SarvethGameObject.h"

#include "boot/device/TrackingManager.h"
#include "sdk/Backend.h"
#include "sdk/log/Log.h"
#include "sdk/native/NativeCallBack.h"
#include "sdk/webview/WebView.h"

namespace sarveth {
namespace {

bool ClosesPromotion(const SarvethNativeCallBack& message) {
    static const QStringList promotions{"Promotion", "PCWeb_Promotion"};
    return WebState{message.GetInt("WebViewState")} == WebState::Close &&
           promotions.contains(message.GetString("WebLocation"));
}

} // namespace

void SarvethGameObject::Awake() {
    // The event log takes the id whenever the device gives one; only the game's own requests ask for consent.
    TrackingManager::Instance().Service().RequestAdvertisingId([](const QString& id, bool, const QString& error) {
        // After an error the log keeps the udid it already had.
        if (error.isEmpty())
            Log::Instance().udid = id;
    });
}

void SarvethGameObject::OnApplicationPause(bool paused) {
    Log::Instance().SendGameLog("sarveth_util", paused ? "pause" : "unpause", {{"GameCode", Backend::TitleId()}});
}

void SarvethGameObject::Callback(const QString& text) {
    const SarvethNativeCallBack message(text);
    if (ClosesPromotion(message))
        WebView::OnPromotionClosed(message);
    else if (const auto callback = SarvethNativeCallBackManager::GetReturnMessage(message.GetCallBackNum()))
        callback(message);
}

} // namespace sarveth
