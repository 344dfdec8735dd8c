/*
 * Asks the plug-in to show pages, with the caller's delegate registered under a number that comes
 * back in each message. Addresses given by callers or by the promotion list must pass MayOpen
 * first. Promotions run as a queue: each Close that SarvethGameObject hands to OnPromotionClosed
 * removes the first entry and shows the next. The number of the page that began the run is kept
 * until the queue is done, so that its caller hears the final Close.
 */
#include "sdk/webview/WebView.h"

#include "engine/services/Address.h"
#include "engine/services/Format.h"
#include "framework/JQDebug.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/log/Log.h"
#include "sdk/native/NativeCallBack.h"
#include "sdk/native/NativePlugin.h"

#include <QJsonArray>

namespace sarveth {

// SetShowDim is the opposite of ShowFullScreen, so the default settings give false there and true
// for the other four. The arguments must stay in the order of the keys.
QString WebViewSettings::ToJson() const {
    const auto word = [](bool on) { return on ? "true" : "false"; };
    return QString(R"({"SetShowDim":%1,"SetShowControlPanel":%2,"SetNotShowToday":%3,)"
                   R"("SetFloatingBack":%4,"SetShowTitleBar":%5})")
        .arg(word(!ShowFullScreen), word(ShowControlBar), word(ShowNotToday), word(ShowFloatingBackButton),
             word(ShowTitleBar));
}

// Without the address's query, which may carry a token.
QString PromotionInfoData::ToString() const {
    return Format("title :: {0}, priority :: {1}, url :: {2}, isGetURI :: {3}", title, priority,
                  QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), isGetURl);
}

namespace WebView {
namespace {

// Must differ from 0, which Register gives for a missing delegate: a run that was started without
// one is still a run.
constexpr int32_t kNoPromotionRun = -1;

// The game's code in lower case, not the plug-in's form of it, because AskForPromotions compares
// it with "sollucn".
QString isoCode = "en";
QList<PromotionInfoData> promotionURLs; // the first is the one on show
int32_t promotionCallBackNum = kNoPromotionRun;
// Kept for the run's later pages, which are shown from OnPromotionClosed, where no settings are at
// hand.
WebViewSettings promotionSettings;

NativePlugin& Plugin() {
    static bool announced = false;
    if (!std::exchange(announced, true))
        Log::Instance().SendKitLog("WebViewKit");
    return *Services::Get().plugin;
}

// The web view is the phone plug-in's on every system, so its answers are logged alike everywhere. The log service
// knows the keys as written: capitals for a page's own states, lower case for the payment outcomes.
void LogState(WebState state, const QString& location) {
    static const QStringList details{"open", "close", "fail", "success", "webpurchase_success", "webpurchase_fail"};
    // The list follows the order of WebState, so state 4 gives "webpurchase_success". The state is
    // a number from a message; one outside 0 to 5 gives empty text and is not logged.
    const QString detail = details.value(static_cast<int>(state));
    if (detail.isEmpty())
        return;
    const bool capitals = state < WebState::WebPurchaseSuccess;
    Log::Instance().SendGameLog(
        "sarveth_webview", detail,
        {{capitals ? "GameCode" : "gamecode", Backend::TitleId()}, {capitals ? "Location" : "location", location}});
}

// Register binds only a delegate that is set, so the call below needs no test. It also means that
// a page shown without a delegate has its states neither logged nor reported.
void OnNativeAnswer(const WebViewDelegate& callback, const SarvethNativeCallBack& message) {
    const WebState state{message.GetInt("WebViewState")};
    const QString location = message.GetString("WebLocation");
    JQDebug::Log(kLog, "Location :: {0}, State :: {1}", location, state);
    LogState(state, location);
    callback(state);
}

int32_t Register(WebViewDelegate callback) {
    return callback ? SarvethNativeCallBackManager::AddReturnMessage(std::bind_front(OnNativeAnswer, callback)) : 0;
}

// Addresses come from chat messages and from servers, so only web ones reach the plug-in.
bool MayOpen(const QString& address) {
    const bool allowed = Address::IsWeb(QUrl(address));
    if (!allowed)
        JQDebug::LogErr(kLog, "Refused to open an address that is not http or https");
    return allowed;
}

void ShowAddress(const QString& address, const QString& settingsJson, WebViewDelegate callback) {
    if (MayOpen(address))
        return Plugin().ShowWebView(WebViewMode::None, settingsJson, Register(std::move(callback)), address);
    // The refusal is reported later, so that the caller hears nothing before its own call has
    // returned, just as with the plug-in's answers.
    if (callback) {
        Later([callback] {
            callback(WebState::Fail);
            callback(WebState::Close);
        });
    }
}

// The values follow the order of the struct's fields. A missing field gives empty text, or -1 for
// the priority, and isGetURl stays false until GetPromotionURL sets it.
PromotionInfoData ReadPromotion(const QJsonValue& json) {
    return {json["title"].toString(),    json["priority"].toInt(-1),  json["url"].toString(),
            json["language"].toString(), json["gameName"].toString(), json["gameId"].toString()};
}

void AskForPromotions(QJsonObject parameters, Callback<QJsonValue> onResult) {
    // This one code has a back-end function of its own and is sent as "zh-rcn"; any other is sent
    // as it stands.
    const bool sollu = isoCode == "sollucn";
    parameters.insert("language", sollu ? "zh-rcn" : isoCode);
    Backend::RunFunction({{"name", sollu ? "GetPromotionSollu" : "GetPromotionData"}, {"parameters", parameters}},
                         std::move(onResult), [](const BackendError& error) { JQDebug::Log(kLog, error.Report()); });
}

// The list must not be empty. Only the page that begins a run sets promotionCallBackNum; later
// pages get numbers of their own and leave it alone.
void ShowFirstPromotion(WebViewDelegate callback) {
    const int32_t number = Register(std::move(callback));
    if (promotionCallBackNum == kNoPromotionRun)
        promotionCallBackNum = number;
    const QString address = promotionURLs.first().url;
    JQDebug::Log(kLog, "URL :: {0}", QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    Plugin().ShowWebView(WebViewMode::Promotion, promotionSettings.ToJson(), number, address);
}

void ShowPromotions(const WebViewSettings& settings, WebViewDelegate callback) {
    promotionSettings = settings;
    // Entries still in the list belong to a run that has not ended, so its current page is shown
    // again with the new settings, and the back end is not asked.
    if (!promotionURLs.isEmpty())
        return ShowFirstPromotion(std::move(callback));
    AskForPromotions({}, [callback](const QJsonValue& result) {
        // Promotions are shown in the order in which the back end lists them; the priority is read
        // and logged but does not sort them.
        for (const QJsonValue entry : result.toArray()) {
            const PromotionInfoData promotion = ReadPromotion(entry);
            JQDebug::Log(kLog, promotion.ToString());
            if (MayOpen(promotion.url))
                promotionURLs << promotion;
        }
        if (!promotionURLs.isEmpty())
            ShowFirstPromotion(callback);
        else if (callback)
            callback(WebState::Close);
    });
}

} // namespace

void SetWebViewLanguage(const QString& code) {
    // The plug-in wants other names or capitals for some codes: "JP" is kept as "jp" and passed on
    // as "ja", while "en" is not in the table and passes unchanged.
    static const QHash<QString, QString> pluginCodes{
        {"jp", "ja"}, {"zh-rcn", "zh-rCN"}, {"sollucn", "zh-rCN"}, {"zh-rtw", "zh-rTW"}};
    isoCode = code.toLower();
    Plugin().SetLanguage(pluginCodes.value(isoCode, isoCode));
}

void ShowWebView(const QString& address, WebViewDelegate callback) {
    ShowAddress(address, {}, std::move(callback));
}

void ShowWebView(const QString& address, const WebViewSettings& settings, WebViewDelegate callback) {
    JQDebug::Log(kLog, "Webview Settings :: {0}", settings.ToJson());
    ShowAddress(address, settings.ToJson(), std::move(callback));
}

void ShowWebView(WebViewMode mode, const WebViewSettings& settings, WebViewDelegate callback) {
    if (mode == WebViewMode::Promotion)
        ShowPromotions(settings, std::move(callback));
    else
        Plugin().ShowWebView(mode, settings.ToJson(), Register(std::move(callback)), {});
}

void GetPromotionURL(const QString& promotionId, Callback<PromotionInfoData> callback) {
    AskForPromotions({{"promotionId", promotionId}}, [callback](const QJsonValue& result) {
        PromotionInfoData promotion = ReadPromotion(result);
        // An answer that is empty or not an object counts as not found, and the callback still
        // hears of it.
        promotion.isGetURl = !result.toObject().isEmpty();
        Report(callback, promotion);
    });
}

void OnPromotionClosed(const SarvethNativeCallBack& message) {
    // With two promotions, the first Close finds a size of 2, drops the first and shows the
    // second; the second Close finds 1 and ends the run. The delegate for later pages does
    // nothing, but it must be there for their states to be logged.
    if (promotionURLs.size() > 1) {
        promotionURLs.removeFirst();
        return ShowFirstPromotion([](WebState) {});
    }
    // The run is over before its caller hears of it, because the caller may start the next one.
    promotionURLs.clear();
    const int32_t caller = std::exchange(promotionCallBackNum, kNoPromotionRun);
    if (const auto callback = SarvethNativeCallBackManager::GetReturnMessage(caller))
        callback(message);
}

} // namespace WebView
} // namespace sarveth
