// The sandbox's clubs: rights are the server's, and club chips are never made or lost by moving them.
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubRakebackMessages.h"
#include "protocol/club/ClubUnionMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "sandbox/club/Clubs.h"
#include "tests/sandbox/SandboxFixture.h"

namespace {

// The demo player is the master of club 1, an agent of club 2 and a member of club 3.
constexpr int32_t kHosted = 1;
constexpr int32_t kAgented = 2;
constexpr int32_t kMembered = 3;

class ClubService : public SandboxFixture {
protected:
    // Looks the nickname up in the server's own state and dereferences the result at once, so it
    // must name a persona that the clubs already know.
    int64_t UserNo(const QString& nickname) { return Clubs().PersonaNamed(nickname)->userNo; }
    sandbox::ClubState& Clubs() { return server.GetWorld().Find<sandbox::Clubs>()->state; }
    // The commission is added back because sending chips takes more from the pool than the members
    // receive. When 3000 is handed out for 3150, the missing 150 has to turn up in commissionPaid,
    // or the totals compared before and after would differ.
    int64_t Total(int32_t club) {
        const sandbox::Club& found = *Clubs().Find(club);
        return found.ChipsInPlay() + found.commissionPaid;
    }
};

TEST_F(ClubService, ChipsMoveBetweenPoolMembersAndAgentsWithoutBeingMadeOrLost) {
    Player host = LogIn();
    TestLink& link = *host.link;
    const int64_t before = Total(kHosted);
    const int64_t pool = Clubs().Find(kHosted)->pool.Amount();
    // The requests take their targets as user numbers joined by commas. The same list serves the
    // sending and the claim back, so both act on the same three members.
    const QString three = QString("%1,%2,%3").arg(UserNo("Okapi")).arg(UserNo("Tern")).arg(UserNo("Soyeon"));

    // 10 chips to each of three at the club's 5 % costs the pool 31.5.
    const auto sent = link.Ask<P_Club_Send_Out_Confirm_RES>(
        P_Club_Send_Out_Confirm_REQ{.data = {.club_no = kHosted, .user_no_list = three, .chip = 1000}});
    ASSERT_EQ(sent.errCd, _e_lcs_err_t::no_error);
    // Amounts are in hundredths of a chip: three times 1000 is 3000, the 5 % on top is 150, and
    // the pool pays both.
    EXPECT_EQ(sent.club_chip_balance, pool - 3150);
    EXPECT_EQ(Total(kHosted), before);

    // Tern holds 60 and Soyeon 30 now: 100 from each is taken from Okapi alone, and the other two are named.
    const auto claimed = link.Ask<P_Club_ClaimBack_Confirm_RES>(
        P_Club_ClaimBack_Confirm_REQ{.data = {.club_no = kHosted, .user_no_list = three, .chip = 10000}});
    // This code stands for a partial success. The claim isn't rolled back for the members who hold
    // too little: they are named in the list, and Okapi's chips are taken all the same.
    EXPECT_EQ(claimed.errCd, _e_lcs_err_t::no_error_value_1);
    EXPECT_EQ(claimed.userlist, (std::vector<QString>{"Tern", "Soyeon"}));
    // Okapi began with 30000, received 1000 and lost 10000, which leaves 21000.
    EXPECT_EQ(Clubs().Find(kHosted)->Member(UserNo("Okapi"))->chips.Amount(), 30000 + 1000 - 10000);
    EXPECT_EQ(Total(kHosted), before);

    const auto credit = link.Ask<P_Club_Send_Out_Agent_Confirm_RES>(
        P_Club_Send_Out_Agent_Confirm_REQ{.data = {.club_no = kHosted, .agent_no = UserNo("Juniper"), .chip = 5000}});
    EXPECT_EQ(credit.errCd, _e_lcs_err_t::no_error);
    // A claim of 0 takes back everything the agent holds instead of nothing: 5000 was just
    // credited, and the balance checked below is 0.
    const auto back = link.Ask<P_Club_ClaimBack_Agent_Confirm_RES>(
        P_Club_ClaimBack_Agent_Confirm_REQ{.data = {.club_no = kHosted, .agent_no = UserNo("Juniper"), .chip = 0}});
    EXPECT_EQ(back.errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(Clubs().Find(kHosted)->Member(UserNo("Juniper"))->agentChips.Amount(), 0);

    // Rakeback is paid from the pool into the member's chips, never more than is owed.
    const int64_t owed = Clubs().Find(kHosted)->Member(UserNo("Tern"))->rakebackOwed;
    // The selection is a list of "user,amount" pairs, separated by a bar when there are several.
    // One hundredth more than the debt is enough to have the request refused.
    const auto tooMuch = link.Ask<P_Club_RakeBack_RES>(
        P_Club_RakeBack_REQ{.club_no = kHosted, .sel = QString("%1,%2").arg(UserNo("Tern")).arg(owed + 1)});
    EXPECT_NE(tooMuch.errCd, _e_lcs_err_t::no_error);
    // Nor twice what is owed by naming the member twice.
    const auto twice = link.Ask<P_Club_RakeBack_RES>(
        P_Club_RakeBack_REQ{.club_no = kHosted, .sel = QString("%1,%2|%1,%2").arg(UserNo("Tern")).arg(owed)});
    // Each pair by itself would be within the debt, so the refusal shows that the amounts for one
    // member are judged together. QString::arg fills both places of a repeated marker, which is
    // why two arguments complete two pairs.
    EXPECT_NE(twice.errCd, _e_lcs_err_t::no_error);
    // The same amount still goes through after the two refusals, so neither of them paid out a
    // part of the debt.
    const auto paid = link.Ask<P_Club_RakeBack_RES>(
        P_Club_RakeBack_REQ{.club_no = kHosted, .sel = QString("%1,%2").arg(UserNo("Tern")).arg(owed)});
    EXPECT_EQ(paid.errCd, _e_lcs_err_t::no_error);
    // This last comparison also covers the agent's credit, its return and the rakeback, which have
    // no check of the total of their own.
    EXPECT_EQ(Total(kHosted), before);
}

TEST_F(ClubService, EachRoleMayDoOnlyWhatItsRoleAllows) {
    Player player = LogIn();
    TestLink& link = *player.link;
    // The request is held as a function and sent when the loop calls it. Built as a plain value it
    // would already have been sent while the table of cases was filled, before the club's total
    // could be noted.
    struct Case {
        const char* what;
        int32_t club;
        std::function<_e_lcs_err_t()> ask;
        bool allowed;
    };
    // The cases share one login and one world and run in this order, so what an allowed case
    // changes stays in force for those after it, such as the 100 sent to Pike or Tern's new role.
    const Case cases[] = {
        {"a member opens the counter", kMembered,
         [&] {
             return link
                 .Ask<P_Club_Counter_Main_RES>(
                     P_Club_Counter_Main_REQ{.club_no = kMembered, .page_rows = 40, .page = 1})
                 .errCd;
         },
         false},
        {"a member removes another", kMembered,
         [&] {
             return link
                 .Ask<P_Club_Del_Member_RES>(P_Club_Del_Member_REQ{.club_no = kMembered, .target_no = UserNo("Wren")})
                 .errCd;
         },
         false},
        {"an agent sends chips outside his downline", kAgented,
         [&] {
             // Harlan is a member of the same club but not below this agent. The next case sends
             // the same amount to Pike, who is, so the downline alone decides between the two.
             return link
                 .Ask<P_Club_Send_Out_Confirm_RES>(P_Club_Send_Out_Confirm_REQ{
                     .data = {.club_no = kAgented, .user_no_list = QString::number(UserNo("Harlan")), .chip = 100}})
                 .errCd;
         },
         false},
        {"an agent sends chips to his downline", kAgented,
         [&] {
             return link
                 .Ask<P_Club_Send_Out_Confirm_RES>(P_Club_Send_Out_Confirm_REQ{
                     .data = {.club_no = kAgented, .user_no_list = QString::number(UserNo("Pike")), .chip = 100}})
                 .errCd;
         },
         true},
        {"the master makes a manager", kHosted,
         [&] {
             return link
                 .Ask<P_Club_Role_Edit_RES>(
                     P_Club_Role_Edit_REQ{.club_no = kHosted, .target_no = UserNo("Tern"), .level = "M"})
                 .errCd;
         },
         true},
        {"an agent buys the pool chips", kAgented,
         [&] {
             return link.Ask<P_Club_Jewel_Exchange_Before_RES>(P_Club_Jewel_Exchange_Before_REQ{.club_no = kAgented})
                 .errCd;
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int64_t before = Total(each.club);
        // Compares success with refusal and leaves the exact error code open, so a case doesn't
        // depend on which reason the server gives.
        EXPECT_EQ(IsSuccess(each.ask()), each.allowed);
        // The total has to hold in both outcomes: a refusal may not leave half a transfer behind,
        // and an allowed one may only move chips within the club.
        EXPECT_EQ(Total(each.club), before);
    }
    // An agent's counter lists only his downline and himself.
    const auto counter = link.Ask<P_Club_Counter_Main_RES>(
        P_Club_Counter_Main_REQ{.club_no = kAgented, .orderfield = "chip", .page_rows = 40, .page = 1});
    // Three rows are the agent himself and two members below him. Harlan, who is in the club too,
    // has to be absent.
    EXPECT_EQ(counter.member_data_list.size(), 3u);
}

TEST_F(ClubService, OnlyTheMasterSetsAnAgentsOwnRate) {
    Player player = LogIn();
    TestLink& link = *player.link;
    // In club 2 the demo player becomes a manager, and Harlan an agent.
    sandbox::Club& other = *Clubs().Find(kAgented);
    // Both roles are written straight into the server's state, without a role request, so the test
    // doesn't depend on who may appoint whom.
    other.Member(player.account.userNo)->role = sandbox::Role::Manager;
    other.Member(UserNo("Harlan"))->role = sandbox::Role::Agent;
    const auto rate = [&](int32_t club, const QString& agent, int32_t percent) {
        return link
            .Ask<P_Club_RakeBackPer_Agent_Edit_RES>(P_Club_RakeBackPer_Agent_Edit_REQ{
                .club_no = club, .target_no = UserNo(agent), .rake_back_per = percent})
            .errCd;
    };
    // A manager is refused even for a rate of 20, which is well inside the range accepted from a
    // master below. The rate still being 0 shows that nothing was stored before the refusal.
    EXPECT_NE(rate(kAgented, "Harlan", 20), _e_lcs_err_t::no_error);
    EXPECT_EQ(other.Member(UserNo("Harlan"))->agentRakebackPercent, 0);
    // 80 is the highest rate accepted: the master of club 1 may set it, and 81 is refused to him
    // as well.
    EXPECT_EQ(rate(kHosted, "Juniper", 80), _e_lcs_err_t::no_error);
    EXPECT_EQ(Clubs().Find(kHosted)->Member(UserNo("Juniper"))->agentRakebackPercent, 80);
    EXPECT_NE(rate(kHosted, "Juniper", 81), _e_lcs_err_t::no_error);
}

TEST_F(ClubService, AClubIsCreatedFreeThenForJewelsAndAnApplicantJoinsWhenApproved) {
    Player player = LogIn("friend");
    TestLink& link = *player.link;
    const auto free = link.Ask<P_Club_Create_RES>(P_Club_Create_REQ{});
    EXPECT_EQ(free.errCd, _e_lcs_err_t::no_error);
    // The free creation works once for a player. The repeated request gets this code and adds no
    // club, which the count of three further down confirms.
    EXPECT_EQ(link.Ask<P_Club_Create_RES>(P_Club_Create_REQ{}).errCd, _e_lcs_err_t::no_error_value_1);
    // The paid creation is a request of its own and is refused while the player lacks the jewels.
    EXPECT_EQ(link.Ask<P_Club_Create_More_Twice_RES>(P_Club_Create_More_Twice_REQ{}).errCd,
              _e_lcs_err_t::club_create_not_money);
    ASSERT_TRUE(Switch("balance jewels 500 friend"));
    // The switch's change of balance is pushed to the player, so it is read here before the next
    // request is made.
    link.Next<P_Balance_Update_Event_INFO>();
    const auto paid = link.Ask<P_Club_Create_More_Twice_RES>(P_Club_Create_More_Twice_REQ{});
    EXPECT_EQ(paid.errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(paid.jewel_balance, 200);

    // Asking to join does not make the player a member of this club: he has to apply, and someone
    // has to approve him.
    EXPECT_EQ(link.Ask<P_Club_Join_RES>(P_Club_Join_REQ{.club_name_or_id = "400004"}).errCd,
              _e_lcs_err_t::no_error_value_1);
    EXPECT_EQ(link.Ask<P_Club_Apply_RES>(P_Club_Apply_REQ{.club_no = 4, .club_Apply_memo = "Hi"}).errCd,
              _e_lcs_err_t::no_error);
    // The first application is still waiting, so a second one is refused instead of being queued
    // beside it.
    EXPECT_EQ(link.Ask<P_Club_Apply_RES>(P_Club_Apply_REQ{.club_no = 4}).errCd, _e_lcs_err_t::club_Already_apply);
    ASSERT_TRUE(Switch("club-approve 4 friend"));
    EXPECT_EQ(link.Next<P_Club_Join_Approve_INFO>().club_no, 4);
    // Three clubs: the free one, the one paid for and club 4, which counts from the approval on.
    EXPECT_EQ(link.Ask<P_Club_Lobby_List_RES>(P_Club_Lobby_List_REQ{}).list.size(), 3u);

    ASSERT_TRUE(Switch("club-leave 4 friend"));
    // After leaving, the shortened list arrives by itself, without a request, and holds the
    // player's own two clubs.
    EXPECT_EQ(link.Next<P_Club_Lobby_List_INFO>().list.size(), 2u);
}

// Whoever runs the sandbox, on any day, finds its members last seen minutes to days before then: in the hosts' list,
// an agent's list of his own members and a member's profile, the switch's crowd of guests included.
TEST_F(ClubService, MembersWereLastSeenMinutesToDaysBeforeTheSandboxStarted) {
    Player player = LogIn();
    TestLink& link = *player.link;
    ASSERT_TRUE(Switch("club-crowd 1 300"));
    // Ages are measured against the scheduler's clock, the one the sandbox lives by, and not
    // against the clock of the machine running the test.
    const int64_t now = server.GetWorld().scheduler.UnixSeconds();
    std::vector<int64_t> seen;
    // The 306 members fill eight pages of 40, which hold 320. The ninth lies past the end and must
    // add no rows, or the count below would be too high. Ordered by "login", a row carries its
    // last visit in order_value_date.
    for (int page = 1; page <= 9; ++page)
        for (const _s_club_member& member :
             link
                 .Ask<P_Club_Counter_Main_RES>(P_Club_Counter_Main_REQ{
                     .club_no = kHosted, .orderfield = "login", .order = 2, .page_rows = 40, .page = page})
                 .member_data_list)
            seen.push_back(member.order_value_date);
    for (const _s_club_agent_members& member :
         link.Ask<P_Club_Agent_Members_RES>(P_Club_Agent_Members_REQ{.club_no = kAgented,
         .target_no = player.account.userNo,
         .order_field = "login",
         .page_rows = 40,
         .page_no = 1})
             .data)
        seen.push_back(member.last_date);
    const auto profile =
        link.Ask<P_Club_Profile_RES>(P_Club_Profile_REQ{.club_no = kHosted, .target_no = UserNo("Soyeon")});
    // The profile gives the time as text without a zone, and fromString reads it as local time.
    // Setting the spec to UTC keeps the figures and changes their meaning; converting to UTC would
    // shift them by the machine's offset.
    QDateTime shown = QDateTime::fromString(profile.data.last_login, "yyyy-MM-dd HH:mm:ss");
    shown.setTimeSpec(Qt::UTC);
    seen.push_back(shown.toSecsSinceEpoch());

    // 306 rows come from the hosts' counter, 2 from the agent's list and 1 from the profile.
    // Without this check, an empty list would pass the loop below unnoticed.
    ASSERT_EQ(seen.size(), 306u + 2 + 1);
    for (const int64_t when : seen)
        EXPECT_TRUE(now - 15 * 86400 < when && when <= now)
            << QDateTime::fromSecsSinceEpoch(when, Qt::UTC).toString(Qt::ISODate).toStdString();
    // The two bounds keep the times spread out: someone was here within the last hour, and someone
    // has been away for more than a day.
    EXPECT_GT(std::ranges::max(seen), now - 3600);
    EXPECT_LT(std::ranges::min(seen), now - 86400);
}

TEST_F(ClubService, AUnionTakesAClubThatApplies) {
    Player player = LogIn();
    TestLink& link = *player.link;
    EXPECT_EQ(link.Ask<P_Club_New_Union_Before_RES>(P_Club_New_Union_Before_REQ{.club_no = kHosted, .uinon_name = "Se"})
                  .errCd,
              _e_lcs_err_t::common_unknown);
    const auto created =
        link.Ask<P_Club_New_Union_RES>(P_Club_New_Union_REQ{.club_no = kHosted, .uinon_name = "Seaboard"});
    ASSERT_EQ(created.errCd, _e_lcs_err_t::no_error);
    EXPECT_EQ(link.Next<P_Club_Union_INFO>().info_type, _e_union_info_type::new_union);
    // The name is in use by now as well, but the answer is about the role, because the player is
    // not the master of club 4.
    EXPECT_EQ(link.Ask<P_Club_New_Union_Before_RES>(P_Club_New_Union_Before_REQ{.club_no = 4, .uinon_name = "Seaboard"})
                  .errCd,
              _e_lcs_err_t::union_not_club_master);

    Player other = LogIn("friend");
    other.link->Ask<P_Club_Create_RES>(P_Club_Create_REQ{});
    // The new club is expected at the end of the list, so its number is read before anything else
    // can create another.
    const int32_t theirs = Clubs().clubs.back().number;
    EXPECT_EQ(
        other.link->Ask<P_Club_Join_Union_Before_RES>(P_Club_Join_Union_Before_REQ{.club_no = theirs, .uinon_id = "U0"})
            .errCd,
        _e_lcs_err_t::union_have_none);
    // Success here means that the application was received. Until the master club approves it, the
    // club has no union tables to create, as the next answer shows.
    EXPECT_EQ(
        other.link->Ask<P_Club_Join_Union_RES>(P_Club_Join_Union_REQ{.club_no = theirs, .uinon_id = created.uinon_id})
            .errCd,
        _e_lcs_err_t::no_error);
    EXPECT_EQ(other.link->Ask<P_Club_Union_CreateGame_RES>(P_Club_Union_CreateGame_REQ{.club_no = theirs}).errCd,
              _e_lcs_err_t::union_join_no_game);

    EXPECT_EQ(link.Ask<P_Club_Union_Applicant_RES>(P_Club_Union_Applicant_REQ{.club_no = kHosted}).list_data.size(),
              1u);
    EXPECT_EQ(link.Ask<P_Club_Union_Applicant_Approve_RES>(
                      P_Club_Union_Applicant_Approve_REQ{.club_no = kHosted, .target_club_no = theirs})
                  .errCd,
              _e_lcs_err_t::no_error);
    // The applicant's master learns of the approval through a push on his own link, though the
    // request came from the other player.
    EXPECT_EQ(other.link->Next<P_Club_Union_INFO>().info_type, _e_union_info_type::join_union);
    EXPECT_EQ(link.Ask<P_Club_Union_Member_RES>(P_Club_Union_Member_REQ{.club_no = kHosted}).list_data.size(), 2u);
    // The right to create union tables is the master club's to give.
    const auto refused = other.link->Ask<P_Club_Union_Auth_CreateTable_RES>(
        P_Club_Union_Auth_CreateTable_REQ{.club_no = theirs, .target_club_no = theirs, .unionall = 1});
    // The applicant is a full member by now and names his own club as the target, so being in the
    // union is not enough to grant oneself the right.
    EXPECT_EQ(refused.errCd, _e_lcs_err_t::unoin_no_authority);
}

} // namespace
