/*
 * Moves gold between two accounts and tells both sides. A client's request and the "transfer"
 * switch both end in Book, so the same limits and the same bookkeeping apply to either. Book
 * checks, moves the gold through the ledger and then adds the record, queues a notice for the
 * receiver and calls the listeners. The records feed the daily allowance and the web listing,
 * while the notices wait until the receiver's lobby asks for its popups. Amounts are held in
 * hundredths throughout.
 */
#include "sandbox/account/Transfers.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

constexpr int kRecordsTypeSent = 1;
constexpr int kRecordsTypeReceived = 2;

// Whole gold with up to two decimals, as the switches write it.
std::optional<int64_t> GoldOf(const QString& text) {
    // "12.5" gives 12 and "5", which is padded to "50", so the result is 1250; "12" alone gives
    // 1200. A third decimal or a second point is refused rather than rounded.
    const QStringList parts = text.split('.');
    bool ok = false;
    const qlonglong whole = parts[0].toLongLong(&ok);
    if (!ok || whole < 0 || parts.size() > 2 || parts.value(1).size() > 2)
        return std::nullopt;
    const int cents = parts.size() == 2 ? parts[1].leftJustified(2, '0').toInt(&ok) : 0;
    return ok ? std::optional(whole * 100 + cents) : std::nullopt;
}

} // namespace

Transfers::Transfers(World& world, WebServer& web, Profiles& profiles) : _world(world), _profiles(profiles) {
    Router& router = world.router;
    router.On(this, &Transfers::SendLimits);
    router.On(this, &Transfers::CheckNickname);
    router.On(this, &Transfers::Transfer);
    router.On(this, &Transfers::SendNotices);
    web.OnForm("msg", 16, std::bind_front(&Transfers::Records, this));
    world.switches.Add("transfer-limits MIN MAX DAILY", std::bind_front(&Transfers::SetLimits, this));
    world.switches.Add("transfer USER AMOUNT [TO] [MESSAGE...]", std::bind_front(&Transfers::SendAsPlayer, this));
}

// The allowance is summed afresh from the records, so nothing has to be reset at midnight. Records
// and today's date come from the same clock. With 1'000'000'000 a day and 400'000'000 sent,
// 600'000'000 is left; the floor of 0 matters when the daily limit is lowered below what was
// already sent.
int64_t Transfers::LeftToday(const Account& sender) const {
    const QDate today = _world.scheduler.WallTime().date();
    int64_t sent = 0;
    for (const TransferRecord& record : _records)
        if (record.from == sender.userNo && record.time.date() == today)
            sent += record.gold;
    return std::max<int64_t>(0, _limits.daily - sent);
}

// The balance field carries what the sender may still send today, not the gold he holds.
void Transfers::SendLimits(Link& link, const P_Gold_Transfer_MinMax_REQ&) {
    link.Send(P_Gold_Transfer_MinMax_RES{
        .min = _limits.minimum, .max = _limits.maximum, .balance = LeftToday(*link.account)});
}

void Transfers::CheckNickname(Link& link, const P_Gold_Transfer_NickName_Check_REQ& request) {
    const Persona* found = nullptr;
    for (const Account& account : _world.accounts.All())
        if (account.userNo != 0 && account.nickname.compare(request.nick_name, Qt::CaseInsensitive) == 0)
            found = &account;
    // A table's opponent has no account that could hold the gold: the nickname is unknown, as a server's would be.
    if (!found)
        return link.Send(P_Gold_Transfer_NickName_Check_RES{.errCd = gold_transfer_no_nickname});
    // The sender's own nickname gets its own code here, whereas Book answers a transfer to oneself
    // with gold_transfer_no_nickname.
    if (found->userNo == link.account->userNo)
        return link.Send(P_Gold_Transfer_NickName_Check_RES{.errCd = gold_transfer_myself});
    link.Send(P_Gold_Transfer_NickName_Check_RES{.user_no_ = found->userNo,
                                                 .uuid = QString::number(found->userNo),
                                                 .img_name = found->avatar,
                                                 .country_code = found->country});
}

// The balance and its sequence are read after Book, so a success shows the reduced amount and a
// refusal the amount as it stands.
void Transfers::Transfer(Link& link, const P_Gold_Transfer_REQ& request) {
    Account& sender = *link.account;
    const _e_lcs_err_t code = Book(sender, request.recv_user_no, request.gold, request.message);
    link.Send(P_Gold_Transfer_RES{.errCd = code,
                                  .recv_user_no = request.recv_user_no,
                                  .gold = sender.gold.Amount(),
                                  .gold_seq = sender.gold.Sequence()});
}

// Nothing is changed until every check has passed and the ledger has moved the gold, so a refusal
// leaves no record, notice or push behind.
_e_lcs_err_t Transfers::Book(Account& sender, int64_t receiver, int64_t gold, const QString& message) {
    Account* account = _world.accounts.ByUserNo(receiver);
    if (receiver == sender.userNo || !account)
        return gold_transfer_no_nickname;
    // A maximum of 0 lifts the limit on a single transfer, but the daily allowance still applies.
    // The minimum and the maximum are themselves allowed amounts.
    if (gold < _limits.minimum || (_limits.maximum != 0 && gold > _limits.maximum) || gold > LeftToday(sender))
        return transfer_no_gold;
    if (!_world.ledger.Move(sender.gold, account->gold, gold, "a gold transfer"))
        return gold_cnt_over;

    // The reference points into _records and holds only until that vector grows, so a listener
    // must not book another transfer from within its call.
    const TransferRecord& record =
        _records.emplace_back(TransferRecord{sender.userNo, receiver, gold, message, _world.scheduler.WallTime()});
    // The notice is queued whether or not the receiver is connected; a connected one also gets the
    // push below with his new balance.
    _notices[receiver].push_back({.type = popuplist::gold_transfer, .balance = gold, .nickname = sender.nickname});
    if (Link* link = _world.LinkOf(*account))
        link->Send(P_Gold_Transfer_INFO{
            .send_user_no = sender.userNo, .gold = account->gold.Amount(), .gold_seq = account->gold.Sequence()});
    for (const auto& listener : transferred)
        listener(record);
    return no_error;
}

// The lobby's queued popups: each notice of gold received, once.
void Transfers::SendNotices(Link& link, const P_PupUpList_REQ&) {
    P_PupUpList_RES answer;
    if (const auto queued = _notices.find(link.account->userNo); queued != _notices.end()) {
        // The list is moved out before its entry is erased, so a second request finds no notices.
        // The answer goes out even when it is empty.
        answer.data_list = std::move(queued->second);
        _notices.erase(queued);
    }
    for (const auto& add : queuedPopups)
        add(*link.account, answer.data_list);
    link.Send(answer);
}

// Newest first; "uno" 0 is every other player.
QJsonObject Transfers::Records(Account& viewer, const QJsonObject& form) const {
    const int64_t other = form["uno"].toString().toLongLong();
    const int type = form["type"].toString().toInt();
    // A missing or unreadable page_rows reads as 0 and becomes 1 row; 100 is the most one answer
    // holds.
    const int rows = std::clamp(form["page_rows"].toString().toInt(), 1, 100);
    QJsonArray list;
    for (auto record = _records.rbegin(); record != _records.rend() && list.size() < rows; ++record) {
        const bool sent = record->from == viewer.userNo;
        // The party is the other side of the transfer as the viewer sees it. Book refuses
        // transfers to oneself, so a record is either sent or received, not both.
        const int64_t party = sent ? record->to : record->from;
        if ((!sent && record->to != viewer.userNo) || (other != 0 && party != other) ||
            (type == kRecordsTypeSent && !sent) || (type == kRecordsTypeReceived && sent))
            continue;
        const Persona* who = _profiles.Find(party);
        list.append(QJsonObject{{"nick", who ? who->nickname : QString()},
                                {"t", sent ? kRecordsTypeSent : kRecordsTypeReceived},
                                {"i", QString::number(record->gold)},
                                {"dt", record->time.toString("yyyy-MM-dd HH:mm:ss")}});
    }
    QJsonObject answer;
    // With no matching record the answer has no "list" key at all, rather than an empty array.
    if (!list.isEmpty())
        answer["list"] = list;
    return answer;
}

Reply Transfers::SetLimits(const QStringList& words) {
    // All three amounts are read before any is stored, so one bad word leaves the old limits in
    // force. MAX may be 0 for no maximum.
    const auto minimum = GoldOf(words[0]), maximum = GoldOf(words[1]), daily = GoldOf(words[2]);
    if (!minimum || !maximum || !daily)
        return Failure("no such amount");
    _limits = {*minimum, *maximum, *daily};
    return {};
}

// USER sends AMOUNT gold to TO, or to whoever logged in last.
Reply Transfers::SendAsPlayer(const QStringList& words) {
    Account* sender = _world.accounts.ForSwitch(words[0]);
    const std::optional<int64_t> gold = GoldOf(words[1]);
    // value(2) gives an empty string when TO is left out, and mid(3) below is then empty too. A
    // message can therefore be given only after a TO.
    const Account* receiver = _world.accounts.ForSwitch(words.value(2));
    if (!sender || !gold || !receiver)
        return Failure("no such account or amount");
    const QString message = words.mid(3).join(' ');
    if (const _e_lcs_err_t code = Book(*sender, receiver->userNo, *gold, message); code != no_error)
        return Failure(QString("refused with %1").arg(int(code)));
    return {};
}

} // namespace sandbox
