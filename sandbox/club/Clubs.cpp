/*
 * Sets up the clubs of the sandbox on top of ClubState: it loads them from a fixture, then
 * registers handlers that answer a player's requests and switches that play the part of other
 * people, such as a host approving an applicant. A handler typically finds the club, finds the
 * asker in it, refuses with an error code or changes the state, and sends its answer; some changes
 * also add a notice or push a fresh list to others. Club balances are reported to the ledger as
 * well, so that a switch can audit the chips.
 */
#include "sandbox/club/Clubs.h"

#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "sandbox/core/Switches.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

constexpr int kMostClubs = 5; // a player's clubs, as the lobby shows them
constexpr int kShortestName = 3;
// The count belongs to the club, so a second host who renames it for his own first time pays too.
// The jewels come from whoever sends the edit.
constexpr int64_t kNameChangeCost = 300; // jewels, from the second change on
// Marks run from 1 to this number and are written with two digits: mark 7 is stored as
// club_mark_07, while 13 leaves the image as it was. An uploaded picture comes with mark 0
// instead, and its name has to begin with the club's number, as 100_mark_ for club 100.
constexpr int kBuiltInMarks = 12;

QString Letter(Role role) {
    return QString(QChar(char(role)));
}

// Accepts null, so the result of a member lookup can be passed straight in; a player outside the
// club is then simply no host.
bool IsHost(const ClubMember* member) {
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

_s_club_info InfoOf(const Club& club) {
    return {.club_no = club.number,
            .club_id = club.id,
            .club_name = club.name,
            .club_location = club.country,
            .club_notice = club.notice,
            .club_image_1 = club.image1,
            .club_image_2 = club.image2,
            .applyjoinOnOff = uint8_t(club.applyToJoin)};
}

// A notice counts if the member's present role is in its audience and he has neither read nor
// deleted it. The notification handler picks notices by the same three tests; if the two differed,
// post_cnt would promise notices that the player can't fetch, or hide some that he can.
int32_t UnreadFor(const Club& club, const ClubMember& member) {
    return int32_t(std::ranges::count_if(club.notices, [&](const ClubNotice& notice) {
        return notice.audience.contains(member.role) && !notice.readBy.contains(member.who.userNo) &&
               !notice.deletedBy.contains(member.who.userNo);
    }));
}

// How long before the sandbox's start each scripted member of a club was last seen, in minutes, by the member's place
// in the club: the first minutes ago, the last days ago. Places beyond these are a week further back each time round.
constexpr int64_t kLastSeenMinutesAgo[] = {7, 41, 3 * 60 + 12, 9 * 60 + 30, 26 * 60 + 5, 2 * 1440 + 4 * 60};
// Added for each full round of the six places above: the seventh member without a time gets 7 +
// 10080 = 10087 minutes, the eighth 41 + 10080 = 10121.
constexpr int64_t kWeekMinutes = 7 * 1440;

} // namespace

Clubs::Clubs(World& world) : state(world), _world(world) {
    state.Load(world.Fixture("clubs.json"));
    const int64_t start = world.scheduler.UnixSeconds();
    for (Club& club : state.clubs)
        for (size_t place = 0; ClubMember & member : club.members)
            if (member.lastLogin == 0) {
                // place advances only for members whose lastLogin is 0, so it counts those,
                // starting again at 0 in each club. round is worked out before place++ moves it
                // on; afterwards the sixth such member would already land a week further back.
                const size_t round = place / std::size(kLastSeenMinutesAgo);
                const int64_t minutesAgo =
                    kLastSeenMinutesAgo[place++ % std::size(kLastSeenMinutesAgo)] + int64_t(round) * kWeekMinutes;
                member.lastLogin = start - 60 * minutesAgo;
            }
    InstallDirectory();
    InstallAdministration();
    InstallUnions();
    InstallSwitches();
    InstallMemberSwitches();
    InstallGameCreation();
    InstallBlindStructures();
    InstallTournamentEdits();
    InstallRakeback();
    InstallRecords();
}

// Registers the handlers for the lobby list, balances, joining, editing, leaving and disbanding.
// They look the club up anew for each request instead of keeping a pointer, because another
// request may have erased it in the meantime.
void Clubs::InstallDirectory() {
    Router& router = _world.router;
    router.On<Link, P_Club_Lobby_List_REQ>([this](Link& link, const auto&) {
        link.Send(P_Club_Lobby_List_RES{.list = state.ListFor(link.account->userNo)});
    });

    router.On<Link, P_Club_Get_Balance_UserChip_REQ>([this](Link& link, const auto& request) {
        const Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        if (!me)
            return link.Send(P_Club_Get_Balance_UserChip_RES{.errCd = club_not_member, .club_no = request.club_no});
        link.Send(P_Club_Get_Balance_UserChip_RES{
            .club_no = request.club_no, .club_chip = me->chips.Amount(), .club_chip_seq = me->chips.Sequence()});
    });

    // The general balance carries a club's chips when it names a club of the player's; the pool only for hosts.
    _world.ledger.Counts([this](Census& census) {
        // Reports the pool, and for members and leavers both their own chips and the agent's
        // credit. A new Balance in Club or ClubMember has to be added here too, or this count
        // would miss it. The descriptions are passed as lambdas, so the strings are not built
        // unless the census calls them.
        for (const Club& club : state.clubs) {
            census.Add(club.pool, [&] { return "the pool of club " + club.name; });
            const auto count = [&](const ClubMember& member) {
                census.Add(member.chips,
                           [&] { return QString("the chips of %1 in club %2").arg(member.who.nickname, club.name); });
                census.Add(member.agentChips,
                           [&] { return QString("the credit of %1 in club %2").arg(member.who.nickname, club.name); });
            };
            std::ranges::for_each(club.members, count);
            std::ranges::for_each(club.leavers, count);
        }
    });
    // Fills in the club fields of a balance that the caller has begun; when the number names no
    // club of the player's, it returns without touching them. Each amount goes with the sequence
    // of the same Balance.
    _world.addClubBalances = [this](const Account& account, int32_t clubNo, _s_balance& balance) {
        Club* club = state.Find(clubNo);
        const ClubMember* me = club ? club->Member(account.userNo) : nullptr;
        if (!me)
            return;
        balance.club_chip = me->chips.Amount();
        balance.club_chip_seq = me->chips.Sequence();
        balance.agent_chip = me->agentChips.Amount();
        balance.agent_chip_seq = me->agentChips.Sequence();
        if (IsHost(me)) {
            balance.vt_club_chip = club->pool.Amount();
            balance.vt_club_chip_seq = club->pool.Sequence();
        }
    };

    router.On<Link, P_Club_Main_View_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const int64_t userNo = link.account->userNo;
        P_Club_Main_View_RES answer;
        answer.main_view_data.club_data.club_no = request.club_no;
        // The block is tested before membership, because the club-block switch leaves the player
        // in members: a blocked member gets club_block and not his view.
        if (club && club->blocked.contains(userNo)) {
            answer.errCd = club_block;
            return link.Send(answer);
        }
        const ClubMember* me = club ? club->Member(userNo) : nullptr;
        if (!me) {
            answer.errCd = club_not_member;
            return link.Send(answer);
        }
        const Union* joined = state.FindUnion(club->unionNumber);
        const bool isUnionMaster = joined && joined->masterClub == club->number;
        answer.main_view_data = {.level = Letter(me->role),
                                 .club_chip = IsHost(me) ? club->pool.Amount() : 0,
                                 .my_chip = me->chips.Amount(),
                                 .my_chip_seq = me->chips.Sequence(),
                                 .club_chip_seq = club->pool.Sequence(),
                                 .post_cnt = UnreadFor(*club, *me),
                                 .union_no = club->unionNumber,
                                 .union_master = uint8_t(isUnionMaster),
                                 .union_req = isUnionMaster ? int32_t(joined->applicants.size()) : 0,
                                 .agent_chip = me->agentChips.Amount(),
                                 .agent_chip_seq = me->agentChips.Sequence(),
                                 .club_data = InfoOf(*club)};
        link.Send(answer);
    });

    // Both creation requests run through here. A player who leads one club and sends the plain
    // request gets no_error_value_1 with the cost, and nothing is created. The second request sets
    // paid: createCost, 300 jewels by default, moves to the house and the club is created. A
    // player who leads none creates free by either request.
    const auto create = [this](Link& link, bool paid) {
        Account& account = *link.account;
        // Plain membership doesn't make the next club cost jewels, leading one does. ClubsOf
        // returns clubs the player belongs to, so Member finds him and can be dereferenced.
        const auto mastered = std::ranges::count_if(state.ClubsOf(account.userNo), [&](const Club* club) {
            return club->Member(account.userNo)->role == Role::Master;
        });
        P_Club_Create_RES answer{.club_creae_cost = state.createCost};
        // The ledger move stands last among the tests because it is the one with an effect: a
        // request refused for another reason has then taken no jewels. The limit is tested first
        // and holds for free creations too.
        if (state.ClubsOf(account.userNo).size() >= size_t(kMostClubs))
            answer.errCd = club_max_cnt;
        else if (mastered > 0 && !paid)
            answer.errCd = no_error_value_1;
        else if (mastered > 0 && !_world.ledger.Move(account.jewels, Party::House("a club's creation"),
                                                     state.createCost, "a club created"))
            answer.errCd = club_create_not_money;
        else {
            Club& created = state.Create(account);
            state.Notify(created, 2001, created.name);
            answer.club_info = InfoOf(created);
        }
        answer.jewel_balance = account.jewels.Amount();
        answer.jewel_balance_seq = account.jewels.Sequence();
        if (paid)
            link.Send(P_Club_Create_More_Twice_RES{.errCd = answer.errCd,
                                                   .club_creae_cost = answer.club_creae_cost,
                                                   .jewel_balance = answer.jewel_balance,
                                                   .jewel_balance_seq = answer.jewel_balance_seq,
                                                   .club_info = answer.club_info});
        else
            link.Send(answer);
    };
    router.On<Link, P_Club_Create_REQ>([create](Link& link, const auto&) { create(link, false); });
    router.On<Link, P_Club_Create_More_Twice_REQ>([create](Link& link, const auto&) { create(link, true); });

    router.On<Link, P_Club_Join_REQ>([this](Link& link, const auto& request) {
        const Account& account = *link.account;
        Club* club = state.FindByNameOrId(request.club_name_or_id);
        P_Club_Join_RES answer;
        if (!club)
            answer.errCd = club_none;
        else if (club->Member(account.userNo))
            answer.errCd = club_Already_join;
        else if (club->blocked.contains(account.userNo))
            answer.errCd = club_block;
        else if (state.ClubsOf(account.userNo).size() >= size_t(kMostClubs))
            answer.errCd = club_join_cnt;
        // Two outcomes are successes. A club that wants applications answers no_error_value_1 with
        // its data and changes nothing; the application itself is a separate request. An open club
        // answers no_error and has taken the player in already.
        if (club && answer.errCd == no_error) {
            answer = {.errCd = club->applyToJoin ? no_error_value_1 : no_error,
                      .club_no = club->number,
                      .club_id = club->id,
                      .club_name = club->name,
                      .club_countrycode = club->country,
                      .club_img_1 = club->image1,
                      .club_img_2 = club->image2};
            if (!club->applyToJoin) {
                state.AddMember(*club, account, Role::Member);
                state.Notify(*club, 2002, account.nickname);
            }
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Apply_REQ>([this](Link& link, const auto& request) {
        const Account& account = *link.account;
        // A player with an application waiting gets club_Already_apply, and his first memo stays.
        Club* club = state.Find(request.club_no);
        P_Club_Apply_RES answer;
        if (!club)
            answer.errCd = club_none;
        else if (club->Member(account.userNo))
            answer.errCd = club_Already_join;
        else if (std::ranges::any_of(club->applicants,
                                     [&](const auto& one) { return one.who.userNo == account.userNo; }))
            answer.errCd = club_Already_apply;
        else
            club->applicants.push_back({account, request.club_Apply_memo});
        link.Send(answer);
    });

    router.On<Link, P_Club_Edit_View_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        if (!club || !IsHost(club->Member(link.account->userNo)))
            return link.Send(P_Club_Edit_View_RES{.errCd = club_not_master, .club_no = request.club_no});
        link.Send(P_Club_Edit_View_RES{.club_no = club->number,
                                       .club_name = club->name,
                                       .club_location = club->country,
                                       .club_notice = club->notice,
                                       .applyjoinOnOff = uint8_t(club->applyToJoin),
                                       .club_name_change_cnt = club->nameChanges,
                                       .club_img1 = club->image1,
                                       .club_img2 = club->image2,
                                       .club_basic_rakeback = club->basicRakeback});
    });

    router.On<Link, P_Club_Edit_REQ>([this](Link& link, const P_Club_Edit_REQ& request) {
        Account& account = *link.account;
        const _s_club_edit& edit = request.club_edit;
        Club* club = state.Find(edit.club_no);
        P_Club_Edit_RES answer{.name_change_cost = kNameChangeCost, .club_edit = edit};
        const QString name = QString(edit.club_name).trimmed();
        // Compared after trimming, so spaces around an unchanged name are no rename: nothing is
        // paid and nameChanges stays.
        const bool renamed = club && name != club->name;
        // Payment comes last in the chain, after length and uniqueness, so a name refused for
        // those costs nothing.
        if (!club || !IsHost(club->Member(account.userNo)))
            answer.errCd = club_not_master;
        else if (renamed && name.size() < kShortestName)
            answer.errCd = common_unknown;
        else if (renamed && state.FindByNameOrId(name))
            answer.errCd = club_Already_used;
        else if (renamed && club->nameChanges > 0 &&
                 !_world.ledger.Move(account.jewels, Party::House("a club's new name"), kNameChangeCost,
                                     "a club renamed"))
            answer.errCd = club_name_change_not_money;
        // Too few jewels refuse the new name but not the rest: country, notice, joining rule and
        // image are still stored, and the answer keeps the error. The other refusals leave the
        // club as it was.
        if (club && (IsSuccess(answer.errCd) || answer.errCd == club_name_change_not_money)) {
            if (renamed && answer.errCd != club_name_change_not_money) {
                club->name = name;
                ++club->nameChanges;
            }
            club->country = edit.club_location;
            club->notice = edit.club_notice;
            club->applyToJoin = edit.applyjoinOnOff != 0;
            // A built-in mark by its number, or a picture uploaded for this club.
            if (edit.auto_image > 0 && edit.auto_image <= kBuiltInMarks)
                club->image1 = QString("club_mark_%1").arg(edit.auto_image, 2, 10, QChar('0'));
            else if (edit.auto_image == 0 && edit.change_img_name.startsWith(QString("%1_mark_").arg(club->number)))
                club->image1 = edit.change_img_name;
            // The answer began as a copy of the request; the name is overwritten with what the
            // club is now called, either the trimmed new one or, when it wasn't paid, the old one.
            answer.club_edit.club_name = club->name;
        }
        answer.jewel_balance = account.jewels.Amount();
        answer.jewel_balance_seq = account.jewels.Sequence();
        link.Send(answer);
    });

    router.On<Link, P_Club_Leave_Member_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        if (!me)
            return link.Send(P_Club_Leave_Member_RES{.errCd = club_not_member, .club_no = request.club_no});
        if (me->role == Role::Master)
            return link.Send(P_Club_Leave_Member_RES{.errCd = club_master_not_leave, .club_no = request.club_no});
        // Copied before the removal, because me points at the member that RemoveMember takes out,
        // and the notice still needs the nickname.
        const QString name = me->who.nickname;
        state.RemoveMember(*club, link.account->userNo);
        state.Notify(*club, 2005, name);
        link.Send(P_Club_Leave_Member_RES{.club_no = request.club_no});
    });

    router.On<Link, P_Club_DisBand_Step_1_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        // Step one just tells whether disbanding is possible now. It leaves no trace, so step two
        // tests role and open games again; a game may have been opened in between.
        _e_lcs_err_t result = no_error;
        if (!me || me->role != Role::Master)
            result = club_not_master;
        else if (club->openGames > 0)
            result = club_game_open;
        link.Send(P_Club_DisBand_Step_1_RES{.result = result, .club_no = request.club_no});
    });

    router.On<Link, P_Club_DisBand_Step_2_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        if (!me || me->role != Role::Master)
            return link.Send(P_Club_DisBand_Step_2_RES{.result = club_not_master, .club_no = request.club_no});
        if (club->openGames > 0)
            return link.Send(P_Club_DisBand_Step_2_RES{.result = club_game_open, .club_no = request.club_no});
        if (request.club_id.trimmed() != club->id)
            return link.Send(P_Club_DisBand_Step_2_RES{.result = club_club_id, .club_no = request.club_no});
        // User numbers are collected before the erase, after which club and me no longer point at
        // anything valid. The lists are pushed after it, when the club is gone from the state.
        std::vector<int64_t> members;
        for (const ClubMember& member : club->members)
            members.push_back(member.who.userNo);
        std::erase_if(state.clubs, [&](const Club& one) { return one.number == request.club_no; });
        link.Send(P_Club_DisBand_Step_2_RES{.club_no = request.club_no});
        for (int64_t userNo : members)
            if (userNo != link.account->userNo)
                state.PushList(userNo);
    });

    router.On<Link, P_Club_Get_Notifi_REQ>([this](Link& link, const auto& request) {
        Club* club = state.Find(request.club_no);
        ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
        P_Club_Get_Notifi_RES answer{.errCd = no_error_value_1, .club_no = request.club_no};
        if (me) {
            // One notice for each request: the search starts at the back, marks the first unread
            // one as read and stops. With two unread, three requests give the later one, the
            // earlier one, then no_error_value_1. A player outside the club gets that code at
            // once.
            for (auto notice = club->notices.rbegin(); notice != club->notices.rend(); ++notice) {
                if (!notice->audience.contains(me->role) || notice->readBy.contains(me->who.userNo) ||
                    notice->deletedBy.contains(me->who.userNo))
                    continue;
                answer = {.club_no = club->number,
                          .type = notice->type,
                          .title = notice->title,
                          .body = notice->body,
                          .nickname = notice->from,
                          .s1 = notice->s1,
                          .s2 = notice->s2,
                          .s3 = notice->s3,
                          .time_s1 = int32_t(notice->time)};
                notice->readBy.insert(me->who.userNo);
                break;
            }
        }
        link.Send(answer);
    });

    router.On<Link, P_Club_Game_List_Start_REQ>([this](Link& link, const P_Club_Game_List_Start_REQ& request) {
        link.Send(P_Club_Game_List_Start_RES{.club_no = request.club_no});
        if (link.account)
            _gameListWatchers[link.account->userNo] = request.club_no;
        const Club* club = state.Find(request.club_no);
        // The club's union number is passed along, 0 for an unknown club. The count and the rows
        // are the whole list; s_idx and e_idx are returned as asked and don't cut it.
        const auto listed = ringGames.ListedFor(request.club_no, club ? club->unionNumber : 0, _world.tables);
        link.Send(P_Club_Game_List_Change_INFO{.club_no = request.club_no,
                                               .s_idx = request.s_idx,
                                               .e_idx = request.e_idx,
                                               .total_cnt = int32_t(listed.size()),
                                               .datas = listed});
    });
    router.On<Link, P_Club_Game_List_End_REQ>([this](Link& link, const P_Club_Game_List_End_REQ& request) {
        // The entry goes only if it still names this club. If a player opens club 101 and the end
        // for 100 arrives afterwards, the entry holds 101 and stays. The answer is sent either
        // way.
        if (link.account && _gameListWatchers[link.account->userNo] == request.club_no)
            _gameListWatchers.erase(link.account->userNo);
        link.Send(P_Club_Game_List_End_RES{.club_no = request.club_no});
    });
}

void Clubs::InstallSwitches() {
    Switches& switches = _world.switches;
    // The first word is the club's number, the second the player. Without a player it is the
    // account that ForSwitch picks for an empty name, otherwise PersonaNamed searches. A club word
    // that is no number becomes 0. Either half can be missing, so the switches test both before
    // use.
    const auto clubAndPlayer = [this](const QStringList& words) -> std::pair<Club*, std::optional<Persona>> {
        Club* club = state.Find(words.value(0).toInt());
        const QString user = words.value(1);
        std::optional<Persona> who;
        if (user.isEmpty()) {
            if (const Account* account = _world.accounts.ForSwitch({}))
                who = static_cast<const Persona&>(*account);
        } else {
            who = state.PersonaNamed(user);
        }
        return {club, who};
    };

    switches.Add("club-apply CLUB USER [MEMO]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who)
            return Failure("no such club or player");
        if (club->Member(who->userNo))
            return Failure(who->nickname + " is in the club already");
        club->applicants.push_back({*who, words.mid(2).join(' ')});
        return Reply{};
    });
    switches.Add("club-approve CLUB [USER]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who)
            return Failure("no such club or player");
        const auto applied =
            std::ranges::find_if(club->applicants, [&](const auto& one) { return one.who.userNo == who->userNo; });
        if (applied == club->applicants.end())
            return Failure(who->nickname + " has not applied");
        state.AddMember(*club, *who, Role::Member);
        state.Notify(*club, 2002, who->nickname);
        const Account* account = _world.accounts.ByUserNo(who->userNo);
        // A persona may have no account, and an account no link; the membership stands without the
        // message.
        if (Link* link = account ? _world.LinkOf(*account) : nullptr)
            link->Send(P_Club_Join_Approve_INFO{.club_no = club->number});
        return Reply{};
    });
    switches.Add("club-reject CLUB [USER]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who)
            return Failure("no such club or player");
        std::erase_if(club->applicants, [&](const auto& one) { return one.who.userNo == who->userNo; });
        const Account* account = _world.accounts.ByUserNo(who->userNo);
        if (Link* link = account ? _world.LinkOf(*account) : nullptr)
            link->Send(P_Club_Join_Reject_INFO{.club_no = club->number});
        return Reply{};
    });
    // As if the player had left, or been removed, on another device: the server sends the new list.
    switches.Add("club-leave CLUB [USER]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who || !club->Member(who->userNo))
            return Failure("no such member");
        state.RemoveMember(*club, who->userNo);
        state.PushList(who->userNo);
        return Reply{};
    });
    switches.Add("club-join CLUB USER [ROLE]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who)
            return Failure("no such club or player");
        const QString role = words.value(2, "R");
        // A and M choose agent and manager, everything else gives a plain member, so S can't make
        // a second master.
        state.AddMember(*club, *who, role == "A" ? Role::Agent : role == "M" ? Role::Manager : Role::Member);
        state.PushList(who->userNo);
        return Reply{};
    });
    switches.Add("club-block CLUB [USER]", [this, clubAndPlayer](const QStringList& words) {
        auto [club, who] = clubAndPlayer(words);
        if (!club || !who)
            return Failure("no such club or player");
        // Blocks without removing: a member stays in the list, but the main view answers
        // club_block, and once he has left, joining is refused.
        club->blocked.insert(who->userNo);
        const Account* account = _world.accounts.ByUserNo(who->userNo);
        if (Link* link = account ? _world.LinkOf(*account) : nullptr)
            link->Send(P_Club_Block_INFO{.club_no = club->number});
        return Reply{};
    });
    // Fails unless the club's chips balance in the ledger and add up: pool, members, credit and seats, with what
    // commissions took, less what jewels bought.
    switches.Add("club-chips CLUB TOTAL", [this](const QStringList& words) {
        const Club* club = state.Find(words[0].toInt());
        if (!club)
            return Failure("no such club");
        const Unit unit = Unit::Chips(club->number);
        // The audit runs first, because a sum over chips that don't balance could still match by
        // chance; its text is passed on.
        if (const QString failure = _world.ledger.Audit(unit); !failure.isEmpty())
            return Failure("the club's chips do not balance:\n" + failure);
        // Purchases and commissions cancel out, so neither changes TOTAL. Example in hundredths:
        // from 100000, jewels buy 5000 and a send-out pays 200 commission; held is 104800, and
        // 104800 + 200 - 5000 is 100000 again.
        const int64_t total = _world.ledger.Count().held[unit] + club->commissionPaid - club->chipsBought;
        if (QString::number(total) != words[1])
            return Failure(QString("the club's chips come to %1").arg(total));
        return Reply{};
    });
}

} // namespace sandbox
