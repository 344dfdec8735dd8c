// Unions of clubs. A club's master creates one or applies to one by its id; the master club's master decides on
// applicants, grants the right to create union tables, removes clubs and disbands the union; a member club leaves.

#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubUnionMessages.h"
#include "sandbox/club/Clubs.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

// Counted after trimming, so " ab " has two characters and is refused.
constexpr int kShortestUnionName = 3;
// Counts the master club too, as it stands first in the union's clubs: nine others can join.
constexpr int kMostUnionClubs = 10;

bool IsHost(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

_s_union_club_data Row(const Club& club) {
    return {.club_no = club.number, .club_id = club.id, .club_name = club.name, .club_img = club.image1};
}

} // namespace

// Registers the handlers for union messages. The lambdas that follow are shared checks, which the
// handlers capture by value: they run after this method has returned, so a capture by reference
// would dangle. The rights checks give a pointer into the state, or null for a refusal, and
// Mastered accepts null, so they can be nested, as in Mastered(Master(link, number)).
void Clubs::InstallUnions() {
    Router& router = _world.router;
    // The asking club when its master asks, else null.
    const auto Master = [this](Link& link, int32_t clubNumber) -> Club* {
        // An unknown club, a player who is no member and a member of lower role all end as null,
        // so a handler built on this gives one error for the three.
        Club* club = state.Find(clubNumber);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        return me && me->role == Role::Master ? club : nullptr;
    };
    // The asking club when one of its hosts asks, else null.
    const auto Hosted = [this](Link& link, int32_t clubNumber) -> Club* {
        Club* club = state.Find(clubNumber);
        return IsHost(club ? club->Member(link.account->userNo) : nullptr) ? club : nullptr;
    };
    // The union whose master club this is.
    const auto Mastered = [this](Club* club) -> Union* {
        // A club outside a union has unionNumber 0, and nextUnion starts at 1, so the lookup finds
        // none for it. An ordinary member club fails the comparison with masterClub.
        Union* joined = club ? state.FindUnion(club->unionNumber) : nullptr;
        return joined && joined->masterClub == club->number ? joined : nullptr;
    };
    // An application is recorded in the applicants of the union asked, with no mark on the club,
    // so finding it means looking through the unions. A club with one pending can't file another,
    // so the first hit is enough.
    const auto Pending = [this](const Club& club) -> Union* {
        for (Union& one : state.unions)
            if (std::ranges::find(one.applicants, club.number) != one.applicants.end())
                return &one;
        return nullptr;
    };
    // Tells the players of a club that its union has changed. A member without an account, or
    // whose account has no link at the moment, is skipped.
    const auto Push = [this](const Club& club, _e_union_info_type kind) {
        for (const ClubMember& member : club.members) {
            const Account* account = _world.accounts.ByUserNo(member.who.userNo);
            if (Link* link = account ? _world.LinkOf(*account) : nullptr)
                link->Send(P_Club_Union_INFO{.club_no = club.number, .info_type = kind});
        }
    };

    // Shared by the preliminary question and the creation itself, so both refuse for the same
    // reasons in the same order: rights, an existing union, length, then a taken name. Nothing is
    // changed here.
    const auto checkName = [this, Master](Link& link, int32_t clubNumber, const QString& name) {
        Club* club = Master(link, clubNumber);
        if (!club)
            return union_not_club_master;
        if (club->unionNumber != 0)
            return union_be_joined_1;
        if (name.trimmed().size() < kShortestUnionName)
            return common_unknown;
        // Whole names are compared without case and with the request's outer spaces cut: with a
        // union called River, the request " rIVER " is refused, while Rivers passes.
        if (std::ranges::any_of(state.unions, [&](const Union& one) {
                return one.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
            }))
            return union_overlap_name;
        return no_error;
    };

    router.On<Link, P_Club_New_Union_Before_REQ>([checkName](Link& link, const auto& request) {
        link.Send(P_Club_New_Union_Before_RES{.errCd = checkName(link, request.club_no, request.uinon_name),
                                              .club_no = request.club_no,
                                              .uinon_name = request.uinon_name});
    });

    router.On<Link, P_Club_New_Union_REQ>([this, checkName, Master, Push](Link& link, const auto& request) {
        P_Club_New_Union_RES answer{.errCd = checkName(link, request.club_no, request.uinon_name),
                                    .club_no = request.club_no,
                                    .uinon_name = request.uinon_name};
        if (answer.errCd == no_error) {
            // Looking the club up again can't give null, because checkName has just returned
            // union_not_club_master for that case and nothing ran in between.
            Club& club = *Master(link, request.club_no);
            const Union& created = state.CreateUnion(club, request.uinon_name);
            answer.union_no = created.number;
            answer.uinon_id = created.id;
            state.Notify(club, 3001, created.name);
            // The answer leaves before the push, since the asking master is himself a member of
            // the club: his link is sent the result first and the general news of the union
            // second.
            link.Send(answer);
            return Push(club, _e_union_info_type::new_union);
        }
        link.Send(answer);
    });

    // Checks an application without filing it. The order decides which error wins: a club with an
    // application open gets unoin_be_Application whichever existing union it now names. The
    // union's name is filled in when all checks pass.
    router.On<Link, P_Club_Join_Union_Before_REQ>([this, Master, Pending](Link& link, const auto& request) {
        Club* club = Master(link, request.club_no);
        const Union* wanted = state.FindUnionById(request.uinon_id);
        P_Club_Join_Union_Before_RES answer{.club_no = request.club_no, .uinon_id = request.uinon_id};
        if (!club)
            answer.errCd = union_not_club_master;
        else if (!wanted)
            answer.errCd = union_have_none;
        else if (Pending(*club))
            answer.errCd = unoin_be_Application;
        else if (club->unionNumber != 0)
            answer.errCd = union_be_joined_1;
        else if (wanted->clubs.size() >= size_t(kMostUnionClubs))
            answer.errCd = unoin_join_cnt_over;
        else
            answer.uinon_name = wanted->name;
        link.Send(answer);
    });

    router.On<Link, P_Club_Join_Union_REQ>([this, Master, Pending](Link& link, const auto& request) {
        Club* club = Master(link, request.club_no);
        Union* wanted = state.FindUnionById(request.uinon_id);
        P_Club_Join_Union_RES answer{.club_no = request.club_no, .uinon_id = request.uinon_id};
        if (!club)
            answer.errCd = union_not_club_master;
        else if (!wanted)
            answer.errCd = union_have_none;
        else if (Pending(*club))
            answer.errCd = unoin_be_Application;
        else if (club->unionNumber != 0)
            answer.errCd = union_be_joined_1;
        else {
            // From here on Pending finds the application, which blocks a second one and new
            // tables, until it is decided or cancelled or the union is disbanded. The club's
            // unionNumber stays 0 meanwhile.
            wanted->applicants.push_back(club->number);
            answer.uinon_name = wanted->name;
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_Info_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        const Union* joined = club ? state.FindUnion(club->unionNumber) : nullptr;
        if (!IsHost(me) || !joined)
            return link.Send(P_Club_Union_Info_RES{.errCd = union_not_member, .club_no = request.club_no});
        // The count of waiting applicants is for the master club, whose hosts decide on them;
        // other member clubs read 0.
        const bool master = joined->masterClub == club->number;
        link.Send(P_Club_Union_Info_RES{.club_no = club->number,
                                        .union_no = joined->number,
                                        .union_name = joined->name,
                                        .union_id = joined->id,
                                        .type = QString(QChar(char(me->role))),
                                        .union_master = uint8_t(master),
                                        .union_req = master ? int32_t(joined->applicants.size()) : 0});
    });

    // 1 when the club may create union tables as well as its own, 0 for its own only.
    router.On<Link, P_Club_Union_CreateGame_REQ>([this, Pending](Link& link, const auto& request) {
        // Both no_error and no_error_value_1 are successes here, the 0 and the 1 of the comment
        // above. An open application is tested before the table right and blocks creation with
        // union_join_no_game. A club without a union keeps no_error.
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        P_Club_Union_CreateGame_RES answer{
            .club_no = request.club_no, .break_time_start_time = 55, .break_time_interval_time = 5};
        if (!IsHost(me))
            answer.errCd = club_not_master;
        else if (Pending(*club))
            answer.errCd = union_join_no_game;
        else if (const Union* joined = state.FindUnion(club->unionNumber);
                 joined && joined->mayCreateTables.contains(club->number))
            answer.errCd = no_error_value_1;
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_Member_REQ>([this, Master](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        const Union* joined = club ? state.FindUnion(club->unionNumber) : nullptr;
        P_Club_Union_Member_RES answer{.club_no = request.club_no};
        if (!IsHost(me) || !joined)
            answer.errCd = union_not_member;
        else
            for (int32_t number : joined->clubs)
                if (const Club* member = state.Find(number))
                    answer.list_data.push_back(Row(*member));
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_Applicant_REQ>([this, Mastered](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        const Union* joined = Mastered(club);
        P_Club_Union_Applicant_RES answer{.club_no = request.club_no};
        if (!IsHost(me) || !joined)
            answer.errCd = unoin_no_authority;
        else
            for (int32_t number : joined->applicants)
                if (const Club* applicant = state.Find(number))
                    answer.list_data.push_back(Row(*applicant));
        link.Send(answer);
    });

    // The master club's managers decide applications and table rights as its master does; only he removes a club.
    const auto decide = [this, Hosted, Mastered, Push](Link& link, int32_t clubNumber, int32_t target, bool approve) {
        Union* joined = Mastered(Hosted(link, clubNumber));
        if (!joined)
            return unoin_no_authority;
        // Not on the list can mean that somebody has already decided: when two managers press at
        // once, the second gets union_calcel_join.
        if (std::ranges::find(joined->applicants, target) == joined->applicants.end())
            return union_calcel_join;
        // Taken off for a rejection and an approval alike, so one application is decided once.
        std::erase(joined->applicants, target);
        Club* applicant = state.Find(target);
        // A rejection ends here with no_error, without a notice or a push to the applicant; so
        // does an approval whose number finds no club.
        if (!approve || !applicant)
            return no_error;
        if (joined->clubs.size() >= size_t(kMostUnionClubs))
            return unoin_join_cnt_over;
        // Membership is held twice, in the union's clubs and in the club's unionNumber, and the
        // two have to change together: the member lists read the first, the rights checks start
        // from the second.
        joined->clubs.push_back(target);
        applicant->unionNumber = joined->number;
        state.Notify(*applicant, 3005, joined->name);
        Push(*applicant, _e_union_info_type::join_union);
        return no_error;
    };
    router.On<Link, P_Club_Union_Applicant_Approve_REQ>([decide](Link& link, const auto& request) {
        link.Send(
            P_Club_Union_Applicant_Approve_RES{.errCd = decide(link, request.club_no, request.target_club_no, true),
                                               .club_no = request.club_no,
                                               .target_club_no = request.target_club_no});
    });
    router.On<Link, P_Club_Union_Applicant_Reject_REQ>([decide](Link& link, const auto& request) {
        link.Send(
            P_Club_Union_Applicant_Reject_RES{.errCd = decide(link, request.club_no, request.target_club_no, false),
                                              .club_no = request.club_no,
                                              .target_club_no = request.target_club_no});
    });

    // Any club of the union may look at another; only the master club's screen shows the figures.
    router.On<Link, P_Club_Union_Member_Detail_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        const Union* joined = club ? state.FindUnion(club->unionNumber) : nullptr;
        const Club* target = state.Find(request.target_club_no);
        if (!IsHost(me) || !joined || !target ||
            std::ranges::find(joined->clubs, target->number) == joined->clubs.end())
            return link.Send(P_Club_Union_Member_Detail_RES{.errCd = unoin_no_authority, .club_no = request.club_no});
        // Sums over the present members, so the play of somebody who has left no longer counts,
        // and a club without members gives 0 for both.
        int64_t winloss = 0;
        int32_t hands = 0;
        for (const ClubMember& member : target->members) {
            winloss += member.winnings;
            hands += member.hands;
        }
        link.Send(P_Club_Union_Member_Detail_RES{
            .club_no = club->number,
            .target_club_no = target->number,
            .data = {.data = Row(*target),
                     .member_cnt = int32_t(target->members.size()),
                     .operating_chips = target->ChipsInPlay(),
                     .hands_cnt = hands,
                     .winloss = winloss,
                     .create_table = uint8_t(joined->mayCreateTables.contains(target->number))}});
    });

    // Refused, the answer still says which right holds.
    router.On<Link, P_Club_Union_Auth_CreateTable_REQ>([Hosted, Mastered](Link& link, const auto& request) {
        Union* joined = Mastered(Hosted(link, request.club_no));
        P_Club_Union_Auth_CreateTable_RES answer{.club_no = request.club_no, .target_club_no = request.target_club_no};
        const bool member = joined && std::ranges::find(joined->clubs, request.target_club_no) != joined->clubs.end();
        if (!member || request.target_club_no == joined->masterClub)
            answer.errCd = unoin_no_authority;
        else if (request.unionall == 1)
            joined->mayCreateTables.insert(request.target_club_no);
        else
            joined->mayCreateTables.erase(request.target_club_no);
        // Read back after the change, so a grant answers 1 and a withdrawal 0. On a refusal it
        // gives the entry as it stands, or 0 when the asker leads no union.
        answer.unionall = uint8_t(joined && joined->mayCreateTables.contains(request.target_club_no));
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_RemoveClub_REQ>([this, Master, Mastered, Push](Link& link, const auto& request) {
        Union* joined = Mastered(Master(link, request.club_no));
        P_Club_Union_RemoveClub_RES answer{.club_no = request.club_no, .target_club_no = request.target_club_no};
        Club* target = state.Find(request.target_club_no);
        if (!joined)
            answer.errCd = union_no_master_removeclub;
        else if (!target || target->unionNumber != joined->number || target->number == joined->masterClub)
            answer.errCd = union_not_member;
        else {
            // All three records go together. A table right left behind in mayCreateTables would
            // come back to life if the club joined the same union again later.
            std::erase(joined->clubs, target->number);
            joined->mayCreateTables.erase(target->number);
            target->unionNumber = 0;
            state.Notify(*target, 3007, joined->name);
            Push(*target, _e_union_info_type::remove_union);
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_LeaveClub_REQ>([this, Master, Push](Link& link, const auto& request) {
        Club* club = Master(link, request.club_no);
        // A null union covers a player who isn't his club's master as well as a club in no union;
        // both get union_not_member. The master club can't leave this way; disbanding is its way
        // out.
        Union* joined = club ? state.FindUnion(club->unionNumber) : nullptr;
        P_Club_Union_LeaveClub_RES answer{.club_no = request.club_no};
        if (!joined)
            answer.errCd = union_not_member;
        else if (joined->masterClub == club->number)
            answer.errCd = union_join_club_leave;
        else {
            std::erase(joined->clubs, club->number);
            joined->mayCreateTables.erase(club->number);
            club->unionNumber = 0;
            if (Club* master = state.Find(joined->masterClub))
                state.Notify(*master, 3003, club->name);
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Union_Join_Cancel_REQ>([this, Master, Pending](Link& link, const auto& request) {
        Club* club = Master(link, request.club_no);
        // No right and no application both end as null and share union_not_member, so a second
        // cancel of the same application is refused without changing anything.
        Union* pending = club ? Pending(*club) : nullptr;
        if (pending)
            std::erase(pending->applicants, club->number);
        link.Send(
            P_Club_Union_Join_Cancel_RES{.errCd = pending ? no_error : union_not_member, .club_no = request.club_no});
    });

    router.On<Link, P_Club_Union_Disband_Step1_REQ>([Master, Mastered](Link& link, const auto& request) {
        const bool mayDisband = Mastered(Master(link, request.club_no)) != nullptr;
        link.Send(P_Club_Union_Disband_Step1_RES{.errCd = mayDisband ? no_error : unoin_no_authority,
                                                 .club_no = request.club_no});
    });

    router.On<Link, P_Club_Union_Disband_Step2_REQ>([this, Master, Mastered, Push](Link& link, const auto& request) {
        Union* joined = Mastered(Master(link, request.club_no));
        P_Club_Union_Disband_Step2_RES answer{.club_no = request.club_no, .union_id = request.union_id};
        // The request has to repeat the union's id as confirmation. Spaces around it are cut, but
        // case counts: for union number 1 the id is U7001, and u7001 is refused with
        // union_have_none.
        if (!joined)
            answer.errCd = unoin_no_authority;
        else if (request.union_id.trimmed() != joined->id)
            answer.errCd = union_have_none;
        if (answer.errCd != no_error)
            return link.Send(answer);
        // Number and member list are copied first, because the erase destroys the union that
        // joined points to. Erasing from a deque can also invalidate pointers to the unions that
        // stay.
        const int32_t number = joined->number;
        const std::vector<int32_t> members = joined->clubs;
        std::erase_if(state.unions, [&](const Union& one) { return one.number == number; });
        link.Send(answer);
        // The clubs live on, so their unionNumber goes back to 0, or it would name a union that is
        // gone. The disbanding club is cleared too but gets no push. Applications still waiting
        // vanished with the union's own list.
        for (int32_t clubNumber : members)
            if (Club* club = state.Find(clubNumber)) {
                club->unionNumber = 0;
                if (clubNumber != request.club_no)
                    Push(*club, _e_union_info_type::disband_union);
            }
    });
}

} // namespace sandbox
