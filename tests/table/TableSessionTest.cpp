#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/table/TableFixture.h"

namespace {

class HeldTablesRestore : public TableFixture {
protected:
    // Asks for the game servers of the tables, held from that slot on in this order. 0 is a server that is gone.
    void Restore(const std::vector<std::pair<int, int>>& tables, int firstSlot = 1) {
        NetworkManager& network = NetworkManager::Instance();
        std::vector<P_GS_Info_REQ::ReqData> servers;
        for (int slot = firstSlot; const auto& [tableNo, serverNo] : tables) {
            network.SetTableDataInfo(slot, {.connectGameType = _e_si_no::HO_NORMAL, .tableNumber = tableNo});
            servers.push_back({serverNo, slot++});
        }
        network.lcs_P_GS_Info_List_REQ(servers);
    }
    int ServerOf(int tableNo) { return driver.Sandbox().GetWorld().tables.Find(tableNo)->serverNo; }
};

// The tables whose servers are still there take the first slots, in the order of the answer.
TEST_F(HeldTablesRestore, TheRemainingTablesMoveUpInTheirOrder) {
    Restore({{401, ServerOf(401)}, {403, 0}, {402, ServerOf(402)}});
    driver.Until([] { return TableInfoManager::Instance().GetTableCount() == 2; }, "the two tables");
    driver.Wait(0.5);
    TableInfoManager& tables = TableInfoManager::Instance();
    ASSERT_TRUE(Table(1) && Table(2));
    EXPECT_EQ(Table(1)->number, 401u);
    EXPECT_EQ(Table(2)->number, 402u);
    EXPECT_FALSE(tables.IsExistTableInfoByGCKey(3));
    EXPECT_EQ(NetworkManager::Instance().GetTableDataInfo(3), nullptr);
    EXPECT_FALSE(driver.Sees("\"The tables you were playing at have closed.\""));
}

// A table that is open already keeps its slot.
TEST_F(HeldTablesRestore, AnOpenTableKeepsItsSlot) {
    ASSERT_EQ(OpenTable(404), 1);
    Restore({{403, 0}, {402, ServerOf(402)}}, 2);
    driver.Until([] { return TableInfoManager::Instance().GetTableCount() == 2; }, "the restored table");
    driver.Wait(0.5);
    ASSERT_TRUE(Table(1) && Table(2));
    EXPECT_EQ(Table(1)->number, 404u);
    EXPECT_EQ(Table(2)->number, 402u);
}

TEST_F(HeldTablesRestore, NoneLeftSaysSo) {
    Restore({{401, 0}, {402, 0}});
    driver.Run("until \"The tables you were playing at have closed.\"");
    EXPECT_EQ(TableInfoManager::Instance().GetTableCount(), 0);
    EXPECT_EQ(NetworkManager::Instance().GetTableDataInfo(1), nullptr);
    EXPECT_EQ(NetworkManager::Instance().GetTableDataInfo(2), nullptr);
}

} // namespace
