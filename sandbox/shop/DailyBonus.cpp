#include "sandbox/shop/DailyBonus.h"

namespace sandbox {

DailyBonus::DailyBonus(World& world, Transfers& transfers)
    : _world(world), _rewards(world.Fixture("web.json")["dailyBonus"].toArray()) {
    transfers.queuedPopups.push_back([this](const Account& account, std::vector<_s_popuplist_info>& queue) {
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
    balance.Add(amount);
    answer = {.data = {.currency = kind,
                       .add_currency_cnt = static_cast<int32_t>(amount),
                       .balance = balance.Amount(),
                       .seq = balance.Sequence()}};
    link.Send(answer);
}

// The lobby hears of it at its next queue, which it asks for as it opens.
Reply DailyBonus::SetDay(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    const std::optional<int> day = ToCount(words[0]);
    if (!account || (words[0] != "off" && !day))
        return Failure("no such day or account");
    if (words[0] == "off")
        _days.erase(account);
    else
        _days[account] = *day;
    return {};
}

} // namespace sandbox
