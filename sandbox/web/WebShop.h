// The back end's catalogue, orders and inventory, and the pay page at which an order is settled.
#pragma once

#include "sandbox/web/Backend.h"
#include "sandbox/web/Content.h"

#include <set>

namespace sandbox {

class WebShop {
public:
    WebShop(World& world, WebServer& web, Backend& backend, const Content& content);

private:
    struct Order {
        QString id;
        QString token;
        Account* buyer = nullptr;
        QJsonObject item;
        QString status = "open";
    };

    QJsonObject OpenOrder(Account& account, const QJsonObject& body);
    QJsonObject GetPurchase(Account& account, const QJsonObject& body) const;
    WebResponse PayPage(const WebRequest& request);
    void Settle(Order& order, bool paid);

    World& _world;
    const Content& _content;
    QJsonArray _catalog;
    std::vector<Order> _orders;
    std::set<QString> _receipts;
};

} // namespace sandbox
