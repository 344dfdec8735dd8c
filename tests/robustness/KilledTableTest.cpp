// A table process that dies in the middle of a hand, as a crash or the system would end it: the lobby gives up its
// table, its key and its seat count, tells the game server, and the player can open that table again.

#include "desktop/lobby/LobbyRelay.h"
#include "framework/PopupManager.h"
#include "tests/robustness/DesktopFixture.h"

#include <csignal>

namespace {

using desktop::LobbyRelay;

class KilledTable : public DesktopFixture {
protected:
    LobbyRelay& Lobby() { return *LobbyRelay::Current(); }
    QString Dealer(int tableNo, const QString& field) {
        return driver.Switch({"table-state", QString::number(tableNo), field});
    }
};

TEST_F(KilledTable, GivesBackItsKeyAndSeatAndThePlayerCanOpenItAgain) {
    for (const char* table : {"401", "403", "405"}) {
        driver.Switch({"table-hold", table});
        driver.Switch({"table-opponents", table, "3:200000:Ann"});
        driver.Switch({"table-button", table, "0"});
    }
    ReachLobby();
    const int64_t killed = OpenWindow(401);
    SitIn(killed, 401);
    const int64_t other = OpenWindow(403);
    SitIn(other, 403);
    driver.Until([&] { return Lobby().GetPlayTableCount() == 2; }, "both seats counted", 5);
    const int64_t before = Money({401, 403});

    // The player's turn, with his blind in.
    driver.Switch({"table-deal", "401", "1"});
    driver.Until([&] { return Dealer(401, "prompt") == "move" && Dealer(401, "turn") == "0"; }, "the player's turn");
    const int64_t inThePot = DealerState(401)["bets"].toObject()["0"].toInteger();
    ASSERT_GT(inThePot, 0);
    ::kill(pid_t(relay::FindTable(killed)->processID), SIGKILL);
    UntilReal([&] { return Lobby().Registry().Find(killed) == nullptr; }, "the end of the killed table");

    EXPECT_EQ(Lobby().GetPlayTableCount(), 1);
    driver.Until([&] { return Dealer(401, "phase") == "idle"; }, "the end of the hand without the player");
    driver.Wait(2);
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI()) << "the lobby waits for nothing";
    EXPECT_EQ(Money({401, 403}), before - inThePot) << "only what was in the pot is lost";

    // The other table plays on.
    driver.Switch({"table-deal", "403", "1"});
    driver.RunIn(other, "tap \"FOLD\"");
    driver.Until([&] { return Dealer(403, "phase") == "idle"; }, "the end of the other table's hand", 30);
    const int64_t settled = Money({401, 403});

    // The freed key serves another table, and the killed one opens again, where the player can sit.
    ReachLobby();
    EXPECT_EQ(OpenWindow(405), killed);
    driver.RunIn(killed, "expect _textInfo \"NLH Riviera 5*\"");
    const int64_t again = OpenWindow(401);
    driver.RunIn(again, "expect _textInfo \"NLH Riviera 1*\"");
    if (!DealerState(401)["names"].toObject().contains("0"))
        SitIn(again, 401);
    driver.Until([&] { return Lobby().GetPlayTableCount() == 2; }, "the seat counted again", 5);
    EXPECT_EQ(Money({401, 403, 405}), settled);
}

} // namespace
