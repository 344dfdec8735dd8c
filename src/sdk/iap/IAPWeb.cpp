/*
 * Sells through a web payment page and reads what was bought from the inventory at the back end. A
 * purchase is a chain: get a payment token, open the page with it, wait for the page's state, look
 * up the order, then read the inventory for the caller. Each step starts from the outcome of the
 * one before, and a failed step ends the chain with an error code of its own. The closures carry
 * the store option, order id and callback by value, so two purchases share no state here.
 */
#include "sdk/iap/IAPWeb.h"

#include "engine/services/Settings.h"
#include "sdk/Backend.h"
#include "sdk/log/Log.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace sarveth {
namespace {

// Wants the payment token at its end.
QString PayPage(StoreOption option) {
    // WebQA takes the QA address, and any other option takes the real one.
    const Settings::Values& settings = Settings::Get();
    return (option == StoreOption::WebQA ? settings.payStationQa : settings.payStationReal) +
           "/paystation3/?access_token=";
}

void LogShop(const QString& detailId, const QJsonObject& fields) {
    Log::Instance().SendGameLog("sarveth", detailId, fields);
}

QString LogText(const BackendError& error) {
    return error.name + " : " + error.message;
}

// Makes the error handler for a back-end call. The code is fixed here, and the back end's error is
// added when the handler runs. It copies the callback, so it can outlive the function that asked
// for it.
Backend::OnError FailWith(ErrorCode code, IAPCallBack callback) {
    return [=](const BackendError& error) { Report(callback, error.WithReport(code, Result::Error_IAP)); };
}

// Logs the outcome under `step` followed by "_success" or "_fail".
void ReadInventory(StoreOption option, const QString& step, const QString& successText, IAPCallBack callback,
                   Backend::OnError onError) {
    const auto read = [=](const QJsonObject& data) {
        // A missing "items" reads as an empty array, so the outcome is still a success, with
        // item_count 0 and an empty WebTransactionList.
        const QJsonArray items = data["items"].toArray();
        LogShop(step + "_success",
                {{"item_count", items.size()}, {"item_result", items}, {"store_set", NameOf(option)}});
        IAPResult result{{ErrorCode::Success, Result::Error_IAP, successText}};
        for (const QJsonValue& item : items) {
            result.WebTransactionList.push_back(
                {item["itemId"].toString(), item["instanceId"].toString(), item["displayName"].toString()});
        }
        Report(callback, result);
    };
    Backend::Call("GetInventory", {}, read, [=](const BackendError& error) {
        LogShop(step + "_fail", {{"item_count", 0}, {"item_result", LogText(error)}, {"store_set", NameOf(option)}});
        onError(error);
    });
}

void CollectOrder(StoreOption option, const QString& orderId, IAPCallBack callback) {
    // Only the fact that the order was found counts, and its data is ignored. The caller gets what
    // GetInventory lists, which is not narrowed down to this order.
    const auto found = [=](const QJsonObject&) {
        LogShop("buy_purchase_tokenresult_success", {{"order_id", orderId}});
        ReadInventory(option, "buy_purchase_getinventory", "Web Purchase Success", callback,
                      FailWith(ErrorCode::IAPCanNotGetWebPurcahseData, callback));
    };
    Backend::Call("GetPurchase", {{"orderId", orderId}}, found, [=](const BackendError& error) {
        LogShop("buy_purchase_tokenresult_fail", {{"order_id", LogText(error)}});
        FailWith(ErrorCode::IAPCanNotGetProduct, callback)(error);
    });
}

void OnPayPageState(StoreOption option, const QString& orderId, const IAPCallBack& callback, WebState state) {
    constexpr ErrorCode failed = ErrorCode::IAPPurchaseFail;
    // Other states pass without a report, so the caller hears nothing until the page tells of
    // success or failure.
    if (state == WebState::WebPurchaseSuccess)
        CollectOrder(option, orderId, callback);
    else if (state == WebState::WebPurchaseFail)
        Report(callback, {failed, Result::Detail(failed, Result::Error_IAP), "Can Not Purchase"});
}

} // namespace

// Checks both addresses because a static method knows no store option. The prefix runs up to
// "access_token=", so another page on the same host does not count as a pay page.
bool IAPWeb::IsPayPage(const QString& address) {
    return address.startsWith(PayPage(StoreOption::WebQA)) || address.startsWith(PayPage(StoreOption::WebReal));
}

void IAPWeb::BuyProductID(const WebViewSettings& settings, IAPCallBack callback) const {
    // Copies the option instead of capturing this, because the object may be gone when the token
    // arrives.
    const auto openPage = [option = _StoreOption, settings, callback](const QJsonObject& payment) {
        WebView::ShowWebView(PayPage(option) + payment["token"].toString(), settings,
                             std::bind_front(OnPayPageState, option, payment["orderId"].toString(), callback));
    };
    Backend::Call("GetPaymentToken", {{"provider", "xsolla"}}, openPage,
                  FailWith(ErrorCode::IAPGetTokenFailed, callback));
}

// Shares ReadInventory with the purchase, but under its own log step and with the general code
// Fail on an error.
void IAPWeb::GetRemainTransactions(IAPCallBack callback) const {
    ReadInventory(_StoreOption, "getremaintransaction", "Get RemainTransaction Success", callback,
                  [=](const BackendError& error) {
                      Report(callback, {ErrorCode::Fail, Result::Error_IAP, error.Report()});
                  });
}

void IAPWeb::ConsumeTestItem(const QString& itemInstanceID, IAPCallBack callback) const {
    const auto consumed = [=](const QJsonObject& answer) {
        // The success text is the back end's whole answer as compact JSON.
        const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        Report(callback, {ErrorCode::Success, Result::Error_IAP, text});
    };
    Backend::Call("ConsumeItem", {{"instanceId", itemInstanceID}, {"count", 1}}, consumed,
                  FailWith(ErrorCode::IAPConsumeFail, callback));
}

} // namespace sarveth
