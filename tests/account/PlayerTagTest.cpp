#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

// The colours stay where they are when Save comes in, so that a finger already on its way lands on the colour it
// aimed at.
TEST(PlayerTag, TheColoursKeepTheirPlaceWhenSaveAppears) {
    Driver driver;
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann\n include sign_in\n"
               "tap _tabTables\n tap TableRow_401/_textTableName\n tap Seat_0/_goEmptyState\n tap _buttonOK\n wait 1\n"
               "tap Seat_0/_buttonPlayer\n tap _buttonTagSet\n until popup_instantiate_layer_InGameProfile_Tag\n"
               "gone _loadingPopup\n wait 1\n gone _btnSave 0");
    const auto places = [&] {
        std::vector<double> ys;
        for (int colour = 0; colour <= 8; ++colour)
            ys.push_back(driver.Until(QString("_toggleTag[%1]").arg(colour), 0).Position().y());
        return ys;
    };
    const std::vector<double> before = places();
    driver.Run("tap _toggleTag[3]\n until _btnSave\n wait 1");
    EXPECT_EQ(places(), before);
}
