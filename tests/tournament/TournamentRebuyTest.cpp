#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// The sandbox deals no club tournament: its multi-table one stands in, with the club the player entered with.
TEST(TournamentRebuy, ARebuyInAClubTournamentRefreshesTheClubChipsToo) {
    Driver driver;
    driver.Run(R"J(include sign_in
                  sandbox tour-register 7015
                  sandbox tour-start 7015 60
                  until _buttonEnter
                  wait 9
                  gone _buttonEnter
                  sandbox tour-start 7015 30
                  tap _buttonEnter
                  until Table_1
                  until _imageRemainTimeSec
                  gone _imageRemainTimeSec 40
                  sandbox tour-state 7015 phase playing
                  until _buttonOk 90
                  tap _buttonOk
                  until _goRebuyButton 90)J");
    const TableInfoManager& tables = TableInfoManager::Instance();
    const std::shared_ptr<TableInfo> table = tables.GetTableInfoByGCKey(tables.GetGCKeyByTourNumber(7015));
    ASSERT_TRUE(table);
    table->myClubNumber = 1;
    driver.Run(R"J(sandbox forget
                  tap _goRebuyButton
                  tap _goConfirmBtn
                  until "+ 1,000,000"
                  sandbox received Get_Balance_REQ
                  sandbox last Club_Get_Balance_UserChip_REQ club_no=1)J");
}

} // namespace
