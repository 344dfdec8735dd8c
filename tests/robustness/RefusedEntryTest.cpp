// A table entry that the client turns away, whatever kind of table it is: its game has no table view. The player is
// told, the tunnel is closed, and the next table takes the first slot, or in the desktop edition key 1.

#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableCommonFuction.h"
#include "tests/robustness/DesktopFixture.h"

namespace {

struct RefusedCase {
    const char* name;
    bool openFace;
    int clubNumber;
    int tournamentNumber;
    // The entry's messages after the connect answer, as the server would send them; the game limit is one with no view.
    const char* messages;
};

const RefusedCase kCases[] = {
    {"OpenFace", true, 0, 0, "push ofc:Option_INFO si_no=151 _gameLimitTy=0"},
    {"ClubHoldem", false, 77, 0,
     "push P_Club_Data_INFO clubNo=77 my_club_no=77\n sandbox push P_Option_INFO si_no=101 _enum_gameLimitTy=0"},
    {"ClubOpenFace", true, 77, 0,
     "push P_Club_Data_INFO clubNo=77 my_club_no=77\n sandbox push ofc:Option_INFO si_no=151 _gameLimitTy=0"},
    {"Tournament", false, 0, 9001, "push P_Option_INFO si_no=201 tour_type=2 _enum_gameLimitTy=0"},
    {"SitAndGo", false, 0, 9002, "push P_Option_INFO si_no=201 tour_type=1 _enum_gameLimitTy=0"},
};

int AnyOpenFaceTable(const sandbox::Tables& tables) {
    for (const auto& [tableNo, row] : tables.rows)
        if (row.stake.game == sandbox::Game::OpenFace)
            return tableNo;
    return 0;
}

// Starts the entry of the case's table under the first free key, and answers it as the server would, up to the game
// limit that the client has no view for.
void Refuse(Driver& driver, const RefusedCase& entry) {
    const sandbox::Tables& tables = driver.Sandbox().GetWorld().tables;
    const int tableNo = entry.openFace ? AnyOpenFaceTable(tables) : 401;
    const sandbox::TableRow* row = tables.Find(tableNo);
    ASSERT_TRUE(row);
    const int gcKey = TableCommonFuction::GetEmptyTableIndex();
    ASSERT_EQ(gcKey, 1);
    const bool tournament = entry.tournamentNumber != 0;
    const auto game = static_cast<_e_si_no>(int(row->stake.game) + (tournament ? 100 : 0));
    driver.Run("sandbox silent Connect_REQ 1");
    NetworkManager& network = NetworkManager::Instance();
    network.SetTableDataInfo(gcKey, {.connectGameType = game,
                                     .tournamentNumber = entry.tournamentNumber,
                                     .tableNumber = tableNo,
                                     .clubNumber = entry.clubNumber});
    network.lcs_P_GS_Info_REQ(row->serverNo, gcKey);
    driver.Run(QString("wait 1\n"
                       "sandbox push P_Connect_RES\n"
                       "sandbox push P_Table_Enter_Start_INFO table_no=%1 tournament_id=%2 byte_max_seat=6\n"
                       "sandbox %3\n"
                       "expect _textMsg \"The table could not be opened.*\"\n"
                       "sandbox received tunnel-close 1\n"
                       "tap _buttonConfirm\n"
                       "gone _textMsg")
                   .arg(tableNo)
                   .arg(entry.tournamentNumber)
                   .arg(entry.messages));
    driver.Run("sandbox forget");
}

class RefusedEntry : public Robustness, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, TellsThePlayerAndTheNextTableTakesSlot1) {
    ReachLobby();
    Refuse(driver, GetParam());
    EXPECT_EQ(TableCommonFuction::GetEmptyTableIndex(), 1);
    EXPECT_EQ(OpenTable(403), 1);
    driver.Run("expect _textInfo \"NLH Riviera 3*\"");
}

class DesktopRefusedEntry : public DesktopFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(DesktopRefusedEntry, TellsThePlayerAndTheNextWindowTakesKey1) {
    ReachLobby();
    Refuse(driver, GetParam());
    driver.Run("windows 0");
    EXPECT_EQ(OpenWindow(403), 1);
}

// A game server that never answers the opening of the table's tunnel: after the link's silence limit the entry is
// given up, the player is told, and its slot, or its table key, is the first free again.
void LeaveTunnelUnopened(Driver& driver) {
    const sandbox::TableRow* row = driver.Sandbox().GetWorld().tables.Find(401);
    ASSERT_TRUE(row);
    driver.Run("sandbox silent tunnel-open 1");
    NetworkManager& network = NetworkManager::Instance();
    network.SetTableDataInfo(1, {.connectGameType = static_cast<_e_si_no>(row->stake.game), .tableNumber = 401});
    network.lcs_P_GS_Info_REQ(row->serverNo, 1);
    driver.Run("wait 1\n sandbox received tunnel-open 1\n sandbox forget\n wait 100\n sandbox received tunnel-close 0");
    PopupManager::Instance().CloseAllPopup();
    driver.Run("wait 25\n"
               "expect _textMsg \"The table could not be opened.*\"\n"
               "sandbox received tunnel-close 1\n"
               "sandbox received handshake 0\n"
               "tap _buttonConfirm\n"
               "gone _textMsg");
    EXPECT_FALSE(network.GetTableDataInfo(1));
    EXPECT_EQ(TableCommonFuction::GetEmptyTableIndex(), 1);
}

class UnopenedTunnel : public Robustness {};

TEST_F(UnopenedTunnel, EndsTheEntryAndTheNextTableTakesSlot1) {
    ReachLobby();
    LeaveTunnelUnopened(driver);
    EXPECT_EQ(OpenTable(403), 1);
}

class DesktopUnopenedTunnel : public DesktopFixture {};

TEST_F(DesktopUnopenedTunnel, EndsTheEntryAndTheNextWindowTakesKey1) {
    ReachLobby();
    LeaveTunnelUnopened(driver);
    EXPECT_EQ(OpenWindow(403), 1);
}

std::string CaseName(const testing::TestParamInfo<RefusedCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedEntry, testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, DesktopRefusedEntry, testing::ValuesIn(kCases), CaseName);

} // namespace
