#pragma once

// Every diamond purchase made with real money. It chooses the market (an app store, or the web shop), starts the
// purchase, sends what the store or the web shop returns to the login server, and consumes a store purchase only
// after the server has answered for that product. The device verifies nothing: the server decides.
//
// Purchases that the store still holds unconsumed are sent again 10 s after every initialisation and whenever a shop
// opens; the server answers one that it has credited before with -2112, on which it is only consumed.

#include "framework/JQMonoSingleton.h"
#include "protocol/WireEnums.h"
#include "sdk/iap/IAP.h"

#include <functional>
#include <optional>
#include <vector>

class IAPManager final : public JQMonoSingleton<IAPManager> {
public:
    using Delegate_OnChangeInitSuccess = std::function<void()>;

    void Initialize(_e_platform platform);
    void reInitialize(_e_platform platform);
    // Runs the callback once the new market has initialised. Hides the loading overlay either way.
    void ChangeMarket(_e_platform platform, Delegate_OnChangeInitSuccess onChanged);
    // False when the market has not initialised; nothing else happens then.
    bool Purchase(const QString& productId);
    void GetRemainTransactions();
    // After the server's answer for a diamond purchase: consumes it, and reports it for tracking.
    void IAPPacket_Res(const QString& productId, int32_t productPrice);

    // A button that starts a payment with real money ignores further taps for that long.
    static constexpr double kClickGuardSeconds = 2.5;
    // How long the loading overlay waits for a market switch.
    static constexpr double kChangeMarketSeconds = 20;
    // A computer, or a platform the app does not know, buys its diamonds in the web shop alone.
    static bool IsDesktopOrOther();

    static bool IsWebMarket(sarveth::StoreOption option);
    static bool IsWebMarket() { return IsWebMarket(sarveth::IAP::GetMarketStore()); }
    static sarveth::StoreOption MarketFor(_e_platform platform);
    // Pieces of `length` characters, and the rest last: an exact multiple ends with an empty piece.
    static QStringList SplitString(const QString& text, int length);
    // The store's price in hundredths, as the server takes it.
    static int32_t PriceOf(const sarveth::Product& product);
    // The product id that the server names in its answer for this purchase; empty on other platforms.
    static QString AnsweredIdOf(const sarveth::Product& product);

private:
    void SetMarket(_e_platform platform);
    void OnIAPInitialized(const sarveth::IAPResult& result);
    void OnReIAPInitialized(const sarveth::IAPResult& result);
    void OnChangeMarketIAPInitialized(const sarveth::IAPResult& result);
    void InitSuccess();
    void RetryAfterDeviceSignIn();
    void OnPurchaseSuccess(const sarveth::IAPResult& result);
    // Sends the store's receipt of a product, by platform.
    void SendReceipt(const sarveth::Product& product) const;
    void ConsumeTransactions(const QString& productId);
    void OnWebRemain(const sarveth::IAPResult& result);

    std::optional<sarveth::Product> _BuyingProduct;
    std::vector<sarveth::Product> _remainList;
    QString _itemID;
    Delegate_OnChangeInitSuccess _onChangeInit;
    RoutineHandle _resend;
};
