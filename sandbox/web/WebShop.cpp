/*
 * Sells catalogue items without real money: the constructor registers the back-end operations and
 * one pay page, which all work on the orders, receipts and catalogue held by this object. Opening
 * an order hands out an id, with which the buyer asks for its status, and a token, which opens the
 * pay page. Paying there adds an item to the buyer's inventory, from which a later call consumes
 * it. The handlers keep `this`, so the object must outlive their use.
 */
#include "sandbox/web/WebShop.h"

#include <QHostAddress>

namespace sandbox {
namespace {

// Throws when nothing matches, so callers use the result as an index unchecked. The comparison is
// by JSON type as well as value: the text "5" doesn't match the number 5.
qsizetype IndexOf(const QJsonArray& items, const char* key, const QJsonValue& value) {
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i][key] == value)
            return i;
    }
    throw kNotFound;
}

QJsonObject ConsumeItem(Account& account, const QJsonObject& body) {
    // An unknown instanceId throws before anything is removed.
    account.inventory.removeAt(IndexOf(account.inventory, "instanceId", body["instanceId"]));
    return {{"instanceId", body["instanceId"]}};
}

} // namespace

WebShop::WebShop(World& world, WebServer& web, Backend& backend, const Content& content)
    : _world(world), _content(content) {
    for (const QJsonValue entry : world.Fixture("web.json").value("jewelShop").toArray()) {
        const QJsonObject prices{{"USD", entry["price"]}};
        _catalog.append(QJsonObject{{"itemId", entry["id"]}, {"displayName", entry["nm"]}, {"prices", prices}});
    }

    backend.On("GetCatalog", [this](Account&, const QJsonObject&) { return QJsonObject{{"items", _catalog}}; });
    backend.On("GetPaymentToken", std::bind_front(&WebShop::OpenOrder, this));
    backend.On("GetPurchase", std::bind_front(&WebShop::GetPurchase, this));
    backend.On("GetInventory", [](Account& account, const QJsonObject&) {
        return QJsonObject{{"items", account.inventory}};
    });
    backend.On("ConsumeItem", ConsumeItem);
    backend.On("ValidateReceipt", [this](Account&, const QJsonObject& body) {
        // The set is shared by all accounts, so a receipt counts once, whoever sends it.
        if (!_receipts.insert(Backend::Required(body, "receipt")).second)
            throw kReceiptUsed;
        return QJsonObject();
    });
    web.On("/pay/*/paystation3/", std::bind_front(&WebShop::PayPage, this));
}

QJsonObject WebShop::OpenOrder(Account& account, const QJsonObject& body) {
    // A missing, empty or non-text itemId picks the first catalogue entry; other unknown texts
    // throw.
    const qsizetype item = body["itemId"].toString().isEmpty() ? 0 : IndexOf(_catalog, "itemId", body["itemId"]);
    _orders.push_back({_world.random.Token(), _world.random.Token(), &account, _catalog.at(item).toObject()});
    return {{"token", _orders.back().token}, {"orderId", _orders.back().id}};
}

QJsonObject WebShop::GetPurchase(Account& account, const QJsonObject& body) const {
    const auto order = std::ranges::find(_orders, body["orderId"].toString(), &Order::id);
    // Another player's order gets the same answer as one that doesn't exist.
    if (order == _orders.end() || order->buyer != &account)
        throw kNotFound;
    return {{"orderId", order->id}, {"status", order->status}};
}

// The page's two links lead back to it with `choice` added.
WebResponse WebShop::PayPage(const WebRequest& request) {
    const auto order = std::ranges::find(_orders, request.fields["access_token"].toString(), &Order::token);
    QUrl back(request.fields["return_url"].toString());
    if (order == _orders.end() || order->status != "open" || !QHostAddress(back.host()).isLoopback())
        return WebResponse::Text("There is no such open order, or no loopback return_url.", 400);

    const QString choice = request.fields["choice"].toString();
    if (choice.isEmpty()) {
        // The return address is percent-encoded so that its own `&` and `?` stay inside one
        // parameter.
        const QString self = "?access_token=" + order->token + "&amp;return_url=" +
                             QString::fromLatin1(QUrl::toPercentEncoding(back.toString(QUrl::FullyEncoded)));
        return _content.Page(order->item.value("displayName").toString(),
                             "<p>No money changes hands in the sandbox.</p><a href=\"" + self +
                                 "&amp;choice=pay\">Pay</a><a href=\"" + self + "&amp;choice=cancel\">Cancel</a>");
    }
    // Any choice other than "pay" cancels. Settling comes first because the redirect carries the
    // new status: a query "x=1" becomes "x=1&status=paid".
    Settle(*order, choice == "pay");
    back.setQuery((back.hasQuery() ? back.query(QUrl::FullyEncoded) + '&' : QString()) + "status=" + order->status);
    return {302, "text/plain", {}, back.toEncoded()};
}

void WebShop::Settle(Order& order, bool paid) {
    order.status = paid ? "paid" : "cancelled";
    if (paid) {
        // The fresh instanceId keeps two purchases of one item apart, so ConsumeItem removes just
        // one.
        order.buyer->inventory.append(QJsonObject{{"itemId", order.item.value("itemId")},
                                                  {"instanceId", _world.random.Token()},
                                                  {"displayName", order.item.value("displayName")}});
    }
}

} // namespace sandbox
