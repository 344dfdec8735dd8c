/*
 * Runs the developer tools through the real screens: a table that deals without a server, and the
 * cell that picks a cheat card. The driver's scripts press the buttons and wait for nodes or texts
 * to appear, so the steps of a script depend on their order.
 */
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "framework/developer/gridItem_CheatCard.h"
#include "table/core/cards/CommunityCard.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// Hidden cards are left out, so the result is the number of board cards in view.
int BoardCardsOnScreen() {
    const auto cards = Stage::Surface().GetBehavioursInChildren<CommunityCard>();
    return static_cast<int>(std::ranges::count_if(cards, [](const CommunityCard* card) { return card->IsActive(); }));
}

TEST(FakeTable, DealsWithNoServerAndSurvivesEveryTest) {
    Driver driver;
    // The base names a local port where no server is expected, so the table has to come from the
    // client itself.
    driver.Run(R"(set base http://127.0.0.1:1
                  set developer true
                  set fakeTable true
                  until Table_0/"My Player"
                  until "Test_0")");
    driver.Until([] { return BoardCardsOnScreen() == 3; }, "the flop");
    driver.Run("wait 2\n tap _buttonTurn\n wait 2\n tap _buttonRiver\n wait 2\n shot shots/fake_table.png");
    // The flop's 3 cards plus turn and river.
    EXPECT_EQ(BoardCardsOnScreen(), 5);

    // The names are read from the grid, so a test added there is run here too.
    for (const Node& button : Stage::Surface().Find("_testGrid").Children()) {
        const QString test = button.As<Button>().Caption().Text();
        driver.Run(QString("tap _buttonTests\n tap _testGrid/\"%1\"\n wait 2").arg(test));
        // The tournament's result waits for the player's answer.
        if (test == "Tournament result")
            driver.Run("tap _goWatchingBtn\n until \"Test_5\"");
    }
    // A club game's result stays until it is read, and takes its table with it.
    driver.Run(R"(until "Leave the table"
                  tap "Leave the table"
                  gone Table_0)");
}

TEST(FakeTable, NeedsTheDeveloperSetting) {
    Driver driver;
    // fakeTable without developer: the sign-in runs as usual and the cheat button stays away.
    driver.Run("set fakeTable true\n include sign_in\n tap _buttonQuickSeat\n until Table_1\n gone _goCheatButton 0");
}

TEST(CheatCard, ATapTurnsItsTick) {
    Driver driver({.bare = true});
    driver.Start();
    auto* cell = Instantiate<gridItem_CheatCard>("Developer/CheatCard", Stage::Overlay());
    cell->UpdateInfo(12);
    EXPECT_EQ(cell->GetCardIndex(), 12);
    EXPECT_TRUE(cell->GetCardCheck());
    driver.Tap("CheatCard");
    EXPECT_FALSE(cell->GetCardCheck());
}

} // namespace
