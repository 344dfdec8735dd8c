/*
 * Takes a real-money purchase from the choice of market to its consumption. Each successful
 * initialisation ends in InitSuccess, which arms the timer that sends unfinished purchases again.
 * Purchase hands over to the store or the web shop, and the result comes back to
 * OnPurchaseSuccess, which passes it to the server. The server's answer enters at IAPPacket_Res.
 * Until then a store purchase waits in _BuyingProduct, or in _remainList if the store reported it
 * as pending, and the answer is matched to it by product id alone.
 */
#include "shop/store/IAPManager.h"

#include "boot/device/TrackingManager.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sdk/Util.h"
#include "sdk/iap/Receipts.h"

#include <limits>

using namespace sarveth;

namespace {

constexpr double kResendSeconds = 10;
constexpr int kReceiptPiece = 1000;
constexpr int kTrackedInDollars = 2;

// The crash reporter of this build keeps nothing, so handled errors go to the log.
void ReportHandled(const QString& message) {
    JQDebug::Log("IAP", message);
}

} // namespace

// Compares by the order of the enumerators: any value from pc upwards counts as a desktop, so a
// phone platform has to stand before pc.
bool IAPManager::IsDesktopOrOther() {
    const _e_platform platform = GlobalFunction::GetPlatform();
    return platform == _e_platform::none || static_cast<int>(platform) >= static_cast<int>(_e_platform::pc);
}

bool IAPManager::IsWebMarket(StoreOption option) {
    return option == StoreOption::WebQA || option == StoreOption::WebReal;
}

// Only the plain android and ios values lead to an app store. Every other one falls through to the
// web shop, which is how passing android_apk or ios_enterprise to ChangeMarket moves a phone over
// to it.
StoreOption IAPManager::MarketFor(_e_platform platform) {
    if (platform == _e_platform::android)
        return StoreOption::GooglePlayStore;
    if (platform == _e_platform::ios)
        return StoreOption::AppleInAppStore;
    return StoreOption::WebReal;
}

// 2500 characters at a length of 1000 give pieces of 1000, 1000 and 500; 2000 give 1000, 1000 and
// an empty one. Empty text still gives one empty piece, so there is a last piece in every case.
// The length must not be 0, since it divides.
QStringList IAPManager::SplitString(const QString& text, int length) {
    QStringList pieces;
    const qsizetype count = text.size() / length + 1;
    for (qsizetype i = 0; i < count - 1; ++i)
        pieces << text.mid(i * length, length);
    pieces << text.mid((count - 1) * length);
    return pieces;
}

// Clamped in 64 bits before the cast, so a price above 2147483647 goes out as that limit rather
// than wrapping to a negative number.
int32_t IAPManager::PriceOf(const Product& product) {
    return static_cast<int32_t>(std::clamp<int64_t>(product.price, 0, std::numeric_limits<int32_t>::max()));
}

// Must pick the same id that SendReceipt puts in its request, on Android the one inside the
// receipt, or ConsumeTransactions finds no match.
QString IAPManager::AnsweredIdOf(const Product& product) {
    switch (GlobalFunction::GetPlatform()) {
    case _e_platform::ios: return product.id;
    case _e_platform::android: return GooglePurchaseData::FromJson(product.receipt).PayloadData.JsonData.productId;
    default: return {};
    }
}

void IAPManager::SetMarket(_e_platform platform) {
    IAP::SetMarketStore(MarketFor(platform));
}

void IAPManager::Initialize(_e_platform platform) {
    SetMarket(platform);
    IAP::InitializePurchase(Guarded([this](const IAPResult& result) { OnIAPInitialized(result); }));
}

// Differs from Initialize on failure: here a device sign-in and one more try follow, where
// Initialize only logs it.
void IAPManager::reInitialize(_e_platform platform) {
    SetMarket(platform);
    IAP::InitializePurchase(Guarded([this](const IAPResult& result) { OnReIAPInitialized(result); }));
}

void IAPManager::ChangeMarket(_e_platform platform, Delegate_OnChangeInitSuccess onChanged) {
    _onChangeInit = std::move(onChanged);
    SetMarket(platform);
    IAP::InitializePurchase(Guarded([this](const IAPResult& result) { OnChangeMarketIAPInitialized(result); }));
}

void IAPManager::OnIAPInitialized(const IAPResult& result) {
    if (result.IsSuccess())
        return InitSuccess();
    ReportHandled("IAP, OnIAPInitialized - result_.IsSuccess() : false ");
}

void IAPManager::OnReIAPInitialized(const IAPResult& result) {
    if (result.IsSuccess())
        return InitSuccess();
    RetryAfterDeviceSignIn();
}

void IAPManager::OnChangeMarketIAPInitialized(const IAPResult& result) {
    PopupManager::Instance().HideLoadingUI();
    if (!result.IsSuccess())
        return RetryAfterDeviceSignIn();
    InitSuccess();
    if (_onChangeInit)
        _onChangeInit();
}

// The second try reports to OnIAPInitialized, which only logs a failure, so the sign-in is not
// asked for over and over. A failed sign-in ends the attempt.
void IAPManager::RetryAfterDeviceSignIn() {
    Util::LoginToDevicePlatform(Guarded([this](const DeviceLoginInfo& info) {
        if (info.IsLoginSuccess)
            IAP::InitializePurchase(Guarded([this](const IAPResult& result) { OnIAPInitialized(result); }));
    }));
}

void IAPManager::InitSuccess() {
    if (!IsWebMarket())
        IAP::GetStoreItemData();
    _resend = After(kResendSeconds, [this] { GetRemainTransactions(); });
}

// True means that the purchase was started, not paid; OnPurchaseSuccess hears how it went. The
// product id is not used for the web shop.
bool IAPManager::Purchase(const QString& productId) {
    if (!IAP::IsIAPInitialized())
        return false;
    const auto onResult = Guarded([this](const IAPResult& result) { OnPurchaseSuccess(result); });
    if (IsWebMarket()) {
        WebViewSettings settings;
        settings.ShowFullScreen = true;
        settings.ShowNotToday = false;
        settings.ShowControlBar = false;
        settings.ShowTitleBar = false;
        IAP::OpenWebShop(settings, onResult);
    } else {
        _itemID = productId;
        IAP::BuyProductID(productId, onResult);
    }
    return true;
}

void IAPManager::OnPurchaseSuccess(const IAPResult& result) {
    if (!result.IsSuccess()) {
        ReportHandled("IAP, OnPurchaseSuccess - Fail ");
        NetworkManager::Instance().lcs_P_Jewel_Shop_Fail_REQ(_itemID, GlobalFunction::GetPlatform(), {}, {},
                                                             result.DetailCode);
        return;
    }
    if (!IsWebMarket()) {
        if (!result.ReceiptProduct)
            return ReportHandled("IAP, OnPurchaseSuccess - _Result null ");
        // Kept before the receipt goes out, as the server's answer brings only an id and a price
        // while ConsumeItem needs the whole product.
        _BuyingProduct = result.ReceiptProduct;
        SendReceipt(*_BuyingProduct);
        return;
    }
    if (result.WebTransactionList.empty())
        return;
    for (const WebPurchaseData& item : result.WebTransactionList)
        NetworkManager::Instance().lcs_P_Jewel_Shop_Xsolla_REQ(item.ItemInstanceID);
}

void IAPManager::SendReceipt(const Product& product) const {
    NetworkManager& network = NetworkManager::Instance();
    const int32_t price = PriceOf(product);
    switch (const _e_platform platform = GlobalFunction::GetPlatform()) {
    case _e_platform::ios: {
        const QStringList pieces = SplitString(iOSPurchaseData::FromJson(product.receipt).Payload, kReceiptPiece);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The flag is true on the last piece alone: with 2500 characters of payload, on the
            // third of three requests.
            network.lcs_P_Jewel_Shop_IOS_REQ(product.id, price, platform, pieces[i], product.transactionId,
                                             product.currency, i == pieces.size() - 1);
        }
        break;
    }
    case _e_platform::android: {
        const PayloadData payload = GooglePurchaseData::FromJson(product.receipt).PayloadData;
        network.lcs_P_Jewel_Shop_REQ(payload.JsonData.productId, price, platform, payload.json, payload.signature,
                                     product.currency, payload.JsonData.orderId, product.transactionId);
        break;
    }
    default: break;
    }
}

// A price of 0 in the answer still consumes the purchase but is not tracked.
void IAPManager::IAPPacket_Res(const QString& productId, int32_t productPrice) {
    ConsumeTransactions(productId);
    if (productPrice != 0)
        TrackingManager::Instance().Tracking_InAppPurchase(productPrice, kTrackedInDollars);
}

// The answer may be that of an older purchase sent again, so this run's purchase is consumed only when the answer
// names its product; otherwise the pending purchases of that product are.
void IAPManager::ConsumeTransactions(const QString& productId) {
    const auto consume = [](const Product& product) { IAP::ConsumeItem(product, {}); };
    if (_BuyingProduct && !productId.isEmpty() && AnsweredIdOf(*_BuyingProduct) == productId) {
        // The exchange empties _BuyingProduct, so a repeated answer cannot consume the same
        // purchase through it again.
        consume(*std::exchange(_BuyingProduct, std::nullopt));
        return;
    }
    // AnsweredIdOf is empty on platforms other than iOS and Android, so an empty id has to stop
    // here or it would match such entries.
    if (productId.isEmpty())
        return;
    std::vector<Product> matches;
    for (const Product& product : _remainList)
        if (AnsweredIdOf(product) == productId)
            matches.push_back(product);
    std::erase_if(_remainList, [&](const Product& product) { return AnsweredIdOf(product) == productId; });
    for (const Product& product : matches)
        consume(product);
}

void IAPManager::GetRemainTransactions() {
    if (IsWebMarket()) {
        IAP::GetWebRemainTransactions(Guarded([this](const IAPResult& result) { OnWebRemain(result); }));
        return;
    }
    if (sarveth::IAP::GetMarketStore() == StoreOption::None)
        return ReportHandled("IAP, GetRemainTransactions - GetRemainTransactions is null");
    // Replaces the list rather than adding to it, so repeated calls do not pile up entries. They
    // stay until an answer names their product.
    _remainList = IAP::GetRemainTransactions();
    if (_remainList.empty())
        return;
    JQDebug::Log("IAP", "GetRemainTransactions {0}", std::ssize(_remainList));
    ReportHandled("IAP, GetRemainTransactions - GetRemainTransactions ");
    for (const Product& product : _remainList)
        SendReceipt(product);
}

// Web transactions go to the server by their id and skip _remainList, since they bring no store
// product to consume.
void IAPManager::OnWebRemain(const IAPResult& result) {
    if (!result.IsSuccess())
        return ReportHandled("IAP, GetRemainTransactions - Xsolla RemainTransactions Fail");
    if (result.WebTransactionList.empty())
        return;
    ReportHandled("IAP, GetRemainTransactions - Xsolla RemainTransactions");
    for (const WebPurchaseData& item : result.WebTransactionList) {
        ReportHandled("IAP, GetRemainTransactions - Xsolla RemainTransactions " + item.ItemInstanceID);
        NetworkManager::Instance().lcs_P_Jewel_Shop_Xsolla_REQ(item.ItemInstanceID);
    }
}
