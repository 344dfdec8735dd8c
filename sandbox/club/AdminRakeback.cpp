// Switches for the club's money that a second host would change: the rate at which jewels buy club chips, the
// rakeback that the period's games leave owed, and a send-out by the club's master.

#include "protocol/club/ClubChipMessages.h"
#include "sandbox/club/Clubs.h"

namespace sandbox {

void Clubs::InstallRakeback() {
    _world.switches.Add("club-rate CLUB RATE", [this](const QStringList& words) {
        Club* club = state.Find(words[0].toInt());
        bool isNumber = false;
        const int rate = words[1].toInt(&isNumber);
        if (!club || !isNumber || rate < 0)
            return Failure("no such club or rate");
        club->exchangeRate = rate;
        return Reply{};
    });
    // The lowest and the highest rakeback percentage that the club's members may be given.
    _world.switches.Add("club-rake-bounds CLUB LOWEST HIGHEST", [this](const QStringList& words) {
        Club* club = state.Find(words[0].toInt());
        bool isLowest = false;
        bool isHighest = false;
        const int lowest = words[1].toInt(&isLowest);
        const int highest = words[2].toInt(&isHighest);
        if (!club || !isLowest || !isHighest || lowest < 0 || highest < lowest || highest > 100)
            return Failure("no such club, or bounds out of order");
        club->minRakeback = lowest;
        club->maxRakeback = highest;
        return Reply{};
    });
    // Each member is owed his rate of the rake he paid, less what he was paid already.
    _world.switches.Add("club-owed CLUB", [this](const QStringList& words) {
        Club* club = state.Find(words[0].toInt());
        if (!club)
            return Failure("no such club");
        for (ClubMember& member : club->members)
            member.rakebackOwed = std::max<int64_t>(member.fee * member.rakebackPercent / 100 - member.rakebackPaid, 0);
        return Reply{};
    });
    // The master sends whole CHIPS from the pool to the member USER.
    _world.switches.Add("club-send CLUB USER CHIPS", [this](const QStringList& words) {
        Club* club = state.Find(words[0].toInt());
        const std::optional<Persona> who = state.PersonaNamed(words[1]);
        ClubMember* member = club && who ? club->Member(who->userNo) : nullptr;
        const ClubMember* master = club ? club->Master() : nullptr;
        const int64_t amount = words[2].toLongLong() * 100;
        if (!member || !master || amount < 1 || !_world.ledger.Move(club->pool, member->chips, amount, "a send-out"))
            return Failure("no such member, or the pool lacks the chips");
        club->RecordTrade(ClubTrade::SendOut, false, *master, _world.scheduler.UnixSeconds(),
                          {{member->who.userNo, member->who.nickname, amount}});
        // The member hears of it as of the master's own send-out.
        const Account* account = _world.accounts.ByUserNo(member->who.userNo);
        if (Link* link = account ? _world.LinkOf(*account) : nullptr)
            link->Send(P_Club_Send_Out_ClaimBack_INFO{.type = club_send_out_claimback::send_out,
                                                      .club_no = club->number,
                                                      .balance = member->chips.Amount(),
                                                      .balance_seq = member->chips.Sequence()});
        return Reply{};
    });
}

} // namespace sandbox
