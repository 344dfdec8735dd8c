// Members, applicants, agents, the chip counter, rakeback, the jewel exchange, statistics and exports. Every request
// is checked against the asker's role in the club: hosts (the master and managers) see and move everything, an agent
// only his downline and his own credit, a member nothing.

#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubRakebackMessages.h"
#include "sandbox/club/Clubs.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

// These two values go into the type field of a credit record. The credit history hands the stored
// row to the client unchanged, so the values are part of what the client receives, not internal
// codes that can be renumbered.
constexpr int kCreditSentToAgent = 10407;
constexpr int kCreditClaimedFromAgent = 10409;

// Casts the role's underlying value straight to a character, so the enumerators' values double as
// the level letters sent to the client. Changing such a value changes the protocol.
QString Letter(Role role) {
    return QString(QChar(char(role)));
}

// Accepts null and answers false for it. The handlers rely on this: Seat gives a null member when
// the asker is not in the club, so a passed IsHost test also proves that the club pointer is set.
bool IsHost(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

// Hosts see every member; an agent his downline and himself.
bool MaySee(const ClubMember& viewer, const ClubMember& member) {
    // Membership of a downline is nothing but the member's agent field holding the agent's user
    // number. With agent 7 as viewer, a member whose agent is 7 passes, and so does member 7
    // himself. A viewer with the plain member role fails for everyone, himself included.
    return IsHost(&viewer) || (viewer.role == Role::Agent &&
                               (member.agent == viewer.who.userNo || member.who.userNo == viewer.who.userNo));
}

// Parts that are not numbers are skipped and repeats are dropped, with the first occurrence
// setting the order: "12, 7,x,12" gives 12 and 7. Callers compare the size of this list with the
// number of members found, so a repeated number does not count as a missing member, and no one is
// sent chips or claimed from twice in one request.
std::vector<int64_t> UserNumbers(const QString& list, QChar separator = ',') {
    std::vector<int64_t> numbers;
    for (const QString& part : list.split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t number = part.trimmed().toLongLong(&ok);
        if (ok && std::ranges::find(numbers, number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

// "user,amount|user,amount" as whole numbers; null when any part is malformed.
std::optional<std::vector<std::pair<int64_t, int64_t>>> Pairs(const QString& list) {
    // An empty list gives an empty vector, not null, and each caller decides what that means: the
    // rakeback payment refuses it, the downline edit accepts it and changes nothing. Repeated
    // users are kept as they come, so a caller that must not handle someone twice has to check for
    // that itself.
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const QString& part : list.split('|', Qt::SkipEmptyParts)) {
        const QStringList two = part.split(',');
        bool okUser = false;
        bool okAmount = false;
        const int64_t user = two.value(0).toLongLong(&okUser);
        const int64_t amount = two.value(1).toLongLong(&okAmount);
        // One bad part rejects the whole list, so no caller acts on half of it. "7,300|9,200"
        // gives two pairs, while "7,300|9" gives null because its second part has one value. Zero
        // is accepted, since the downline edit uses it to mean removal.
        if (two.size() != 2 || !okUser || !okAmount || amount < 0)
            return std::nullopt;
        pairs.emplace_back(user, amount);
    }
    return pairs;
}

// Serves both as the sort key in Page and as the value shown beside each member, so the number on
// the screen is the one that the order was made from. A field name that matches none of the tests,
// such as the "login" that the downline chooser passes, sorts by the last login.
int64_t SortValue(const ClubMember& member, const QString& field) {
    if (field == "chip")
        return member.chips.Amount();
    if (field == "fee")
        return member.fee;
    if (field == "rb")
        return member.rakebackPercent;
    if (field == "rbs")
        return member.rakebackPaid;
    if (field == "acc")
        return member.winnings;
    if (field == "round")
        return member.hands;
    return member.lastLogin;
}

// One page of the members that the viewer may see, sorted; order 1 ascends, anything else descends.
std::vector<const ClubMember*> Page(const Club& club, const ClubMember& viewer, const QString& field, uint8_t order,
                                    int32_t rows, int32_t page, const QString& search,
                                    const std::function<bool(const ClubMember&)>& keep = {}) {
    // Holds pointers into the club's own member list, so the result must be used before members
    // are added or removed. The three conditions run from left to right for each member:
    // visibility, then the caller's filter, then the name search. The downline chooser depends on
    // the filter running before the search.
    std::vector<const ClubMember*> found;
    for (const ClubMember& member : club.members)
        if (MaySee(viewer, member) && (!keep || keep(member)) &&
            (search.isEmpty() || member.who.nickname.contains(search, Qt::CaseInsensitive)))
            found.push_back(&member);
    // The sort is stable so that members with equal values keep the order of the member list.
    // Pages are cut from a fresh sort on each request, and without a fixed order for ties someone
    // could show up on two pages or on none.
    std::ranges::stable_sort(found, [&](const ClubMember* a, const ClubMember* b) {
        const int64_t left = SortValue(*a, field);
        const int64_t right = SortValue(*b, field);
        return order == 1 ? left < right : left > right;
    });
    // Pages count from 1, and a page or row count below 1 is taken as 1. With 20 rows, page 3
    // starts at index 40. The product is made in 64 bits because both factors come from the
    // client.
    const int64_t first = int64_t(std::max(page, 1) - 1) * std::max(rows, 1);
    // A page past the end is empty, not an error. Returning here also keeps the iterators below
    // within the list.
    if (first >= int64_t(found.size()))
        return {};
    // Cuts the last page short: with 45 members found, 20 rows and first at 40, the end is the
    // smaller of 60 and 45, which leaves five entries.
    const auto end = std::min<int64_t>(first + std::max(rows, 1), found.size());
    return {found.begin() + first, found.begin() + end};
}

_s_club_member_sel Selected(const ClubMember& member) {
    return {.user_no = member.who.userNo,
            .club_chip = member.chips.Amount(),
            .user_name = member.who.nickname,
            .user_image = member.who.avatar,
            .uid = member.who.userId};
}

} // namespace

// Registers one handler for each administration request. The handlers share a pattern: seat the
// asker in the club, test his role, act, then answer, with a refusal carried as an error code or
// an empty list in the same reply type. The shared helpers are lambdas copied into the handlers,
// and several of them hold this object's pointer, so it must outlive the router's use of them.
void Clubs::InstallAdministration() {
    Router& router = _world.router;
    // The asker's membership, and the club; both null when the asker is not in it.
    const auto Seat = [this](Link& link, int32_t clubNumber) -> std::pair<Club*, ClubMember*> {
        // The club is handed out only together with a membership, so a handler that has found me
        // to be set may use club without another test. The link must already have an account, as
        // its user number is read here.
        Club* club = state.Find(clubNumber);
        ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        return {me ? club : nullptr, me};
    };
    // Tells a member who is logged in what his chips are now.
    const auto TellChips = [this](const Club& club, const ClubMember& member, club_send_out_claimback type) {
        // The balance is read at the moment of sending, so callers move the chips first and tell
        // the member afterwards. A member without an account or a link is passed over without an
        // error; his chips have moved all the same.
        const Account* account = _world.accounts.ByUserNo(member.who.userNo);
        if (Link* link = account ? _world.LinkOf(*account) : nullptr)
            link->Send(P_Club_Send_Out_ClaimBack_INFO{.type = type,
                                                      .club_no = club.number,
                                                      .balance = member.chips.Amount(),
                                                      .balance_seq = member.chips.Sequence()});
    };

    // --- Applicants

    router.On<Link, P_Club_Applicants_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        // An asker who is neither host nor agent gets this answer as it is, with an empty list and
        // no error code.
        P_Club_Applicants_RES answer{.club_no = request.club_no};
        if (IsHost(me) || (me && me->role == Role::Agent))
            for (const ClubApplicant& applicant : club->applicants)
                answer.listdata.push_back({.user_no = applicant.who.userNo,
                                           .name = applicant.who.nickname,
                                           .countrycode = applicant.who.country,
                                           .img = applicant.who.avatar,
                                           .message = applicant.memo,
                                           .uid = applicant.who.userId});
        link.Send(answer);
    });

    // Approval and rejection share this body because their requests have the same layout and
    // differ only in the message number. The flag is fixed by whichever registration below
    // received the request.
    const auto decide = [this, Seat](Link& link, const P_Club_Agent_Applicants_ApproveOrReject_REQ& request,
                                     bool approve) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_Agent_Applicants_ApproveOrReject_RES answer{.club_no = request.club_no};
        // Both decisions also share one reply type, so a rejection has to switch the reply's
        // message number before anything is sent.
        if (!approve)
            answer.set(lcs_club::Club_Applicants_Reject_RES);
        // Without a club there is no list to search, and the iterator is then a value-initialised
        // one that must not be compared with a real end.
        const auto applied =
            club ? std::ranges::find_if(club->applicants,
                                        [&](const auto& one) { return one.who.userNo == request.target_no; })
                 : std::vector<ClubApplicant>::iterator{};
        // The role test has to stay first. It fails for a null me, which is also the case in which
        // club is null, so the tests after it can use club and the iterator. An applicant who is
        // no longer on the list, for instance because another host has decided already, gets the
        // second error.
        if (!IsHost(me) && !(me && me->role == Role::Agent))
            answer.errCd = club_counter_no_power;
        else if (applied == club->applicants.end())
            answer.errCd = club_mamber_leave;
        else if (approve && state.ClubsOf(request.target_no).size() >= 5) {
            // Five clubs are the limit for one user: with four he can still be approved, with five
            // he cannot. The application is dropped along with the refusal, so he would have to
            // apply again. A rejection does not look at the limit.
            answer.errCd = club_join_cnt;
            club->applicants.erase(applied);
        } else {
            // A copy, not a reference: the application is erased below when it is rejected, and
            // the persona is still needed afterwards to find the applicant's link.
            const Persona who = applied->who;
            if (approve) {
                state.AddMember(*club, who, Role::Member);
                // An agent's recruits join his downline.
                if (me->role == Role::Agent)
                    club->Member(who.userNo)->agent = me->who.userNo;
                // Only an approval is announced to the club. A rejection is told to the applicant
                // alone, through the push below.
                state.Notify(*club, 2002, who.nickname);
            } else {
                club->applicants.erase(applied);
            }
            // The decision is pushed to the applicant if he has a link now. Without one he gets no
            // message from here, and the decision stands either way.
            const Account* account = _world.accounts.ByUserNo(who.userNo);
            if (Link* theirs = account ? _world.LinkOf(*account) : nullptr) {
                if (approve)
                    theirs->Send(P_Club_Join_Approve_INFO{.club_no = club->number});
                else
                    theirs->Send(P_Club_Join_Reject_INFO{.club_no = club->number});
            }
        }
        link.Send(answer);
    };
    // The message number is given explicitly because one request type is registered twice, for
    // approval here and for rejection below. The type alone could not tell the router which of the
    // two was meant.
    router.On<Link, P_Club_Agent_Applicants_ApproveOrReject_REQ>(
        lcs_club::Club_Applicants_Approve_REQ,
        [decide](Link& link, const P_Club_Agent_Applicants_ApproveOrReject_REQ& request) {
            decide(link, request, true);
        });
    router.On<Link, P_Club_Agent_Applicants_ApproveOrReject_REQ>(
        lcs_club::Club_Applicants_Reject_REQ,
        [decide](Link& link, const P_Club_Agent_Applicants_ApproveOrReject_REQ& request) {
            decide(link, request, false);
        });

    // --- Profiles, roles, removal

    router.On<Link, P_Club_Profile_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* member = club ? club->Member(request.target_no) : nullptr;
        // A target who is not in the club and one whom the asker may not see get the same error,
        // so an agent cannot learn from the reply which of the two it was.
        if (!me || !member || !MaySee(*me, *member))
            return link.Send(P_Club_Profile_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        // An agent number of 0 means that the member has no agent. The lookup can still come back
        // null for a number that is not in the club, and the upline name is then left empty.
        const ClubMember* agent = member->agent ? club->Member(member->agent) : nullptr;
        // The reply carries two levels, the asker's own and the target's. The memo is filled in
        // for hosts only, so an agent who opens a profile from his downline sees it blank. A last
        // login of 0 is sent as an empty string instead of a date in 1970.
        link.Send(P_Club_Profile_RES{
            .club_no = club->number,
            .target_no = request.target_no,
            .data = {.user_level = Letter(me->role),
                     .member_level = Letter(member->role),
                     .memberupline_agent = agent ? agent->who.nickname : QString(),
                     .member_name = member->who.nickname,
                     .member_country_code = member->who.country,
                     .member_img = member->who.avatar,
                     .member_memo = IsHost(me) ? member->memo : QString(),
                     .member_rakeback_per = member->rakebackPercent,
                     .member_agent_rakeback_per = member->agentRakebackPercent,
                     .last_login =
                         member->lastLogin
                             ? QDateTime::fromSecsSinceEpoch(member->lastLogin, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss")
                             : QString(),
                     .member_fee = int32_t(member->fee),
                     .member_winnings = int32_t(member->winnings),
                     .member_rakeback = int32_t(member->rakebackPaid),
                     .member_hands_play = member->hands,
                     .uid = member->who.userId}});
    });

    router.On<Link, P_Club_Memo_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        ClubMember* member = club ? club->Member(request.target_no) : nullptr;
        // Stricter than viewing a profile: an agent may see his downline but not write memos on
        // it, in line with the profile hiding the memo from him.
        if (!IsHost(me) || !member)
            return link.Send(P_Club_Memo_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        member->memo = request.memo;
        link.Send(P_Club_Memo_RES{.club_no = club->number, .target_no = request.target_no});
    });

    router.On<Link, P_Club_Role_Edit_REQ>([this, Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        ClubMember* member = club ? club->Member(request.target_no) : nullptr;
        // The bounds 0 and 80 for an agent's rate go out with every reply, refusals included. They
        // are the same numbers that the check on request.per uses below, so both places have to
        // change together.
        P_Club_Role_Edit_RES answer{.club_no = request.club_no, .rake_back_min = 0, .rake_back_max = 80};
        const bool toManager = request.level == "M";
        const bool toAgent = request.level == "A";
        const bool toMember = request.level == "R";
        // No one changes his own role, and the master's role cannot be changed at all, so this
        // request can neither leave the club without its master nor give it a second one. The
        // chain stops at the first test that applies, and nothing is modified until the whole
        // chain has passed.
        if (!IsHost(me) || !member || member == me || member->role == Role::Master)
            answer.errCd = club_not_master;
        // Only the master appoints or dismisses managers.
        else if ((toManager || member->role == Role::Manager) && me->role != Role::Master)
            answer.errCd = club_not_master;
        else if (!toManager && !toAgent && !toMember)
            answer.errCd = common_unknown;
        else if (toAgent && (request.per < 0 || request.per > 80))
            answer.errCd = club_agent_lowlevel_rakeback;
        else if (toAgent && member->agent != 0)
            answer.errCd = club_master_agent;
        if (answer.errCd == no_error) {
            // Keeps the old role, because the next line overwrites it and both the clean-up after
            // an agent and the choice of notice depend on it.
            const Role was = member->role;
            member->role = toManager ? Role::Manager : toAgent ? Role::Agent : Role::Member;
            if (toAgent)
                member->agentRakebackPercent = request.per;
            // An agent who is no longer one leaves his downline without an agent, and his credit to the pool.
            if (was == Role::Agent && member->role != Role::Agent) {
                (void)_world.ledger.Move(member->agentChips, club->pool, member->agentChips.Amount(),
                                         "an agent's credit back to the pool");
                // Agent numbers are plain references without an owner, so they have to be cleared
                // by a walk over the members. With the agent back at 0, these members' owed
                // rakeback becomes the hosts' to pay, by the rule in owedTo. An agent appointed as
                // agent again does not come here: he keeps his downline and credit and only gets
                // the new rate.
                for (ClubMember& other : club->members)
                    if (other.agent == member->who.userNo)
                        other.agent = 0;
            }
            // The notice depends on the new role first and on the old one only for a return to
            // plain member: a new manager gives 2007, a new agent 2008, a dismissed manager 2009,
            // and anyone else made a plain member 2010.
            const int32_t kinds[] = {toManager ? 2007 : toAgent ? 2008 : (was == Role::Manager ? 2009 : 2010)};
            state.Notify(*club, kinds[0], member->who.nickname);
            state.PushList(member->who.userNo);
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Del_Member_REQ>([this, Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        ClubMember* member = club ? club->Member(request.target_no) : nullptr;
        // Starts as success and is overwritten by one test that covers every refusal. The master
        // cannot remove himself, so this request does not leave the club without a master.
        _e_lcs_err_t code = no_error;
        // Only the master removes members.
        if (!me || me->role != Role::Master || !member || member == me)
            code = club_not_del;
        if (code == no_error) {
            // Name and notice number are taken before the removal, because the member pointer
            // refers to an entry that RemoveMember takes out of the club and must not be read
            // after it. The list push at the end goes by user number for the same reason.
            const QString name = member->who.nickname;
            const int32_t kind = member->role == Role::Agent ? 2004 : member->role == Role::Manager ? 2006 : 2003;
            state.RemoveMember(*club, request.target_no);
            state.Notify(*club, kind, name);
            state.PushList(request.target_no);
        }
        link.Send(P_Club_Del_Member_RES{.errCd = code, .club_no = request.club_no});
    });

    // --- Agents

    router.On<Link, P_Club_Agent_Detail_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        // Hosts may open any agent, and an agent only himself: me and agent are pointers into the
        // same member list, so comparing them compares the persons. A target who exists but is not
        // an agent is refused too.
        if (!me || !agent || agent->role != Role::Agent || (!IsHost(me) && me != agent))
            return link.Send(P_Club_Agent_Detail_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        _s_club_agent_detail detail{.user_level = Letter(me->role),
                                    .member_level = Letter(agent->role),
                                    .member_name = agent->who.nickname,
                                    .countrycode = agent->who.country,
                                    .member_img = agent->who.avatar,
                                    .member_rakeback_per = agent->rakebackPercent,
                                    .member_agent_rakeback_per = agent->agentRakebackPercent};
        // The club stores no downline lists, so the count and totals are gathered by going through
        // all members and matching their agent number. The agent's own fee and winnings are not
        // part of the sums.
        for (const ClubMember& member : club->members) {
            if (member.agent != agent->who.userNo)
                continue;
            ++detail.member_cnt;
            detail.member_total_fee += member.fee;
            detail.member_total_winning += member.winnings;
        }
        link.Send(P_Club_Agent_Detail_RES{.club_no = club->number, .agent_no = request.target_no, .data = detail});
    });

    router.On<Link, P_Club_Agent_Members_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        if (!me || !agent || (!IsHost(me) && me != agent))
            return link.Send(P_Club_Agent_Members_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        P_Club_Agent_Members_RES answer{.club_no = club->number};
        // Page first limits an agent to his downline and himself, and this filter then removes
        // him, as his own number is not in his agent field. For a host it is the filter alone that
        // narrows the club to one downline.
        const auto downline = [&](const ClubMember& member) { return member.agent == agent->who.userNo; };
        for (const ClubMember* member : Page(*club, *me, request.order_field, request.order, request.page_rows,
                                             request.page_no, request.search, downline))
            answer.data.push_back({.user_no = member->who.userNo,
                                   .orderfield_value = SortValue(*member, request.order_field),
                                   .last_date = member->lastLogin,
                                   .name = member->who.nickname,
                                   .countrycode = member->who.country,
                                   .level = Letter(member->role),
                                   .member_img = member->who.avatar,
                                   .uid = member->who.userId});
        link.Send(answer);
    });

    // The members an agent may take into his downline: his own, and those with no agent.
    router.On<Link, P_Club_Manage_Agent_DownLine_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        if (!IsHost(me) || !agent || agent->role != Role::Agent)
            return link.Send(
                P_Club_Manage_Agent_DownLine_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        P_Club_Manage_Agent_DownLine_RES answer{.club_no = club->number};
        // Besides filtering, this counts the downline as a side effect. It works because Page
        // calls the filter exactly once for each visible member, before the name search and before
        // cutting the page. The count therefore covers the whole downline: with 30 members in it
        // and a search that matches two, the reply lists two and still says 30.
        const auto choosable = [&](const ClubMember& member) {
            const bool mine = member.agent == agent->who.userNo;
            if (mine)
                ++answer.downline_cnt;
            // Only plain members can be chosen, and another agent's members are left out. With
            // onlymy set, the members without an agent are left out as well, so what remains is
            // the present downline.
            return member.role == Role::Member && (mine || (!request.onlymy && member.agent == 0));
        };
        for (const ClubMember* member :
             Page(*club, *me, "login", 0, request.page_rows, request.page_no, request.search, choosable))
            answer.listdata.push_back({.check = uint8_t(member->agent == agent->who.userNo),
                                       .user_no = member->who.userNo,
                                       .name = member->who.nickname,
                                       .countrycode = member->who.country,
                                       .member_img = member->who.avatar,
                                       .uid = member->who.userId});
        link.Send(answer);
    });

    router.On<Link, P_Club_Edit_Agent_DownLine_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        // Parsed before any check so that a malformed list is refused in the same step as a
        // missing right, with no member changed yet.
        const auto pairs = Pairs(request.sel);
        if (!IsHost(me) || !agent || agent->role != Role::Agent || !pairs)
            return link.Send(
                P_Club_Edit_Agent_DownLine_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        // The second number is a flag here: "21,1|22,0" takes member 21 into the downline and lets
        // 22 go. Members who are not named keep their agent, so the list is a set of changes and
        // not the complete downline.
        for (const auto& [userNo, inDownline] : *pairs) {
            ClubMember* member = club->Member(userNo);
            // Another agent's member stays his.
            if (!member || member->role != Role::Member || (member->agent != 0 && member->agent != agent->who.userNo))
                continue;
            // This also settles who pays the member's rakeback, including what is owed already:
            // owedTo assigns a member with an agent to that agent, and one without to the hosts.
            member->agent = inDownline ? agent->who.userNo : 0;
        }
        link.Send(P_Club_Edit_Agent_DownLine_RES{.club_no = club->number});
    });

    router.On<Link, P_Club_Agent_GrantCredit_REQ>([this, Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_Agent_GrantCredit_RES answer{.club_no = request.club_no};
        const ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        if (agent && (IsHost(me) || me == agent)) {
            // Records are appended as they happen, so reading them from the back lists the newest
            // first. An asker without the right does not get this far and receives an empty list.
            const auto& records = credit[club->number];
            const int first = (std::max(request.page_no, 1) - 1) * std::max(request.page_rows, 1);
            // Counts this agent's records alone, since the list holds those of all the club's
            // agents. For page 2 with 10 rows, first is 10: the agent's ten newest records are
            // counted and passed over, and the next ten are added.
            int index = 0;
            for (auto record = records.rbegin(); record != records.rend(); ++record) {
                if (record->agent != request.target_no)
                    continue;
                if (index++ >= first && int(answer.listdata.size()) < std::max(request.page_rows, 1))
                    answer.listdata.push_back(record->row);
            }
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Get_AgentChip_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* agent = club ? club->Member(request.agent_no) : nullptr;
        // An asker who is not a host, or a target who is not in the club, gets a balance of 0
        // without an error code.
        link.Send(P_Club_Get_AgentChip_RES{.club_no = request.club_no,
                                           .agent_no = request.agent_no,
                                           .chip = IsHost(me) && agent ? agent->agentChips.Amount() : 0});
    });

    // --- The chip counter

    router.On<Link, P_Club_Counter_Main_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        if (!me || (!IsHost(me) && me->role != Role::Agent))
            return link.Send(P_Club_Counter_Main_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        // The pool's amount is filled in for hosts only and is 0 for an agent, who works from his
        // own credit. That credit is sent to both, taken from the asker's own membership.
        P_Club_Counter_Main_RES answer{.club_no = club->number,
                                       .orderfield = request.orderfield,
                                       .counter_data = {.level = Letter(me->role),
                                                        .club_chip = IsHost(me) ? club->pool.Amount() : 0,
                                                        .comm = club->commission,
                                                        .seq = club->pool.Sequence(),
                                                        .club_agent_chip = me->agentChips.Amount(),
                                                        .club_agent_chip_seq = me->agentChips.Sequence()}};
        // These totals run over everyone the asker may see, regardless of search and page, so they
        // stay the same while the list below is turned. For an agent they include his own chips.
        for (const ClubMember& member : club->members) {
            if (!MaySee(*me, member))
                continue;
            answer.counter_data.member_chip += member.chips.Amount();
            ++answer.counter_data.member_cnt;
        }
        for (const ClubMember* member :
             Page(*club, *me, request.orderfield, request.order, request.page_rows, request.page, request.search))
            answer.member_data_list.push_back({.user_no = member->who.userNo,
                                               .order_value = SortValue(*member, request.orderfield),
                                               .order_value_date = member->lastLogin,
                                               .user_name = member->who.nickname,
                                               .country_code = member->who.country,
                                               .level = Letter(member->role),
                                               .user_image = member->who.avatar,
                                               .uid = member->who.userId});
        link.Send(answer);
    });

    // The chosen members with their chips, before the amount is chosen.
    const auto choose = [Seat](Link& link, const P_Club_Counter_Send_Out_REQ& request, bool claim) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_Counter_Send_Out_RES answer{.club_no = request.club_no};
        if (claim)
            answer.set(lcs_club::Club_Counter_Claim_Back_RES);
        if (!me || (!IsHost(me) && me->role != Role::Agent)) {
            answer.errCd = club_counter_no_power;
            return link.Send(answer);
        }
        // Read once and kept, because its size is the number that the found members are measured
        // against at the end.
        const std::vector<int64_t> chosen = UserNumbers(request.usernamelist);
        // Looks up each number by itself, so the reply keeps the order of the request. Someone
        // unknown or outside an agent's downline is left out of the list.
        for (int64_t userNo : chosen)
            if (const ClubMember* member = club->Member(userNo); member && MaySee(*me, *member))
                answer.list.push_back(Selected(*member));
        // The reply still carries the members who were found, and the code tells the client that
        // some of its choice were not. Nothing has moved at this step.
        if (answer.list.size() != chosen.size())
            answer.errCd = no_error_value_1;
        link.Send(answer);
    };
    router.On<Link, P_Club_Counter_Send_Out_REQ>(
        lcs_club::Club_Counter_Send_Out_REQ,
        [choose](Link& link, const P_Club_Counter_Send_Out_REQ& request) { choose(link, request, false); });
    router.On<Link, P_Club_Counter_Send_Out_REQ>(
        lcs_club::Club_Counter_Claim_Back_REQ,
        [choose](Link& link, const P_Club_Counter_Send_Out_REQ& request) { choose(link, request, true); });

    // Hosts send from the pool and pay the commission on top; an agent sends from his credit.
    router.On<Link, P_Club_Send_Out_Confirm_REQ>([this, Seat, TellChips](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.data.club_no);
        P_Club_Send_Out_Confirm_RES answer{.club_no = request.data.club_no};
        // Collected before the checks, because the amount needed depends on how many members there
        // are. The loop tests club and me itself, as the role has not been checked yet at this
        // point.
        std::vector<ClubMember*> members;
        for (int64_t userNo : UserNumbers(request.data.user_no_list))
            if (ClubMember* member = club ? club->Member(userNo) : nullptr; member && me && MaySee(*me, *member))
                members.push_back(member);
        const int64_t each = request.data.chip;
        const int64_t sent = each * int64_t(members.size());
        // A whole percentage of the sum, rounded down, charged on top and not taken from the
        // members. Three members at 1000 with a commission of 5 make 3000 sent and 150 commission,
        // so the pool must hold 3150. An agent pays none. IsHost is tested first because club is
        // null when me is.
        const int64_t commission = IsHost(me) ? sent * club->commission / 100 : 0;
        if (!me || (!IsHost(me) && me->role != Role::Agent))
            answer.errCd = club_counter_no_power;
        else if (each < 1 || members.empty() || members.size() != UserNumbers(request.data.user_no_list).size())
            answer.errCd = club_sendout_chip;
        else if ((IsHost(me) ? club->pool.Amount() : me->agentChips.Amount()) < sent + commission)
            answer.errCd = IsHost(me) ? club_chip_lack : club_agentchip_lack;
        // Sending is all or nothing. The checks above have established that every listed member
        // was found and that the source covers the sum and the commission, which is why the
        // results of the moves below are discarded.
        if (answer.errCd == no_error) {
            Balance& from = IsHost(me) ? club->pool : me->agentChips;
            club->commissionPaid += commission;
            (void)_world.ledger.Move(from, Party::House("send-out commission"), commission, "a send-out's commission");
            std::vector<ClubTrade::Entry> entries;
            for (ClubMember* member : members) {
                (void)_world.ledger.Move(from, member->chips, each, "a send-out");
                // The name is stored beside the number, so the trade record can show who received
                // the chips without looking the member up.
                entries.push_back({member->who.userNo, member->who.nickname, each});
                TellChips(*club, *member,
                          IsHost(me) ? club_send_out_claimback::send_out : club_send_out_claimback::send_out_agent);
            }
            // One trade covers the whole send-out, with an entry for each member. The flag says
            // whether it came from an agent's credit instead of the pool.
            club->RecordTrade(ClubTrade::SendOut, !IsHost(me), *me, _world.scheduler.UnixSeconds(), std::move(entries));
        }
        // Filled in after a refusal too, so a member of the club receives the current balance
        // either way. A host is shown the pool, anyone else his own credit.
        if (me) {
            answer.club_chip_balance = IsHost(me) ? club->pool.Amount() : me->agentChips.Amount();
            answer.club_chip_seq = IsHost(me) ? club->pool.Sequence() : me->agentChips.Sequence();
        }
        link.Send(answer);
    });

    // Takes the amount from each member who holds it; 0 takes everything. Those who hold less are named.
    router.On<Link, P_Club_ClaimBack_Confirm_REQ>([this, Seat, TellChips](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.data.club_no);
        P_Club_ClaimBack_Confirm_RES answer{.club_no = request.data.club_no};
        // The amount must be 0 or more, as 0 has the special meaning of everything and a negative
        // one has none. After this return both club and me are known to be set.
        if (!me || (!IsHost(me) && me->role != Role::Agent) || request.data.chip < 0) {
            answer.errCd = club_counter_no_power;
            return link.Send(answer);
        }
        // A reference, so the balance and sequence read from it at the end already include what
        // the loop has collected.
        Balance& into = IsHost(me) ? club->pool : me->agentChips;
        int64_t taken = 0;
        std::vector<ClubTrade::Entry> entries;
        // Unlike a send-out, this works member by member and may succeed in part. One who cannot
        // pay does not stop the rest, and what was taken from the others stays taken.
        for (int64_t userNo : UserNumbers(request.data.user_no_list)) {
            ClubMember* member = club->Member(userNo);
            if (!member || !MaySee(*me, *member))
                continue;
            // Everything means each member's own balance at this moment: with chip 0, one who
            // holds 800 gives 800. One who holds nothing comes to an amount of 0 and is named in
            // the reply like one who has too little.
            const int64_t amount = request.data.chip == 0 ? member->chips.Amount() : request.data.chip;
            if (amount == 0 || !_world.ledger.Move(member->chips, into, amount, "a claim-back")) {
                answer.userlist.push_back(member->who.nickname);
                continue;
            }
            taken += amount;
            entries.push_back({member->who.userNo, member->who.nickname, amount});
            TellChips(*club, *member,
                      IsHost(me) ? club_send_out_claimback::claimback : club_send_out_claimback::claimback_agent);
        }
        club->RecordTrade(ClubTrade::ClaimBack, !IsHost(me), *me, _world.scheduler.UnixSeconds(), std::move(entries));
        // The code marks a claim that did not reach everyone; the names in the list say whom it
        // missed. Members skipped above as unknown or not visible are not among those names.
        if (!answer.userlist.empty())
            answer.errCd = no_error_value_1;
        answer.balance = into.Amount();
        answer.balance_seq = into.Sequence();
        link.Send(answer);
    });

    // Both credit handlers call this after the chips have moved, so the history holds completed
    // transfers only. New records must go to the end, because the history page reads the list
    // backwards to show the newest first.
    const auto creditRecord = [this](Club& club, const ClubMember& agent, int type, int64_t chips) {
        credit[club.number].push_back({agent.who.userNo,
                                       {.name = agent.who.nickname,
                                        .type = type,
                                        .chip = chips,
                                        .date = _world.scheduler.WallTime().toString("yyyy-MM-dd HH:mm:ss")}});
    };

    // An agent's credit has no push of its own: the agent is told that the club's balances changed.
    const auto TellCredit = [this](const ClubMember& agent) {
        // Passes the account and the kind of balance, not an amount, so it needs no figures from
        // the caller, who has already moved the credit.
        if (const Account* account = _world.accounts.ByUserNo(agent.who.userNo))
            _world.TellChanged(*account, {_e_currency::vt_chip});
    };

    router.On<Link, P_Club_Send_Out_Agent_Confirm_REQ>([&world = _world, Seat, creditRecord,
                                                        TellCredit](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.data.club_no);
        ClubMember* agent = club ? club->Member(request.data.agent_no) : nullptr;
        P_Club_Send_Out_Agent_Confirm_RES answer{.club_no = request.data.club_no, .agent_no = request.data.agent_no};
        // The ledger move is the last condition of the chain, so it is attempted only after the
        // role and amount tests have passed. If it fails, the pool is reported as short and
        // nothing is recorded.
        if (!IsHost(me) || !agent || agent->role != Role::Agent)
            answer.errCd = club_counter_no_power;
        else if (request.data.chip < 1)
            answer.errCd = club_sendout_chip;
        else if (!world.ledger.Move(club->pool, agent->agentChips, request.data.chip, "credit sent to an agent"))
            answer.errCd = club_chip_lack;
        if (answer.errCd == no_error) {
            creditRecord(*club, *agent, kCreditSentToAgent, request.data.chip);
            TellCredit(*agent);
        }
        if (club) {
            answer.balance = club->pool.Amount();
            answer.balance_seq = club->pool.Sequence();
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_ClaimBack_Agent_Confirm_REQ>([&world = _world, Seat, creditRecord,
                                                         TellCredit](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.data.club_no);
        ClubMember* agent = club ? club->Member(request.data.agent_no) : nullptr;
        P_Club_ClaimBack_Agent_Confirm_RES answer{.club_no = request.data.club_no, .agent_no = request.data.agent_no};
        // A chip of 0 stands for the agent's whole credit, so with 2500 outstanding the amount
        // becomes 2500. The agent is tested first because he may be null, and the role check comes
        // only afterwards. The record below stores this resolved amount, not the 0 that was asked
        // for.
        const int64_t amount = agent && request.data.chip == 0 ? agent->agentChips.Amount() : request.data.chip;
        if (!IsHost(me) || !agent || agent->role != Role::Agent || amount < 0)
            answer.errCd = club_counter_no_power;
        else if (!world.ledger.Move(agent->agentChips, club->pool, amount, "credit claimed back from an agent"))
            answer.errCd = club_agentchip_lack;
        if (answer.errCd == no_error) {
            creditRecord(*club, *agent, kCreditClaimedFromAgent, amount);
            TellCredit(*agent);
        }
        if (club) {
            answer.club_chip_balance = club->pool.Amount();
            answer.club_chip_balance_seq = club->pool.Sequence();
        }
        link.Send(answer);
    });

    // --- Rakeback

    router.On<Link, P_Club_Edit_BasicRakeBack_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_Edit_BasicRakeBack_RES answer{.club_no = request.club_no};
        if (!me || me->role != Role::Master)
            answer.errCd = club_basicrakeback_no_power;
        else if (request.rake_back < club->minRakeback || request.rake_back > club->maxRakeback)
            answer.errCd = club_chip_rakeback;
        else
            club->basicRakeback = request.rake_back;
        // Read after the change, so the reply gives the rate now in force: the new one on success,
        // the old one after a refusal. The bounds come along in both cases.
        if (club) {
            answer.rake_back = club->basicRakeback;
            answer.min_rake_back = club->minRakeback;
            answer.max_rake_back = club->maxRakeback;
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBackPer_Edit_Before_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        const ClubMember* member = club ? club->Member(request.target_user_no) : nullptr;
        P_Club_RakeBackPer_Edit_Before_RES answer{.club_no = request.club_no,
                                                  .target_user_no = request.target_user_no,
                                                  .rake_rate = request.rake_rate,
                                                  .type = request.type};
        // Type 0 concerns a member's rate and is open to whoever may see the member. Any other
        // type is reserved for the master.
        if (!me || !member || !MaySee(*me, *member) || (request.type != 0 && me->role != Role::Master))
            answer.errCd = club_counter_no_power;
        else if (request.type == 1) {
            // An agent's own rate, within the bounds of every rakeback percentage.
            answer.rake_back_min = 0;
            answer.rake_back_max = 80;
        } else {
            // The ordinary bounds are the club's own. The edit request below works its bounds out
            // again by the same rule, so a change here has to be made there as well, or the client
            // would offer rates that are then refused.
            answer.rake_back_min = club->minRakeback;
            // An agent gives his downline no more than he has himself.
            answer.rake_back_max = me->role == Role::Agent ? me->agentRakebackPercent : club->maxRakeback;
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBackPer_Edit_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        ClubMember* member = club ? club->Member(request.target_no) : nullptr;
        P_Club_RakeBackPer_Edit_RES answer{.club_no = request.club_no, .target_no = request.target_no};
        // The bounds are put into the answer before the checks because the range test below reads
        // them from there. With a club minimum of 10 and an agent's own rate of 40, that agent may
        // give 10 to 40, and 45 is refused.
        if (club) {
            answer.rake_back_min = club->minRakeback;
            answer.rake_back_max = me && me->role == Role::Agent ? me->agentRakebackPercent : club->maxRakeback;
        }
        if (!me || !member || !MaySee(*me, *member) || (!IsHost(me) && me->role != Role::Agent))
            answer.errCd = club_counter_no_power;
        else if (request.rake_back_per < answer.rake_back_min || request.rake_back_per > answer.rake_back_max)
            answer.errCd = club_agent_lowlevel_rakeback;
        else
            member->rakebackPercent = request.rake_back_per;
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBackPer_Agent_Edit_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        ClubMember* agent = club ? club->Member(request.target_no) : nullptr;
        P_Club_RakeBackPer_Agent_Edit_RES answer{
            .club_no = request.club_no, .target_no = request.target_no, .rake_back_min = 0, .rake_back_max = 80};
        // This is the agent's own rate, kept apart from the rakebackPercent that he has as a
        // member. It is also the ceiling for what he can give his downline from now on. Rates
        // given earlier are not lowered when it falls.
        if (!me || me->role != Role::Master || !agent || agent->role != Role::Agent)
            answer.errCd = club_counter_no_power;
        else if (request.rake_back_per < answer.rake_back_min || request.rake_back_per > answer.rake_back_max)
            answer.errCd = club_agent_lowlevel_rakeback;
        else
            agent->agentRakebackPercent = request.rake_back_per;
        link.Send(answer);
    });

    // What is owed: hosts pay the members without an agent, and the agents; an agent pays his downline.
    const auto owedTo = [](const ClubMember& payer, const ClubMember& member) {
        // Nothing owed means no entry, and nobody is listed as owed by himself. The comparison is
        // by address, so payer and member must both be references to the stored entries and not
        // copies.
        if (member.rakebackOwed <= 0 || &payer == &member)
            return false;
        // Each debt has one side that pays: the agent if the member has one, otherwise the hosts.
        // Agents without an agent of their own pass the hosts' test as well, which is why callers
        // listing plain debts filter the agent role out themselves.
        return IsHost(&payer) ? member.agent == 0 : member.agent == payer.who.userNo;
    };

    router.On<Link, P_Club_RakeBack_Member_Total_REQ>([Seat, owedTo](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_RakeBack_Member_Total_RES answer{.club_no = request.club_no};
        if (!me || (!IsHost(me) && me->role != Role::Agent))
            answer.errCd = club_counter_no_power;
        else {
            // Agents are left out because they have a total of their own further down. Adding them
            // here would count their rakeback in both figures.
            for (const ClubMember& member : club->members)
                if (owedTo(*me, member) && member.role != Role::Agent)
                    answer.total_rackback += member.rakebackOwed;
            // Those who left are kept in a separate list with what they are still owed, so the
            // total has to go through both lists.
            for (const ClubMember& leaver : club->leavers)
                if (owedTo(*me, leaver))
                    answer.total_rackback += leaver.rakebackOwed;
        }
        // The highest rate that the asker can give: an agent's own rate, or the club's maximum for
        // a host.
        if (me)
            answer.downline_maximun_rakeback = me->role == Role::Agent ? me->agentRakebackPercent : club->maxRakeback;
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBack_Member_List_REQ>([Seat, owedTo](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_RakeBack_Member_List_RES answer{.club_no = request.club_no};
        if (me && (IsHost(me) || me->role == Role::Agent)) {
            // The same test as in the total above, so that the list and its sum describe the same
            // people. Both need to change together.
            const auto owed = [&](const ClubMember& member) {
                return owedTo(*me, member) && member.role != Role::Agent;
            };
            // The order is fixed here, by fee with the highest first, and no name search applies.
            // Page also applies MaySee, which takes nothing away, as a payer can see everyone who
            // is owed by him.
            for (const ClubMember* member : Page(*club, *me, "fee", 0, request.page_rows, request.page_no, {}, owed))
                answer.listdata.push_back({.user_no = member->who.userNo,
                                           .name = member->who.nickname,
                                           .level = Letter(member->role),
                                           .rake_back = int32_t(member->rakebackOwed)});
            // Those who left come after the members, on the last page.
            if (int(answer.listdata.size()) < request.page_rows)
                for (const ClubMember& leaver : club->leavers)
                    if (owedTo(*me, leaver))
                        answer.listdata.push_back({.user_no = leaver.who.userNo,
                                                   .name = leaver.who.nickname,
                                                   .level = Letter(leaver.role),
                                                   .rake_back = int32_t(leaver.rakebackOwed),
                                                   .leave = 1});
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBack_Agent_Total_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_RakeBack_Agent_Total_RES answer{.club_no = request.club_no};
        // Only hosts pay agents, so an agent is refused here even for his own amount.
        if (!IsHost(me))
            answer.errCd = club_counter_no_power;
        else
            for (const ClubMember& member : club->members)
                if (member.role == Role::Agent)
                    answer.total_rackback += member.rakebackOwed;
        link.Send(answer);
    });

    router.On<Link, P_Club_RakeBack_Agent_List_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        P_Club_RakeBack_Agent_List_RES answer{.club_no = request.club_no};
        if (IsHost(me))
            for (const ClubMember& member : club->members)
                if (member.role == Role::Agent && member.rakebackOwed > 0)
                    answer.listdata.push_back({.user_no = member.who.userNo,
                                               .name = member.who.nickname,
                                               .level = Letter(member.role),
                                               .rake_back = int32_t(member.rakebackOwed)});
        link.Send(answer);
    });

    // Pays each listed amount, at most what is owed, from the payer's chips: the pool for hosts, an agent's own. The
    // answer carries the club's pool in either case.
    const auto pay = [this, Seat, TellChips](Link& link, int32_t clubNumber, const QString& sel,
                                             bool toAgents) -> std::tuple<_e_lcs_err_t, int64_t, int32_t> {
        auto [club, me] = Seat(link, clubNumber);
        // Pairs of user number and amount: "7,300|9,200" asks for 300 to user 7 and 200 to user 9.
        // A malformed or an empty list is refused below before anything is looked up.
        const auto pairs = Pairs(sel);
        if (!me || (!IsHost(me) && (toAgents || me->role != Role::Agent)) || !pairs || pairs->empty())
            return {club_counter_no_power, 0, 0};
        Balance& from = IsHost(me) ? club->pool : me->agentChips;
        // The payments are gathered and checked in full first and carried out afterwards, so one
        // bad entry refuses the whole request while all balances are still untouched.
        std::vector<std::pair<ClubMember*, int64_t>> payments;
        int64_t total = 0;
        // Catches a user listed twice. Each amount is compared with the full debt, so with 300
        // owed, "7,200|7,200" would pass entry by entry and pay 400. The second entry gets a null
        // member instead and the request is refused.
        std::set<int64_t> listed;
        for (const auto& [userNo, amount] : *pairs) {
            ClubMember* member = listed.insert(userNo).second ? club->Member(userNo) : nullptr;
            // Each member once, and no more than he is owed.
            const bool owed =
                member && (toAgents ? member->role == Role::Agent
                                    : member->role != Role::Agent &&
                                          (IsHost(me) ? member->agent == 0 : member->agent == me->who.userNo));
            // Part of a debt may be paid, and the rest stays owed. Zero is refused here although
            // Pairs lets it through.
            if (!owed || amount < 1 || amount > member->rakebackOwed)
                return {club_chip_rakeback, club->pool.Amount(), club->pool.Sequence()};
            payments.emplace_back(member, amount);
            total += amount;
        }
        // The sum is tested as a whole: with 400 in the source and 500 listed, nobody is paid,
        // instead of the first on the list getting his share. It also means that the moves below
        // find enough chips.
        if (from.Amount() < total)
            return {toAgents ? club_agent_chip_rakeback : club_chip_rakeback, club->pool.Amount(),
                    club->pool.Sequence()};
        std::vector<ClubTrade::Entry> entries;
        for (auto& [member, amount] : payments) {
            // The amount passes from owed to paid, so the two together still give all the rakeback
            // credited to the member. The paid figure is the one that profiles show and that the
            // "rbs" order sorts by.
            member->rakebackOwed -= amount;
            member->rakebackPaid += amount;
            (void)_world.ledger.Move(from, member->chips, amount, "a rakeback payment");
            entries.push_back({member->who.userNo, member->who.nickname, amount});
            TellChips(*club, *member,
                      toAgents ? club_send_out_claimback::rekeback_agent : club_send_out_claimback::rekeback);
        }
        // The flag is set for payments to agents as well as for payments made by an agent, so by
        // itself it does not tell who the payer was.
        club->RecordTrade(ClubTrade::Rakeback, toAgents || !IsHost(me), *me, _world.scheduler.UnixSeconds(),
                          std::move(entries));
        return {no_error, club->pool.Amount(), club->pool.Sequence()};
    };

    router.On<Link, P_Club_RakeBack_REQ>([pay](Link& link, const auto& request) {
        const auto [code, balance, sequence] = pay(link, request.club_no, request.sel, false);
        link.Send(P_Club_RakeBack_RES{
            .errCd = code, .club_no = request.club_no, .balance = balance, .balance_seq = sequence});
    });
    router.On<Link, P_Club_RakeBack_Agent_REQ>([pay](Link& link, const auto& request) {
        const auto [code, balance, sequence] = pay(link, request.club_no, request.sel, true);
        link.Send(P_Club_RakeBack_Agent_RES{
            .errCd = code, .club_no = request.club_no, .balance = balance, .balance_seq = sequence});
    });

    // --- Jewels into the club's pool

    router.On<Link, P_Club_Jewel_Exchange_Before_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        if (!IsHost(me))
            return link.Send(
                P_Club_Jewel_Exchange_Before_RES{.errCd = club_counter_no_power, .club_no = request.club_no});
        link.Send(P_Club_Jewel_Exchange_Before_RES{.club_no = club->number, .per = club->exchangeRate});
    });

    // The client says what it expects for its jewels; a rate that has moved since is refused with the new one.
    router.On<Link, P_Club_Exchange_Jewel_Chip_REQ>([this, Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        Account& account = *link.account;
        // The requested jewels are echoed back, while the chip field is filled in only after the
        // exchange has gone through.
        P_Club_Exchange_Jewel_Chip_RES answer{.club_no = request.club_no, .jewel = request.jewel};
        // The order of the tests matters. The role comes first, as club may be null, and the rate
        // is compared before the ledger move that spends the jewels, so a stale price costs
        // nothing. Ten jewels at a rate of 5 must come with a chip value of 5000. The chips enter
        // the pool only once the jewels have been paid.
        if (!IsHost(me))
            answer.errCd = club_counter_no_power;
        else if (request.chip != request.jewel * club->exchangeRate * 100)
            answer.errCd = no_error_value_1;
        else if (request.jewel < 1 || !_world.ledger.Move(account.jewels, Party::House("club chips bought"),
                                                          request.jewel, "jewels spent on club chips"))
            answer.errCd = out_of_jewel;
        else {
            (void)_world.ledger.Move(Party::House("jewels spent on club chips"), club->pool, request.chip,
                                     "club chips bought with jewels");
            club->chipsBought += request.chip;
            answer.chip = request.chip;
        }
        // The rate is included even after a refusal, which is how a client that sent an outdated
        // price learns the new one.
        if (club) {
            answer.jewel_per = club->exchangeRate;
            answer.club_chip_balance = club->pool.Amount();
            answer.club_chip_seq = club->pool.Sequence();
        }
        // The jewels are the asker's own, paid from his account, while the chips go to the club's
        // pool. The reply therefore brings two balances, each with its own sequence number.
        answer.jewel_balance = account.jewels.Amount();
        answer.jewel_seq = account.jewels.Sequence();
        link.Send(answer);
    });

    // --- Statistics and exports

    router.On<Link, P_Club_Data_Total_REQ>([Seat](Link& link, const auto& request) {
        auto [club, me] = Seat(link, request.club_no);
        // Membership is enough here: unlike the other requests, no role is tested, so a plain
        // member can read these totals too.
        if (!me)
            return link.Send(P_Club_Data_Total_RES{.errCd = club_not_member, .club_no = request.club_no});
        link.Send(P_Club_Data_Total_RES{.club_no = club->number,
                                        .game_cnt = club->gamesPlayed,
                                        .reak_fee = club->rakeCollected,
                                        .hands = club->handsPlayed});
    });
}

} // namespace sandbox
