#include "tests/sdk/SdkTest.h"

#include "sdk/iap/IAP.h"
#include "sdk/iap/Receipts.h"

namespace {

Product Purchase(const QString& transaction) {
    const auto text = [](const QJsonObject& json) { return QString(QJsonDocument(json).toJson()); };
    const QString order = text({{"orderId", transaction},
                                {"productId", "jewels_60"},
                                {"purchaseTime", qint64{1'773'511'200'123}},
                                {"purchaseToken", "secret-purchase"}});
    const QString payload = text({{"json", order}, {"signature", "secret-signature"}});
    return {"jewels_60", text({{"TransactionID", transaction}, {"Payload", payload}}), transaction, 99, "$0.99", "USD"};
}

struct FakeStore final : StoreFacility {
    void Initialize(const QStringList& ids, std::shared_ptr<StoreListener> newListener) override {
        products = ids;
        listener = newListener;
        Later([this] { listener->OnInitialized(); });
    }
    std::optional<Product> Find(const QString&) const override { return Purchase({}); }
    void StartPurchase(const QString&) override {
        Later([this] {
            if (failure)
                listener->OnPurchaseFailed(Purchase({}), *failure);
            else
                listener->ProcessPurchase(Purchase("new"));
        });
    }
    void Confirm(const Product& product) override { confirmed << product.transactionId; }
    QString TransactionReceipt(const Product& product) const override { return "secret-" + product.transactionId; }
    void Restore(std::function<void(bool)>) override {
        Later([this] { listener->ProcessPurchase(Purchase("restored")); });
    }

    std::shared_ptr<StoreListener> listener;
    std::optional<PurchaseFailure> failure;
    QStringList products, confirmed;
};

class AppStoreTest : public SdkTest {
protected:
    void SetUp() override {
        Start();
        SignIn();
    }

    IAPResult Open(StoreOption option) {
        IAP::SetMarketStore(option);
        return Ask<IAPResult>([](auto done) { IAP::InitializePurchase(done); });
    }
    IAPResult Buy() {
        return Ask<IAPResult>([](auto done) { IAP::BuyProductID("jewels_60", done); });
    }
    template <class Operation>
    std::string Consume(Operation consume, const Product& product) {
        return Codes(Ask<IAPResult>([&](auto done) { consume(product, done); }));
    }
};

TEST_F(AppStoreTest, NothingCanBeBoughtWhileTheStoreIsUnreachable) {
    driver.Run("sandbox web /store/* 500");
    Answers<IAPResult> answers;
    for (const StoreOption option : {StoreOption::GooglePlayStore, StoreOption::AppleInAppStore}) {
        const IAPResult result = Open(option);
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_EQ(result.Message, "NoStore");
        EXPECT_FALSE(IAP::IsIAPInitialized());
        IAP::BuyProductID("jewels_60", answers.Callback());
        IAP::OpenWebShop({}, answers.Callback());
    }
    Util::LogOut({});
    Settle();
    EXPECT_EQ(Codes(Buy()), "Fail 201001");

    IAP::SetMarketStore(StoreOption::WebReal);
    IAP::BuyProductID("jewels_60", answers.Callback());
    Settle();
    EXPECT_TRUE(answers.empty());
}

TEST_F(AppStoreTest, APurchaseStaysPendingUntilItIsConsumed) {
    auto& store = Install<FakeStore>(Services::Get().googlePlayStore);
    driver.Run("sandbox answer backend/GetCatalog data.items.0.prices.RM=99");
    ASSERT_EQ(Codes(Open(StoreOption::GooglePlayStore)), "Success 0");
    EXPECT_EQ(store.products.value(1), "jewels_320");
    EXPECT_EQ(IAP::GetStoreItemData().at(0).PurchasePrice, 99u);
    EXPECT_EQ(IAP::GetStoreItemData().at(1).PurchasePrice, 0u);

    store.listener->ProcessPurchase(Purchase("old"));
    Open(StoreOption::WebReal);
    Open(StoreOption::GooglePlayStore);
    ASSERT_EQ(IAP::GetRemainTransactions().size(), 1u);

    const IAPResult bought = Buy();
    ASSERT_EQ(Codes(bought), "Success 600000");
    EXPECT_EQ(bought.Signature, "secret-signature");
    const ItemJsonData order = GooglePurchaseData::FromJson(bought.ReceiptProduct->receipt).PayloadData.JsonData;
    EXPECT_EQ(order.orderId, "new");
    EXPECT_EQ(order.purchaseTime, 1'773'511'200'123);
    EXPECT_TRUE(store.confirmed.isEmpty());

    EXPECT_EQ(Consume(IAP::ConsumeItem, *bought.ReceiptProduct), "Success 600000");
    EXPECT_EQ(IAP::GetRemainTransactions().size(), 1u) << "the same product, but another purchase";
    EXPECT_EQ(Consume(IAP::ConsumeItem, IAP::GetRemainTransactions().at(0)), "Success 600000");
    EXPECT_EQ(store.confirmed, QStringList({"new", "old"}));
    EXPECT_TRUE(IAP::GetRemainTransactions().empty());

    store.failure = PurchaseFailure::Cancelled;
    EXPECT_EQ(Codes(Buy()), "Fail 4");
    EXPECT_EQ(LastEvent("sarveth_buy_cancel")["amount"], "$0.99");
    store.failure = PurchaseFailure::Declined;
    EXPECT_EQ(Codes(Buy()), "Fail 5");
    EXPECT_EQ(LastEvent("sarveth_buy_response")["msg"], "Declined");
}

TEST_F(AppStoreTest, RestoresListEachPurchaseOnce) {
    Install<FakeStore>(Services::Get().appleStore);
    Open(StoreOption::AppleInAppStore);
    for (const size_t expected : {0, 1, 1}) {
        EXPECT_EQ(IAP::GetRemainTransactions().size(), expected);
        Settle();
    }
    EXPECT_EQ(Buy().IOSTransactionID, "secret-new");
}

TEST_F(AppStoreTest, AValidatedOrUsedReceiptIsConsumedAndNeverLogged) {
    for (const auto& [option, service] : {std::pair{StoreOption::GooglePlayStore, &Services::googlePlayStore},
                                          {StoreOption::AppleInAppStore, &Services::appleStore}}) {
        const auto& store = Install<FakeStore>(Services::Get().*service);
        Open(option);
        const Product product = *Buy().ReceiptProduct;
        driver.Run("sandbox refuse backend/ValidateReceipt 1000 1");
        EXPECT_EQ(Consume(IAP::ConsumeTestItem, product), "Fail 1000");
        EXPECT_TRUE(store.confirmed.isEmpty());
        EXPECT_EQ(Consume(IAP::ConsumeTestItem, product), "Success 600000");
        EXPECT_EQ(Consume(IAP::ConsumeTestItem, product), "Success 600000");
        EXPECT_EQ(store.confirmed.size(), 2);
        driver.Run("sandbox last backend/ValidateReceipt price=99 currencyCode=USD");
    }
    ExpectNeverLogged({"secret-"});
}

} // namespace
