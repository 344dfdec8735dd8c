#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"

#include <gtest/gtest.h>

TEST(TournamentMessages, OnlySomeListsTakeANegativeCountForNoRows) {
    // The multi-table and sit-and-go pushes have the same fields; here the row count is 0xFFFF.
    const QByteArray bytes = QByteArray::fromHex("1b00 6500 eb03 0000  00000000 00000000 28000000 05000000 00 ffff");

    P_MTT_Lists_Change_INFO multiTable;
    ASSERT_TRUE(pk_encoder::read(multiTable, bytes));
    EXPECT_EQ(multiTable.total_cnt, 5);
    EXPECT_TRUE(multiTable.datas.empty());

    P_SNG_List_Change_INFO sitAndGo;
    EXPECT_FALSE(pk_encoder::read(sitAndGo, bytes));
}
