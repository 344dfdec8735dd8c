/*
 * Runs purchases in the two app stores: it reads the catalogue from the back end, registers the
 * item ids with the store facility, starts purchases and turns the facility's reports into
 * answers. AppStore holds this flow, while the derived classes supply the facility, the proof of
 * purchase and a static Shared record. The initialised flag and the pending purchases live in that
 * record and so survive a change of store; the catalogue and the callbacks belong to one object.
 * Buying needs a finished initialisation, and ConsumeItem ends a purchase by confirming it.
 */
#include "sdk/iap/AppStores.h"

#include "framework/JQDebug.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/iap/Receipts.h"
#include "sdk/log/Log.h"

#include <QJsonArray>

namespace sarveth {
namespace {

// The reason's number is both the detail code and the index into the names, so the list must
// follow the order of StoreFailure. A number beyond the list gives an empty message.
Result Failure(StoreFailure reason) {
    static const QStringList names{"NoStore", "NothingOnSale", "AppNotListed"};
    return {ErrorCode::Fail, static_cast<int32_t>(reason), names.value(static_cast<int>(reason))};
}

// The names are indexed as above: 6 gives AlreadyBought, while 7 is past the end and gives
// Unknown. The detail code keeps the number either way.
Result Failure(PurchaseFailure reason) {
    static const QStringList names{"NoStore",   "StillPending", "NotOnSale",    "BadSignature",
                                   "Cancelled", "Declined",     "AlreadyBought"};
    return {ErrorCode::Fail, static_cast<int32_t>(reason), names.value(static_cast<int>(reason), "Unknown")};
}

// Adds the product's fields to the caller's own; a caller's field with one of these names would be
// overwritten.
void LogPurchase(const QString& detailId, const Product& product, QJsonObject fields = {}) {
    fields.insert("market_id", NameOf(IAP::GetMarketStore()));
    fields.insert("item_id", product.id);
    fields.insert("amount", product.priceText);
    fields.insert("currency", product.currency);
    Log::Instance().SendGameLog("sarveth_buy", detailId, fields);
}

// What the two stores have in common. The facility shares the object, so it outlives a change of store.
class AppStore : public IIAP, public StoreListener, public std::enable_shared_from_this<AppStore> {
public:
    bool IsIAPInitialized() const override { return _shared.initialized; }

    void InitializePurchase(IAPCallBack callback, const QString& catalogName) override {
        if (!_shared.initializeLine.isEmpty())
            JQDebug::Log(kLog, _shared.initializeLine);
        // Held until the facility reports success or failure; the first report takes it.
        InitalizeCallBack = std::move(callback);
        // The bound shared pointer keeps this object alive until the back end answers, even if
        // another store is chosen meanwhile.
        Backend::Call("GetCatalog", catalogName.isEmpty() ? QJsonObject() : QJsonObject{{"version", catalogName}},
                      std::bind_front(&AppStore::OnCatalog, shared_from_this()),
                      [](const BackendError& error) { JQDebug::LogErr(kLog, error.Report()); });
    }

    std::vector<StoreProduct> GetStoreItemData() const override { return Catalog; }

    void BuyProductID(const QString& productID, IAPCallBack callback) override {
        if (!IsIAPInitialized())
            return JQDebug::LogErr(kLog, "IAP Service is not Initialized");
        PurchaseCallBack = std::move(callback);
        // An id that the facility does not find is still logged, with only the id filled in, and
        // still passed to StartPurchase.
        Product unknown;
        unknown.id = productID;
        LogPurchase("request", Facility().Find(productID).value_or(unknown));
        Facility().StartPurchase(productID);
    }

    std::vector<Product> GetRemainTransactions() override { return _shared.PurchaseNotDoneProducts; }

    // The product is a copy, so it stays valid while the buyer's callback is dropped and the
    // pending entry erased.
    void ConsumeItem(Product product, IAPCallBack callback) override {
        // Cleared before confirming: a purchase reported from here on joins the pending list and
        // does not reach the old buyer.
        PurchaseCallBack = {};
        Facility().Confirm(product);
        // Also without a callback: the receipt of a confirmed purchase must not be sent to the game server again.
        ForgetPending(product);
        Report(callback, {ErrorCode::Success, Result::Error_IAP, "Consume Item Success"});
    }

    void ConsumeTestItem(const Product& product, IAPCallBack callback) override {
        // The receipt is a secret: the product names the purchase well enough.
        JQDebug::Log(kLog, _shared.consumeTestLine, product.id);
        QJsonObject request = ProofOf(product);
        request.insert("currencyCode", product.currency);
        request.insert("price", qint64{product.price});
        // Owns this object and copies of the arguments, because the answer may come after the
        // caller has let go of them.
        const auto consume = [self = shared_from_this(), product, callback] { self->ConsumeItem(product, callback); };
        const auto refused = [consume, callback](const BackendError& error) {
            // A receipt that was used before counts as validated; if it were reported as a
            // failure, this purchase could not be consumed this way.
            if (error.number == BackendError::ReceiptUsed)
                consume();
            else
                Report(callback, {ErrorCode::Fail, error.number, error.message});
        };
        Backend::Call(
            "ValidateReceipt", request, [consume](const QJsonObject&) { consume(); }, refused);
    }

protected:
    // The label becomes StoreProduct::Store. The two lines are log texts, and an empty
    // initializeLine logs nothing.
    struct Shared {
        QString label;
        QString initializeLine;
        QString consumeTestLine;
        bool initialized = false;
        std::vector<Product> PurchaseNotDoneProducts = {};
    };

    // Only a reference is kept, so the record must outlive the object; both derived classes pass a
    // static member.
    explicit AppStore(Shared& shared) : _shared(shared) {}

    virtual StoreFacility& Facility() const = 0;
    // The store's own proof of a purchase: for the back end's validation, and for the buyer.
    virtual QJsonObject ProofOf(const Product& product) const = 0;
    virtual void AddProof(IAPResult& result, const Product& product) const = 0;

private:
    // Replaces the whole catalogue, so initialising again adds no duplicates. An item without an
    // RM price gets 0.
    void OnCatalog(const QJsonObject& data) {
        Catalog.clear();
        QStringList ids;
        for (const QJsonValue item : data["items"].toArray()) {
            ids << item["itemId"].toString();
            Catalog.push_back({_shared.label, ids.last(), item["displayName"].toString(),
                               static_cast<uint32_t>(item["prices"]["RM"].toInteger())});
        }
        Facility().Initialize(ids, shared_from_this());
    }

    void OnInitialized() override {
        _shared.initialized = true;
        // The member is emptied before the callback runs, so a callback that initialises again
        // does not lose its new one.
        Report(std::exchange(InitalizeCallBack, {}), {ErrorCode::Success, 0, "IAP Init Success"});
    }

    void OnInitializeFailed(StoreFailure reason) override {
        Report(std::exchange(InitalizeCallBack, {}), Failure(reason));
    }

    void ProcessPurchase(const Product& product) override {
        LogPurchase("response", product, {{"success", 1}, {"tid", product.transactionId}});
        // Called through a copy, because the buyer may consume at once, and ConsumeItem empties
        // the member while the function is still running. A purchase handed over here does not
        // enter the pending list.
        if (const IAPCallBack buyer = PurchaseCallBack) {
            IAPResult result{{ErrorCode::Success, Result::Error_IAP, "Market Receipt Received"}, product};
            AddProof(result, product);
            return buyer(result);
        }
        ForgetPending(product); // every restore reports it again
        _shared.PurchaseNotDoneProducts.push_back(product);
    }

    void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override {
        const Result failure = Failure(reason);
        if (reason == PurchaseFailure::Cancelled)
            LogPurchase("cancel", product);
        else
            LogPurchase("response", product, {{"success", 0}, {"msg", failure.Message}});
        JQDebug::Log(kLog, failure.ToString());
        // Again a copy. The member stays set, so a purchase that the store reports after this
        // failure still goes to the same buyer.
        Report(IAPCallBack(PurchaseCallBack), failure);
    }

    // The buyer gets no answer yet; the callback stays in place for a later success or failure.
    void OnPurchaseDeferred(const Product& product) override {
        JQDebug::Log(kLog, "Purchase deferred: {0}", product.id);
    }

    // Both ids must match: with transactions A and B of the same item pending, consuming A keeps
    // B.
    void ForgetPending(const Product& product) {
        std::erase_if(_shared.PurchaseNotDoneProducts, [&](const Product& pending) {
            return pending.id == product.id && pending.transactionId == product.transactionId;
        });
    }

    Shared& _shared;
    std::vector<StoreProduct> Catalog;
    IAPCallBack InitalizeCallBack;
    // Held from a purchase's start until it is consumed; meanwhile it gets every purchase that the store reports.
    IAPCallBack PurchaseCallBack;
};

class IAPGooglePlayStore final : public AppStore {
public:
    IAPGooglePlayStore() : AppStore(shared) {}

private:
    StoreFacility& Facility() const override { return *Services::Get().googlePlayStore; }

    // The signature covers the exact text of payload.json, so that text is sent as it stands and
    // not rebuilt.
    QJsonObject ProofOf(const Product& product) const override {
        const PayloadData payload = GooglePurchaseData::FromJson(product.receipt).PayloadData;
        return {{"store", "google"}, {"receipt", payload.json}, {"signature", payload.signature}};
    }

    void AddProof(IAPResult& result, const Product& product) const override {
        result.Signature = GooglePurchaseData::FromJson(product.receipt).PayloadData.signature;
    }

    static inline Shared shared{"Google Play Store", "InitializePurchase", "ConsumeItem Processing :: {0}"};
};

class IAPAppleInAppStore final : public AppStore {
public:
    IAPAppleInAppStore() : AppStore(shared) {}

private:
    StoreFacility& Facility() const override { return *Services::Get().appleStore; }

    // This store reports unfinished purchases only when asked; they join the list as they arrive.
    std::vector<Product> GetRemainTransactions() override {
        if (IsIAPInitialized()) {
            Facility().Restore([](bool success) { JQDebug::Log(kLog, "RestorePurchases continuing: {0}.", success); });
        } else {
            const ErrorCode code = ErrorCode::IAPNotInitialized;
            JQDebug::Log(kLog, Result(code, Result::Detail(code, Result::Error_IAP), "IAPNotInitialized").ToString());
        }
        // May lack what the restore above has yet to bring; a later call returns it, unless a
        // buyer's callback is set and receives it instead.
        return AppStore::GetRemainTransactions();
    }

    // The receipt is asked of the facility for this transaction, not read from product.receipt.
    QJsonObject ProofOf(const Product& product) const override {
        return {{"store", "apple"}, {"receipt", Facility().TransactionReceipt(product)}};
    }

    void AddProof(IAPResult& result, const Product& product) const override {
        result.IOSTransactionID = Facility().TransactionReceipt(product);
    }

    static inline Shared shared{"IOS APPLE STORE", {}, "ConsumeIOS Test Item :: {0}"};
};

} // namespace

// The objects must be created by make_shared, since shared_from_this throws without an owning
// shared pointer. A new object for the same store starts with its existing shared record.
std::shared_ptr<IIAP> MakeAppStore(StoreOption option) {
    if (option == StoreOption::GooglePlayStore)
        return std::make_shared<IAPGooglePlayStore>();
    if (option == StoreOption::AppleInAppStore)
        return std::make_shared<IAPAppleInAppStore>();
    return nullptr;
}

} // namespace sarveth
