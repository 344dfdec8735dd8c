#pragma once

#include "sdk/iap/IAP.h"

namespace sarveth {

// An app store behind the IAP facade. All objects for one store share its connection and its pending purchases.
class IIAP {
public:
    virtual ~IIAP() = default;
    virtual bool IsIAPInitialized() const = 0;
    virtual void InitializePurchase(IAPCallBack callback, const QString& catalogName) = 0;
    virtual std::vector<StoreProduct> GetStoreItemData() const = 0;
    virtual void BuyProductID(const QString& productID, IAPCallBack callback) = 0;
    virtual std::vector<Product> GetRemainTransactions() = 0;
    virtual void ConsumeItem(Product product, IAPCallBack callback) = 0;
    virtual void ConsumeTestItem(const Product& product, IAPCallBack callback) = 0;
};

// Null for an option that is no app store.
std::shared_ptr<IIAP> MakeAppStore(StoreOption option);

} // namespace sarveth
