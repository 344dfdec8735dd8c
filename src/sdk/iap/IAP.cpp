/*
 * Passes purchase calls on to the chosen store, either an app store object or the web shop, held
 * in state that SetMarketStore replaces. Operations that need one kind of store check for it with
 * Require, which logs a complaint and stops the call. Initialising, IsIAPInitialized and
 * GetStoreItemData skip that check and do without a store quietly. Buying in either kind also
 * needs a signed-in player, and a missing one is reported to the callback.
 */
#include "sdk/iap/IAP.h"

#include "framework/JQDebug.h"
#include "sdk/Services.h"
#include "sdk/Util.h"
#include "sdk/iap/AppStores.h"
#include "sdk/iap/IAPWeb.h"
#include "sdk/log/Log.h"

namespace sarveth {

// The option's value is the index, so the names must keep the enum's order. WebQA is 3; None is
// 100, past the end, and gets the fallback.
QString NameOf(StoreOption option) {
    static const QStringList names{"GooglePlayStore", "AppleInAppStore", "OneStore", "WebQA", "WebReal"};
    return names.value(static_cast<int>(option), "None");
}

namespace IAP {
namespace {

constexpr auto kWrongStore = "Not Support Platform.";
constexpr auto kNoStore = "Call SetMarketStore first";

StoreOption _StoreOption = StoreOption::None;
// At most one of the two is set.
std::shared_ptr<IIAP> IAPInterface;
std::optional<IAPWeb> WebInterface;

// Serves both the shared pointer and the optional; their conversion to bool is explicit, hence the
// cast.
template <class Store>
bool Require(const Store& store, const char* complaint) {
    if (!store)
        JQDebug::LogErr(kLog, complaint);
    return static_cast<bool>(store);
}

bool RequirePlayer(const IAPCallBack& callback) {
    if (!Util::PlayfabID.isEmpty())
        return true;
    Report(callback, {ErrorCode::Fail, Result::Detail(ErrorCode::LoginBeforeCallThisFunction, Result::Error_PlayFab),
                      "LoginBeforeCallThisFunction"});
    return false;
}

} // namespace

// The option is remembered even if nothing implements it: after OneStore, GetMarketStore returns
// OneStore while both interfaces are empty.
void SetMarketStore(StoreOption option) {
    _StoreOption = option;
    IAPInterface = MakeAppStore(option);
    // Reset for every choice, so that going from the web shop to an app store leaves only one of
    // them set.
    WebInterface.reset();
    if (option == StoreOption::WebQA || option == StoreOption::WebReal)
        WebInterface.emplace(option);
    if (IAPInterface || WebInterface)
        Log::Instance().SendKitLog("Core_IAPKit");
    else
        JQDebug::Log(kLog, "[Auth ClassLoader] Not supported platform");
}

StoreOption GetMarketStore() {
    return _StoreOption;
}

void InitializePurchase(IAPCallBack callback, const QString& catalogName) {
    // The web shop has nothing to load and reports success directly. With no store set, neither
    // branch runs and the callback gets no answer.
    if (WebInterface)
        Report(callback, {ErrorCode::Success, Result::Error_IAP, "IAP Init Success"});
    else if (IAPInterface)
        IAPInterface->InitializePurchase(std::move(callback), catalogName);
}

bool IsIAPInitialized() {
    return WebInterface || (IAPInterface && IAPInterface->IsIAPInitialized());
}

std::vector<StoreProduct> GetStoreItemData() {
    return IAPInterface ? IAPInterface->GetStoreItemData() : std::vector<StoreProduct>();
}

void BuyProductID(const QString& productID, IAPCallBack callback) {
    // The store is checked first, so with the wrong store the callback stays silent even if the
    // player is missing too.
    if (Require(IAPInterface, kWrongStore) && RequirePlayer(callback))
        IAPInterface->BuyProductID(productID, std::move(callback));
}

std::vector<Product> GetRemainTransactions() {
    return Require(IAPInterface, kNoStore) ? IAPInterface->GetRemainTransactions() : std::vector<Product>();
}

void ConsumeItem(const Product& product, IAPCallBack callback) {
    if (Require(IAPInterface, kNoStore))
        IAPInterface->ConsumeItem(product, std::move(callback));
}

void ConsumeTestItem(const Product& product, IAPCallBack callback) {
    if (Require(IAPInterface, kNoStore))
        IAPInterface->ConsumeTestItem(product, std::move(callback));
}

void OpenWebShop(const WebViewSettings& settings, IAPCallBack callback) {
    if (!Require(WebInterface, kWrongStore) || !RequirePlayer(callback))
        return;
    // Logged after both checks, so refused attempts do not count as openings.
    Log::Instance().SendGameLog("sarveth_buy", "open", {{"store", NameOf(_StoreOption)}});
    WebInterface->BuyProductID(settings, std::move(callback));
}

void GetWebRemainTransactions(IAPCallBack callback) {
    if (Require(WebInterface, kNoStore))
        WebInterface->GetRemainTransactions(std::move(callback));
}

void ConsumeWebTestItem(const QString& itemInstanceID, IAPCallBack callback) {
    if (Require(WebInterface, "Not Web Store"))
        WebInterface->ConsumeTestItem(itemInstanceID, std::move(callback));
}

} // namespace IAP
} // namespace sarveth
