#pragma once

#include <QString>
#include <cstdint>

// The insides of a store's receipt text. A key that is missing, or a text that is no JSON, leaves fields empty or 0.
namespace sarveth {

struct ItemJsonData {
    QString orderId;
    QString packageName;
    QString productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    QString purchaseToken;
};

struct PayloadData {
    static PayloadData FromJson(const QString& text);

    QString signature;
    QString json; // the signed order, exactly as the store wrote it
    ItemJsonData JsonData;
};

struct GooglePurchaseData {
    static GooglePurchaseData FromJson(const QString& receipt);

    QString Store;
    QString TransactionID;
    QString Payload;
    sarveth::PayloadData PayloadData;
};

struct iOSPurchaseData {
    static iOSPurchaseData FromJson(const QString& receipt);

    QString Store;
    QString TransactionID;
    QString Payload; // the App Store's receipt
};

} // namespace sarveth
