/*
 * Answers web requests for notices and login-server requests for gifts out of one box per account,
 * which is created when it is first asked for. Both lists are kept oldest first by appending;
 * notices are turned round only when they are listed. Whatever changes a box must then bring the
 * account's counts up to date: a client's own request does so with SyncCounts, while a switch uses
 * Tell, which also asks a connected client to reload. Collected gifts are paid by the house
 * through the ledger, so that its audit still balances.
 */
#include "sandbox/account/Inbox.h"

#include <QJsonDocument>

#include <map>

namespace sandbox {
namespace {

// The time is converted to UTC first: 09:30 at an offset of +09:00 is written as 00:30:00.
QString TimeText(const QDateTime& time) {
    return time.toUTC().toString("yyyy-MM-dd HH:mm:ss");
}

// Ties the word of the `gift` switch to a currency and its stored unit: 50 gold are kept as 5000,
// 50 jewels as 50.
struct GiftKind {
    QString word;
    _e_currency currency;
    int64_t scale; // gold and reward points are kept in hundredths
};
// AddGifts goes through this table in order, so the order decides its mix. Merchandise is absent
// because it has no amount to pay; AddMerchandise makes those gifts.
const GiftKind kGiftKinds[] = {{"gold", _e_currency::gold, 100},
                               {"jewels", _e_currency::jewel, 1},
                               {"tickets", _e_currency::ticket, 1},
                               {"points", _e_currency::reword_point, 100}};

// Whole units, or with a scale of 100 up to two decimals: "999999999.99".
std::optional<int64_t> Amount(const QString& text, int64_t scale) {
    // At most twelve digits are taken, so that even a hundredfold value stays far inside 64 bits.
    // A sign, a space or a third decimal does not match.
    static const QRegularExpression whole("^(\\d{1,12})$"), decimal("^(\\d{1,12})(?:\\.(\\d{1,2}))?$");
    const QRegularExpressionMatch match = (scale == 100 ? decimal : whole).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The decimals are padded on the right: "12.5" gives 1200 + 50 = 1250, and "12.05" gives 1205.
    // Without decimals the padding yields "00" and adds nothing, which also covers the pattern for
    // whole units, as it has no second group.
    return match.captured(1).toLongLong() * scale + match.captured(2).leftJustified(2, '0').toLongLong();
}

// Set when at least one of the gifts asked for had expired, even if others were paid in the same
// answer.
constexpr _e_lcs_err_t kSomeExpired{1};
constexpr _e_lcs_err_t kNoSuchGift{3};
constexpr int32_t kWelcomeNumbers = 9001;

} // namespace

// Needs the accounts to be loaded already, as the welcome at the end goes to the first of them.
Inbox::Inbox(World& world, WebServer& web) : _world(world) {
    web.OnForm("inbox", 11, std::bind_front(&Inbox::ListNotices, this));
    web.OnForm("inbox", 12, std::bind_front(&Inbox::ReadNotice, this));
    web.OnForm("inbox", 13, std::bind_front(&Inbox::DeleteNotices, this));
    world.router.On(this, &Inbox::ListGifts);
    world.router.On(this, &Inbox::Collect);

    // Handlers read a required word by its index, so it must be there when they are called.
    // Optional words, in brackets here, are read with value() or after a check of the size.
    world.switches.Add("inbox-empty [USER]", std::bind_front(&Inbox::Empty, this));
    world.switches.Add("notices COUNT [EVENT]", std::bind_front(&Inbox::AddNotices, this));
    world.switches.Add("gifts COUNT", std::bind_front(&Inbox::AddGifts, this));
    world.switches.Add("gift gold|jewels|tickets|points AMOUNT [SECONDS]", std::bind_front(&Inbox::AddGift, this));
    world.switches.Add("gift-merchandise hoodie|protector [SECONDS]", std::bind_front(&Inbox::AddMerchandise, this));
    if (!world.accounts.All().empty())
        Welcome(world.accounts.All().front());
}

// The demo account starts with gifts to collect and notices to read, as a newcomer's inbox has.
void Inbox::Welcome(Account& account) {
    const QDateTime now = _world.scheduler.WallTime();
    using Translations = std::map<int, std::pair<QString, QString>>;
    // Listed oldest first, 26 hours and then 2 hours ago, because a box keeps that order and the
    // list shows its last entry first.
    const struct {
        const char* title;
        const char* body;
        Translations translations;
        int hoursAgo;
    } notices[] = {
        {"Welcome to Veltrane",
         "Your welcome gifts are waiting in the Gifts tab. Good luck at the tables!",
         {{int(_e_language::traditional_chinese),
           {"歡迎來到 Veltrane", "您的歡迎禮物正在「禮物」分頁等著您。祝您牌桌好運！"}},
          {int(_e_language::simplified_chinese),
           {"欢迎来到 Veltrane", "您的欢迎礼物正在“礼物”标签页等着您。祝您牌桌好运！"}},
          {int(_e_language::korean),
           {"Veltrane에 오신 것을 환영합니다",
            "환영 선물이 선물 탭에서 기다리고 있습니다. 테이블에서 행운을 빕니다!"}}},
         26},
        {"Tonight: Evening Deepstack",
         "Deep stacks, rebuys and an add-on. Register from the tournament list.",
         {{int(_e_language::traditional_chinese),
           {"今晚：Evening Deepstack", "深籌碼、重購與加購。請從錦標賽列表報名。"}},
          {int(_e_language::simplified_chinese),
           {"今晚：Evening Deepstack", "深筹码、重购和加购。请从锦标赛列表报名。"}},
          {int(_e_language::korean),
           {"오늘 밤: Evening Deepstack", "딥스택, 리바이와 애드온. 토너먼트 목록에서 등록하세요."}}},
         2},
    };
    // Numbered apart, so that those of the switches count from 1 all the same.
    int32_t number = kWelcomeNumbers;
    // The two notices become 9001 and 9002, and the gifts below go on with 9003 to 9005.
    for (const auto& [title, body, translations, hoursAgo] : notices)
        Of(account).notices.push_back({.number = number++,
                                       .title = title,
                                       .body = body,
                                       .translations = translations,
                                       .time = now.addSecs(-3600 * hoursAgo)});
    // Amounts are in whole units, so "5000" gold is stored as 500000. Each gift expires after 7 *
    // 86400 = 604800 seconds.
    for (const auto& [kind, amount] : {std::pair{"gold", "5000"}, {"jewels", "20"}, {"tickets", "1"}})
        Give(account, {kind, amount, QString::number(7 * 86400)}, number++);
    // Give() leaves the counts alone, so they are set here once: three gifts and two unread
    // notices.
    SyncCounts(account);
}

// Counts afresh from the box instead of adding and subtracting, so it may be called at any time
// and must be called after each change. A gift that has expired still counts until a collection
// drops it.
void Inbox::SyncCounts(Account& account) {
    const Box& box = Of(account);
    account.gifts = int(box.gifts.size());
    account.messages = int(std::ranges::count(box.notices, false, &Notice::isRead));
}

// As a server does when the inbox has changed behind the client's back.
void Inbox::Tell(Account& account) {
    // The counts come first, so that they are already right when the client reacts to the message.
    // Without a connection only the counts change.
    SyncCounts(account);
    if (Link* link = _world.LinkOf(account))
        link->Send(P_Gift_Reload_INFO());
}

// --- Notices, newest first

// A notice in the language of the account's settings where the house wrote it in that language, else as it stands.
std::pair<QString, QString> Inbox::TextsFor(const Notice& notice, const Account& account) {
    // Settings that are no valid JSON, or that name no language, read as 0 instead of failing.
    const int language = QJsonDocument::fromJson(account.settings.toUtf8())["language"].toInt();
    const auto translated = notice.translations.find(language);
    // Notices made by the switches have no translations and so take the second branch.
    return translated != notice.translations.end() ? translated->second : std::pair{notice.title, notice.body};
}

QJsonObject Inbox::ListNotices(Account& account, const QJsonObject& form) {
    const std::vector<Notice>& notices = Of(account).notices;
    // Form fields arrive as text. A missing or unreadable one converts to 0 and is raised to 1, so
    // the first page is given.
    const int rows = std::max(1, form["page_rows"].toString().toInt());
    const int page = std::max(1, form["page"].toString().toInt());
    QJsonArray list;
    for (int index = (page - 1) * rows; index < std::min<int>(page * rows, int(notices.size())); ++index) {
        // The index counts from the newest. With 25 notices and 10 rows, page 2 covers indexes 10
        // to 19 and so takes notices[14] down to notices[5]. A page past the end gives an empty
        // list.
        const Notice& notice = notices[notices.size() - 1 - index];
        list.append(QJsonObject{{"num", notice.number},
                                {"sender", notice.sender},
                                {"new", notice.isRead ? 0 : 1},
                                {"c", notice.kind},
                                {"t", TextsFor(notice, account).first},
                                {"dt", TimeText(notice.time)}});
    }
    return {{"list", list}};
}

// Reading has a side effect: the notice counts as read from now on, whether the request came
// through the inbox or the club service.
QJsonObject Inbox::ReadNotice(Account& account, const QJsonObject& form) {
    std::vector<Notice>& notices = Of(account).notices;
    const auto notice = std::ranges::find(notices, form["num"].toString().toInt(), &Notice::number);
    // Only a failure carries a `result`; an answer with the notice has none.
    if (notice == notices.end())
        return {{"result", 1}};
    notice->isRead = true;
    SyncCounts(account);
    // value() gives an empty string for a text that is not there: a club's notice from the switch
    // has two, so its s3 is empty, and a house notice has none.
    return {{"c", notice->kind},
            {"sender", notice->sender},
            {"s1", notice->texts.value(0)},
            {"s2", notice->texts.value(1)},
            {"s3", notice->texts.value(2)},
            {"t", TextsFor(*notice, account).first},
            {"b", TextsFor(*notice, account).second}};
}

// A number deletes that notice, 0 every notice that has been read.
QJsonObject Inbox::DeleteNotices(Account& account, const QJsonObject& form) {
    // Numbers start at 1, which leaves 0 free to mean all that have been read; unread notices
    // survive that.
    const int32_t number = form["num"].toString().toInt();
    std::erase_if(Of(account).notices,
                  [&](const Notice& notice) { return number == 0 ? notice.isRead : notice.number == number; });
    SyncCounts(account);
    return {};
}

// --- Gifts, oldest first

void Inbox::ListGifts(Link& link, const P_InBox_List_REQ& request) {
    // The link must belong to a signed-in account. Gifts that have expired are listed too, since
    // only Collect removes them.
    const std::vector<Gift>& gifts = Of(*link.account).gifts;
    const int rows = std::max(1, request.row_cnt);
    const int page = std::max(1, request.page);
    // Repeats the row count and page as they were asked, not the values raised to 1 above.
    P_InBox_List_RES answer{.row_cnt = request.row_cnt, .page = request.page};
    for (int index = (page - 1) * rows; index < std::min<int>(page * rows, int(gifts.size())); ++index)
        answer.list_data.push_back(gifts[index].info);
    link.Send(answer);
}

// Collects one gift, or with 0 all of them; gifts that have expired are dropped and not paid.
void Inbox::Collect(Link& link, const P_InBox_Gift_Collect_REQ& request) {
    Account& account = *link.account;
    std::vector<Gift>& gifts = Of(account).gifts;
    const QDateTime now = _world.scheduler.WallTime();
    P_InBox_Gift_Collect_RES answer;
    // Checked before anything changes, so an unknown number leaves the box as it was. Asking for 0
    // with an empty box is no error and gets an answer without rows.
    if (request.gift_num != 0 &&
        std::ranges::none_of(gifts, [&](const Gift& g) { return g.info.num == request.gift_num; }))
        return link.Send(P_InBox_Gift_Collect_RES{.errCd = kNoSuchGift});
    // The iterator moves on either by ++ for a gift that stays or by the result of erase() for one
    // that goes; doing both would skip a gift.
    for (auto gift = gifts.begin(); gift != gifts.end();) {
        if (request.gift_num != 0 && gift->info.num != request.gift_num) {
            ++gift;
            continue;
        }
        // An invalid expiry means never. A gift is still paid at the very moment of its expiry,
        // and refused only after it.
        if (gift->expiry.isValid() && gift->expiry < now) {
            // The loop goes on: of three gifts with one expired, two are paid and the answer has
            // two rows together with this code.
            answer.errCd = kSomeExpired;
        } else {
            // Stays null for a currency without a balance on the account, such as merchandise.
            Balance* balance = gift->info.currency == _e_currency::gold           ? &account.gold
                               : gift->info.currency == _e_currency::jewel        ? &account.jewels
                               : gift->info.currency == _e_currency::ticket       ? &account.tickets
                               : gift->info.currency == _e_currency::reword_point ? &account.rewardPoints
                                                                                  : nullptr;
            // The count is already in the stored unit, so it moves unscaled.
            if (balance) {
                (void)_world.ledger.Move(Party::House("a gift of the house"), *balance, gift->info.cnt,
                                         "an inbox gift collected");
                // Filled in after the move, so two gifts of gold give two rows, each with the
                // balance as it stood after that gift.
                answer.list_data.push_back(
                    {.currency = gift->info.currency, .balance = balance->Amount(), .seq = balance->Sequence()});
            } else {
                answer.list_data.push_back({.currency = gift->info.currency});
            }
        }
        // Paid, expired and merchandise gifts all go, so asking again for the same number pays
        // nothing and gets kNoSuchGift.
        gift = gifts.erase(gift);
    }
    SyncCounts(account);
    link.Send(answer);
}

// --- Switches

// Plain notices from the house; with an EVENT, numbered notices of a club.
Reply Inbox::AddNotices(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch({});
    const std::optional<int> count = ToCount(words[0]);
    // Without an EVENT, or with one that is no number, this is 0 and makes a plain house notice.
    const int kind = words.value(1).toInt();
    if (!account || !count)
        return Failure("no such count or account");
    const QDateTime now = _world.scheduler.WallTime();
    for (int index = 1; index <= *count; ++index) {
        // Notices and gifts draw on the same counter: after three notices on a fresh sandbox, the
        // next gift is number 4.
        const int32_t number = _nextNumber++;
        // Times are ten minutes apart and end now: for a COUNT of 3 they lie 1200, 600 and 0
        // seconds back. The newest is thus appended last, as the box requires.
        Of(*account).notices.push_back({.number = number,
                                        .sender = kind ? "Harbour Club" : QString(),
                                        .title = QString("Notice %1").arg(number),
                                        .body = QString("This is notice %1 of the house.").arg(number),
                                        .kind = kind,
                                        .texts = kind ? QStringList{"Harbour Club", "Demo"} : QStringList{},
                                        .time = now.addSecs(-600 * (*count - index))});
    }
    // Told once after the loop, so the client reloads once for the whole batch.
    Tell(*account);
    return {};
}

// A mix of gold, jewels, a ticket and reward points, none of which expires.
Reply Inbox::AddGifts(const QStringList& words) {
    const std::optional<int> count = ToCount(words[0]);
    if (!count)
        return Failure("no such count");
    for (int index = 0; index < *count; ++index) {
        const GiftKind& kind = kGiftKinds[index % std::size(kGiftKinds)];
        // Amounts rise by 10 as the kinds take turns: 10 gold, 20 jewels, 30 tickets, 40 points,
        // then 50 gold. Each goes through AddGift, so a connected client is told once per gift.
        const Reply added = AddGift({kind.word, QString::number(10 * (index + 1))});
        if (!added.ok)
            return added;
    }
    return {};
}

Reply Inbox::AddGift(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch({});
    if (!account)
        return Failure("no such account");
    const Reply given = Give(*account, words);
    // A refused gift has changed nothing, so there is nothing to tell.
    if (given.ok)
        Tell(*account);
    return given;
}

// One of the reward shop's goods, named as the shop names it.
Reply Inbox::AddMerchandise(const QStringList& words) {
    static const std::map<QString, QString> names{{"hoodie", "Veltrane hoodie"}, {"protector", "Card protector"}};
    Account* account = _world.accounts.ForSwitch({});
    const auto name = names.find(words.value(0));
    if (!account || name == names.end())
        return Failure("no such account or merchandise");
    // Built only after the checks, so a refused command uses up no number.
    Gift gift;
    gift.info = {.num = _nextNumber++,
                 .currency = _e_currency::merchandise,
                 .tick_name = name->second,
                 .cnt = 1,
                 .notification_body = "A gift from the house."};
    // Collect goes by `expiry`, while the client is sent the text in `end_date`, so both are set
    // together. A negative SECONDS makes a gift that has already expired.
    if (words.size() > 1) {
        gift.expiry = _world.scheduler.WallTime().addSecs(words[1].toLongLong());
        gift.info.end_date = TimeText(gift.expiry);
    }
    Of(*account).gifts.push_back(gift);
    Tell(*account);
    return {};
}

// Empties the inbox of gifts and notices.
Reply Inbox::Empty(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(0));
    if (!account)
        return Failure("no such account");
    // The number counter is not reset, so later notices and gifts do not reuse the numbers of
    // those removed.
    Of(*account) = {};
    Tell(*account);
    return {};
}

// Expects the kind, the amount and perhaps the seconds until expiry. It only adds the gift; the
// caller must see to the counts, as Welcome and AddGift do.
Reply Inbox::Give(Account& account, const QStringList& words, int32_t number) {
    const auto kind = std::ranges::find(kGiftKinds, words[0], &GiftKind::word);
    // An unknown kind, a malformed amount and an amount of zero all end up as 0 and share one
    // refusal. The kind is looked at only when it was found.
    const int64_t amount = kind == std::end(kGiftKinds) ? 0 : Amount(words[1], kind->scale).value_or(0);
    if (amount <= 0)
        return Failure("no such kind or amount");
    Gift gift;
    gift.info = {.num = number ? number : _nextNumber++,
                 .currency = kind->currency,
                 .tick_name = kind->currency == _e_currency::ticket ? "Sunday Main Event ticket" : "",
                 .cnt = amount,
                 .notification_body = "A gift from the house."};
    if (words.size() > 2) {
        gift.expiry = _world.scheduler.WallTime().addSecs(words[2].toLongLong());
        gift.info.end_date = TimeText(gift.expiry);
    }
    Of(account).gifts.push_back(gift);
    return {};
}

} // namespace sandbox
