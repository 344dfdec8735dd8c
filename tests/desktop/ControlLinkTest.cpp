// The lobby process's side of the control messages, with table processes that the test plays itself.

#include "desktop/control/ControlLink.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "club/core/ClubInfo.h"
#include "club/core/ClubManager.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayHandlers.h"
#include "tests/desktop/LobbyFixture.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

using namespace control;
using desktop::LobbyRelay;

namespace {

class ControlLink : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        if (!HasFatalFailure())
            Register();
    }
};

} // namespace

TEST_F(ControlLink, ANewTableIsToldThePlayersDataBeforeTheTableCount) {
    const auto table = Connect(3);
    Delivered();
    // Each with its key: the table's own where the message is about it alone, else 0.
    std::vector<std::pair<int16_t, int64_t>> welcome;
    for (const auto& [id, body] : table->heard)
        if ((id >= 35 && id <= 52) || id == 8003)
            welcome.emplace_back(id, relay::ReadKey(body).value_or(-1));
    EXPECT_EQ(welcome, (std::vector<std::pair<int16_t, int64_t>>{
                           {52, 0}, {8003, 3}, {35, 3}, {44, 0}, {40, 0}, {42, 0}, {41, 0}, {50, 0}}));
}

// The lobby moves and raises each window itself, by its handle, in the order of the keys, so the highest ends in
// front; a window without a handle keeps its place in that order. The tables are sent no place.
TEST_F(ControlLink, ATileRequestPlacesTheWindowsByHandleInTheOrderOfTheKeys) {
    std::vector<std::pair<int64_t, QRect>> placed;
    relay::Calls().placeWindow = [&](int64_t handle, const QRect& frame) { placed.emplace_back(handle, frame); };
    std::map<int64_t, std::unique_ptr<FakeTable>> tables;
    for (const int64_t gcKey : {5, 2, 7})
        tables[gcKey] = Connect(gcKey, gcKey == 5 ? 0 : 1000 + gcKey);
    tables[7]->Send(P_Table_Sort_REQ_PC{._type = Table_Sort_Type::Tile});
    UntilReal([&] { return placed.size() >= 3; });
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, 1002);
    EXPECT_EQ(placed[1].first, 0);
    EXPECT_EQ(placed[2].first, 1007);
    for (const auto& [handle, frame] : placed) {
        EXPECT_EQ(frame.y(), 0) << handle;
        EXPECT_EQ(frame.width() * 16 / 9, frame.height()) << "9:16";
    }
    EXPECT_EQ(placed[1].second.x() - placed[0].second.x(), placed[0].second.width());

    tables[2]->Send(P_Table_Sort_REQ_PC{._type = Table_Sort_Type::Cascade});
    UntilReal([&] { return placed.size() >= 6; });
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(placed[5].first, 1007);
    EXPECT_EQ(placed[5].second.topLeft(), QPoint(80, 80));

    // The lobby button moves nothing.
    tables[2]->Send(P_Table_Sort_REQ_PC{._type = Table_Sort_Type::MainLobby});
    driver.Wait(0.2);
    EXPECT_EQ(placed.size(), 6u);
    for (const auto& [gcKey, table] : tables)
        EXPECT_TRUE(table->All<P_Table_Sort_RES_PC>().empty()) << gcKey;
    relay::Calls().placeWindow = nullptr;
}

// A table can close only itself, whatever key its message names.
TEST_F(ControlLink, ACloseRequestEndsTheTableOfItsOwnConnection) {
    const auto two = Connect(2);
    const auto four = Connect(4);
    P_Force_Table_Close_REQ_PC request;
    request._gcKey = 4;
    two->Send(request);
    UntilReal([&] { return !two->All<P_Force_Table_Close_RES_PC>().empty(); });
    Delivered();
    EXPECT_EQ(lobby.Registry().Find(2), nullptr);
    EXPECT_NE(lobby.Registry().Find(4), nullptr);
    EXPECT_EQ(two->All<P_Force_Table_Close_RES_PC>().size(), 1u);
    EXPECT_TRUE(four->All<P_Force_Table_Close_RES_PC>().empty());
    // The one left hears that it is alone.
    EXPECT_EQ(four->All<P_Table_Count_INFO_PC>().back().count, 1);
}

// What a table process does with the player's data: it stands in for a login.
TEST(ControlLinkTable, ATableTakesThePlayersDataInPlaceOfALogin) {
    Driver driver{{.bare = true}};
    driver.Start();
    Register();
    const auto deliver = [](auto message) {
        const relay::Handler* handler = relay::detail::TableHandler(decltype(message)::kId);
        ASSERT_TRUE(handler);
        (*handler)(message._gcKey, *Write(message));
    };
    P_Account_Data_INFO_PC account{
        ._userNumber = 1001, ._userName = "Demo", ._level = 9, ._nationalFlag = "KR", ._sessionKey = "k"};
    account._gcKey = 2;
    deliver(account);
    deliver(P_Config_INFO_PC{._serverZone = static_cast<int32_t>(SERVERZONE::QA), .serverTimeGap = 42.5});
    deliver(P_Chat_Bubble_String_INFO_PC{.chatBubbleStrings = {{3, {"gg", "gg", "gg", "ㅎㅎ"}}}});
    deliver(P_Tournament_Data_INFO_PC{._registLists = {{.tour_no = 77, .table_no = 5}}});
    std::map<int32_t, ClubInfo> clubs;
    clubs[12].number = 12;
    deliver(P_Club_Data_ToTable_INFO_PC::From(clubs));
    driver.Wait(0.1);

    const AccountManager& player = AccountManager::Instance();
    EXPECT_EQ(std::tuple(player.userNumber, player.userName, player.level, player.sessionKey),
              std::tuple(int64_t(1001), QString("Demo"), 9, QString("k")));
    EXPECT_EQ(GameConfig::GetServerZone(), SERVERZONE::QA);
    EXPECT_EQ(DataManager::serverTimeGap, 42.5) << "the table's countdowns follow the server's clock";
    ASSERT_EQ(DataManager::Instance().chatBubbleStrings.size(), 1u);
    EXPECT_EQ(DataManager::Instance().chatBubbleStrings[0].texts.last(), "ㅎㅎ");
    ASSERT_EQ(TournamentManager::Instance().GetRegistList().size(), 1u);
    EXPECT_EQ(TournamentManager::Instance().GetRegistList()[0].tour_no, 77);
    EXPECT_TRUE(ClubManager::Instance().GetClubList().contains(12));

    // An empty list of clubs empties the table's.
    deliver(P_Club_Data_ToTable_INFO_PC::From({}));
    EXPECT_TRUE(ClubManager::Instance().GetClubList().empty());
}
