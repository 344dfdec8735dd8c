/*
 * Turns the StoreFacility calls into JSON posts and the answers into listener events. Initialize
 * comes first, because it sets the listener and the product list that the other calls use. It then
 * asks for unfinished purchases, so one left open by an earlier run comes back through
 * ProcessPurchase, just as a new one from StartPurchase does. Confirm closes a transaction at the
 * store.
 */
#include "sdk/iap/StoreService.h"

#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "sdk/Services.h"
#include "sdk/iap/Receipts.h"
#include "sdk/native/SarvethGameObject.h"

#include <QJsonArray>

namespace sarveth {
namespace {

constexpr double kTimeout = 15;

} // namespace

void StoreService::Call(const QString& name, QJsonObject request, OnAnswer onAnswer,
                        std::function<void()> onFailure) const {
    request.insert("store", _store);
    Http::PostJson(Settings::Get().appStore + "/" + name, request, {}, kTimeout)
        .Then(&SarvethGameObject::Instance(), [name, onAnswer, onFailure](const HttpResponse& response) {
            // An answer with a good status but no JSON members counts as a failure too, so
            // onAnswer never gets an empty object.
            if (response.Ok() && !response.Json().isEmpty())
                return onAnswer(response.Json());
            JQDebug::LogErr(kLog, "App store, {0}: {1}", name, response.Ok() ? QString("no JSON") : response.error);
            if (onFailure)
                onFailure();
        });
}

void StoreService::Initialize(const QStringList& consumableIds, std::shared_ptr<StoreListener> listener) {
    _listener = listener;
    // The old products go at once, so Find returns nothing until the new list has arrived.
    _products.clear();
    const auto read = [this, listener](const QJsonObject& answer) {
        // Another Initialize with a different listener may have run in the meantime. Its list must
        // not be mixed with this late answer, which is dropped.
        if (_listener != listener)
            return;
        for (const QJsonValue item : answer["products"].toArray()) {
            Product product;
            product.id = item["id"].toString();
            product.price = item["price"].toInteger();
            product.priceText = item["priceText"].toString();
            product.currency = item["currency"].toString();
            _products.push_back(product);
        }
        if (_products.empty())
            return listener->OnInitializeFailed(StoreFailure::NothingOnSale);
        // Unfinished purchases are asked for only now, because ProductOf takes their prices from
        // the filled list and the listener should hear OnInitialized before any purchase.
        listener->OnInitialized();
        ReportUnfinished({});
    };
    Call("products", {{"ids", QJsonArray::fromStringList(consumableIds)}}, read,
         [listener] { listener->OnInitializeFailed(StoreFailure::NoStore); });
}

std::optional<Product> StoreService::Find(const QString& productId) const {
    const auto found = std::ranges::find(_products, productId, &Product::id);
    // Returns a copy, so the result stays valid after Initialize clears the list.
    return found == _products.end() ? std::nullopt : std::optional<Product>(*found);
}

Product StoreService::ProductOf(const QJsonObject& transaction) const {
    // Price and currency come from the product list, the rest from the transaction. A product that
    // is no longer listed still gets its id and receipt, with a price of 0.
    Product product = Find(transaction["productId"].toString()).value_or(Product());
    product.id = transaction["productId"].toString();
    product.transactionId = transaction["transactionId"].toString();
    product.receipt = transaction["receipt"].toString();
    return product;
}

void StoreService::StartPurchase(const QString& productId) {
    // The closures hold this listener, so it stays alive and hears the outcome even if Initialize
    // sets another one before the answer.
    const std::shared_ptr<StoreListener> listener = _listener;
    if (!listener)
        return;
    Product asked = Find(productId).value_or(Product());
    asked.id = productId;
    const auto read = [this, listener, asked](const QJsonObject& answer) {
        const QString state = answer["state"].toString();
        if (state == "purchased") {
            for (const QJsonValue transaction : answer["transactions"].toArray())
                listener->ProcessPurchase(ProductOf(transaction.toObject()));
        } else if (state == "deferred") {
            listener->OnPurchaseDeferred(asked);
        } else {
            // Any state other than the two above ends here. A reason of 4 gives Cancelled, and a
            // missing reason or one that is no number gives Unknown.
            const int reason = answer["reason"].toInt(static_cast<int>(PurchaseFailure::Unknown));
            listener->OnPurchaseFailed(asked, static_cast<PurchaseFailure>(reason));
        }
    };
    Call("purchase", {{"productId", productId}}, read,
         [listener, asked] { listener->OnPurchaseFailed(asked, PurchaseFailure::Unknown); });
}

void StoreService::Confirm(const Product& product) {
    // There is no failure handler, so a failed confirm is only logged. The purchase then stays
    // unfinished at the store and is reported again by a later Initialize or Restore.
    Call("confirm", {{"transactionId", product.transactionId}}, [](const QJsonObject&) {}, {});
}

QString StoreService::TransactionReceipt(const Product& product) const {
    return iOSPurchaseData::FromJson(product.receipt).Payload;
}

void StoreService::Restore(std::function<void(bool success)> done) {
    ReportUnfinished(std::move(done));
}

void StoreService::ReportUnfinished(std::function<void(bool success)> done) {
    const std::shared_ptr<StoreListener> listener = _listener;
    const auto read = [this, listener, done](const QJsonObject& answer) {
        if (listener == _listener) {
            for (const QJsonValue transaction : answer["transactions"].toArray())
                listener->ProcessPurchase(ProductOf(transaction.toObject()));
        }
        // Runs after the purchases have been reported. True means that the store answered, even if
        // it listed no purchases.
        if (done)
            done(true);
    };
    Call("unfinished", {}, read, [done] {
        if (done)
            done(false);
    });
}

} // namespace sarveth
