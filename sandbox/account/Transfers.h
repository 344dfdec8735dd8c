// Gold sent from one player to another: the limits, the recipient's lookup by nickname, the booking with a push to the
// receiver and a notice in the receiver's lobby, and the records of both. The second account sends gold when told.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/web/Profiles.h"

namespace sandbox {

struct TransferRecord {
    int64_t from = 0;
    int64_t to = 0;
    int64_t gold = 0; // hundredths
    QString message;
    QDateTime time; // UTC
};

class Transfers {
public:
    Transfers(World& world, WebServer& web, Profiles& profiles);

    // After every booked transfer, so that conversations can show it.
    std::vector<std::function<void(const TransferRecord&)>> transferred;
    // Other areas' entries of the lobby's queue of popups, added after the notices of gold received.
    std::vector<std::function<void(const Account&, std::vector<_s_popuplist_info>&)>> queuedPopups;

private:
    struct Limits {
        int64_t minimum = 1'000'000;      // hundredths
        int64_t maximum = 10'000'000'000; // 0: none
        int64_t daily = 1'000'000'000;
    };

    int64_t LeftToday(const Account& sender) const;
    void SendLimits(Link& link, const P_Gold_Transfer_MinMax_REQ& request);
    void CheckNickname(Link& link, const P_Gold_Transfer_NickName_Check_REQ& request);
    void Transfer(Link& link, const P_Gold_Transfer_REQ& request);
    _e_lcs_err_t Book(Account& sender, int64_t receiver, int64_t gold, const QString& message);
    void SendNotices(Link& link, const P_PupUpList_REQ& request);
    QJsonObject Records(Account& viewer, const QJsonObject& form) const;
    Reply SetLimits(const QStringList& words);
    Reply SendAsPlayer(const QStringList& words);

    World& _world;
    Profiles& _profiles;
    Limits _limits;
    std::vector<TransferRecord> _records;
    std::map<int64_t, std::vector<_s_popuplist_info>> _notices; // by receiver
};

} // namespace sandbox
