#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace sarveth {

// A store's record of a product. The receipt and the transaction are those of a purchase of it.
struct Product {
    QString id;
    QString receipt; // a secret; sdk/iap/Receipts.h takes it apart
    QString transactionId;
    int64_t price = 0; // in hundredths of the player's currency
    QString priceText;
    QString currency; // ISO code
};

// The numbers reach the game server as detail codes.
enum class StoreFailure : int32_t { NoStore, NothingOnSale, AppNotListed };
enum class PurchaseFailure : int32_t {
    NoStore,
    StillPending,
    NotOnSale,
    BadSignature,
    Cancelled = 4,
    Declined,
    AlreadyBought,
    Unknown
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    // The purchase stays pending, and is reported again after a restart or a restore, until it is confirmed.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

// An app store. The base class is that of a system without one: it fails to initialise, so nothing else is called.
class StoreFacility {
public:
    virtual ~StoreFacility() = default;
    // Keeps the listener until the next call.
    virtual void Initialize(const QStringList& consumableIds, std::shared_ptr<StoreListener> listener);
    virtual std::optional<Product> Find(const QString& /*productId*/) const { return std::nullopt; }
    virtual void StartPurchase(const QString& /*productId*/) {}
    virtual void Confirm(const Product&) {}

    // The App Store's own.
    virtual QString TransactionReceipt(const Product&) const { return {}; }
    virtual void Restore(std::function<void(bool success)> /*done*/) {}
};

} // namespace sarveth
