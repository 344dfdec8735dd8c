// Data exports: the login server creates the order and charges its jewels; the data web API mails it, a minute
// later, and lists the club's orders with whether each has gone out.

#include "protocol/club/ClubRakebackMessages.h"
#include "sandbox/club/AdminStats.h"

#include <QJsonArray>

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

constexpr int kRefused = 1;
constexpr int kNoSuchExport = 2;
constexpr Duration kMailTime = std::chrono::seconds(60);

QString UtcText(const QDateTime& time) {
    return time.toUTC().toString("yyyy-MM-dd HH:mm:ss");
}

// The hosts and agents of the club.
bool MayExport(const ClubMember* member) {
    return member && member->role != Role::Member;
}

} // namespace

// Rounds to the nearest whole day, whichever end comes first. A period of 604799 seconds, one
// short of a week, counts as 7 days, and an hour more or less does not change the count. Less than
// half a day gives 0, which Cost does not price.
int ClubExports::Days(int64_t from, int64_t to) {
    constexpr int64_t kDay = 86400;
    return int((std::abs(to - from) + kDay / 2) / kDay);
}

// The first row whose upTo covers the days sets the price, so the rows must stay in ascending
// order. The trade record's price replaces the base price, while the other two are added: 10 days
// with trade record and diamonds cost 4200 + 1800 = 6000. A result of 0 means that the period
// cannot be ordered, being under 1 day or over 31.
int64_t ClubExports::Cost(int days, bool tradeRecord, bool diamonds, bool unionData) {
    struct Prices {
        int upTo;
        int64_t base, trade, diamond, unionData;
    };
    constexpr Prices kPrices[] = {{1, 200, 350, 150, 600}, {7, 800, 1400, 600, 2400}, {31, 2400, 4200, 1800, 7200}};
    if (days < 1)
        return 0;
    for (const Prices& prices : kPrices)
        if (days <= prices.upTo)
            return (tradeRecord ? prices.trade : prices.base) + (diamonds ? prices.diamond : 0) +
                   (unionData ? prices.unionData : 0);
    return 0;
}

ClubExports::ClubExports(World& world, WebServer& web, Clubs& clubs) : _world(world), _clubs(clubs) {
    world.router.On(this, &ClubExports::OrderExport);
    web.OnForm("data", 1, std::bind_front(&ClubExports::Mail, this));
    web.OnForm("data", 2, std::bind_front(&ClubExports::List, this));
    // The order is made at once, and only its answer waits, as on a busy server.
    world.switches.Add("export-slow SECONDS", [this](const QStringList& words) {
        // A missing word reads as empty text and fails the conversion. Setting 0 makes answers
        // immediate again.
        bool isNumber = false;
        const double seconds = words.value(0).toDouble(&isNumber);
        if (!isNumber || seconds < 0)
            return Failure("SECONDS, 0 or more");
        _answerDelay = Duration(int64_t(seconds * 1000));
        return Reply{};
    });
}

void ClubExports::OrderExport(Link& link, const P_Club_Export_Step1_REQ& request) {
    Club* club = _clubs.state.Find(request.club_no);
    const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
    Account& account = *link.account;
    P_Club_Export_Step1_RES answer{.club_no = request.club_no};
    // An agent may add neither the diamond statement nor the union's data; a club outside a union has no union data.
    const bool agent = me && me->role == Role::Agent;
    // This differs from the request only when union data was asked for and the club has none to
    // give, which the check below refuses.
    const bool unionData = request.union_data_check && club && club->unionNumber != 0;
    const int64_t cost = Cost(Days(request.from_time, request.to_time), request.trade_record_check,
                              request.diamond_statement_check, request.union_data_check);
    // The rights are checked before the ledger is touched, so a refused member is not charged. A
    // period without a price gets the same code as a lack of jewels.
    if (!MayExport(me) || (agent && (request.diamond_statement_check || request.union_data_check)) ||
        request.union_data_check != unionData)
        answer.errCd = club_data_export_not_club_member;
    else if (cost == 0 || !_world.ledger.Move(account.jewels, Party::House("a data export"), cost, "a data export"))
        answer.errCd = club_data_export_no_jewel;
    else {
        Order& order = _orders.emplace_back();
        // The number is the size after adding, so order 1 sits at index 0. Mail finds orders by
        // number - 1, which holds only while orders are neither removed nor reordered.
        order.number = int32_t(_orders.size());
        order.club = club->number;
        order.orderedBy = account.userNo;
        order.email = request.email;
        order.from = request.from_time;
        order.to = request.to_time;
        order.ordered = _world.scheduler.WallTime();
        answer.export_num = order.number;
    }
    // The balance is read after the charge and before any delay, so a late answer still shows the
    // jewels as they were when the order was made.
    answer.jewel_balance = account.jewels.Amount();
    answer.jewel_seq = account.jewels.Sequence();
    if (_answerDelay == Duration{})
        return link.Send(answer);
    // The player may disconnect during the wait. The pointer is therefore looked up among the
    // current links before it is used.
    _sending.push_back(_world.scheduler.After(_answerDelay, [this, link = &link, answer] {
        if (std::ranges::find(_world.links, link) != _world.links.end())
            link->Send(answer);
    }));
}

// The number, the club and the account that placed the order must all match, so another host
// cannot have the order mailed.
QJsonObject ClubExports::Mail(Account& account, const QJsonObject& form) {
    const int32_t number = form["num"].toString().toInt();
    const int32_t club = form["club"].toString().toInt();
    const auto order = std::ranges::find_if(_orders, [&](const Order& one) {
        return one.number == number && one.club == club && one.orderedBy == account.userNo;
    });
    if (order == _orders.end())
        return {{"result", kNoSuchExport}};
    // Asking again for the same order succeeds with the same empty answer but does not start a
    // second mail.
    if (!order->mailed) {
        order->mailed = true;
        // The task keeps the number instead of the iterator, because orders added during the
        // minute may move the others in memory.
        _sending.push_back(_world.scheduler.After(kMailTime, [this, number] {
            if (number >= 1 && number <= std::ssize(_orders))
                _orders[number - 1].sent = true;
        }));
    }
    return {};
}

// Hosts and agents see the orders of the whole club, not just their own. An order shows "c" as 0
// from the request to mail it until the mail time has passed.
QJsonObject ClubExports::List(Account& account, const QJsonObject& form) const {
    const Club* club = _clubs.state.Find(form["club"].toString().toInt());
    if (!club || !MayExport(club->Member(account.userNo)))
        return {{"result", kRefused}};
    QJsonArray rows;
    // Newest first; an order that was never asked to be mailed is not listed.
    for (auto order = _orders.rbegin(); order != _orders.rend(); ++order)
        if (order->club == club->number && order->mailed)
            rows.append(QJsonObject{{"no", order->number},
                                    {"c", order->sent ? 1 : 0},
                                    {"e", order->email},
                                    {"dt", UtcText(order->ordered)},
                                    {"dt_from", UtcText(QDateTime::fromSecsSinceEpoch(order->from, Qt::UTC))},
                                    // The last second that the period covers.
                                    {"dt_to", UtcText(QDateTime::fromSecsSinceEpoch(order->to - 1, Qt::UTC))}});
    return {{"list", rows}};
}

} // namespace sandbox
