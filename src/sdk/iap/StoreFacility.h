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
    int64_t localizedPrice = 0; // in hundredths
    QString localizedPriceText;
    QString isoCurrencyCode;
};

// The numbers reach the game server as detail codes.
enum class InitializationFailureReason : int32_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // The purchase stays pending, and is reported again after a restart or a restore, until it is confirmed.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

// An app store. The base class is that of a system without one: it fails to initialise, so nothing else is called.
class StoreFacility {
public:
    virtual ~StoreFacility() = default;
    // Keeps the listener until the next call.
    virtual void Initialize(const QStringList& consumableIds, std::shared_ptr<StoreListener> listener);
    virtual std::optional<Product> Find(const QString& /*productId*/) const { return std::nullopt; }
    virtual void InitiatePurchase(const QString& /*productId*/) {}
    virtual void ConfirmPendingPurchase(const Product&) {}

    // The App Store's own.
    virtual QString TransactionReceipt(const Product&) const { return {}; }
    virtual void RestoreTransactions(std::function<void(bool success)> /*done*/) {}
};

} // namespace sarveth
