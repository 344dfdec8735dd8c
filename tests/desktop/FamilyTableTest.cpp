#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableRelay.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/core/commands/TableSessionCommands.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"
#include "tournament/info/ingame/TournamentInGameTabs.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// A table process of this test's own, and a lobby that records what it hears.
class FamilyTable : public testing::Test {
protected:
    void SetUp() override {
        driver.SetSetting("desktop", true);
        driver.Start();
        lobby.onConnected = [this](LocalLink::Server::Connection connection) { this->connection = connection; };
        lobby.onMessage = [this](LocalLink::Server::Connection, int16_t id, const QByteArray& body) {
            heard.emplace_back(id, body);
        };
        ASSERT_TRUE(lobby.Listen(0, 8));
        DesktopLink::Install(&table);
        table.Open(kKey, lobby.Port(), "token");
        UntilReal([&] { return !heard.empty(); });
        ASSERT_EQ(heard.front().first, relay::kHandshakeId);
        heard.clear();
    }

    void UntilReal(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 3000)
            driver.Step();
    }

    // The body of the next message that the lobby hears.
    QByteArray Next(int16_t id) {
        UntilReal([&] { return !heard.empty(); });
        EXPECT_FALSE(heard.empty());
        if (heard.empty())
            return {};
        const auto [heardId, body] = heard.front();
        heard.erase(heard.begin());
        EXPECT_EQ(heardId, id);
        return body;
    }

    // Each request reaches the lobby under this table's key, and waits for its answer or not.
    struct HandedOn {
        std::function<void()> send;
        int16_t relayId;
        bool waits;
    };
    void ExpectHandedOn(std::initializer_list<HandedOn> cases) {
        PopupManager& popups = PopupManager::Instance();
        for (const HandedOn& sent : cases) {
            SCOPED_TRACE(sent.relayId);
            popups.HideLoadingUI(true);
            driver.Wait(0.1);
            sent.send();
            const auto request = relay::Decode(sent.relayId, Next(sent.relayId));
            ASSERT_TRUE(request);
            EXPECT_EQ(request->gcKey, kKey);
            driver.Wait(0.1);
            EXPECT_EQ(popups.IsShowLoadingUI(), sent.waits);
        }
        popups.HideLoadingUI(true);
    }

    // The message, readable and then not, reaches the table window while it waits, and ends the wait or leaves it.
    template <class Message>
    void ExpectEndsTheWait(int16_t id, const Message& message, bool ends) {
        PopupManager& popups = PopupManager::Instance();
        // Sent after each case: once it is handled, so is the case.
        constexpr int16_t kMark = 0x7ffe;
        int marks = 0;
        relay::SetTableHandler(kMark, [&](int64_t, QByteArrayView) { ++marks; });
        for (const bool readable : {true, false}) {
            SCOPED_TRACE(testing::Message() << id << (readable ? "" : " unreadable"));
            popups.ShowLoadingUIWaitingForResponse(20, false);
            driver.Wait(0.1);
            lobby.Send(connection, id,
                       readable ? *relay::Encode(*relay::Find(id), kKey, message) : relay::WriteKeyOnly(kKey));
            lobby.Send(connection, kMark, relay::WriteKeyOnly(kKey));
            const int before = marks;
            UntilReal([&] { return marks > before; });
            driver.Wait(0.1);
            EXPECT_EQ(popups.IsShowLoadingUI(), !ends);
            popups.HideLoadingUI(true);
            driver.Wait(0.1);
        }
    }

    static constexpr int64_t kKey = 3;
    Driver driver{{.bare = true}};
    LocalLink::Server lobby;
    LocalLink::Server::Connection connection{};
    std::vector<std::pair<int16_t, QByteArray>> heard;
    desktop::TableRelay& table = desktop::TableRelay::Instance();
};

} // namespace

// A subscription's push ends whatever wait the table window is in, even one that cannot be read.
TEST_F(FamilyTable, ATournamentPushEndsTheTablesWait) {
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Ranking_REQ(700, 0, 60, false);
    EXPECT_EQ(Next(6207).size(), 8 + 13);
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(20);
    driver.Wait(0.1);
    ASSERT_TRUE(PopupManager::Instance().IsShowLoadingUI());

    P_MTT_InGame_Ranking_Change_INFO push;
    push.tour_no = 700;
    lobby.Send(connection, 6209, *relay::Encode(*relay::Find(6209), kKey, push));
    UntilReal([] { return !PopupManager::Instance().IsShowLoadingUI(); });
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());

    // Even one that cannot be read.
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(20);
    driver.Wait(0.1);
    lobby.Send(connection, 6209, relay::WriteKeyOnly(kKey));
    UntilReal([] { return !PopupManager::Instance().IsShowLoadingUI(); });
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
}

// The answers to a hand's requests end the table window's wait as they arrive, even one that cannot be read, the end of
// a hand's playback among them; the pushes of a hand leave it alone, and so do the player's stored options, which
// answer nothing that the window asked.
TEST_F(FamilyTable, TheAnswersToAHandsRequestsEndTheWaitAndItsPushesDoNot) {
    ExpectEndsTheWait(2014, P_Blind_RES{}, true);
    ExpectEndsTheWait(2017, P_Change_User_Option_Data_INFO{}, false);
    ExpectEndsTheWait(2018, P_Change_User_Option_RES{}, true);
    ExpectEndsTheWait(2009, P_AII_Propose_RES{}, true);
    ExpectEndsTheWait(2025, P_RIT_Buy_Add_Time_RES{}, true);
    ExpectEndsTheWait(2028, P_RIT_CONFIRM_RES{}, true);
    ExpectEndsTheWait(2031, P_RIT_PROPOSE_RES{}, true);
    ExpectEndsTheWait(2035, P_Select_RES{}, true);
    ExpectEndsTheWait(2040, P_Show_PCard_Open_RES{}, true);
    ExpectEndsTheWait(2043, P_Stage_End_Complete_RES{}, true);
    ExpectEndsTheWait(3002, gcs_gmOF::P_Arrange_Card_Change_RES{}, true);
    ExpectEndsTheWait(3005, gcs_gmOF::P_Arrange_Card_Confirm_RES{}, true);
    ExpectEndsTheWait(2024, P_Result_INFO{}, false);
    ExpectEndsTheWait(2044, P_Table_State_INFO{}, false);
    ExpectEndsTheWait(3012, gcs_gmOF::P_Table_State_INFO{}, false);
}

// The answers to a table window's club, chat, call-time and history requests end its wait as they arrive, whichever
// request the wait was for and even when they cannot be read; the pushes of those families leave it alone.
TEST_F(FamilyTable, TheAnswersToATablesClubAndChatRequestsEndTheWaitAndTheirPushesDoNot) {
    // A refused decision, so that it asks for no list again.
    P_Club_Auth_Buyin_Process_RES decided;
    decided.errCd = _e_gcs_err_t::not_sitdown;
    ExpectEndsTheWait(4011, P_Call_Time_Start_RES{}, true);
    ExpectEndsTheWait(4012, P_Chat_RES{}, true);
    ExpectEndsTheWait(4015, P_Club_Game_Start_RES{}, true);
    ExpectEndsTheWait(4018, P_Club_Auth_Buyin_List_RES{}, true);
    ExpectEndsTheWait(4020, decided, true);
    ExpectEndsTheWait(4022, P_Club_Option_Change_RES{}, true);
    ExpectEndsTheWait(4024, P_Emoji_RES{}, true);
    ExpectEndsTheWait(4026, P_Hnd_Hst_List_RES{}, true);
    ExpectEndsTheWait(4009, P_Call_Time_Data_INFO{}, false);
    ExpectEndsTheWait(4010, P_Call_Time_Start_INFO{}, false);
    ExpectEndsTheWait(4016, P_Club_Game_Update_INFO{}, false);
    ExpectEndsTheWait(4019, P_Club_Auth_Buyin_Process_INFO{}, false);
    ExpectEndsTheWait(4021, P_Club_Option_Change_INFO{}, false);
    ExpectEndsTheWait(4023, P_Emoji_INFO{}, false);
    ExpectEndsTheWait(4028, P_LEVEL_UP_INFO{}, false);
}

TEST_F(FamilyTable, AnEmojiRefusedForWantOfASeatEndsTheWaitAndShowsNothing) {
    PopupManager& popups = PopupManager::Instance();
    popups.ShowLoadingUIWaitingForResponse(20, false);
    driver.Wait(0.1);
    P_Emoji_RES refused;
    refused.errCd = _e_gcs_err_t::not_sitdown;
    lobby.Send(connection, 4024, *relay::Encode(*relay::Find(4024), kKey, refused));
    UntilReal([&] { return !popups.IsShowLoadingUI(); });
    EXPECT_FALSE(popups.IsShowLoadingUI());
    EXPECT_FALSE(popups.IsMessageBoxUp());
}

TEST_F(FamilyTable, LeavingSaysWhetherTheServerIsAskedAndGivesASitAndGoPlaceUpWithoutWaiting) {
    DesktopLink* desktop = DesktopLink::Current();
    desktop->RequestRegistrationCancel(kKey, 800, 55);
    desktop->RequestClose(kKey, false);
    desktop->RequestClose(kKey, true);

    const auto cancel = relay::Decode(6200, Next(6200));
    ASSERT_TRUE(cancel);
    const auto& request = *static_cast<const P_MTT_Registration_Cancel_REQ*>(cancel->message.message.body.value);
    EXPECT_EQ(cancel->gcKey, kKey);
    EXPECT_EQ(request._tournament_id, 800);
    EXPECT_EQ(request._table_no, 55);
    for (const bool direct : {false, true}) {
        const auto close = relay::ReadBody<relay::P_Close_REQ_PC>(Next(6000));
        ASSERT_TRUE(close);
        EXPECT_EQ(close->gcKey, kKey);
        EXPECT_EQ(close->body._isDirectClose, direct);
    }
    driver.Wait(0.1);
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
}

// A table that nobody can play at any more, once its notice is confirmed: the lobby ends the table at once, and the
// server is not asked, since there is nothing left to leave there.
TEST_F(FamilyTable, AClosedTableIsLeftThroughTheLobbyAtOnce) {
    TableCommonFuction::LeaveClosedTable(kKey);
    const auto close = relay::ReadBody<relay::P_Close_REQ_PC>(Next(6000));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->gcKey, kKey);
    EXPECT_TRUE(close->body._isDirectClose);
}

// An entry asks the lobby for the player's chips of the table's club, and only at a club's table: the lobby follows
// the answer with the club's whole balance, which the server refuses for no club.
TEST_F(FamilyTable, AnEntryAsksForClubChipsOnlyAtAClubsTable) {
    auto record = std::make_shared<TableInfo>();
    record->gcKey = kKey;
    record->index = kKey;
    TableInfoManager::Instance().AddTableInfo(record);
    for (const int32_t club : {0, 9}) {
        record->clubNumber = club;
        Cmd_P_Table_Enter_Complete_INFO::Run(P_Table_Enter_Complete_INFO{}, kKey, nullptr);
    }
    const auto asked = relay::Decode(6202, Next(6202));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->gcKey, kKey);
    EXPECT_EQ(static_cast<const P_Club_Get_Balance_UserChip_REQ*>(asked->message.message.body.value)->club_no, 9);
    driver.Wait(0.1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(FamilyTable, ARebuyCarriesTheClubOfItsTable) {
    auto record = std::make_shared<TableInfo>();
    record->gcKey = kKey;
    record->index = kKey;
    record->myClubNumber = 9;
    TableInfoManager::Instance().AddTableInfo(record);
    NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(kKey, _e_mtt_rebuy_type(1), 9);
    const auto rebuy = relay::ReadBody<relay::P_TGM_Rebuy_REQ_PC>(Next(6300));
    ASSERT_TRUE(rebuy);
    EXPECT_EQ(int(rebuy->body.rebuy_ty), 1);
    EXPECT_EQ(rebuy->body.my_club_no, 9);
}

// A sit-and-go's requests go to the lobby process. Only its blinds wait, for the answer that the lobby hands on,
// refused too; its streams' starts and ends are answered to the lobby process alone.
TEST_F(FamilyTable, ASitAndGosRequestsGoToTheLobbyAndOnlyItsBlindsWait) {
    NetworkManager& network = NetworkManager::Instance();
    ExpectHandedOn({
        {[&] { network.lcs_tgm_P_SNG_Ranking_Start_REQ(800, 55, 0, 60, false); }, 6227, false},
        {[&] { network.lcs_tgm_P_SNG_Prize_Start_REQ(800, 55, 0, 100); }, 6224, false},
        {[&] { network.lcs_tgm_P_SNG_Detail_Start_REQ(800, 55); }, 6221, false},
        {[&] { network.lcs_tgm_P_SNG_Blinds_REQ(800, 55); }, 6230, true},
        {[&] { network.lcs_tgm_P_SNG_Ranking_End_REQ(800, 55); }, 6228, false},
        {[&] { network.lcs_tgm_P_SNG_Prize_End_REQ(800, 55); }, 6225, false},
        {[&] { network.lcs_tgm_P_SNG_Detail_End_REQ(800, 55); }, 6222, false},
    });
}

// The tournament information of a table window asks the lobby process for each of its subscriptions, and waits for
// none of them: their answers are the lobby's, and a refused start would otherwise hold the window until its time-out.
// Nor does the structure, which opens in the lobby's window.
TEST_F(FamilyTable, ATournamentsInformationAsksTheLobbyAndWaitsForNothing) {
    NetworkManager& network = NetworkManager::Instance();
    ExpectHandedOn({
        {[&] { network.lcs_tgm_P_MTT_InGame_Info_REQ(700, 2, true); }, 6203, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Ranking_REQ(700, 0, 60, false); }, 6207, false},
        {[&] { network.lcs_tgm_P_MTT_Prize_Start_REQ(700, 0, 100); }, 6210, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Tables_REQ(700, 0, 40); }, 6213, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(700, 55); }, 6216, false},
        {[&] { network.lcs_tgm_P_MTT_Blinds_Start_REQ(700); }, 6219, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Info_End_REQ(700); }, 6204, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Ranking_End_REQ(700); }, 6208, false},
        {[&] { network.lcs_tgm_P_MTT_Prize_End_REQ(700); }, 6211, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Tables_End_REQ(700); }, 6214, false},
        {[&] { network.lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(700, 55); }, 6217, false},
        {[&] { network.lcs_tgm_P_MTT_Tour_Struct_Info_REQ(700); }, 8005, false},
    });

    // The detail's start carries the entry and the club flag.
    network.lcs_tgm_P_MTT_InGame_Info_REQ(700, 2, true);
    const auto info = relay::Decode(6203, Next(6203));
    ASSERT_TRUE(info);
    const auto& request = *static_cast<const P_MTT_InGame_Info_REQ*>(info->message.message.body.value);
    EXPECT_EQ(request.tour_no, 700);
    EXPECT_EQ(request.entry_no, 2);
    EXPECT_TRUE(request.is_club);
    PopupManager::Instance().HideLoadingUI(true);
}

// A club host's requests at a club tournament's table go to the lobby process under the table's key; all but the list
// of waiting registrations wait for their answer.
TEST_F(FamilyTable, AClubHostsRequestsGoToTheLobbyAndAllButTheListWait) {
    NetworkManager& network = NetworkManager::Instance();
    ExpectHandedOn({
        {[&] { network.lcs_club_P_Club_Stop_MTT_REQ(800, 55, 1); }, 9003, true},
        {[&] { network.lcs_club_P_Club_Auth_Buyin_List_REQ(800, 55); }, 9005, false},
        {[&] { network.lcs_club_P_Club_Autho_Buyin_Approve_REQ(800, 55, 1004); }, 9007, true},
        {[&] { network.lcs_club_P_Club_Autho_Buyin_Reject_REQ(800, 55, 1004); }, 9009, true},
        {[&] { network.lcs_club_P_Club_Autho_OnOff_REQ(800, 55, 1); }, 9011, true},
    });
}

// Every request that a table sends through its tunnel goes to the lobby process under this table's key, and waits for
// its answer as in the one window: all but the end of a hand and the host's poll for waiting buy-ins.
TEST_F(FamilyTable, EveryTableRequestGoesToTheLobbyAndWaitsAsInTheOneWindow) {
    NetworkManager& network = NetworkManager::Instance();
    const int64_t key = kKey;
    ExpectHandedOn({
        {[&] { network.game_P_Seat_REQ(key, 1, 2, 0, {}, 0, 0); }, 6001, true},
        {[&] { network.game_P_Buyin_REQ(key, _e_buyin_t::buyin, 2000, 5000); }, 6002, true},
        {[&] { network.game_P_Chat_REQ(key, "hi"); }, 6003, true},
        {[&] { network.game_P_Emoji_REQ(key, 1, {}); }, 6004, true},
        {[&] { network.game_club_P_Club_Game_Start_REQ(key); }, 6005, true},
        {[&] { network.game_club_P_Club_Option_Change_REQ(key, {}, 1); }, 6006, true},
        {[&] { network.game_P_Registration_REQ(key, 800, 55, 0, 1, 0, {}, 0, 0); }, 6007, true},
        {[&] { network.game_P_Call_Time_Start_REQ(key); }, 6008, true},
        {[&] { network.game_club_P_Club_Auth_Buyin_List_REQ(key); }, 6009, true},
        {[&] { network.game_club_P_Club_Auth_Buyin_Process_REQ(key, 1004, 1, true); }, 6010, true},
        {[&] {
             network.game_P_Hnd_Hst_List_REQ(key, {7, 8});
         },
         6011, true},
        {[&] { network.game_P_App_GS_BackGround_REQ(key); }, 6012, true},
        {[&] { network.game_P_App_GS_Front_REQ(key); }, 6013, true},
        {[&] { network.game_Stage_End_Complete_REQ(key, 8); }, 6014, false},
        {[&] { network.game_Change_User_Option_REQ(key, {}, true); }, 6015, true},
        {[&] { network.game_P_Blind_REQ(key, {}, 0, {}); }, 6016, true},
        {[&] { network.game_P_Select_REQ(key, 0, {}, 0, 100); }, 6017, true},
        {[&] { network.game_P_Timeout_REQ(key); }, 6018, true},
        {[&] { network.game_P_Show_PCard_Open_REQ(key, {1}); }, 6019, true},
        {[&] { network.game_P_RIT_PROPOSE_REQ(key, {}); }, 6020, true},
        {[&] { network.game_P_RIT_CONFIRM_REQ(key, true); }, 6021, true},
        {[&] { network.game_P_RIT_Buy_Add_Time_REQ(key, 10); }, 6022, true},
        {[&] { network.game_P_AII_Propose_REQ(key, 0, true, 100, {}); }, 6023, true},
        {[&] { network.gameofc_Arrange_Card_Confirm_REQ(key, {}); }, 6100, true},
        {[&] { network.gameofc_Arrange_Card_Change_REQ(key, {}); }, 6101, true},
        {[&] { network.tgm_P_TGM_Addon_REQ(key, {}, 0); }, 6301, true},
        {[&] { network.tgm_P_TGM_AddonCheck_REQ(key, {}); }, 6302, true},
    });
}

// A registration made at a table is handed on under the slot that it names, which its answer takes up again, and not
// under the process's own key.
TEST_F(FamilyTable, ARegistrationGoesToTheLobbyUnderTheSlotItNames) {
    constexpr int64_t kSlot = kKey + 2;
    NetworkManager::Instance().lcs_tgm_P_MTT_Registration_REQ(900, 0, 2, 1, 0, 7, kSlot);
    const auto sent = relay::Decode(6199, Next(6199));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->gcKey, kSlot);
    const auto& request = *static_cast<const P_MTT_Registration_REQ*>(sent->message.message.body.value);
    EXPECT_EQ(request.tournament_id, 900);
    EXPECT_EQ(request._cnt, 2);
    EXPECT_EQ(request._ticket, 1);
    EXPECT_EQ(request.my_club_no, 7);
    EXPECT_EQ(request.relay_gc_key, kSlot);
    driver.Wait(0.1);
    EXPECT_TRUE(PopupManager::Instance().IsShowLoadingUI());
    PopupManager::Instance().HideLoadingUI(true);
}

// Its table list moves a window of 60 rows, where a phone moves one of 80.
TEST_F(FamilyTable, TheTournamentsTableListMovesAWindowOfSixtyRows) {
    std::vector<std::pair<int, int>> requests;
    RowWindow window([&](int first, int end) { requests.emplace_back(first, end); },
                     TournamentPopupTableListTap::WindowShape());
    window.Request();
    // The window that a push brings, the row that the player then looks at; an update moves it a second later.
    for (const auto& [first, end, shown] : {std::tuple{0, 40, 30}, {15, 75, 70}, {30, 90, 40}}) {
        window.OnPushed(first, end, 200);
        window.OnRowShown(shown);
        window.OnPushed(first, end, 200);
        driver.Wait(1.2);
    }
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{0, 40}, {15, 75}, {30, 90}, {15, 75}}));

    DesktopLink::Install(nullptr);
    EXPECT_EQ(TournamentPopupTableListTap::WindowShape().size, 80);
    DesktopLink::Install(&table);
}

// A tournament's data renames the window after the table's buy-in and guarantee; a structure's answer that the lobby
// relays opens the tournament's information when it carries one.
TEST_F(FamilyTable, RelayedTournamentAnswersRenameTheWindowAndOpenTheInformation) {
    auto record = std::make_shared<TableInfo>();
    record->gcKey = kKey;
    record->index = kKey;
    TableInfoManager::Instance().AddTableInfo(record);
    int renamed = 0;
    relay::Calls().refreshTableTitle = [&] { ++renamed; };
    lobby.Send(connection, 5019,
               *relay::Encode(*relay::Find(5019), kKey, P_TGM_Tour_Data_Info{.buyin = 55'00, .prize_guarantee = 9}));
    UntilReal([&] { return renamed > 0; });
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(record->buyin, 55'00);
    EXPECT_EQ(record->prizeGuarantee, 9);
    relay::Calls().refreshTableTitle = nullptr;

    PopupManager& popups = PopupManager::Instance();
    P_MTT_Tour_Struct_Info_RES none;
    lobby.Send(connection, 8006, *relay::Encode(*relay::Find(8006), kKey, none));
    driver.Wait(0.5);
    EXPECT_FALSE(popups.IsPopupUp());
    P_MTT_Tour_Struct_Info_RES flight;
    flight.tour_no = 700;
    flight.list_info.tournament_id = 700;
    lobby.Send(connection, 8006, *relay::Encode(*relay::Find(8006), kKey, flight));
    UntilReal([&] { return popups.IsPopupUp(); });
    EXPECT_TRUE(popups.IsPopupUp());
}
