#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// A club table's tunnel may close while its record stands without a view (its window not yet built, or kept in
// another process): it is let go as any other table.
TEST(ClubHosting, AClubTableWithoutAViewIsNotKeptWhenItsTunnelCloses) {
    Driver driver({.bare = true});
    driver.Start();
    auto table = std::make_shared<TableInfo>();
    table->gcKey = 3;
    table->clubNumber = 12;
    table->siNumber = _e_si_no::HO_NORMAL;
    TableInfoManager::Instance().AddTableInfo(table);
    ASSERT_TRUE(table->IsClubHomeRingGame());
    EXPECT_FALSE(NetworkManager::Instance().hooks.clubs.keepsClosedTable(3));
}

} // namespace
