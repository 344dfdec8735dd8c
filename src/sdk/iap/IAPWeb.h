#pragma once

#include "sdk/iap/IAP.h"

namespace sarveth {

// The web shop behind the IAP facade. What the player pays for arrives in the inventory at the back end, so there is
// no receipt and no list of its own. A purchase goes on after the object is gone.
class IAPWeb {
public:
    explicit IAPWeb(StoreOption option) : _StoreOption(option) {}

    static bool IsPayPage(const QString& address);

    void BuyProductID(const WebViewSettings& settings, IAPCallBack callback) const;
    void GetRemainTransactions(IAPCallBack callback) const;
    void ConsumeTestItem(const QString& itemInstanceID, IAPCallBack callback) const;

private:
    StoreOption _StoreOption;
};

} // namespace sarveth
