// A club's ring game on the sandbox's dealer, as the table's tunnel sees it.
#include "protocol/club/ClubGameMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "sandbox/club/Clubs.h"
#include "tests/sandbox/SandboxFixture.h"

namespace {

constexpr int32_t kHosted = 1; // the demo player is its master
constexpr int kSlot = 1;

class ClubHosting : public SandboxFixture {
protected:
    sandbox::ClubState& Clubs() { return server.GetWorld().Find<sandbox::Clubs>()->state; }

    // Creates the game as the host and enters its table; answers the table number.
    int32_t CreateAndEnter(TestLink& link, const Player& player, uint8_t ratholing, uint8_t callTime) {
        const auto created =
            link.Ask<P_Club_New_RingGmae_RES>(P_Club_New_RingGmae_REQ{.data = {.club_no = kHosted,
                                                                               .game_type = 101,
                                                                               .table_name = {QString("Night Owls")},
                                                                               .max_player = 6,
                                                                               .action_time = 20,
                                                                               .sb = 100,
                                                                               .bb = 200,
                                                                               .min_buy_in = 20,
                                                                               .max_buy_in = 100,
                                                                               .running_time = 60,
                                                                               .autoextention = 2,
                                                                               .ratholing = ratholing,
                                                                               .call_time_minutes = callTime}});
        EXPECT_EQ(created.errCd, _e_lcs_err_t::no_error);
        const auto listed = link.Next<P_Club_Game_List_Change_INFO>();
        const int32_t tableNo = listed.datas.back().table_no;
        _key = link.OpenTunnel(kSlot);
        link.Send(P_Connect_REQ{.si_no = _e_si_no::HO_NORMAL,
                                .tableNo = tableNo,
                                .userNo = player.account.userNo,
                                .my_club_no = kHosted,
                                .loginSessionKey = player.account.loginSessionKey},
                  _key);
        EXPECT_EQ(link.Next<P_Connect_RES>(kSlot)._errCd, _e_gcs_err_t::no_error);
        return tableNo;
    }

    // Creates a plain game, enters it and reads the whole entry; answers the table number.
    int32_t CreateAndSeeEntry(TestLink& link, const Player& player) {
        const int32_t tableNo = CreateAndEnter(link, player, 0, 0);
        link.Next<P_Login_INFO>(kSlot);
        link.Next<P_Table_Enter_Start_INFO>(kSlot);
        link.Next<P_Club_Data_INFO>(kSlot);
        SkipEntry(link);
        return tableNo;
    }

    // The entry, after the rules: everything up to its end.
    static void SkipEntry(TestLink& link) {
        link.Next<P_Option_INFO>(kSlot);
        link.Next<P_Play_Option_INFO>(kSlot);
        link.Next<P_Stage_Number_INFO>(kSlot);
        link.Next<P_Table_Data_INFO>(kSlot);
        link.Next<P_Table_Enter_Complete_INFO>(kSlot);
    }

    int64_t _key = 0;
};

// The creation record takes minutes; the table tells them in seconds, after the entry's start and before the options.
TEST_F(ClubHosting, TheTableTellsItsRulesInSecondsBeforeItsOptions) {
    Player host = LogIn();
    TestLink& link = *host.link;
    CreateAndEnter(link, host, 5, 3);
    link.Next<P_Login_INFO>(kSlot);
    link.Next<P_Table_Enter_Start_INFO>(kSlot);
    const auto club = link.Next<P_Club_Data_INFO>(kSlot);
    EXPECT_EQ(club.clubNo, kHosted);
    EXPECT_EQ(club.ratholingTime, 300);
    EXPECT_EQ(club.callTime, 180);
    EXPECT_FALSE(club.isStarted);
    EXPECT_EQ(club.expireTime, 0);
    EXPECT_EQ(club.autoExtensionRemainCnt, 2);
    SkipEntry(link);
}

// An extension is answered before it is pushed, and the push carries the new end; a buy-in and its payout at the end
// move the host's club chips and make none.
TEST_F(ClubHosting, AnExtensionIsAnsweredThenPushedAndTheEndPaysEveryoneOut) {
    Player host = LogIn();
    TestLink& link = *host.link;
    const int32_t tableNo = CreateAndSeeEntry(link, host);
    ASSERT_TRUE(Switch(QString("table-hold %1").arg(tableNo)));

    link.Send(P_Club_Game_Start_REQ{}, _key);
    EXPECT_EQ(link.Next<P_Club_Game_Start_RES>(kSlot).errCd, _e_gcs_err_t::no_error);
    const int32_t end = link.Next<P_Club_Game_Start_INFO>(kSlot).expireTime;
    EXPECT_EQ(end, server.GetWorld().scheduler.UnixSeconds() + 3600);

    using Option = P_Club_Option_Change_REQ::_e_opt_t;
    link.Send(P_Club_Option_Change_REQ{.optTy = Option::set_extend_table_duration, .param1 = 30}, _key);
    const auto answer = link.Next<P_Club_Option_Change_RES>(kSlot);
    EXPECT_EQ(answer.errCd, _e_gcs_err_t::no_error);
    EXPECT_EQ(answer.param1, 30);
    const auto push = link.Next<P_Club_Option_Change_INFO>(kSlot);
    EXPECT_EQ(push.optTy, Option::set_extend_table_duration);
    EXPECT_EQ(push.param2, end + 1800);

    sandbox::ClubMember& me = *Clubs().Find(kHosted)->Member(host.account.userNo);
    const int64_t chips = me.chips.Amount();
    link.Send(P_Seat_REQ{._byte_isAdd = 1, ._byte_actSeatState = SD_SITDOWN}, _key);
    link.Next<P_Seat_RES>(kSlot);
    link.Next<P_Seat_INFO>(kSlot);
    link.Next<P_Buyin_CMD>(kSlot);
    link.Send(P_Buyin_REQ{._byte_buyinTy = _e_buyin_t::buyin, ._long_buyinCurrency = 8000}, _key);
    const auto bought = link.Next<P_Buyin_RES>(kSlot);
    EXPECT_FALSE(bought.isClubAuthorizedBuyin);
    link.Next<P_Seat_INFO>(kSlot);
    link.Next<P_Buyin_INFO>(kSlot);
    EXPECT_EQ(me.chips.Amount(), chips - 8000);

    link.Send(P_Club_Option_Change_REQ{.optTy = Option::set_disband_table}, _key);
    EXPECT_EQ(link.Next<P_Club_Option_Change_RES>(kSlot).errCd, _e_gcs_err_t::no_error);
    link.Next<P_Club_Option_Change_INFO>(kSlot);
    const auto result = link.Next<P_Club_Game_Result_INFO>(kSlot);
    ASSERT_EQ(result.resultList.size(), 1u);
    EXPECT_EQ(result.resultList[0].buyinTotal, 8000);
    EXPECT_EQ(result.resultList[0].winLossTotal, 0);
    EXPECT_EQ(me.chips.Amount(), chips);
    // Stood up and paid out, the player is told that the club's chips changed, and the club's home asks for them.
    link.Next<P_Seat_RES>(kSlot);
    link.Next<P_Seat_INFO>(kSlot);
    EXPECT_EQ(link.Next<P_Balance_Update_Event_INFO>().updateCurrencyList,
              std::vector<uint8_t>{uint8_t(_e_currency::vt_chip)});
}

// Wherever the end of a started game moves, by a host's extension, a shift of its end or an automatic extension, the
// club's list is pushed to whoever follows it with the new end before the table hears of it, and a list asked anew
// has it too.
TEST_F(ClubHosting, TheClubsListFollowsEveryMoveOfTheEnd) {
    ASSERT_TRUE(Switch("quiet"));
    Player host = LogIn();
    TestLink& link = *host.link;
    const int32_t tableNo = CreateAndSeeEntry(link, host);
    const auto endOf = [&](const P_Club_Game_List_Change_INFO& listed) {
        const auto row = std::ranges::find(listed.datas, tableNo, &_s_club_list_info::table_no);
        return row == listed.datas.end() || !row->is_start ? -1 : row->time;
    };
    const auto askedEnd = [&] {
        link.Send(P_Club_Game_List_Start_REQ{.club_no = kHosted, .s_idx = 0, .e_idx = 30});
        link.Next<P_Club_Game_List_Start_RES>();
        return endOf(link.Next<P_Club_Game_List_Change_INFO>());
    };
    const auto pushedEnd = [&] { return endOf(link.Next<P_Club_Game_List_Change_INFO>()); };

    link.Send(P_Club_Game_Start_REQ{}, _key);
    link.Next<P_Club_Game_Start_RES>(kSlot);
    int32_t end = link.Next<P_Club_Game_Start_INFO>(kSlot).expireTime;
    EXPECT_EQ(askedEnd(), end);

    using Option = P_Club_Option_Change_REQ::_e_opt_t;
    link.Send(P_Club_Option_Change_REQ{.optTy = Option::set_extend_table_duration, .param1 = 60}, _key);
    const int32_t extended = pushedEnd();
    link.Next<P_Club_Option_Change_RES>(kSlot);
    end = int32_t(link.Next<P_Club_Option_Change_INFO>(kSlot).param2);
    EXPECT_EQ(extended, end);

    ASSERT_TRUE(Switch(QString("club-game-end %1 5").arg(tableNo)));
    const int32_t moved = pushedEnd();
    end = link.Next<P_Club_Game_Update_INFO>(kSlot).expireTime;
    EXPECT_EQ(moved, end);

    server.Advance(std::chrono::seconds(6));
    const int32_t automatic = pushedEnd();
    const auto update = link.Next<P_Club_Game_Update_INFO>(kSlot);
    EXPECT_EQ(update.expireTime, end + 3600);
    EXPECT_EQ(automatic, update.expireTime);
    EXPECT_EQ(askedEnd(), update.expireTime);

    // Whoever has ended the list hears no more of it.
    link.Send(P_Club_Game_List_End_REQ{.club_no = kHosted});
    link.Next<P_Club_Game_List_End_RES>();
    ASSERT_TRUE(Switch(QString("club-game-end %1 5").arg(tableNo)));
    link.Next<P_Club_Game_Update_INFO>(kSlot);
}

// A seated player's call time runs for the table's minutes, and its end is told to everyone at the table.
TEST_F(ClubHosting, ACallTimeRunsItsMinutesAndEnds) {
    Player host = LogIn();
    TestLink& link = *host.link;
    CreateAndEnter(link, host, 0, 3);
    link.Next<P_Login_INFO>(kSlot);
    link.Next<P_Table_Enter_Start_INFO>(kSlot);
    link.Next<P_Club_Data_INFO>(kSlot);
    SkipEntry(link);
    link.Send(P_Call_Time_Start_REQ{}, _key);
    EXPECT_EQ(link.Next<P_Call_Time_Start_RES>(kSlot).errCd, _e_gcs_err_t::not_sitdown);

    link.Send(P_Seat_REQ{._byte_isAdd = 1, ._byte_actSeatState = SD_SITDOWN}, _key);
    link.Next<P_Seat_RES>(kSlot);
    link.Next<P_Seat_INFO>(kSlot);
    link.Next<P_Buyin_CMD>(kSlot);
    link.Send(P_Buyin_REQ{._byte_buyinTy = _e_buyin_t::buyin, ._long_buyinCurrency = 8000}, _key);
    link.Next<P_Buyin_RES>(kSlot);
    link.Next<P_Seat_INFO>(kSlot);
    link.Next<P_Buyin_INFO>(kSlot);
    link.Send(P_Call_Time_Start_REQ{}, _key);
    const auto started = link.Next<P_Call_Time_Start_RES>(kSlot);
    EXPECT_EQ(started.errCd, _e_gcs_err_t::no_error);
    EXPECT_EQ(started.remainTime, 180);
    EXPECT_EQ(link.Next<P_Call_Time_Start_INFO>(kSlot).remainTime, 180);
    server.Advance(std::chrono::seconds(181));
    const auto ended = link.Next<P_Call_Time_Data_INFO>(kSlot);
    EXPECT_TRUE(ended.isEnd);
    ASSERT_EQ(ended.seatDataList.size(), 1u);
}

// Only the club's hosts start a game or change it; an agent of the club is refused.
TEST_F(ClubHosting, AnAgentMayNeitherStartNorChangeTheGame) {
    const sandbox::Reply opened = server.Command({"club-game", "2", "Ridgeline"});
    ASSERT_TRUE(opened.ok) << opened.text.toStdString();
    Player agent = LogIn();
    TestLink& link = *agent.link;
    constexpr int32_t tableNo = 900001; // the first club game
    const int64_t key = link.OpenTunnel(kSlot);
    link.Send(P_Connect_REQ{.si_no = _e_si_no::HO_NORMAL,
                            .tableNo = tableNo,
                            .userNo = agent.account.userNo,
                            .my_club_no = 2,
                            .loginSessionKey = agent.account.loginSessionKey},
              key);
    ASSERT_EQ(link.Next<P_Connect_RES>(kSlot)._errCd, _e_gcs_err_t::no_error);
    link.Next<P_Login_INFO>(kSlot);
    link.Next<P_Table_Enter_Start_INFO>(kSlot);
    EXPECT_EQ(link.Next<P_Club_Data_INFO>(kSlot).my_club_no, 2);
    SkipEntry(link);
    link.Send(P_Club_Game_Start_REQ{}, key);
    EXPECT_NE(link.Next<P_Club_Game_Start_RES>(kSlot).errCd, _e_gcs_err_t::no_error);
    link.Send(P_Club_Option_Change_REQ{.optTy = P_Club_Option_Change_REQ::_e_opt_t::set_disband_table}, key);
    EXPECT_NE(link.Next<P_Club_Option_Change_RES>(kSlot).errCd, _e_gcs_err_t::no_error);
    EXPECT_TRUE(Switch(QString("club-game-state %1 started false").arg(tableNo)));
}

} // namespace
