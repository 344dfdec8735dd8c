// Switches that fill a club with scripted members and set their roles, for lists long enough to page through.

#include "sandbox/club/Clubs.h"
#include "sandbox/core/Switches.h"

namespace sandbox {

void Clubs::InstallMemberSwitches() {
    Switches& switches = _world.switches;
    // COUNT new members named "Guest 001" on, each with its own fee, hands and last login.
    switches.Add("club-crowd CLUB COUNT", [this](const QStringList& words) {
        Club* club = state.Find(words.value(0).toInt());
        bool isNumber = false;
        const int count = words.value(1).toInt(&isNumber);
        if (!club || !isNumber || count < 0)
            return Failure("no such club, or no count");
        constexpr int64_t kFirstGuest = 950001;
        const int64_t first = kFirstGuest + int64_t(club->number) * 10000 + int64_t(club->members.size());
        // Last seen 53 minutes apart, the first five minutes ago: four hundred guests reach two weeks back.
        const int64_t now = _world.scheduler.UnixSeconds();
        for (int i = 0; i < count; ++i) {
            const QString name = QString("Guest %1").arg(i + 1, 3, 10, QChar('0'));
            const Persona who{.userNo = first + i,
                              .userId = QString("guest%1").arg(first + i),
                              .nickname = name,
                              .country = i % 3 == 0   ? "KR"
                                         : i % 3 == 1 ? "GB"
                                                      : "US",
                              .avatar = QString("avata_%1.png").arg(i % 9 + 1, 2, 10, QChar('0'))};
            state.players.push_back(who);
            state.AddMember(*club, who, Role::Member);
            ClubMember& member = club->members.back();
            member.fee = int64_t(i + 1) * 150;
            member.hands = (i + 1) * 7;
            member.winnings = (i % 2 ? 1 : -1) * int64_t(i) * 125;
            member.lastLogin = now - 60 * (5 + int64_t(i) * 53);
        }
        return Reply{};
    });
    // As if another host had changed the member's role.
    switches.Add("club-role CLUB USER ROLE", [this](const QStringList& words) {
        Club* club = state.Find(words.value(0).toInt());
        const std::optional<Persona> who = state.PersonaNamed(words.value(1));
        ClubMember* member = club && who ? club->Member(who->userNo) : nullptr;
        const QString role = words.value(2);
        if (!member || (role != "S" && role != "M" && role != "A" && role != "R"))
            return Failure("no such member or role");
        const Role was = member->role;
        member->role = static_cast<Role>(role[0].toLatin1());
        // As the role change itself does: an agent who is no longer one frees his downline, and his credit goes
        // back to the pool.
        if (was == Role::Agent && member->role != Role::Agent) {
            _world.ledger.Move(member->agentChips, club->pool, member->agentChips.Amount(),
                               "an agent's credit back to the pool");
            for (ClubMember& other : club->members)
                if (other.agent == member->who.userNo)
                    other.agent = 0;
        }
        state.PushList(member->who.userNo);
        return Reply{};
    });
    // As if a host had put the member USER in the downline of the agent AGENT.
    switches.Add("club-agent CLUB USER AGENT", [this](const QStringList& words) {
        Club* club = state.Find(words.value(0).toInt());
        const std::optional<Persona> who = state.PersonaNamed(words.value(1));
        const std::optional<Persona> agentWho = state.PersonaNamed(words.value(2));
        ClubMember* member = club && who ? club->Member(who->userNo) : nullptr;
        const ClubMember* agent = club && agentWho ? club->Member(agentWho->userNo) : nullptr;
        if (!member || !agent || agent->role != Role::Agent || member->role != Role::Member)
            return Failure("no such member, or no such agent");
        member->agent = agent->who.userNo;
        return Reply{};
    });
}

} // namespace sandbox
