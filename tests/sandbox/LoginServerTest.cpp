/*
 * Talks to the sandbox's login server over real sockets and its web endpoints, from registration
 * and login through tunnels to a restart. SignIn gets credentials, Connect opens a link that is
 * not logged in, and LogIn does both and logs in. Switch changes the server's behaviour or asks
 * what it has received. Messages are taken from a link in order, so a push has to be consumed
 * before the next one is expected. Faults that a test provokes are listed in expectedFaults.
 */
#include "net/zq_network/LinkMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "sandbox/core/World.h"
#include "tests/sandbox/SandboxFixture.h"

using namespace std::chrono_literals;
using enum _e_lcs_err_t;
using sandbox::CloseReason;
using LoginServer = SandboxFixture;

// An account is made in two steps: the web call creates the sign-in, and the lobby does not know
// the player until P_CONN_Register_REQ arrives. Repeating that request is refused, so a second
// account is not made.
TEST_F(LoginServer, ANewcomerRegistersAndKeepsSettingsAcrossLogins) {
    Call("Register", {{"userId", "newcomer"}, {"password", "newcomer-1234"}});
    const P_CONN_Login_REQ credentials = SignIn("newcomer");
    const auto link = Connect();
    EXPECT_EQ(link->Ask<P_CONN_Login_RES>(credentials).errCd, account_not_in_db);
    const P_CONN_Register_REQ registration{
        .string_playfab_id = credentials.playfab_id, .language = 4, .sessionTicket = credentials.sessionTicket};
    EXPECT_EQ(link->Ask<P_CONN_Register_RES>(registration).errCd, no_error);
    EXPECT_EQ(link->Ask<P_CONN_Register_RES>(registration).errCd, register_join_id);

    const Player player = LogIn(credentials);
    EXPECT_EQ(player.account.nickname, "newcomer");
    // Gold counts hundredths, and the digit separator marks them: 100,000 gold is 10,000,000.
    EXPECT_EQ(player.account.userGold, 100000'00);
    EXPECT_NE(player.account.userNo, LogIn("demo").account.userNo);
    EXPECT_TRUE(player.settings.contains(R"("language":4)"));

    player.link->Ask<P_Setting_Change_RES>(P_Setting_Change_REQ{.settingData = R"({"bgm":0})"});
    EXPECT_TRUE(Switch("last Setting_Change_REQ settingData.bgm=0"));
    // The stored settings are replaced as a whole and not merged, so the language from the
    // registration is gone.
    EXPECT_EQ(LogIn(credentials).settings, R"({"bgm":0})");
}

TEST_F(LoginServer, ChecksTicketsAndSessionKeys) {
    const auto link = Connect();
    // The friend's ticket with demo's id: each was issued by a sign-in, but they do not belong
    // together, so the login is refused.
    P_CONN_Login_REQ borrowed = SignIn("friend");
    borrowed.playfab_id = SignIn("demo").playfab_id;
    EXPECT_EQ(link->Ask<P_CONN_Login_RES>(borrowed).errCd, login_fail_sarveth);
    EXPECT_EQ(link->Ask<P_CONN_Login_RES>(P_CONN_Login_REQ()).errCd, login_fail_sarveth);
    EXPECT_EQ(link->Ask<P_Get_Balance_RES>(P_Get_Balance_REQ()).errCd, not_login);

    // Asks the web side for the inbox count, which identifies the player by number and session key
    // instead of by link.
    const auto unread = [&](int64_t userNo, const QString& key) {
        return Web("/api/real/msg", QString("p=10&userNo=%1&loginSessionKey=%2").arg(userNo).arg(key).toUtf8());
    };
    ASSERT_TRUE(Switch("inbox 0 0 7"));
    const Player player = LogIn();
    EXPECT_EQ(unread(player.account.userNo, player.account.loginSessionKey)["new"], 7);
    // A session key counts just for its own player; with the next user number it is refused.
    EXPECT_NE(unread(player.account.userNo + 1, player.account.loginSessionKey)["result"], 0);
    EXPECT_NE(unread(player.account.userNo + 1, "")["result"], 0);
}

// The first link gets the notice and stays open, while the second login receives a new session key
// and the tables where the player still has a seat.
TEST_F(LoginServer, ASecondLoginDisplacesTheFirstAndIsToldItsHeldTables) {
    const Player first = LogIn();
    EXPECT_TRUE(first.account._lock_lists.empty());
    sandbox::World& world = server.GetWorld();
    // Seated between the two logins, so the first reports no held table and the second reports
    // 402.
    world.tables.SetOccupants(402, {{3, *world.accounts.ByUserId("demo"), 5000'00}});

    const Player second = LogIn(first.credentials);
    EXPECT_EQ(first.link->Next<P_Error_INFO>()._errCd, login_multi_login);
    EXPECT_NE(second.account.loginSessionKey, first.account.loginSessionKey);
    ASSERT_EQ(second.account._lock_lists.size(), 1u);
    EXPECT_EQ(second.account._lock_lists[0].tableNo, 402);
    EXPECT_EQ(second.account._lock_lists[0].stake, "50/100");

    ASSERT_TRUE(Switch("balance gold 77"));
    // The switch also pushes an update, which is taken here before the balance is asked for. The
    // 77 arrives as 7,700, and a higher sequence number tells the client that it is newer than the
    // login's figure.
    second.link->Next<P_Balance_Update_Event_INFO>();
    const _s_balance balance = second.link->Ask<P_Get_Balance_RES>(P_Get_Balance_REQ()).data;
    EXPECT_EQ(balance.gold, 77'00);
    EXPECT_GT(balance.gold_seq, second.account.gold_seq);
    EXPECT_EQ(first.link->socket.state(), QTcpSocket::ConnectedState) << "a close would discard the notice";
}

// A block works twice: the logged-in player is told at once, and the same credentials are refused
// on a new link until the block is lifted.
TEST_F(LoginServer, ABlockedAccountIsToldAndThenRefused) {
    const Player player = LogIn();
    ASSERT_TRUE(Switch("block 3"));
    EXPECT_EQ(player.link->Next<P_SYS_Block_INFO>().bolck_day, 3);
    const auto refusal = Connect()->Ask<P_CONN_Login_RES>(player.credentials);
    EXPECT_EQ(refusal.errCd, blacklist);
    EXPECT_EQ(refusal.block_date, "2031-05-09 12:00:00");
    ASSERT_TRUE(Switch("block off"));
    EXPECT_EQ(LogIn().account.errCd, no_error);
}

// Linking takes an address, then a mail, then the confirmation. The mail call fails without an
// address, and the confirmation is refused while no mail has gone out to it.
TEST_F(LoginServer, AnAddressIsLinkedOnlyAfterItsMailWasSent) {
    const Player player = LogIn();
    const QString ticket = player.credentials.sessionTicket;
    const P_Email_Confirm_REQ confirm{.email = "demo@example.com"};
    const P_Email_PW_Reset_REQ reset{.id = "demo"};
    const QJsonObject sendMail{{"name", "SendEmailFromTemplate"}};
    EXPECT_TRUE(Call("RunFunction", sendMail, ticket)["data"]["error"].isString());

    Call("SetContactEmail", {{"email", confirm.email}}, ticket);
    EXPECT_EQ(player.link->Ask<P_Email_Confirm_RES>(confirm).errCd, no_error_value_1);
    Call("RunFunction", sendMail, ticket);
    EXPECT_EQ(player.link->Ask<P_Email_Confirm_RES>(confirm).errCd, no_error);
    // Asked on a link without a login, as a player who forgot the password would.
    EXPECT_EQ(Connect()->Ask<P_Email_PW_Reset_RES>(reset).email, confirm.email);
    // An address linked to one account is reported as taken to another.
    const P_Email_Validation_Before_REQ same{.email = confirm.email};
    EXPECT_EQ(LogIn("friend").link->Ask<P_Email_Validation_Before_RES>(same).errCd, no_error_value_1);

    player.link->Ask<P_Email_Unlinked_RES>(P_Email_Unlinked_REQ());
    EXPECT_EQ(Connect()->Ask<P_Email_PW_Reset_RES>(reset).errCd, sarveth_email_pw_reset_noemail);
}

// A tunnel has two keys: the client picks its own, and OpenTunnel returns the server's. Requests
// are sent to the server's key and answers arrive under the client's, so with two tunnels open a
// mixed-up key would show.
TEST_F(LoginServer, TunnelsRelayByKeyAndSayWhyTheyEnded) {
    sandbox::Router& router = server.GetWorld().router;
    // The dealer's close gives way to a bare answer: this is about the relay alone.
    router.Routes<sandbox::Tunnel>().erase(P_Close_REQ::kId);
    router.Acknowledge<sandbox::Tunnel, P_Close_REQ, P_Close_RES>();
    std::vector<CloseReason> ends;
    // Records each tunnel's end once, in order, for the comparison at the end of the test.
    router.tunnelClosed.push_back([&](sandbox::Tunnel&, CloseReason reason) { ends.push_back(reason); });
    const Player player = LogIn();
    TestLink& link = *player.link;

    const int64_t one = link.OpenTunnel(1);
    const int64_t two = link.OpenTunnel(2);
    link.Send(P_Close_REQ(), two);
    link.Next<P_Close_RES>(2);

    link.Send(s_pk_low_close{._key = one});
    // Traffic that was under way when the tunnel closed is dropped silently; it is neither
    // answered nor treated as malformed.
    link.Send(P_Close_REQ(), one);
    link.ExpectNothing();

    ASSERT_TRUE(Switch("close-tunnels"));
    EXPECT_EQ(link.Next<s_pk_low_close>()._key, 2);
    // The client confirms the server's close. This must not count as a second end, so ends gets a
    // single ByServer entry.
    link.Send(s_pk_low_close{._key = two});
    link.ExpectNothing();
    server.Advance(1ms);

    // A client that refuses the connect reply names the tunnel by its own key.
    const int64_t three = link.OpenTunnel(3);
    link.Send(s_pk_low_close{._key = 3});
    link.Send(P_Close_REQ(), three);
    link.ExpectNothing();

    // Key 1 can be used again, since its first tunnel is closed. This one is still open when the
    // link drops and ends as LinkLost.
    link.OpenTunnel(1);
    ASSERT_TRUE(Switch("drop"));
    EXPECT_TRUE(link.AwaitClose());
    EXPECT_EQ(ends, (std::vector{CloseReason::ByClient, CloseReason::ByServer, CloseReason::ByClient,
                                 CloseReason::LinkLost}));
}

// Separates two grades of fault: a well-formed request that cannot be served is reported and the
// link lives on, while malformed bytes close the link that sent them.
TEST_F(LoginServer, WhatACorrectClientWouldNotSendIsAFaultAndHarmsNoOtherLink) {
    const Player player = LogIn();
    const s_pk_low_connect_to_ls unissued{._key = 1, ._server_address = *make_key("192.0.2.1", 8000)};
    // The server has not handed out this address, so it answers with a close under the client's
    // key instead of a connection.
    EXPECT_EQ(player.link->Ask<s_pk_low_close>(unissued)._key, 1);
    player.link->Send(P_MTT_Tour_Create_REQ());
    player.link->ExpectNothing();
    expectedFaults = {"a tunnel to an address", "unhandled request P_MTT_Tour_Create_REQ"};

    const std::function<void(TestLink&)> malformed[] = {
        [](TestLink& link) { link.socket.write(QByteArray(64, 'x')); },
        [](TestLink& link) { link.SendMessageBytes(QByteArray::fromHex("0900 6400 3323 0000 01")); }, // a short body
        [](TestLink& link) { link.SendMessageBytes(QByteArray::fromHex("0800 6300 0100 0000")); },    // no such id
        [](TestLink& link) { link.Send(P_Close_REQ(), 1); }, // the slot for the remote key
    };
    // Each sample needs a link of its own, because the server closes it. The player's link is
    // checked afterwards to show that others are not affected.
    for (const auto& send : malformed) {
        const auto link = Connect();
        send(*link);
        EXPECT_TRUE(link->AwaitClose());
        expectedFaults << "malformed";
    }
    player.link->ExpectNothing();
}

// Steers the answers with switches and then checks the switches themselves, including that a
// mistyped one fails.
TEST_F(LoginServer, SwitchesRefuseSilenceAndPushByName) {
    const Player player = LogIn();
    TestLink& link = *player.link;
    const P_GS_Info_REQ lookUp{.reqDataList = {{1, 4}}};

    // The last number is how many requests to refuse: the first gets the error and the second is
    // answered normally. Even the refusal repeats the client's key 4, so the client can match it.
    ASSERT_TRUE(Switch("refuse GS_Info_REQ -2211 1"));
    const auto refused = link.Ask<P_GS_Info_RES>(lookUp);
    EXPECT_EQ(refused.errorCode, no_such_game_server);
    EXPECT_EQ(refused.gsInfoList.at(0).relay_client_key, 4);
    EXPECT_EQ(link.Ask<P_GS_Info_RES>(lookUp).errorCode, no_error);

    // The name is accepted with or without its leading P_, and other requests are still answered.
    // Without a name the switch silences the rest too.
    ASSERT_TRUE(Switch("silent P_GS_Info_REQ"));
    link.Send(lookUp);
    link.ExpectNothing();
    ASSERT_TRUE(Switch("silent"));
    link.Send(P_InBox_Cnt_REQ());
    // A silenced request is still counted. With no answer to wait for, the test polls until it has
    // been received.
    ASSERT_TRUE(Await([&] { return Switch("received InBox_Cnt_REQ"); }));
    ASSERT_TRUE(Switch("resume"));
    link.Ask<P_GS_Info_RES>(lookUp);

    // The value is converted to the field's type: nickname is text, so 007 keeps its zeros. Naming
    // entry 0 also creates it in the list.
    ASSERT_TRUE(Switch("push PupUpList_RES data_list.0.type=1 data_list.0.nickname=007"));
    EXPECT_EQ(link.Next<P_PupUpList_RES>().data_list.at(0).nickname, "007");
    link.OpenTunnel(4);
    // This message arrives on the open tunnel and not on the lobby link, so a tunnel has to exist
    // before the push.
    ASSERT_TRUE(Switch("push GCS_Error_INFO errCd=-1002"));
    EXPECT_EQ(link.Next<P_GCS_Error_INFO>(4).errCd, _e_gcs_err_t::common_server);

    // lookUp was sent four times, the silenced one included, and the fifth request comes from the
    // fixture's helpers. A known message that has not arrived counts as 0.
    for (const char* holds : {"received GS_Info_REQ 5", "received GS_Info_REQ >=5", "received Close_REQ 0",
                              "last GS_Info_REQ reqDataList.0.relay_client_key=4"})
        EXPECT_TRUE(Switch(holds)) << holds;
    // An unknown name fails even with a count of 0, so a typing error cannot pass as proof that
    // nothing was sent. The same goes for unknown fields, values of the wrong type and missing
    // arguments.
    for (const char* fails : {"received GS_Info_REQ <=4", "received Misspelt_REQ 0", "last Close_REQ _nothing=0",
                              "last GS_Info_REQ reqDataList.0.gs_no=2", "last GS_Info_REQ misspelt=0",
                              "push Error_INFO misspelt=1", "push Error_INFO pid=text", "refuse PupUpList_REQ -1",
                              "refuse GS_Info_REQ", "web GS_Info_REQ 500", "misspelt"})
        EXPECT_FALSE(Switch(fails)) << fails;
}

// Down closes open links, turns new ones away and stops the web side as well.
TEST_F(LoginServer, GoesDownAndComesBackOnTheSamePort) {
    // Read before the server goes down, to show that it comes back on the same port and a client
    // need not look it up again.
    const uint16_t port = LoginPort();
    TestLink before(port);
    ASSERT_TRUE(Switch("down"));
    EXPECT_TRUE(before.AwaitClose());
    before.socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(before.AwaitClose());
    EXPECT_FALSE(Web("/cdn1/test.txt").ok);

    ASSERT_TRUE(Switch("up"));
    TestLink(port).ExpectNothing();
    EXPECT_TRUE(Web("/cdn1/test.txt").ok);
}
