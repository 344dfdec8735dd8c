/*
 * Unwraps store receipts, which are JSON texts nested inside JSON texts. A Google receipt has
 * three layers: its Payload is a text with the signature and "json", and "json" is again a text
 * with the order. An iOS receipt is opened at the outer layer only.
 */
#include "sdk/iap/Receipts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sarveth {
namespace {

QJsonObject Parse(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

ItemJsonData ReadOrder(const QJsonObject& order) {
    // The values fill ItemJsonData by position, so this order must match its members.
    return {order["orderId"].toString(),       order["packageName"].toString(), order["productId"].toString(),
            order["purchaseTime"].toInteger(), order["purchaseState"].toInt(),  order["purchaseToken"].toString()};
}

} // namespace

PayloadData PayloadData::FromJson(const QString& text) {
    const QJsonObject payload = Parse(text);
    const QString order = payload["json"].toString();
    return {payload["signature"].toString(), order, ReadOrder(Parse(order))};
}

GooglePurchaseData GooglePurchaseData::FromJson(const QString& receipt) {
    const QJsonObject json = Parse(receipt);
    const QString payload = json["Payload"].toString();
    // The qualified name is needed because the member PayloadData hides the type of the same name
    // inside this struct.
    return {json["Store"].toString(), json["TransactionID"].toString(), payload,
            sarveth::PayloadData::FromJson(payload)};
}

iOSPurchaseData iOSPurchaseData::FromJson(const QString& receipt) {
    const QJsonObject json = Parse(receipt);
    return {json["Store"].toString(), json["TransactionID"].toString(), json["Payload"].toString()};
}

} // namespace sarveth
