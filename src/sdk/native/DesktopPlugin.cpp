/*
 * Opens pages in a WebPageSheet and sends each state the sheet reports to the callback object, as
 * a JSON message that SarvethNativeCallBack can read.
 */
#include "sdk/native/DesktopPlugin.h"

#include "engine/Stage.h"
#include "sdk/Services.h"
#include "sdk/iap/IAPWeb.h"
#include "sdk/native/WebPageSheet.h"

#include <QJsonDocument>

namespace sarveth {
namespace {

QString LocationOf(WebViewMode mode) {
    static const QStringList names{"Notice", "Coupon", "Certification", "Right", "Promotion"};
    // The mode's number is the index, so 0 gives "Notice", and a number outside the list gives
    // "Browser".
    return names.value(static_cast<int>(mode), "Browser");
}

} // namespace

bool DesktopPlugin::SetCallBackObject(const QString& name) {
    _callbackObject = name;
    return true;
}

void DesktopPlugin::ShowWebView(WebViewMode mode, const QString&, int32_t callbackNumber, const QString& address) {
    // The receiver is copied when the page opens, so a later SetCallBackObject does not redirect
    // the reports of an open page.
    const auto report = [mode, callbackNumber, receiver = _callbackObject](WebState state) {
        const QJsonObject message{{"callBackNum", QString::number(callbackNumber)},
                                  {"WebViewState", QString::number(static_cast<int>(state))},
                                  {"WebLocation", LocationOf(mode)}};
        Later([=] { Send(receiver, "Callback", QString::fromUtf8(QJsonDocument(message).toJson())); });
    };
    if (auto* sheet = Instantiate<WebPageSheet>("Sdk/WebPageSheet", Stage::Overlay())) {
        // Pay pages are picked out first because an address stored for the mode would otherwise
        // replace the one with the payment token.
        if (IAPWeb::IsPayPage(address))
            sheet->ShowPayPage(address, report);
        else
            sheet->Show(_pages.value(mode, address), report);
    }
}

void DesktopPlugin::GetFCMToken(const QString& objectName, const QString& method) {
    Later([=] { Send(objectName, method, {}); });
}

} // namespace sarveth
