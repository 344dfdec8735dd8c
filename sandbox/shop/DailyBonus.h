// The daily bonus: a day reached, queued in the lobby's popups until it is collected, and its reward credited.
#pragma once

#include "sandbox/account/Transfers.h"

#include <map>

namespace sandbox {

class DailyBonus {
public:
    DailyBonus(World& world, Transfers& transfers);

private:
    void OfferToday(const Account& account);
    void Collect(Link& link, const P_Dailybonus_Collect_REQ& request);
    Reply SetDay(const QStringList& words);

    World& _world;
    QJsonArray _rewards;
    std::map<const Account*, int> _days; // the day waiting to be collected
    struct Streak {
        QDate offered; // the last day on which a bonus was offered
        int day = 0;   // the day of the table that it was
    };
    std::map<const Account*, Streak> _streaks;
};

} // namespace sandbox
