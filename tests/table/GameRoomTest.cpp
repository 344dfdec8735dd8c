#include "tests/table/TableFixture.h"

#include "boot/views/SceneManager.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"

namespace {

class GameRoom : public TableFixture {
protected:
    static int Shown() { return GameTableController::Current()->GetActiveTable()->GetIndex(); }
    QString Felt(int slot) { return driver.Until(QString("Table_%1/_imageTable").arg(slot)).Get("sprite").toString(); }
    void Swipe(double distance) { driver.DragBetween({360, 780}, {360 + distance, 780}); }
};

} // namespace

TEST_F(GameRoom, TheBarAndSwipesSwitchBetweenTables) {
    for (const int tableNo : {104, 1004, 2304})
        OpenTable(tableNo);
    EXPECT_EQ(SceneManager::Instance().GetCurrentSceneType(), E_SCENE_TYPE::GameRoom);
    driver.Run(R"(expect _textInfo "PLO Marina 4*Blinds : 50 / 100"
                  gone Table_1 0
                  tap Slot_2
                  expect _textInfo "NLH Comet 4*Blinds : 1,000 / 2,000 Ante : 200")");
    EXPECT_EQ(Felt(2), "table_red");

    ViewOf(2)->CloseTable();
    driver.Until("Slot_2/_goIconAdd");
    EXPECT_EQ(Shown(), 3);

    const std::pair<double, int> swipes[] = {{-200, 3}, {45, 3}, {200, 1}, {200, 1}, {-200, 3}};
    for (const auto& [distance, slot] : swipes) {
        Swipe(distance);
        EXPECT_EQ(Shown(), slot) << distance;
    }
    driver.Tap("Slot_1");
    EXPECT_EQ(Felt(1), "table_green");
    EXPECT_EQ(OpenTable(404), 2);
}

TEST_F(GameRoom, ASlotStaysTakenUntilItsTunnelHasClosed) {
    OpenTable(104);
    OpenTable(404);
    driver.Run("sandbox refuse P_Close_REQ -1001");
    ViewOf(1)->CloseTable();
    EXPECT_EQ(TableInfoManager::Instance().GetEmptyTableIndex(), 3);
    driver.Run("tap _buttonConfirm\n gone _textMsg\n sandbox resume");
    EXPECT_EQ(OpenTable(304), 1);
}

TEST_F(GameRoom, ARefusedSeatSeatsNobody) {
    const int slot = OpenTable(104);
    const auto ask = [&](int code) {
        driver.Switch({"refuse", "P_Seat_REQ", QString::number(code), "1"});
        NetworkManager::Instance().game_P_Seat_REQ(slot, 1, 2, SD_SITDOWN, _e_gps::none, 0, 0);
        driver.Wait(0.5);
        EXPECT_FALSE(Table(slot)->IsMyPlayerInTable()) << code;
    };
    ask(static_cast<int>(_e_gcs_err_t::invalid_seat_state));
    EXPECT_FALSE(driver.Sees("_textMsg"));
    ask(static_cast<int>(_e_gcs_err_t::same_ip_existence));
}

TEST_F(GameRoom, HeldTablesThatRemainMoveUpIntoFreeSlots) {
    OpenTable(104);
    NetworkManager& network = NetworkManager::Instance();
    TableInfoManager& tables = TableInfoManager::Instance();
    for (const int slot : {2, 3, 4}) {
        tables.AddReserveTableIndex(slot);
        network.SetTableDataInfo(slot, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = slot * 100 + 4});
    }
    const auto serverOf = [&](int tableNo) { return driver.Sandbox().GetWorld().tables.Find(tableNo)->serverNo; };
    network.lcs_P_GS_Info_List_REQ({{99, 2}, {serverOf(404), 4}, {serverOf(304), 3}});
    driver.Until([&] { return tables.GetTableCount() == 3; }, "both tables");
    EXPECT_EQ(Table(1)->number, 104u);
    EXPECT_EQ(Table(2)->number, 404u);
    EXPECT_EQ(Table(3)->number, 304u);
    EXPECT_EQ(tables.GetEmptyTableIndex(), 4);
}

TEST_F(GameRoom, ATournamentCountsDownToItsNextLevel) {
    const int slot = OpenTable(104);
    const auto table = Table(slot);
    table->siNumber = _e_si_no::HO_TOURNEY;
    table->tournamentStart = true;
    table->smallBlind = 500;
    table->bigBlind = 1000;
    table->nextSmallBlind = 750;
    table->nextBigBlind = 1500;
    table->nextAnte = 100;
    table->currentBlindsTime = 65;
    ViewOf(slot)->Initialize(table);
    ViewOf(slot)->ShowAddOnButton(true);
    ViewOf(slot)->ShowRebuyButton(true);
    driver.Run(R"(expect _textInfo "Table : 104*Blinds : 500 / 1K(0)*Next : 750 / 1.5K(100)*"
                  expect _textBlindsUpTimeInfo "Blinds up : 01m:02s"
                  shot shots/table_tournament.png
                  wait 60
                  expect _textBlindsUpTimeInfo "Blinds go up next hand")");
    ViewOf(slot)->ProcessTournamentEnd(*table);
    driver.Run(R"(expect _textInfo "The tournament has ended"
                  gone "Blinds go up*" 0)");
}
