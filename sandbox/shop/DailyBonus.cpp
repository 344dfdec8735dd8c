#include "sandbox/shop/DailyBonus.h"

namespace sandbox {

DailyBonus::DailyBonus(World& world, Transfers& transfers)
    : _world(world), _rewards(world.Fixture("web.json")["dailyBonus"].toArray()) {
    transfers.queuedPopups.push_back([this](const Account& account, std::vector<_s_popuplist_info>& queue) {
        OfferToday(account);
        if (const auto day = _days.find(&account); day != _days.end())
            queue.push_back({.type = popuplist::daily_bonus, .balance = day->second});
    });
    world.router.On(this, &DailyBonus::Collect);
    world.switches.Add("dailybonus DAY|off [USER]", std::bind_front(&DailyBonus::SetDay, this));
}

// A day without a reward in the table, or none waiting, is refused.
void DailyBonus::Collect(Link& link, const P_Dailybonus_Collect_REQ&) {
    Account& account = *link.account;
    P_Dailybonus_Collect_RES answer{.errCd = _e_lcs_err_t::common_unknown};
    const auto waiting = _days.find(&account);
    const int day = waiting == _days.end() ? 0 : waiting->second;
    if (day < 1 || day > _rewards.size())
        return link.Send(answer);
    _days.erase(waiting);

    const QJsonObject entry = _rewards.at(day - 1).toObject();
    const auto kind = static_cast<_e_currency>(entry["currency"].toInt());
    const int64_t amount = kind == _e_currency::ticket ? 1 : entry["cnt"].toInteger();
    Balance& balance = kind == _e_currency::gold           ? account.gold
                       : kind == _e_currency::jewel        ? account.jewels
                       : kind == _e_currency::reword_point ? account.rewardPoints
                                                           : account.tickets;
    (void)_world.ledger.Move(Party::House("the daily bonus"), balance, amount, "the daily bonus");
    answer = {.data = {.currency = kind,
                       .add_currency_cnt = static_cast<int32_t>(amount),
                       .balance = balance.Amount(),
                       .seq = balance.Sequence()}};
    link.Send(answer);
}

// The day's first queue of popups, which the lobby asks for as it opens after a sign-in, brings the next day of a
// streak of days in a row, or the first day again after a day without a sign-in.
void DailyBonus::OfferToday(const Account& account) {
    const QDate today = _world.scheduler.WallTime().toUTC().date();
    Streak& streak = _streaks[&account];
    if (!_world.lively || streak.offered == today || _rewards.isEmpty())
        return;
    const bool inARow = streak.offered.isValid() && streak.offered.addDays(1) == today;
    streak.day = inARow ? streak.day % int(_rewards.size()) + 1 : 1;
    streak.offered = today;
    _days[&account] = streak.day;
}

// The lobby hears of it at its next queue, which it asks for as it opens. Either way, the day has had its bonus.
Reply DailyBonus::SetDay(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    const std::optional<int> day = ToCount(words[0]);
    if (!account || (words[0] != "off" && !day))
        return Failure("no such day or account");
    Streak& streak = _streaks[account];
    streak.offered = _world.scheduler.WallTime().toUTC().date();
    if (words[0] == "off")
        return _days.erase(account), Reply{};
    streak.day = *day;
    _days[account] = *day;
    return {};
}

} // namespace sandbox
