/*
 * Plays the app stores and sells what the lobby's shops offer. A purchase through StoreCall issues
 * a transaction with a receipt, which the client then presents over its link to have the jewels
 * credited. Credit is the common end of the three ways to claim jewels and accepts each receipt
 * key once. The gold and reward shops take payment through the ledger before they hand anything
 * out. The switches set how the store behaves and which reward items are sold out, and later calls
 * read that state.
 */
#include "sandbox/shop/Shop.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

constexpr int kRewardShopVersion = 1;     // what the configuration names; each item sold out since raises it
constexpr int kAppleReceiptLength = 2500; // three pieces on the wire

QString Compact(const QJsonObject& json) {
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The store's signature: whoever alters the order cannot make it again.
QString Sign(const QString& order) {
    // CreditStore computes this again from the receipt it is sent, so the order text has to come
    // back exactly as it was issued.
    return QString::fromLatin1(
        QCryptographicHash::hash(("sandbox-store:" + order).toUtf8(), QCryptographicHash::Sha256).toBase64());
}

// Texts hold one segment for each language, as in "1^Gift card|2^Bon", which gives "Gift card".
// Text without a well-formed segment numbered 1 is returned whole.
QString EnglishOf(const QString& texts) {
    for (const QString& segment : texts.split('|')) {
        const QStringList parts = segment.split('^');
        if (parts.size() == 2 && parts[0] == "1")
            return parts[1];
    }
    return texts;
}

// Returns the first match, or an empty object that callers test with isEmpty. The comparison
// respects the JSON type, so the string "3" does not find the number 3.
QJsonObject FindBy(const QJsonArray& items, const char* key, const QJsonValue& value) {
    for (const QJsonValue item : items)
        if (item[key] == value)
            return item.toObject();
    return {};
}

// Whole hundredths as the history shows them: "1,500".
QString PointsText(int64_t hundredths) {
    return QLocale(QLocale::English).toString(hundredths / 100);
}

} // namespace

Shop::Shop(World& world, WebServer& web) : _world(world), _fixture(world.Fixture("web.json")) {
    web.On("/store/*", std::bind_front(&Shop::StoreCall, this));
    web.On("conf/5", [this](const WebRequest&) {
        return WebResponse::Json({{"result", 0}, {"list", RewardCatalogue()}});
    });
    web.OnForm("event", 2, std::bind_front(&Shop::RakeRaceBoard, this));

    Router& router = world.router;
    router.On(this, &Shop::CreditStore);
    router.On(this, &Shop::CreditApple);
    router.On(this, &Shop::CreditWeb);
    router.On<Link, P_Jewel_Shop_Fail_REQ>([](Link& link, const auto&) { link.Send(P_Jewel_Shop_Fail_RES()); });
    router.On(this, &Shop::BuyGold);
    router.On(this, &Shop::BuyRewardItem);
    router.On<Link, P_RP_History_REQ>([this](Link& link, const auto&) {
        P_RP_History_RES answer;
        // Entries are stored newest first and are sent in that order. Looking up a player without
        // purchases creates an empty record.
        for (const QJsonValue entry : _players[link.account].history) {
            answer.list_data.push_back({.product_name = entry["name"].toString(),
                                        .price = entry["price"].toString(),
                                        .time = entry["time"].toString(),
                                        .email = entry["email"].toString(),
                                        .state = entry["state"].toInt(),
                                        .image_idx = entry["image"].toInt()});
        }
        link.Send(answer);
    });

    world.switches.Add("store succeed|fail|pending|twice [REASON]", std::bind_front(&Shop::SetStore, this));
    world.switches.Add("soldout NUMBER", std::bind_front(&Shop::SetSoldOut, this));
}

// --- The app store

WebResponse Shop::StoreCall(const WebRequest& request) {
    // Serves the calls below /store/, told apart by the last part of the path. The store's name is
    // checked first, so every call needs it, even those that don't use it further.
    const QString store = request.fields["store"].toString();
    if (store != "google" && store != "apple")
        return WebResponse::Text("no such store", 400);
    const QString call = request.name.section('/', -1);
    if (call == "products") {
        QJsonArray products;
        for (const QJsonValue item : _fixture["jewelShop"].toArray()) {
            const int cents = item["price"].toInt();
            // The cents are padded to two digits: 499 reads "$4.99" and 1005 reads "$10.05".
            products.append(
                QJsonObject{{"id", item["id"]},
                            {"price", cents},
                            {"priceText", QString("$%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'))},
                            {"currency", "USD"}});
        }
        return WebResponse::Json({{"products", products}});
    }
    if (call == "purchase")
        return WebResponse::Json(Purchase(store, request.fields["productId"].toString()));
    if (call == "unfinished") {
        QJsonArray unfinished;
        // Lists what was bought but not confirmed, so a client can pick up a purchase that was
        // interrupted. Payment is settled before the store is compared, so asking for one store
        // settles the deferred purchases of both.
        for (Transaction& transaction : _transactions) {
            transaction.paid = true; // a deferred payment has gone through by now
            if (transaction.store == store && !transaction.confirmed)
                unfinished.append(Describe(transaction));
        }
        return WebResponse::Json({{"transactions", unfinished}});
    }
    if (call == "confirm") {
        const QString id = request.fields["transactionId"].toString();
        const auto found = std::ranges::find(_transactions, id, &Transaction::transactionId);
        if (found == _transactions.end())
            return WebResponse::Text("no such transaction", 404);
        // Confirming only takes the transaction off the unfinished list. It stays on record, and
        // whether its jewels were credited is tracked separately in _credited.
        found->confirmed = true;
        return WebResponse::Json({{"transactionId", id}});
    }
    return WebResponse::Text("no such call", 404);
}

// Unknown products and the "fail" mode return before anything is issued, so they leave no
// transaction behind. Any mode other than those named here completes the purchase.
QJsonObject Shop::Purchase(const QString& store, const QString& productId) {
    if (JewelItem(productId).isEmpty())
        return {{"state", "failed"}, {"reason", 2}};
    if (_storeMode == "fail")
        return {{"state", "failed"}, {"reason", _failReason}};
    Transaction& transaction = Issue(store, productId);
    if (_storeMode == "pending") {
        // The transaction exists but can't be credited yet. The client receives no receipt now and
        // finds it later through the "unfinished" call, which marks it as paid.
        transaction.paid = false;
        return {{"state", "deferred"}};
    }
    QJsonArray reported{Describe(transaction)};
    // The same transaction is reported twice, with one id and one receipt, so Credit pays for the
    // first claim and refuses the second.
    if (_storeMode == "twice")
        reported.append(Describe(transaction));
    return {{"state", "purchased"}, {"transactions", reported}};
}

// The receipt wraps the proof in the form each store uses, while the proof alone is kept to
// compare with what the client sends. The returned reference leads into _transactions, and
// Purchase is done with it before another transaction can be added.
Shop::Transaction& Shop::Issue(const QString& store, const QString& productId) {
    Transaction transaction{store, productId, _world.random.Token(), "GPA." + _world.random.Token()};
    if (store == "google") {
        const QString order = Compact({{"orderId", transaction.orderId},
                                       {"packageName", "com.veltrane.poker"},
                                       {"productId", productId},
                                       {"purchaseTime", _world.scheduler.WallTime().toMSecsSinceEpoch()},
                                       {"purchaseState", 0},
                                       {"purchaseToken", _world.random.Token()}});
        // The order is kept as the very text that is signed. It is nested as a string in the
        // payload, which is itself a string in the receipt, so the client has to unpack two layers
        // to reach it.
        transaction.proof = order;
        const QString payload = Compact({{"json", order}, {"signature", Sign(order)}});
        transaction.receipt =
            Compact({{"Store", "GooglePlay"}, {"TransactionID", transaction.transactionId}, {"Payload", payload}});
    } else {
        // Tokens are added until the length is reached and the surplus is cut off, so each proof
        // is exactly kAppleReceiptLength characters long.
        QString proof;
        while (proof.size() < kAppleReceiptLength)
            proof += _world.random.Token();
        transaction.proof = proof.left(kAppleReceiptLength);
        transaction.receipt = Compact(
            {{"Store", "AppleAppStore"}, {"TransactionID", transaction.transactionId}, {"Payload", transaction.proof}});
    }
    _transactions.push_back(transaction);
    return _transactions.back();
}

QJsonObject Shop::Describe(const Transaction& transaction) {
    return {{"productId", transaction.productId},
            {"transactionId", transaction.transactionId},
            {"receipt", transaction.receipt}};
}

// --- Diamonds

QJsonObject Shop::JewelItem(const QString& productId) const {
    return FindBy(_fixture["jewelShop"].toArray(), "id", productId);
}

// Pays the jewels for one receipt key. On failure it sets the error and returns an empty result;
// on success it leaves the error untouched, so callers pass in the answer's own code. Keys from
// both stores and from the web inventory share one set.
_s_shop_jewel_info Shop::Credit(Account& account, const QString& receiptKey, const QString& productId,
                                _e_lcs_err_t& error) {
    const QJsonObject item = JewelItem(productId);
    // Checked before the key is recorded, so an unknown product doesn't use up the receipt.
    if (item.isEmpty()) {
        error = common_unknown;
        return {};
    }
    // insert reports whether the key was new, so the test and the record are one step. Recording
    // comes before the payment.
    if (!_credited.insert(receiptKey).second) {
        error = receipt_already_used;
        return {};
    }
    (void)_world.ledger.Move(Party::House("a purchase"), account.jewels, item["qt"].toInteger(), "jewels bought");
    return {.jewel_cnt = item["qt"].toInteger(),
            .after_jewel_cnt = account.jewels.Amount(),
            .jewel_seq = account.jewels.Sequence()};
}

void Shop::CreditStore(Link& link, const P_Jewel_Shop_AOS_REQ& request) {
    P_Jewel_Shop_AOS_RES answer{.product_id = request.product_id, .price = request.price};
    // Every detail has to fit one paid transaction: order id, receipt text, signature and product.
    // A receipt sent again still passes here, and it is Credit that turns it down as already used.
    const auto found = std::ranges::find_if(_transactions, [&](const Transaction& transaction) {
        return transaction.store == "google" && transaction.orderId == request.order_id && transaction.paid &&
               transaction.proof == request.receipt && Sign(request.receipt) == request.signature &&
               transaction.productId == request.product_id;
    });
    if (found == _transactions.end())
        answer.errCd = common_unknown;
    else
        answer.data = Credit(*link.account, found->transactionId, found->productId, answer.errCd);
    link.Send(answer);
}

// The receipt comes in pieces; the last one is answered for all of them.
void Shop::CreditApple(Link& link, const P_Jewel_Shop_IOS_REQ& request) {
    // Pieces are collected for each player and order id, and joined in the order they arrive. No
    // answer is sent until the one marked as the end.
    QString& pieces = _players[link.account].receiptPieces[request.order_id];
    pieces += request.receipt;
    if (!request.is_end)
        return;
    P_Jewel_Shop_IOS_RES answer{.product_id = request.product_id, .price = request.price};
    // The text is moved out first, because `pieces` refers into the entry that the next line
    // erases. The entry goes whether or not the receipt proves good, so another attempt starts
    // from nothing.
    const QString receipt = std::exchange(pieces, {});
    _players[link.account].receiptPieces.erase(request.order_id);
    const auto found = std::ranges::find_if(_transactions, [&](const Transaction& transaction) {
        return transaction.store == "apple" && transaction.transactionId == request.order_id && transaction.paid &&
               transaction.proof == receipt && transaction.productId == request.product_id;
    });
    if (found == _transactions.end())
        answer.errCd = common_unknown;
    else
        answer.data = Credit(*link.account, found->transactionId, found->productId, answer.errCd);
    link.Send(answer);
}

// The item leaves the inventory as it is credited.
void Shop::CreditWeb(Link& link, const P_Jewel_Shop_Xsolla_REQ& request) {
    P_Jewel_Shop_Xsolla_RES answer;
    QJsonArray& inventory = link.account->inventory;
    qsizetype index = -1;
    for (qsizetype i = 0; i < inventory.size(); ++i)
        if (inventory.at(i)["instanceId"].toString() == request.item_instance_id)
            index = i;
    if (index < 0) {
        // An item that was credited has left the inventory, so the set of used keys tells a
        // repeated claim from an id that was never there.
        answer.errCd = _credited.contains(request.item_instance_id) ? receipt_already_used : common_unknown;
        return link.Send(answer);
    }
    // Copied before the removal, after which the index no longer points to this item.
    const QString productId = inventory.at(index)["itemId"].toString();
    inventory.removeAt(index);
    answer.product_id = productId;
    answer.price = JewelItem(productId)["price"].toInt();
    answer.data = Credit(*link.account, request.item_instance_id, productId, answer.errCd);
    link.Send(answer);
}

// --- Gold and reward points

void Shop::BuyGold(Link& link, const P_Gold_Shop_REQ& request) {
    Account& account = *link.account;
    const QJsonObject item = FindBy(_fixture["goldShop"].toArray(), "num", request.product_num);
    P_Gold_Shop_RES answer;
    // The payment is made inside the second condition, so the order matters: an unknown item is
    // refused before any jewels move, and gold is handed out only when the payment went through.
    if (item.isEmpty())
        answer.errCd = common_unknown;
    else if (!_world.ledger.Move(account.jewels, Party::House("the gold shop"), item["price"].toInteger(),
                                 "jewels paid for gold"))
        answer.errCd = out_of_jewel;
    else
        (void)_world.ledger.Move(Party::House("the gold shop"), account.gold, item["qt"].toInteger(),
                                 "gold bought with jewels");
    if (answer.errCd == no_error) {
        // Read after both moves, so the amounts and sequence numbers are the ones the client
        // should now hold.
        answer.data = {.gold_cnt = item["qt"].toInteger(),
                       .after_gold_cnt = account.gold.Amount(),
                       .gold_seq = account.gold.Sequence(),
                       .jewel_cnt = account.jewels.Amount(),
                       .jewel_seq = account.jewels.Sequence()};
    }
    link.Send(answer);
}

// The fixture stays unchanged; items sold out by the switch get their "onsale" set to 0 in the
// copy. They remain in the list, so clients can still show them.
QJsonArray Shop::RewardCatalogue() const {
    QJsonArray items;
    for (const QJsonValue item : _fixture["rewardShop"].toArray()) {
        QJsonObject entry = item.toObject();
        if (_soldOut.contains(entry["num"].toInt()))
            entry["onsale"] = 0;
        items.append(entry);
    }
    return items;
}

void Shop::BuyRewardItem(Link& link, const P_RP_Shop_REQ& request) {
    Account& account = *link.account;
    // Looked up in the catalogue and not in the fixture, so that items sold out by the switch are
    // refused.
    const QJsonObject item = FindBy(RewardCatalogue(), "num", request.product_num);
    const auto kind = static_cast<_e_currency>(item["c"].toInt());
    const int64_t quantity = item["qt"].toInteger();
    // The version rises with each item sold out: with two of them it is 1 + 2 = 3. It is sent with
    // refusals too.
    P_RP_Shop_RES answer{
        .data = {.currency = kind, .rp_ver = kRewardShopVersion + static_cast<int32_t>(_soldOut.size())}};
    // The payment is the last condition, so a refusal for any earlier reason costs no points.
    // Merchandise needs an email address, and one of blanks alone doesn't count.
    if (item.isEmpty())
        answer.errCd = common_unknown;
    else if (item["onsale"].toInt() == 0)
        answer.errCd = end_of_sale;
    else if (kind == _e_currency::merchandise && request.email.trimmed().isEmpty())
        answer.errCd = enter_email;
    else if (!_world.ledger.Move(account.rewardPoints, Party::House("the reward shop"), item["price"].toInteger(),
                                 "reward points spent"))
        answer.errCd = out_of_rp;
    if (answer.errCd != no_error)
        return link.Send(answer);

    // Merchandise has no balance to credit, so the pointer stays null and the purchase shows only
    // in the points spent and in the history.
    Balance* balance = kind == _e_currency::gold     ? &account.gold
                       : kind == _e_currency::jewel  ? &account.jewels
                       : kind == _e_currency::ticket ? &account.tickets
                                                     : nullptr;
    if (balance) {
        (void)_world.ledger.Move(Party::House("the reward shop"), *balance, quantity, "a reward item");
        answer.data.currency_cnt = balance->Amount();
        answer.data.currency_seq = balance->Sequence();
    }
    answer.data.rp_cnt = account.rewardPoints.Amount();
    answer.data.rp_seq = account.rewardPoints.Sequence();
    answer.data.gold_tot_after = account.gold.Amount();
    // Put in front, so the history runs from the newest entry to the oldest. Merchandise is
    // entered with state 1, everything else with state 2.
    _players[&account].history.prepend(QJsonObject{{"name", EnglishOf(item["nm"].toString())},
                                                   {"price", PointsText(item["price"].toInteger())},
                                                   {"time", _world.scheduler.WallTime().toString("yyyy-MM-dd HH:mm")},
                                                   {"email", request.email},
                                                   {"state", kind == _e_currency::merchandise ? 1 : 2},
                                                   {"image", item["i_idx"]}});
    link.Send(answer);
}

// --- The rake race

// Stakes groups by small blind, in hundredths.
QJsonObject Shop::RakeRaceBoard(Account& account, const QJsonObject& form) const {
    // The board is fixed apart from the stakes level, the dates and the names. Another event
    // number, or a race switched off, gives result 1 and nothing else.
    const QString& race = _world.rakeRace;
    if (form["eventno"].toString().toInt() != kRakeRaceEvent || race == "off")
        return {{"result", 1}};
    const int smallBlind = form["sb"].toString().toInt();
    // Each limit belongs to the lower group: a small blind of 5000 gives level 2 and 5001 gives
    // level 3. A missing or unreadable value counts as 0 and gives level 1.
    const int level = smallBlind <= 1000 ? 1 : smallBlind <= 5000 ? 2 : smallBlind <= 20000 ? 3 : 4;
    // Ended and not yet begun are the board's own, for the client's notices: the schedule still names the race.
    const QDateTime now = _world.scheduler.WallTime().toUTC();
    const World::Period period = _world.RakeRacePeriod();
    // "later" moves the race to a week that begins tomorrow. "ended" keeps the start of the period
    // and puts the end an hour ago. Any other setting shows the period as it is.
    const QDateTime start = race == "later" ? now.addDays(1) : period.start;
    const QDateTime end = race == "ended" ? now.addSecs(-3600) : race == "later" ? start.addDays(7) : period.end;
    const QString format = "yyyy-MM-dd HH:mm:ss";

    struct Prize {
        int kind;
        QString value;
    };
    static const std::vector<Prize> prizes{{11, "500000000"}, {15, "500"},     {13, "Sunday Main Event"},
                                           {16, "150"},       {11, "2000000"}, {3, ""},
                                           {2, ""},           {0, "500000"}};
    QJsonArray list;
    const auto& personas = _world.tables.personas;
    // At most 12 rows, fewer if there are fewer personas. There are 8 prizes, so ranks 8 to 12
    // share the last one.
    for (size_t i = 0; i < std::min<size_t>(personas.size(), 12); ++i) {
        const Prize& prize = prizes[std::min(i, prizes.size() - 1)];
        // Points fall by 6,500 a rank, from 98,000 for the first to 26,500 for the twelfth. The
        // index is made signed first, so the subtraction is done in signed numbers.
        list.append(QJsonObject{{"r", int(i + 1)},
                                {"n", personas[i].nickname},
                                {"cc", personas[i].country},
                                {"p", QLocale(QLocale::English).toString(qint64(98000 - 6500 * qint64(i)))},
                                {"c", prize.kind},
                                {"v", prize.value}});
    }
    // The player's own line is rank 14 with 12,500 points, which fits below the twelfth row's
    // 26,500.
    return {{"start", start.toString(format)},
            {"end", end.toString(format)},
            {"lv", level},
            {"r", 14},
            {"n", account.nickname},
            {"cc", account.country},
            {"p", "12,500"},
            {"c", -1}, // no prize at that rank
            {"v", ""},
            {"list", list}};
}

// --- Switches

Reply Shop::SetStore(const QStringList& words) {
    // The mode holds for all later purchases until it is set again. The reason matters only to
    // "fail" and is 4 when none is given.
    _storeMode = words[0];
    _failReason = words.value(1).isEmpty() ? 4 : words[1].toInt();
    return {};
}

Reply Shop::SetSoldOut(const QStringList& words) {
    const std::optional<int> number = ToCount(words[0]);
    if (!number || FindBy(_fixture["rewardShop"].toArray(), "num", *number).isEmpty())
        return Failure("no such reward item");
    // Numbers are only ever added, so the catalogue version never goes back. Naming an item a
    // second time changes nothing.
    _soldOut.insert(*number);
    return {};
}

} // namespace sandbox
