// The shops behind the login server: diamonds credited from an app store's receipt or the web shop's inventory, gold
// for diamonds, reward-point items and their history, and the rake race board. The app store itself
// is here too, as the JSON service that the client's store facility speaks to.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/web/Backend.h"

#include <map>
#include <set>

namespace sandbox {

class Shop {
public:
    Shop(World& world, WebServer& web);

private:
    struct Transaction {
        QString store;
        QString productId;
        QString transactionId;
        QString orderId;
        QString receipt;
        QString proof; // what the server compares: the signed order, or the App Store's receipt
        bool paid = true;
        bool confirmed = false;
    };
    struct Player {
        QJsonArray history;
        std::map<QString, QString> receiptPieces; // by order id, until its last piece
    };

    // The app store.
    WebResponse StoreCall(const WebRequest& request);
    QJsonObject Purchase(const QString& store, const QString& productId);
    Transaction& Issue(const QString& store, const QString& productId);
    static QJsonObject Describe(const Transaction& transaction);

    // Diamonds.
    void CreditStore(Link& link, const P_Jewel_Shop_AOS_REQ& request);
    void CreditApple(Link& link, const P_Jewel_Shop_IOS_REQ& request);
    void CreditWeb(Link& link, const P_Jewel_Shop_Xsolla_REQ& request);
    // Credits a product once: -2112 after that.
    _s_shop_jewel_info Credit(Account& account, const QString& receiptKey, const QString& productId,
                              _e_lcs_err_t& error);
    QJsonObject JewelItem(const QString& productId) const;

    void BuyGold(Link& link, const P_Gold_Shop_REQ& request);
    void BuyRewardItem(Link& link, const P_RP_Shop_REQ& request);
    QJsonObject RakeRaceBoard(Account& account, const QJsonObject& form) const;
    QJsonArray RewardCatalogue() const;

    Reply SetStore(const QStringList& words);
    Reply SetSoldOut(const QStringList& words);

    World& _world;
    QJsonObject _fixture;
    QString _storeMode = "succeed";
    int _failReason = 4;
    std::vector<Transaction> _transactions;
    std::set<QString> _credited;
    std::set<int> _soldOut;
    std::map<const Account*, Player> _players;
};

} // namespace sandbox
