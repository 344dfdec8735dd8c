#include "net/NetworkManager.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

// A re-entry asked from the table at slot 2 waits for that slot's tunnel to close; another table's closing neither
// uses the kept answer nor opens anything.
TEST(ReEntry, ContinuesOnlyWhenItsOwnTunnelCloses) {
    Driver driver({.bare = true});
    driver.Start();
    NetworkManager& network = NetworkManager::Instance();
    auto& kept = TournamentManager::Instance().registTournamentInfo;
    const auto reEntry = [&](int64_t gcKey) { return network.hooks.tournaments.continueReEntry(gcKey); };

    for (const int64_t echoed : {int64_t{0}, int64_t{2}}) {
        kept = P_MTT_Registration_RES{.tour_no = 7015, .quick_enter_gs_no = 1, .entry_no = 2, .relay_gc_key = echoed};
        EXPECT_FALSE(reEntry(3)) << echoed;
        EXPECT_FALSE(reEntry(0)) << echoed;
        EXPECT_TRUE(kept.has_value()) << echoed;
        EXPECT_EQ(network.GetTableDataInfo(3), nullptr);
    }
    EXPECT_TRUE(reEntry(2));
    EXPECT_FALSE(kept.has_value());
    const TableDataInfo* entry = network.GetTableDataInfo(2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::tuple(entry->tournamentNumber, entry->gsNo), std::tuple(7015, 1));
    network.RemoveTableDataInfo(2);
}
