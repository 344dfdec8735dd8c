#include "engine/Clock.h"
#include "engine/Probe.h"
#include "framework/PopupManager.h"
#include "tests/robustness/Robustness.h"

namespace {

class Monkey : public Robustness {
protected:
    int Play(double seconds) {
        int moves = 0;
        double lastFree = Clock::RealSeconds();
        for (const double end = lastFree + seconds; Clock::RealSeconds() < end; ++moves) {
            Fidget();
            driver.Wait(random.Percent(30) ? 0 : random.Between(1, 8) / 10.0);
            if (random.Percent(3))
                Probe::Draw();
            if (!PopupManager::Instance().IsShowLoadingUI())
                lastFree = Clock::RealSeconds();
            else if (Clock::RealSeconds() - lastFree > 15)
                throw Driver::Failure("the loading overlay stays, although the sandbox answers everything");
        }
        return moves;
    }

    // Tournaments, a club that the player runs, the shop or the account's settings, as far as the taps get.
    void OpenAScreen() {
        static const std::vector<QStringList> kWays = {{"_tabTables", "item_gametype_4"},
                                                       {"_tabTables", "item_gametype_3"},
                                                       {"_tabClubs", "ClubPage/_scroll/\"Harbour Club\""},
                                                       {"_buttonShop"},
                                                       {"_buttonMenu", "btn_Setting", "_tabAccount"},
                                                       {"_tabHome"}};
        for (const QString& target : Pick(kWays)) {
            driver.Wait(1);
            if (!TapIfReachable(target))
                break;
        }
        driver.Wait(1);
    }
};

// Left alone it would soon log out and stay at the sign-in panel, so each spell begins somewhere worth testing.
TEST_F(Monkey, BreaksNothing) {
    constexpr int kLobby = 0;
    constexpr int kPlaces[] = {kLobby, 704, 2404, 3303};
    const int spells = IsLong() ? 40 : 4;
    const double seconds = IsLong() ? 90 : 30;

    int moves = 0;
    for (int spell = 0; spell < spells; ++spell) {
        // Whatever account, language or setting the last spell chose holds in this one, up to the next sign-in.
        PopupManager::Instance().CloseAllPopup();
        if (const int table = kPlaces[spell % std::size(kPlaces)]; table == kLobby) {
            ReachLobby();
            OpenAScreen();
        } else {
            SitAfresh(table, "1:5000000:Ann 2:3000000:Bob");
            driver.Switch({"table-deal", QString::number(table)});
        }
        moves += Play(seconds);
    }
    PopupManager::Instance().CloseAllPopup();
    ReachLobby();
    std::printf("%d moves in %.0f s\n", moves, spells * seconds);
}

} // namespace
