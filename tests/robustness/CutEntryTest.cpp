// Desktop edition: the link cut while a table is being entered, right after its game server's address has come. Each
// entry that the cut ends gives its table key back.

#include "net/NetworkManager.h"
#include "protocol/lobby/AccountMessages.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableCommonFuction.h"
#include "tests/robustness/DesktopFixture.h"

namespace {

class CutEntry : public DesktopFixture {};

TEST_F(CutEntry, NineCutsInARowStillLeaveKey1ForTheTable) {
    ReachLobby();
    sandbox::Traffic& traffic = driver.Sandbox().GetWorld().traffic;
    const sandbox::TableRow* row = driver.Sandbox().GetWorld().tables.Find(401);
    ASSERT_TRUE(row);
    for (int cut = 0; cut < 9; ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(TableCommonFuction::GetEmptyTableIndex(), 1);
        traffic.sent = [&](MessageView message, bool) {
            if (message.header->message_id() == P_GS_Info_RES::kId)
                traffic.linkSilent = true;
        };
        NetworkManager& network = NetworkManager::Instance();
        network.SetTableDataInfo(1, {.connectGameType = static_cast<_e_si_no>(row->stake.game), .tableNumber = 401});
        network.lcs_P_GS_Info_REQ(row->serverNo, 1);
        driver.Until([&] { return traffic.linkSilent; }, "the game server's address");
        traffic.sent = nullptr;
        // The tunnel's opening is asked for, and never answered.
        driver.Wait(0.5);
        driver.Run("sandbox drop\n sandbox resume");
        ReachLobby();
    }
    EXPECT_EQ(OpenWindow(401), 1);
}

} // namespace
