#include "club/core/ClubManager.h"
#include "desktop/DesktopEdition.h"
#include "desktop/control/ControlMessages.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "framework/PopupManager.h"
#include "net/CommandManager.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubHostingMessages.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "tests/desktop/LobbyFixture.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using desktop::LobbyRelay;

namespace {

// What the lobby sent to the servers: the tunnel's key, none for the login server.
struct Servers final : Transport {
    struct Sent {
        std::optional<int64_t> gcKey;
        uint32_t id;
        bool operator==(const Sent&) const = default;
    };
    void SendToLogin(MessageView message) override {
        sent.push_back({std::nullopt, message.header->message_id()});
        if (message.header->message_id() == P_Get_Balance_REQ::kId)
            balances.push_back(*static_cast<const P_Get_Balance_REQ*>(message.body.value));
        if (message.header->message_id() == P_MTT_Registration_REQ::kId)
            registrationKey = static_cast<const P_MTT_Registration_REQ*>(message.body.value)->relay_gc_key;
        QByteArray bytes;
        EXPECT_TRUE(pk_encoder::write(message, bytes));
        toLogin.push_back(bytes);
    }
    void SendToTable(int64_t gcKey, MessageView message) override {
        sent.push_back({gcKey, message.header->message_id()});
        QByteArray bytes;
        EXPECT_TRUE(pk_encoder::write(message, bytes));
        toTables.push_back(bytes);
    }
    std::vector<Sent> sent;
    std::vector<QByteArray> toTables; // each message sent on a tunnel, as the server reads it
    std::vector<QByteArray> toLogin;  // and on the login link
    std::vector<P_Get_Balance_REQ> balances;
    int64_t registrationKey = 0;
};

class FamilyLobby : public testing::Test {
protected:
    void SetUp() override {
        driver.SetSetting("desktop", true);
        driver.Start();
        // Stands in for a table process: it runs until it is ended, and never connects.
        desktop::TableLauncher::SetProgram("/bin/sleep");
        // The lobby's edition, as the client starts it.
        ASSERT_FALSE(desktop::StartEdition({"veltrane"}));
        ASSERT_EQ(DesktopLink::Current(), &lobby);
        ASSERT_TRUE(lobby.Listen());
        NetworkManager::Instance().transport = &servers;
    }
    // The stand-in processes end after the lobby's grace, in real time.
    void TearDown() override {
        lobby.CloseAll();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < desktop::LobbyRelay::kGraceMs + 500)
            driver.Step();
        NetworkManager::Instance().transport = nullptr;
    }

    // Opens the table, whose process is one of the test's.
    std::unique_ptr<FakeTable> Connect(int64_t gcKey) {
        Open(gcKey);
        auto table = std::make_unique<FakeTable>(lobby.Port());
        EXPECT_TRUE(UntilReal([&] { return table->connected; })) << "the connection";
        table->Introduce(gcKey, lobby.Registry().Find(gcKey)->token, 1);
        EXPECT_TRUE(UntilReal([&] { return relay::FindTable(gcKey) && relay::FindTable(gcKey)->connected; }))
            << "the handshake";
        hearing.Add(gcKey, table.get());
        return table;
    }
    void Open(int64_t gcKey) { lobby.OnTableConnected(gcKey, true); }
    // The same, showing that table of that tournament.
    std::unique_ptr<FakeTable> ConnectAt(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) {
        auto table = Connect(gcKey);
        Forward(gcKey, P_Table_Enter_Start_INFO{.tournament_id = tournamentID, .table_no = tableNumber});
        return table;
    }

    template <class M>
    void Forward(int64_t gcKey, const M& message) {
        DesktopLink::Current()->Forward(gcKey, message);
    }

    // As if the login server had sent it: through the dispatch and the command.
    template <class M>
    void FromLogin(const M& message) {
        QByteArray bytes;
        ASSERT_TRUE(pk_encoder::write(message, bytes));
        NetworkManager::Instance().PacketProcess().Dispatch(M::kId, bytes);
        Settle();
    }

    // Lets the commands run, and each connected table hear all that the lobby has sent it.
    void Settle() {
        driver.Wait(0.1);
        hearing.Await(driver, lobby);
    }

    bool UntilReal(const std::function<bool()>& condition, int milliseconds = 3000) {
        return ::UntilReal(driver, condition, milliseconds);
    }

    LobbyRelay& lobby = LobbyRelay::Instance();
    Driver driver{{.bare = true}};
    Servers servers;
    Hearing hearing;
};

} // namespace

TEST_F(FamilyLobby, KeepsATablesNumbersClubAndSeatFromItsOwnMessagesBeforeItsProcessConnects) {
    Open(1);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Forward(1, P_Club_Data_INFO{.my_club_no = 5});
    EXPECT_EQ(relay::FindTableByNumber(31), 1);
    EXPECT_EQ(relay::TablesOfTournament(700), std::vector<int64_t>{1});
    EXPECT_EQ(relay::FindTable(1)->clubNumber, 5);

    EXPECT_EQ(lobby.GetPlayTableCount(), 0);
    Forward(1, P_Seat_RES{._byte_isAddAction = 1, ._uint_actSeatState = SD_SITDOWN});
    EXPECT_EQ(lobby.GetPlayTableCount(), 1);
    // Sitting out keeps the seat; a failed request changes nothing; leaving it counts down.
    Forward(1, P_Seat_RES{._byte_isAddAction = 1, ._uint_actSeatState = SD_SITOUT});
    Forward(1, P_Seat_RES{._enum_errCd = _e_gcs_err_t::not_sitdown, ._uint_actSeatState = SD_SITDOWN});
    EXPECT_EQ(lobby.GetPlayTableCount(), 1);
    Forward(1, P_Seat_RES{._byte_isAddAction = 0, ._uint_actSeatState = SD_SITDOWN});
    EXPECT_EQ(lobby.GetPlayTableCount(), 0);

    // A table that goes takes its count with it.
    Forward(1, P_Seat_RES{._byte_isAddAction = 1, ._uint_actSeatState = SD_SITDOWN});
    lobby.Remove(1);
    EXPECT_EQ(lobby.GetPlayTableCount(), 0);
    EXPECT_EQ(relay::FindTableByNumber(31), -1);
}

TEST_F(FamilyLobby, APlayerCountRankOrRewardReachesEveryConnectedTableOfTheTournament) {
    const auto first = Connect(1);
    const auto second = Connect(2);
    const auto ring = Connect(3);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Forward(2, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 32});
    Forward(3, P_Table_Enter_Start_INFO{.table_no = 9});
    Open(4); // of the same tournament, but still starting
    Forward(4, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 33});
    Settle();

    Forward(2, P_TGM_Rank_INFO{.rank = 4});
    Forward(1, P_TGM_Player_Info{.reg_players = 40, .remain_players = 12});
    // The reward also tells the lobby's own registration that the entry is out, for its re-entry.
    TournamentManager& tournaments = TournamentManager::Instance();
    tournaments.AddRegistList(700, 31, 0, 1, 0);
    Forward(2, P_TGM_Reward_NOTI{.re_entry_cnt = 3, .entry_no = 2});
    // Any other tournament message goes to its own table only.
    Forward(1, P_TGM_Level_NOTI{});
    Settle();
    for (const FakeTable* table : {first.get(), second.get()}) {
        EXPECT_EQ(table->Heard(5013).size(), 1u);
        EXPECT_EQ(table->Heard(5012).size(), 1u);
        EXPECT_EQ(table->Heard(5017).size(), 1u);
    }
    const TournamentManager::Registration* registration = tournaments.GetRegistInfo(700);
    ASSERT_TRUE(registration);
    EXPECT_TRUE(registration->is_bust_out);
    EXPECT_EQ(registration->last_entry_no, 2);
    EXPECT_EQ(registration->re_entry_cnt, 3);
    EXPECT_TRUE(ring->Heard(5017).empty());
    EXPECT_EQ(first->Heard(5008).size(), 1u);
    EXPECT_TRUE(second->Heard(5008).empty());
    EXPECT_TRUE(ring->Heard(5013).empty());
    EXPECT_EQ(second->KeyOf(5012), 2);
}

// One that waits for a table still starting goes, at its turn, to the whole tournament as it is then, each copy under
// its table's own key; the reward notes the entry at its arrival and again at its turn.
TEST_F(FamilyLobby, APlayerCountRankOrRewardQueuedForAStartingTableGoesToTheWholeTournamentAtItsTurn) {
    const auto watching = Connect(1);
    const auto ring = Connect(3);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Forward(3, P_Table_Enter_Start_INFO{.table_no = 9});
    Open(4);
    Forward(4, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 33});
    TournamentManager& tournaments = TournamentManager::Instance();
    tournaments.AddRegistList(700, 33, 0, 1, 0);
    Settle();

    Forward(4, P_TGM_Player_Info{.reg_players = 40, .remain_players = 12});
    Forward(4, P_TGM_Rank_INFO{.rank = 4});
    Forward(4, P_TGM_Reward_NOTI{.re_entry_cnt = 3, .entry_no = 2});
    Settle();
    ASSERT_TRUE(tournaments.GetRegistInfo(700));
    EXPECT_TRUE(tournaments.GetRegistInfo(700)->is_bust_out);
    for (const int16_t id : {5012, 5013, 5017})
        EXPECT_TRUE(watching->Heard(id).empty()) << id;

    // Entered again meanwhile: the reward at its turn notes the entry out once more.
    tournaments.UpdateRegistList(700, 3, 3, false);
    const auto starting = Connect(4);
    Settle();
    for (const int16_t id : {5012, 5013, 5017}) {
        EXPECT_EQ(watching->Heard(id).size(), 1u) << id;
        EXPECT_EQ(watching->KeyOf(id), 1) << id;
        EXPECT_EQ(starting->Heard(id).size(), 1u) << id;
        EXPECT_EQ(starting->KeyOf(id), 4) << id;
        EXPECT_TRUE(ring->Heard(id).empty()) << id;
    }
    EXPECT_TRUE(tournaments.GetRegistInfo(700)->is_bust_out);
    EXPECT_EQ(tournaments.GetRegistInfo(700)->last_entry_no, 2);
}

// The tournament's information that the login server pushes goes to the windows that are up: a table still starting
// gets none of it later.
TEST_F(FamilyLobby, ATournamentsPushesReachNoTableStillStarting) {
    const auto watching = Connect(1);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Open(4);
    Forward(4, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 33});
    Open(5);
    Forward(5, P_Table_Enter_Start_INFO{.tournament_id = 800, .table_no = 55});
    Settle();

    P_MTT_InGame_Ranking_Change_INFO ranking;
    ranking.tour_no = 700;
    FromLogin(ranking);
    P_MTT_Prize_Change_INFO prizes;
    prizes.tour_no = 700;
    FromLogin(prizes);
    P_SNG_Prize_Change_INFO sitAndGoPrizes;
    sitAndGoPrizes.tour_no = 800;
    sitAndGoPrizes.table_no = 55;
    FromLogin(sitAndGoPrizes);
    const auto starting = Connect(4);
    const auto sitAndGo = Connect(5);
    Settle();
    EXPECT_EQ(watching->Heard(6209).size(), 1u);
    EXPECT_EQ(watching->Heard(6212).size(), 1u);
    for (const int16_t id : {6209, 6212})
        EXPECT_TRUE(starting->Heard(id).empty()) << id;
    EXPECT_TRUE(sitAndGo->Heard(6226).empty());

    // Once up, they hear every push.
    FromLogin(ranking);
    FromLogin(sitAndGoPrizes);
    EXPECT_EQ(starting->Heard(6209).size(), 1u);
    EXPECT_EQ(sitAndGo->Heard(6226).size(), 1u);
}

// The table showed a wait when it sent the emoji; the answer that it may not ends that wait there.
TEST_F(FamilyLobby, AnEmojiRefusedForWantOfASeatIsStillRelayed) {
    const auto table = Connect(1);
    P_Emoji_RES refused;
    refused.errCd = _e_gcs_err_t::not_sitdown;
    Forward(1, refused);
    Settle();
    EXPECT_EQ(table->Heard(4024).size(), 1u);
}

TEST_F(FamilyLobby, LoginAnswersGoToTheTablesThatShowThem) {
    const auto tournament = Connect(1);
    const auto sitAndGo = Connect(2);
    const auto ring = Connect(3);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Forward(2, P_Table_Enter_Start_INFO{.tournament_id = 800, .table_no = 55});
    Forward(3, P_Table_Enter_Start_INFO{.table_no = 9});
    Settle();

    P_MTT_InGame_Ranking_Change_INFO ranking;
    ranking.tour_no = 700;
    FromLogin(ranking);
    P_SNG_Prize_Change_INFO prizes;
    prizes.tour_no = 700; // a sit-and-go goes by its table alone
    prizes.table_no = 55;
    FromLogin(prizes);
    P_MTT_Blinds_Start_RES refused;
    refused.tour_no = 700;
    refused.errCd = _e_lcs_err_t(5);
    FromLogin(refused);
    P_Get_Balance_RES balance;
    balance.currency = _e_currency::none;
    FromLogin(balance);
    P_Setting_Change_RES settings;
    settings.settingData = "{}";
    FromLogin(settings);
    // A ticket check goes by its table, else to the first table of its tournament.
    FromLogin(P_Buyin_Ticket_Check_RES{.tour_no = 700, .table_no = 0, .result = 2});
    FromLogin(P_Buyin_Ticket_Check_RES{.tour_no = 1, .table_no = 9, .result = 3});
    // Refusals go where the answers would, to end the wait of a window that asked; the lobby alone shows them.
    FromLogin(P_Buyin_Ticket_Check_RES{.errCd = _e_lcs_err_t(5), .tour_no = 1, .table_no = 9});
    P_MTT_InGame_Info_RES information;
    information.errCd = _e_lcs_err_t(5);
    information.tour_no = 700;
    FromLogin(information);
    P_SNG_Blinds_RES blinds;
    blinds.errCd = _e_lcs_err_t(5);
    blinds.tour_no = 800;
    blinds.table_no = 55;
    FromLogin(blinds);
    // A decision's answer goes to its window only when refused: otherwise the list that the lobby asks for again does.
    FromLogin(P_Club_Autho_Buyin_Approve_RES{.result = _e_lcs_err_t(5), .tour_no = 800, .table_no = 55});
    FromLogin(P_Club_Autho_Buyin_Reject_RES{.result = _e_lcs_err_t::no_error, .tour_no = 800, .table_no = 55});

    EXPECT_EQ(tournament->Heard(6209).size(), 1u);
    EXPECT_EQ(tournament->KeyOf(6209), 1);
    EXPECT_TRUE(sitAndGo->Heard(6209).empty());
    EXPECT_EQ(sitAndGo->Heard(6226).size(), 1u);
    EXPECT_TRUE(tournament->Heard(6226).empty());
    EXPECT_EQ(tournament->Heard(6220).size(), 1u);
    for (const FakeTable* table : {tournament.get(), sitAndGo.get(), ring.get()}) {
        EXPECT_EQ(table->Heard(8001).size(), 1u);
        EXPECT_EQ(table->KeyOf(8001), 0);
        EXPECT_EQ(table->Heard(8003).size(), 1u);
    }
    EXPECT_EQ(tournament->Heard(6233).size(), 1u);
    EXPECT_EQ(ring->Heard(6233).size(), 2u);
    EXPECT_TRUE(sitAndGo->Heard(6233).empty());
    EXPECT_EQ(tournament->Heard(45).size(), 1u);
    EXPECT_TRUE(sitAndGo->Heard(45).empty());
    EXPECT_EQ(sitAndGo->Heard(6231).size(), 1u);
    EXPECT_EQ(sitAndGo->Heard(9008).size(), 1u);
    EXPECT_TRUE(sitAndGo->Heard(9010).empty());
}

// A tournament's approval switch names a table only at a sit-and-go; a multi-table tournament's names none, and only
// the window that asked knows that it is its own.
TEST_F(FamilyLobby, ATournamentsApprovalSwitchReachesTheTableThatNamesItOrEveryTable) {
    const auto sitAndGo = Connect(1);
    const auto multiTable = Connect(2);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 800, .table_no = 55});
    Forward(2, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Settle();

    FromLogin(P_Club_Autho_OnOff_RES{.result = _e_lcs_err_t::no_error, .table_no = 55, .on_off = 1});
    EXPECT_EQ(sitAndGo->Heard(9012).size(), 1u);
    EXPECT_TRUE(multiTable->Heard(9012).empty());

    FromLogin(P_Club_Autho_OnOff_RES{.result = _e_lcs_err_t::no_error, .table_no = 0, .on_off = 0});
    EXPECT_EQ(sitAndGo->Heard(9012).size(), 2u);
    EXPECT_EQ(multiTable->Heard(9012).size(), 1u);

    // A refusal ends the wait of the window that asked as well; the lobby alone shows it.
    FromLogin(P_Club_Autho_OnOff_RES{.result = _e_lcs_err_t(5), .table_no = 0, .on_off = 1});
    EXPECT_EQ(multiTable->Heard(9012).size(), 2u);
}

// A stop's answer ends the wait of the window that asked for it, whichever window of the tournament that is; one that
// no window asked for goes to the tournament's first window if it names a table, else to none.
TEST_F(FamilyLobby, ATournamentsStopAnswerReachesTheWindowsThatAskedForIt) {
    const auto first = ConnectAt(1, 700, 31);
    const auto second = ConnectAt(2, 700, 32);
    const auto other = ConnectAt(3, 800, 55);
    Settle();
    const auto ask = [&](FakeTable& table, int64_t gcKey, int32_t tourNo) {
        const size_t before = servers.sent.size();
        table.client.Send(9003, *relay::Encode(*relay::Find(9003), gcKey,
                                               P_Club_Stop_MTT_REQ{.tour_no = tourNo, .table_no = 0, .club_no = 1}));
        UntilReal([&] { return servers.sent.size() > before; });
        ASSERT_EQ(servers.sent.back(), (Servers::Sent{std::nullopt, P_Club_Stop_MTT_REQ::kId}));
    };
    const auto answer = [&](int32_t tourNo, int32_t tableNo, int errCd = 0) {
        FromLogin(P_Club_Stop_MTT_RES{.errCd = _e_lcs_err_t(errCd), .tour_no = tourNo, .table_no = tableNo});
        return std::vector<size_t>{first->Heard(9004).size(), second->Heard(9004).size(), other->Heard(9004).size()};
    };
    using Heard = std::vector<size_t>;

    ask(*second, 2, 700);
    ask(*other, 3, 800);
    EXPECT_EQ(answer(700, 0), (Heard{0, 1, 0}));
    EXPECT_EQ(answer(700, 0), (Heard{0, 1, 0})) << "asked once, answered once";
    EXPECT_EQ(answer(700, 31), (Heard{1, 1, 0})) << "a table's stop that no window asked for";
    EXPECT_EQ(answer(800, 0), (Heard{1, 1, 1}));

    // A refusal answers the request as well, in the window that asked; the lobby alone shows it.
    ask(*first, 1, 700);
    EXPECT_EQ(answer(700, 0, 5), (Heard{2, 1, 1}));
    EXPECT_EQ(answer(700, 0), (Heard{2, 1, 1}));

    // A window that has closed hears nothing, nor does the window that takes its key next.
    ask(*second, 2, 700);
    lobby.Remove(2);
    const auto again = ConnectAt(2, 700, 32);
    Settle();
    EXPECT_EQ(answer(700, 0), (Heard{2, 1, 1}));
    EXPECT_TRUE(again->Heard(9004).empty());
}

TEST_F(FamilyLobby, RequestsThatTheLobbyHandlesItselfReachTheServersInTheirOrder) {
    const auto table = Connect(2);
    servers.sent.clear();
    const auto send = [&](int16_t id, const std::optional<QByteArray>& body) {
        ASSERT_TRUE(body);
        const size_t before = servers.sent.size();
        table->client.Send(id, *body);
        UntilReal([&] { return servers.sent.size() > before || !relay::FindTable(2); });
    };

    relay::P_Close_REQ_PC askServer{._isDirectClose = false};
    send(6000, relay::WriteBody(2, askServer));
    ASSERT_EQ(servers.sent.size(), 1u);
    EXPECT_EQ(servers.sent.back(), (Servers::Sent{2, P_Close_REQ::kId}));

    // Giving up a sit-and-go place leaves its table at the game server too.
    servers.sent.clear();
    P_MTT_Registration_Cancel_REQ cancel;
    cancel._tournament_id = 800;
    cancel._table_no = 55;
    send(6200, relay::Encode(*relay::Find(6200), 2, cancel));
    EXPECT_EQ(servers.sent,
              (std::vector<Servers::Sent>{{std::nullopt, P_MTT_Registration_Cancel_REQ::kId}, {2, P_Close_REQ::kId}}));

    servers.sent.clear();
    relay::P_TGM_Rebuy_REQ_PC rebuy{.rebuy_ty = _e_mtt_rebuy_type(1), .my_club_no = 5};
    send(6300, relay::WriteBody(2, rebuy));
    P_MTT_Tour_Struct_Info_REQ structure;
    structure.tour_no = 700;
    send(8005, relay::Encode(*relay::Find(8005), 2, structure));
    EXPECT_EQ(servers.sent,
              (std::vector<Servers::Sent>{{2, P_TGM_Rebuy_REQ::kId}, {std::nullopt, P_MTT_Tour_Struct_Info_REQ::kId}}));

    // A direct close asks nothing and ends the table.
    servers.sent.clear();
    relay::P_Close_REQ_PC direct{._isDirectClose = true};
    send(6000, relay::WriteBody(2, direct));
    EXPECT_TRUE(servers.sent.empty());
    EXPECT_EQ(relay::FindTable(2), nullptr);
}

// A table's request for its hand reaches the server on that table's tunnel with the values it was made with, and
// covers the lobby's window too until the answer comes, as in the one window: all but the end of a hand's playback.
TEST_F(FamilyLobby, AHandRequestGoesOutAsMadeAndTheLobbyWaitsForItsAnswerToo) {
    const auto table = Connect(2);
    PopupManager& popups = PopupManager::Instance();
    const auto expect = [&](int16_t id, const auto& made, const auto& atServer, bool waits) {
        SCOPED_TRACE(id);
        popups.HideLoadingUI(true);
        driver.Wait(0.1);
        servers.sent.clear();
        servers.toTables.clear();
        servers.toLogin.clear();
        table->client.Send(id, *relay::Encode(*relay::Find(id), 2, made));
        UntilReal([&] { return !servers.sent.empty(); });
        using Server = std::remove_cvref_t<decltype(atServer)>;
        ASSERT_EQ(servers.sent, (std::vector<Servers::Sent>{{2, Server::kId}}));
        QByteArray expected;
        ASSERT_TRUE(pk_encoder::write(atServer, expected));
        EXPECT_EQ(servers.toTables.front().toHex(), expected.toHex());
        EXPECT_EQ(popups.IsShowLoadingUI(), waits);
    };
    const auto same = [&](int16_t id, const auto& made, bool waits) { expect(id, made, made, waits); };
    using Option = P_Change_User_Option_REQ::ChangeType_t;
    const P_Blind blind{._uint_btnFlags = 4, ._long_betChip = 200, ._long_deadChip = 100};
    const std::vector<gcs_gmOF::P_Change_Card> moves{{0, 3}, {2, 13}};
    same(6014, P_Stage_End_Complete_REQ{._stageNo = 90001}, false);
    same(6015, P_Change_User_Option_REQ{._changeTy = Option::SitoutNextHand, ._flag = true}, true);
    // The blind's table state travels in 32 bits and reaches the server in its 64.
    same(6016,
         P_Blind_REQ{._byte_betActionTy = _e_bet_action::ReserveBtn, ._uint_tableState = 0x2000, ._rBlind = blind},
         true);
    same(6017,
         P_Select_REQ{._uint_tableState = 0x2000,
                      ._byte_betActionTy = _e_bet_action::Normal,
                      ._uint_btnFlags = 16,
                      ._long_betChip = 450},
         true);
    // Only the key travels: the server's placeholder byte is 0, whatever the table held.
    expect(6018, P_Timeout_REQ{._nothing = 7}, P_Timeout_REQ{}, true);
    same(6019, P_Show_PCard_Open_REQ{}, true);
    same(6020, P_RIT_PROPOSE_REQ{.ritTy = _e_rit::three_times}, true);
    same(6021, P_RIT_CONFIRM_REQ{.isAccept = true}, true);
    same(6022, P_RIT_Buy_Add_Time_REQ{.curJewel = 12}, true);
    same(6023, P_AII_Propose_REQ{.potIdx = 1, .isBuy = true, .premium = 350, .excludeCardValList = {}}, true);
    same(6100, gcs_gmOF::P_Arrange_Card_Confirm_REQ{}, true);
    same(6100, gcs_gmOF::P_Arrange_Card_Confirm_REQ{._changeCardList = moves}, true);
    same(6101, gcs_gmOF::P_Arrange_Card_Change_REQ{._changeCard = {1, 9}}, true);

    // The server's answer ends the lobby's wait before it goes on to the table's.
    QByteArray answer;
    ASSERT_TRUE(pk_encoder::relay_write(gcs_gmOF::P_Arrange_Card_Change_RES{}, 2, answer));
    CommandManager::Instance().AddGSCommandContainer(2);
    NetworkManager::Instance().PacketProcess().Dispatch(gcs_gmOF::P_Arrange_Card_Change_RES::kId, answer, 2);
    Settle();
    EXPECT_FALSE(popups.IsShowLoadingUI());
    EXPECT_EQ(table->Heard(3002).size(), 1u);

    // One that names another table's key, or cannot be read, goes nowhere and waits for nothing.
    servers.sent.clear();
    table->client.Send(6017, *relay::Encode(*relay::Find(6017), 1, P_Select_REQ{}));
    table->client.Send(6017, QByteArray("\x02\x00", 2));
    Settle();
    EXPECT_TRUE(servers.sent.empty());
    EXPECT_FALSE(popups.IsShowLoadingUI());
}

// A table's request at its table reaches the server on that table's tunnel as it was made, and a tournament's
// information the login server; each covers the lobby's window too until its answer comes there, as the lobby's own
// request would, but the host's poll for waiting buy-ins.
TEST_F(FamilyLobby, ATablesRequestGoesOutAsMadeAndTheLobbyWaitsForItsAnswerToo) {
    const auto table = Connect(2);
    PopupManager& popups = PopupManager::Instance();
    const auto expect = [&](int16_t id, const auto& made, bool onTunnel, bool waits) {
        SCOPED_TRACE(id);
        popups.HideLoadingUI(true);
        driver.Wait(0.1);
        servers.sent.clear();
        servers.toTables.clear();
        servers.toLogin.clear();
        table->client.Send(id, *relay::Encode(*relay::Find(id), 2, made));
        UntilReal([&] { return !servers.sent.empty(); });
        using Request = std::remove_cvref_t<decltype(made)>;
        ASSERT_EQ(servers.sent,
                  (std::vector<Servers::Sent>{{onTunnel ? std::optional<int64_t>(2) : std::nullopt, Request::kId}}));
        QByteArray expected;
        ASSERT_TRUE(pk_encoder::write(made, expected));
        EXPECT_EQ((onTunnel ? servers.toTables : servers.toLogin).front().toHex(), expected.toHex());
        EXPECT_EQ(popups.IsShowLoadingUI(), waits);
    };
    const auto atTable = [&](int16_t id, const auto& made) { expect(id, made, true, true); };
    const auto atLogin = [&](int16_t id, const auto& made) { expect(id, made, false, true); };
    const P_Gps_info gps{.gpsTy = _e_gps::gps, .latitude = 37.5, .longititude = 127.25};
    atTable(6001, P_Seat_REQ{._byte_isAdd = 1, ._byte_seatIdx = 3, ._byte_actSeatState = SD_SITOUT, .gps = gps});
    atTable(6001, P_Seat_REQ{._byte_isAdd = 0, ._byte_seatIdx = 3, ._byte_actSeatState = SD_SITOUT});
    atTable(6002, P_Buyin_REQ{._byte_buyinTy = _e_buyin_t::cancel, ._long_curCurrency = 150});
    atTable(6003, P_Chat_REQ{.chatMsg = "안녕 gg"});
    atTable(6004, P_Emoji_REQ{.emojiTy = _e_emoji::chat_bubble, .emodiIdx = 7});
    atTable(6005, P_Club_Game_Start_REQ{});
    atTable(6006, P_Club_Option_Change_REQ{.optTy = P_Club_Option_Change_REQ::_e_opt_t::set_extend_table_duration,
                                           .param1 = 30});
    atTable(6007, P_Registration_REQ{.tournament_id = 800, .table_no = 55, ._cnt = 2, ._ticket = 1, .gps = gps});
    atTable(6008, P_Call_Time_Start_REQ{});
    atTable(6009, P_Club_Auth_Buyin_List_REQ{});
    atTable(6010, P_Club_Auth_Buyin_Process_REQ{.userNo = 1004, .tbSessionNo = 12, .isAuth = true});
    atTable(6011, P_Hnd_Hst_List_REQ{});
    atTable(6011, P_Hnd_Hst_List_REQ{.stage_no_list = {90001, 90002}});
    atTable(6012, P_App_GS_BackGround_REQ{});
    atTable(6013, P_App_GS_Front_REQ{});
    atLogin(6203, P_MTT_InGame_Info_REQ{.tour_no = 500, .is_club = true, .entry_no = 2});
    atLogin(6204, P_MTT_InGame_Info_End_REQ{.tour_no = 500});
    atLogin(6207, P_MTT_InGame_Ranking_REQ{.tour_no = 500, .s_idx = 15, .e_idx = 75});
    atLogin(6208, P_MTT_InGame_Ranking_End_REQ{.tour_no = 500});
    atLogin(6210, P_MTT_Prize_Start_REQ{.tour_no = 500, .e_idx = 100});
    atLogin(6211, P_MTT_Prize_End_REQ{.tour_no = 500});
    atLogin(6213, P_MTT_InGame_Tables_REQ{.tour_no = 500, .e_idx = 40});
    atLogin(6214, P_MTT_InGame_Tables_End_REQ{.tour_no = 500});
    atLogin(6216, P_MTT_InGame_Tables_Detail_REQ{.tour_no = 500, .table_no = 55});
    atLogin(6217, P_MTT_InGame_Tables_Detail_End_REQ{.tour_no = 500, .table_no = 55});
    atLogin(6219, P_MTT_Blinds_Start_REQ{.tour_no = 500});
    popups.HideLoadingUI(true);
}

// A table window's request that goes on from the lobby waits in the lobby window as the lobby's own request would,
// under its overlay until the answer comes there; the ends of the streams, the balance and the host's poll wait for
// nothing. Each reaches the login server, or the table's own tunnel.
TEST_F(FamilyLobby, ATableWindowsRequestWaitsInTheLobbyWindowAsTheLobbysOwnWould) {
    constexpr int64_t key = 3;
    const auto table = Connect(key);
    Settle();
    struct Case {
        int16_t relayId;
        AnyMessage request;
        std::optional<int64_t> tunnel;
        bool waits;
    };
    const auto make = [](auto message) {
        using M = decltype(message);
        M* owned = new M(message);
        return AnyMessage{"", *owned, {owned, [](void* held) { delete static_cast<M*>(held); }}};
    };
    Case cases[] = {
        {6199, make(P_MTT_Registration_REQ{.tournament_id = 800, ._cnt = 1}), {}, true},
        {6201, make(P_Live_Event_Info_REQ{}), {}, true},
        {6202, make(P_Club_Get_Balance_UserChip_REQ{.club_no = 5}), {}, true},
        {6221, make(P_SNG_Detail_Start_REQ{.tour_no = 800, .table_no = 55}), {}, true},
        {6222, make(P_SNG_Detail_End_REQ{.tour_no = 800, .table_no = 55}), {}, false},
        {6224, make(P_SNG_Prize_Start_REQ{.tour_no = 800, .table_no = 55, .e_idx = 10}), {}, true},
        {6225, make(P_SNG_Prize_End_REQ{.tour_no = 800, .table_no = 55}), {}, false},
        {6227, make(P_SNG_Ranking_Start_REQ{.tour_no = 800, .table_no = 55, .e_idx = 10}), {}, true},
        {6228, make(P_SNG_Ranking_End_REQ{.tour_no = 800, .table_no = 55}), {}, false},
        {6230, make(P_SNG_Blinds_REQ{.tour_no = 800, .table_no = 55}), {}, true},
        {6232, make(P_Buyin_Ticket_Check_REQ{.tour_no = 800, .table_no = 55, .cnt = 1}), {}, true},
        {6301, make(P_TGM_Addon_REQ{._type = _e_mtt_addon_type::s_addon, .my_club_no = 5}), key, true},
        {6302, make(P_TGM_AddonCheck_REQ{.type = _e_mtt_addon_type::s_addon}), key, true},
        {8000, make(P_Get_Balance_REQ{.currency = 11}), {}, false},
        {8002, make(P_Setting_Change_REQ{.settingData = "{}"}), {}, true},
        {9003, make(P_Club_Stop_MTT_REQ{.tour_no = 800, .table_no = 55, .club_no = 5}), {}, true},
        {9005, make(P_Club_Autho_RegiReq_REQ{.tour_no = 800, .table_no = 55}), {}, false},
        {9007, make(P_Club_Autho_Buyin_Approve_REQ{.tour_no = 800, .table_no = 55, .target_no = 1004}), {}, true},
        {9009, make(P_Club_Autho_Buyin_Reject_REQ{.tour_no = 800, .table_no = 55, .target_no = 1004}), {}, true},
        {9011, make(P_Club_Autho_OnOff_REQ{.tour_no = 800, .table_no = 55, .on_off = 1}), {}, true},
    };
    PopupManager& popups = PopupManager::Instance();
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.relayId);
        popups.HideLoadingUI(true);
        driver.Wait(0.05);
        servers.sent.clear();
        const std::optional<QByteArray> body = relay::Encode(*relay::Find(sent.relayId), key, sent.request.message);
        ASSERT_TRUE(body);
        table->client.Send(sent.relayId, *body);
        ASSERT_TRUE(UntilReal([&] { return !servers.sent.empty(); }));
        const uint32_t id = sent.request.message.header->message_id();
        EXPECT_EQ(servers.sent, (std::vector<Servers::Sent>{{sent.tunnel, id}}));
        EXPECT_EQ(popups.IsShowLoadingUI(), sent.waits);
    }
    popups.HideLoadingUI(true);
    // The registration is the table's own, whatever slot its body names.
    EXPECT_EQ(servers.registrationKey, key);
}

// The host's poll from a table window ends whatever wait the lobby window is in, and its time-out with it, as it
// arrives: also one that cannot be read, or that names another table and so goes no further.
TEST_F(FamilyLobby, TheHostsPollFromATableWindowEndsTheLobbysWait) {
    constexpr int64_t key = 3;
    const auto table = Connect(key);
    Settle();
    const P_Club_Autho_RegiReq_REQ poll{.tour_no = 800, .table_no = 55};
    struct Case {
        const char* what;
        QByteArray body;
        bool asks;
    };
    const Case cases[] = {
        {"its own", *relay::Encode(*relay::Find(9005), key, poll), true},
        {"unreadable", relay::WriteKeyOnly(key), false},
        {"another table's", *relay::Encode(*relay::Find(9005), key + 1, poll), false},
    };
    PopupManager& popups = PopupManager::Instance();
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.what);
        popups.HideLoadingUI(true);
        driver.Wait(0.05);
        // Another request of the lobby window's, still unanswered.
        popups.ShowLoadingUIWaitingForResponse(20, false);
        servers.sent.clear();
        table->client.Send(9005, sent.body);
        ASSERT_TRUE(UntilReal([&] { return !popups.IsShowLoadingUI(); }));
        Settle();
        EXPECT_EQ(servers.sent.size(), sent.asks ? 1u : 0u);
        driver.Wait(21);
        EXPECT_FALSE(popups.IsMessageBoxUp());
    }
}

// Every open table window learns of a club joined or left, not only the windows opened after it.
TEST_F(FamilyLobby, AJoinedOrLeftClubReachesEveryTableWindow) {
    const auto one = Connect(1);
    const auto two = Connect(2);
    Settle();
    const size_t welcomed = one->Heard(40).size();
    ASSERT_EQ(two->Heard(40).size(), welcomed);

    FromLogin(P_Club_Join_RES{.club_no = 77, .club_id = "770077", .club_name = "Tidewater"});
    ASSERT_NE(ClubManager::Instance().GetClub(77), nullptr);
    EXPECT_EQ(one->Heard(40).size(), welcomed + 1);
    EXPECT_EQ(two->Heard(40).size(), welcomed + 1);

    FromLogin(P_Club_Leave_Member_RES{.club_no = 77});
    EXPECT_EQ(ClubManager::Instance().GetClub(77), nullptr);
    EXPECT_EQ(one->Heard(40).size(), welcomed + 2);
    EXPECT_EQ(two->Heard(40).size(), welcomed + 2);

    // A club created, for free or for jewels, reaches them as well.
    P_Club_Create_RES created;
    created.club_info.club_no = 88;
    FromLogin(created);
    P_Club_Create_More_Twice_RES bought;
    bought.club_info.club_no = 89;
    FromLogin(bought);
    EXPECT_NE(ClubManager::Instance().GetClub(89), nullptr);
    EXPECT_EQ(one->Heard(40).size(), welcomed + 4);
    EXPECT_EQ(two->Heard(40).size(), welcomed + 4);
}

// A tournament cancelled for too few players takes its table windows with it, and their tunnels; the others stay.
TEST_F(FamilyLobby, ACancelledTournamentEndsItsTableWindows) {
    const auto first = ConnectAt(1, 700, 31);
    const auto other = ConnectAt(2, 800, 55);
    const auto second = ConnectAt(3, 700, 32);
    Settle();

    P_MTT_Crash_INFO cancelled;
    cancelled.tour_no = 700;
    cancelled.crash_by_min_players = 1;
    FromLogin(cancelled);
    UntilReal([&] { return !first->Heard(55).empty() && !second->Heard(55).empty(); });
    EXPECT_EQ(first->Heard(55).size(), 1u);
    EXPECT_EQ(second->Heard(55).size(), 1u);
    EXPECT_TRUE(other->Heard(55).empty());
    EXPECT_EQ(relay::FindTable(1), nullptr);
    EXPECT_EQ(relay::FindTable(3), nullptr);
    EXPECT_NE(relay::FindTable(2), nullptr);
}

// The start prompt of a registered tournament opens its window at once, unless one is open for it already, or eight
// table windows are open, which the lobby's window tells.
TEST_F(FamilyLobby, ATournamentsStartOpensItsWindowAtOnceWhileThereIsRoom) {
    TournamentManager::Instance().SetRegistList({{.tour_no = 700}, {.tour_no = 900}});
    const auto playing = Connect(1);
    Forward(1, P_Table_Enter_Start_INFO{.tournament_id = 700, .table_no = 31});
    Settle();
    const auto asked = [&] {
        return std::ranges::count(servers.sent, Servers::Sent{std::nullopt, P_GS_Info_REQ::kId});
    };
    P_MTT_Tour_Enter_CMD start{.tour_type = _e_tour_type::mtt_game, .tour_no = 700, .table_no = 32, .gs_no = 1};
    FromLogin(start);
    EXPECT_EQ(asked(), 0) << "its table is open";
    start.tour_no = 900;
    FromLogin(start);
    EXPECT_EQ(asked(), 1) << "no start popup first";
    EXPECT_FALSE(PopupManager::Instance().GetInstantiatePopup(PopupType::TournamentEnter));

    for (int64_t gcKey = 2; gcKey <= 8; ++gcKey)
        Open(gcKey);
    FromLogin(start);
    EXPECT_EQ(asked(), 1) << "eight windows are open";
}

// A table that can be told to quit has the time to; one that cannot (never connected, or cut off from the lobby) is
// ended at once, so that it does not go on showing its table beside the one that takes its place.
TEST_F(FamilyLobby, ATableThatCannotBeToldToQuitEndsAtOnce) {
    const auto told = Connect(1);
    Open(2);
    const auto processOf = [](int64_t gcKey) { return relay::FindTable(gcKey)->processID; };
    const int64_t toldProcess = processOf(1), untoldProcess = processOf(2);
    ASSERT_NE(toldProcess, 0);
    ASSERT_NE(untoldProcess, 0);
    // Alive, and not yet a zombie that waits for its parent.
    const auto running = [](int64_t process) {
        QFile stat(QString("/proc/%1/stat").arg(process));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };

    DesktopLink::Current()->RemoveProcess(1);
    DesktopLink::Current()->RemoveProcess(2);
    // In real time alone: the told table's grace is on the client's clock, which stands still meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (running(untoldProcess) && waited.elapsed() < 1000)
        QThread::msleep(10);
    EXPECT_FALSE(running(untoldProcess));
    EXPECT_TRUE(running(toldProcess)) << "a table that was told has its grace";
    UntilReal([&] { return !told->Heard(relay::kForceCloseId).empty(); });
    EXPECT_EQ(told->Heard(relay::kForceCloseId).size(), 1u);
}

// The grace of a table that was told to quit is the client's time, as every other time is: real time that passes
// while the client stands still does not end it, and once the grace has passed on the client's clock the process is
// killed.
TEST_F(FamilyLobby, ATableThatDoesNotQuitIsKilledOnceItsGraceHasPassedOnTheClientsClock) {
    const auto told = Connect(1);
    const int64_t process = relay::FindTable(1)->processID;
    const auto running = [process] {
        QFile stat(QString("/proc/%1/stat").arg(process));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };
    DesktopLink::Current()->RemoveProcess(1);
    QThread::msleep(desktop::LobbyRelay::kGraceMs + 500);
    driver.Wait(desktop::LobbyRelay::kGraceMs / 1000.0 - 0.5);
    EXPECT_TRUE(running()) << "killed before its grace had passed";
    driver.Wait(1);
    UntilReal([&] { return !running(); }, 1000);
    EXPECT_FALSE(running()) << "still running after its grace";
}

// The desktop edition keeps the balances that its table windows show current: each answer or push of the player's own
// chips in a club asks again for the club's balances (also for a club that the player no longer holds), and a gold
// purchase for every balance.
TEST_F(FamilyLobby, BalancesAreAskedAgainAfterEveryChangeOfClubChipsOrGold) {
    FromLogin(P_Club_Join_RES{.club_no = 77, .club_id = "770077", .club_name = "Tidewater"});
    servers.balances.clear();
    FromLogin(P_Club_Get_Balance_UserChip_RES{.club_no = 77, .club_chip = 5'000, .club_chip_seq = 2});
    FromLogin(P_Club_Get_Balance_UserChip_RES{.club_no = 78, .club_chip = 9'000, .club_chip_seq = 2});
    FromLogin(P_Club_Send_Out_ClaimBack_INFO{.club_no = 77, .balance = 6'000, .balance_seq = 3});
    FromLogin(P_Gold_Shop_RES{});
    FromLogin(P_Gold_Shop_RES{.errCd = _e_lcs_err_t(1)});
    const std::vector<std::pair<_e_currency, int32_t>> expected{
        {_e_currency::vt_chip, 77}, {_e_currency::vt_chip, 78}, {_e_currency::vt_chip, 77}, {_e_currency::none, 0}};
    std::vector<std::pair<_e_currency, int32_t>> asked;
    for (const P_Get_Balance_REQ& request : servers.balances)
        asked.emplace_back(_e_currency(request.currency), request.club_no);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(ClubManager::Instance().GetClub(77)->GetMyChips(), 6'000);
}

// A table window's process asks for the balances as it connects: gold, jewels and tickets, and the club chips of the
// player's own club that the table's club data named while the process was starting. A table outside clubs names none.
TEST_F(FamilyLobby, AConnectingTableAsksForTheChipsOfThePlayersClubThatItsDataNamed) {
    Open(1);
    Forward(1, P_Club_Data_INFO{.clubNo = 4, .my_club_no = 5});
    servers.balances.clear();
    const auto club = Connect(1);
    const auto ring = Connect(2);
    Settle();
    std::vector<std::pair<_e_currency, int32_t>> asked;
    for (const P_Get_Balance_REQ& request : servers.balances)
        asked.emplace_back(_e_currency(request.currency), request.club_no);
    const std::vector<std::pair<_e_currency, int32_t>> expected{
        {_e_currency::none, 0}, {_e_currency::vt_chip, 5}, {_e_currency::none, 0}};
    EXPECT_EQ(asked, expected);
}

// Every table window holds the player's registrations, and hears of each change to them.
TEST_F(FamilyLobby, ARegistrationMadeOrGivenUpReachesEveryTableWindow) {
    const auto one = Connect(1);
    const auto two = Connect(2);
    Settle();
    // What the window heard last of the registrations and the schedule.
    const auto lastData = [](const FakeTable& table) {
        for (auto it = table.heard.rbegin(); it != table.heard.rend(); ++it)
            if (it->first == control::P_Tournament_Data_INFO_PC::kId)
                return control::Read<control::P_Tournament_Data_INFO_PC>(it->second).value();
        return control::P_Tournament_Data_INFO_PC{};
    };
    const auto registrations = [&](const FakeTable& table) {
        std::vector<int32_t> tournaments;
        for (const auto& registration : lastData(table)._registLists)
            tournaments.push_back(registration.tour_no);
        return tournaments;
    };
    TournamentManager::Instance().AddRegistList(700, 0, 0, 1, 0);
    Settle();
    EXPECT_EQ(registrations(*one), std::vector<int32_t>{700});
    EXPECT_EQ(registrations(*two), std::vector<int32_t>{700});
    TournamentManager::Instance().RemoveRegistList(700);
    Settle();
    EXPECT_TRUE(registrations(*one).empty());
    EXPECT_TRUE(registrations(*two).empty());

    // A place taken at a table is the lobby's too, and so every window's; one refused is nobody's.
    Forward(1, P_Registration_RES{.errCd = _e_gcs_err_t::common_invalid_request, .tour_no = 800, .table_no = 55});
    Settle();
    EXPECT_FALSE(TournamentManager::Instance().IsRegistTournament(800));
    Forward(1, P_Registration_RES{.tour_no = 800, .table_no = 55});
    Settle();
    EXPECT_EQ(registrations(*one), std::vector<int32_t>{800});
    EXPECT_EQ(registrations(*two), std::vector<int32_t>{800});
    TournamentManager::Instance().RemoveRegistList(800);

    // So does a new schedule of events, which a failed answer leaves as it was.
    FromLogin(P_Live_Event_RES{.list = {{.type = 2, .type_value = 31, .start_time = 100, .end_time = 200}}});
    FromLogin(P_Live_Event_RES{.errCd = _e_lcs_err_t(-1)});
    Settle();
    for (const FakeTable* table : {one.get(), two.get()}) {
        const std::vector<_s_live_event> events = lastData(*table)._liveEventLists;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type_value, 31);
        EXPECT_EQ(events[0].end_time, 200);
    }
}
