#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "table/core/records/TableInfoManager.h"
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

// A re-entry answer that names the busted table's slot closes that table, also when it gives no game server to enter
// at once: the server's start prompt brings the player back later.
TEST(ReEntry, AnAnswerNamingTheBustedTableClosesIt) {
    Driver driver;
    driver.Run(R"J(include sign_in
                  sandbox tour-register 7015
                  sandbox tour-start 7015 20
                  tap _buttonEnter
                  until Table_1)J");
    const TableInfoManager& tables = TableInfoManager::Instance();
    const int64_t gcKey = tables.GetGCKeyByTourNumber(7015);
    ASSERT_NE(gcKey, 0);
    const P_MTT_Registration_RES answer{.tour_type = _e_tour_type::mtt_game,
                                        .tour_no = 7015,
                                        .tour_name = "Daily",
                                        .entry_no = 2,
                                        .re_entry_cnt = 2,
                                        .relay_gc_key = gcKey};
    QByteArray bytes;
    ASSERT_TRUE(pk_encoder::write(answer, bytes));
    NetworkManager::Instance().PacketProcess().Dispatch(P_MTT_Registration_RES::kId, bytes);
    driver.Run(R"J(gone Table_1
                  gone _goPanel 0)J");
    EXPECT_EQ(tables.GetGCKeyByTourNumber(7015), 0);
    EXPECT_FALSE(TournamentManager::Instance().registTournamentInfo.has_value());
}
