#pragma once

#include "sdk/Result.h"
#include "sdk/iap/StoreFacility.h"
#include "sdk/webview/WebView.h"

#include <vector>

namespace sarveth {

// WebQA and WebReal are the web shop, with its test and its live pay page. OneStore has no implementation.
enum class StoreOption : int32_t { GooglePlayStore, AppleInAppStore, OneStore, WebQA, WebReal, None = 100 };

QString NameOf(StoreOption option);

struct StoreProduct {
    QString Store;
    QString ItemID;
    QString Despcription;
    uint32_t PurchasePrice = 0;
};

// An item of the player's inventory at the back end, bought in the web shop and not yet credited.
struct WebPurchaseData {
    QString ItemID;
    QString ItemInstanceID;
    QString ItemDisplayName;
};

// The detail code of a failed purchase goes on to the game server. Receipts and signatures are secrets.
struct IAPResult : Result {
    std::optional<Product> ReceiptProduct = {};
    QString Signature = {};        // Google Play
    QString IOSTransactionID = {}; // the App Store's receipt of the transaction, not an id
    std::vector<WebPurchaseData> WebTransactionList = {};
};

using IAPCallBack = Callback<IAPResult>;

// Purchases with real money. Choose a store, initialise it, buy, have the game server credit the receipt, and only
// then consume it. An operation that does not fit the chosen store logs an error and never answers.
namespace IAP {

void SetMarketStore(StoreOption option);
StoreOption GetMarketStore();

// No catalogue name selects the default one. An app store does not answer when the catalogue cannot be read.
void InitializePurchase(IAPCallBack callback, const QString& catalogName = {});
bool IsIAPInitialized();
std::vector<StoreProduct> GetStoreItemData();

// App stores. An uninitialised one does not answer a purchase.
void BuyProductID(const QString& productID, IAPCallBack callback);
// The purchases that arrived while nobody waited for them, such as those of an earlier run.
std::vector<Product> GetRemainTransactions();
void ConsumeItem(const Product& product, IAPCallBack callback);
// Has the back end validate the receipt first.
void ConsumeTestItem(const Product& product, IAPCallBack callback);

// The web shop. Its results list the whole inventory. A pay page closed without an outcome gives no answer.
void OpenWebShop(const WebViewSettings& settings, IAPCallBack callback);
void GetWebRemainTransactions(IAPCallBack callback);
void ConsumeWebTestItem(const QString& itemInstanceID, IAPCallBack callback);

} // namespace IAP
} // namespace sarveth
