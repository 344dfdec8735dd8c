#pragma once

#include "sdk/iap/StoreFacility.h"

#include <QJsonObject>
#include <vector>

namespace sarveth {

// The app store of a phone, spoken to as a JSON service at the `appStore` setting: `POST appStore/CALL` with
// {"store": NAME, ...}. NAME is "google" or "apple". The calls:
//
//     products     ids              products: [{id, price, priceText, currency}], hundredths of the currency
//     purchase     productId        state: "purchased" with transactions, "failed" with reason, or "deferred"
//     unfinished                    transactions: the purchases paid for and not yet confirmed
//     confirm      transactionId
//
// A transaction is {productId, transactionId, receipt}; the receipt is the store's text, which Receipts.h reads.
// Nothing answers inside the call that asked, and a purchase is reported as often as the store reports it.
class StoreService final : public StoreFacility {
public:
    explicit StoreService(QString store) : _store(std::move(store)) {}

    void Initialize(const QStringList& consumableIds, std::shared_ptr<StoreListener> listener) override;
    std::optional<Product> Find(const QString& productId) const override;
    void StartPurchase(const QString& productId) override;
    void Confirm(const Product& product) override;
    QString TransactionReceipt(const Product& product) const override;
    void Restore(std::function<void(bool success)> done) override;

private:
    using OnAnswer = std::function<void(const QJsonObject& answer)>;
    void Call(const QString& name, QJsonObject request, OnAnswer onAnswer, std::function<void()> onFailure) const;
    void ReportUnfinished(std::function<void(bool success)> done);
    Product ProductOf(const QJsonObject& transaction) const;

    QString _store;
    std::vector<Product> _products;
    std::shared_ptr<StoreListener> _listener;
};

} // namespace sarveth
