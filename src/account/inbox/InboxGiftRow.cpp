/*
 * Turns a gift record into what its row shows and keeps the remaining time current. LookOf picks
 * texts, icon and expiry, from the gift itself or from a table of numbered events; Set writes them
 * to the row and starts the countdown where there is a readable end date. A tap hands the stored
 * gift to the callback given to Set. Rows are reused, so Set must replace whatever the previous
 * gift left behind, its running countdown included.
 */
#include "account/inbox/InboxGiftRow.h"

#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"

REGISTER_BEHAVIOUR(gridItem_Inbox_GiftItem);

namespace {

using enum _e_currency;

constexpr double kCountdownStep = 0.1;

// A gift that the server grants by itself for an event: its texts, what it is, and whether it can expire.
struct Event {
    int32_t number;
    const char* titleTerm; // null: the ticket's name and count
    // Filled with automail_1, and also with automail_2 when titleTerm is null.
    const char* textTerm;
    _e_currency kind;
    bool expires;
};

// Searched by number and the first match wins, so numbers must stay unique. The ticket rows are
// the ones with a null titleTerm.
constexpr Event kEvents[] = {
    {4001, "4001_title", "4001", jewel, false},
    {4002, "4002_title", "4002", gold, false},
    {4003, "4003_title", "4003", reword_point, false},
    {4004, nullptr, "4004", ticket, true},
    {4011, "mtt_leaderboard_inbox_title3", "mtt_leaderboard_inbox_main3", jewel, true},
    {4012, "mtt_leaderboard_inbox_title4", "mtt_leaderboard_inbox_main4", gold, true},
    {4013, "mtt_leaderboard_inbox_title5", "mtt_leaderboard_inbox_main5", reword_point, true},
    {4014, nullptr, "mtt_leaderboard_inbox_main6", ticket, true},
    {4021, "rakerace_inbox_title3", "rakerace_inbox_main3", jewel, true},
    {4022, "rakerace_inbox_title4", "rakerace_inbox_main4", gold, true},
    {4023, "rakerace_inbox_title5", "rakerace_inbox_main5", reword_point, true},
    {4024, nullptr, "rakerace_inbox_main6", ticket, true},
    {5001, nullptr, "5001", ticket, false},
    {5002, nullptr, "5002", ticket, false},
    {5003, nullptr, "5003", ticket, false},
    {5004, nullptr, "5004", ticket, true},
    {5005, nullptr, "5005", ticket, true},
};

struct Kind {
    _e_currency currency;
    const char* mark;
};
// Merchandise has no mark here; its icon comes from its name.
constexpr Kind kKinds[] = {{gold, "gold"}, {ticket, "ticket"}, {jewel, "jewel"}, {reword_point, "reward_point"}};

// Hundredths rounded to at most one decimal, halves away from zero: 2550 is 25.5, 2556 is 25.6, 2500 is 25.
QString TenthsText(int64_t hundredths) {
    // For 2556 this is (2556 + 5) / 10 = 256, which splits into 25 and 6 and gives 25.6. The sign
    // depends on the rounded value: -4 becomes 0 tenths and shows 0 without a minus, while -5
    // becomes 1 and shows -0.1.
    const int64_t tenths = (std::abs(hundredths) + 5) / 10;
    const QString sign = hundredths < 0 && tenths ? "-" : "";
    const int64_t tenth = tenths % 10;
    return sign + GlobalFunction::GroupDigits(tenths / 10) + (tenth ? '.' + QString::number(tenth) : QString());
}

QString PlainTitle(const _s_inbox_gitf_info& gift) {
    switch (gift.currency) {
    case gold: return Format("{0} Gold", GlobalFunction::DisplayChipText(gift.cnt));
    case ticket: return Format("{0} x {1}", gift.tick_name, gift.cnt);
    case merchandise: return gift.tick_name;
    case jewel: return Format("{0} Diamond", GlobalFunction::GroupDigits(gift.cnt));
    case reword_point: return Format("{0} Reward Point", TenthsText(gift.cnt));
    default: return {};
    }
}

} // namespace

// A notification of 0 is a plain gift with its own text. A number that the table does not hold
// leaves title and text empty, but the icon still follows the gift's currency and the gift counts
// as expiring.
GiftLook LookOf(const _s_inbox_gitf_info& gift) {
    _e_currency kind = gift.currency;
    GiftLook look;
    if (gift.notification == 0) {
        look.title = PlainTitle(gift);
        look.text = gift.notification_body;
    } else if (const Event* event = std::ranges::find(kEvents, gift.notification, &Event::number);
               event != std::end(kEvents)) {
        const QString &s1 = gift.automail_1, &s2 = gift.automail_2;
        // A ticket event carries name and count in its two values: "Sunday" and "2" give "Sunday x
        // 2".
        look.title = event->titleTerm ? Terms::Format(event->titleTerm, s1) : Format("{0} x {1}", s1, s2);
        look.text = event->titleTerm ? Terms::Format(event->textTerm, s1) : Terms::Format(event->textTerm, s1, s2);
        // For an event the table's kind decides the icon, not the currency in the record.
        kind = event->kind;
        look.expires = event->expires;
    }
    // Merchandise without a name falls through to the marks, finds none and keeps an empty sprite.
    if (kind == merchandise && !gift.tick_name.isEmpty())
        look.sprite = "merchandise/" + gift.tick_name;
    else if (const Kind* found = std::ranges::find(kKinds, kind, &Kind::currency); found != std::end(kKinds))
        look.sprite = QString("mark/") + found->mark;
    return look;
}

void gridItem_Inbox_GiftItem::Awake() {
    // Bound once for the row's life; the callback and gift are looked up at the tap, so a reused
    // row accepts the gift it shows now.
    _buttonAccept.OnClick(this, [this] {
        UIUtil::PlayClick();
        if (_onAccept)
            _onAccept(_listData);
    });
}

void gridItem_Inbox_GiftItem::Set(const _s_inbox_gitf_info& gift, OnAccept onAccept) {
    // Stopped first: a countdown left running would write over the new gift's label, even one that
    // says unlimited.
    _countdown.Stop();
    _listData = gift;
    _onAccept = std::move(onAccept);
    const GiftLook look = LookOf(gift);
    _imageGiftIcon.SetSprite(look.sprite);
    _textTitle.SetText(look.title);
    _textMessage.SetText(look.text);

    if (!look.expires || gift.end_date.isEmpty()) {
        _textRemainTime.SetTerm("clubgame_unlimited");
        return;
    }
    _expireTime = GlobalFunction::ParseDateTime(gift.end_date);
    // Rows are reused: a time that cannot be read shows nothing rather than the time of the gift shown before.
    if (!_expireTime.isValid())
        return _textRemainTime.SetText({});
    // Written at once, because the countdown waits a step before its first update.
    _textRemainTime.SetText(GlobalFunction::GetRemainTimeString(
        std::chrono::milliseconds(GlobalFunction::GetCurrentUTCTime().msecsTo(_expireTime))));
    _countdown = StartRoutine(DoCountDown());
}

Routine gridItem_Inbox_GiftItem::DoCountDown() {
    for (;;) {
        co_await Seconds(kCountdownStep);
        // Measured against the clock each time instead of subtracting steps, so late steps do not
        // add up to an error.
        const std::chrono::milliseconds left(GlobalFunction::GetCurrentUTCTime().msecsTo(_expireTime));
        // Exactly 0 ms is still shown as time left; the first negative value ends the loop and
        // puts up the expired text.
        if (left.count() < 0)
            break;
        _textRemainTime.SetText(GlobalFunction::GetRemainTimeString(left));
    }
    _textRemainTime.SetTerm("common_expired");
}
