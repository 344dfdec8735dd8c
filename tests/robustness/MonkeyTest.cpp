#include "desktop/relay/RelayHandlers.h"
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "framework/PopupManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "tests/robustness/DesktopFixture.h"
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

// The desktop edition: the lobby and its table windows, each a process of its own, roamed by turns.
class DesktopMonkey : public DesktopFixture {
protected:
    static constexpr int kTables[] = {401, 403, 704, 2404};
    std::set<int> _visited;

    // Up to two table windows, each dealing on, with the player seated at those that open now.
    void OpenTables() {
        driver.Switch({"balance", "gold", "1000000", "demo"});
        for (const int table : kTables) {
            if (driver.TableWindows().size() >= 2)
                return;
            if (relay::FindTableByNumber(uint32_t(table)) > 0)
                continue;
            const QString number = QString::number(table);
            // The opponents are set once: a table left in an earlier spell deals on, and they cannot change in a hand.
            if (_visited.insert(table).second)
                driver.Run(QString("sandbox table-hold %1\n sandbox table-opponents %1 1:5000000:Ann 2:3000000:Bob")
                               .arg(number));
            const int64_t gcKey = OpenWindow(table);
            const QString nickname =
                driver.Sandbox()
                    .GetWorld()
                    .accounts.Find([](const sandbox::Account& account) { return account.userId == "demo"; })
                    ->nickname;
            const QJsonObject names = DealerState(table)["names"].toObject();
            if (!std::ranges::any_of(names, [&](const QJsonValue& name) { return name.toString() == nickname; }))
                SitIn(gcKey, table);
            driver.Switch({"table-deal", number});
        }
    }

    // One random tap, drag, key or drawing in a table's window, as Fidget is in the lobby's.
    void FidgetIn(int64_t gcKey) {
        try {
            const int64_t roll = random.Between(0, 99);
            if (roll < 85) {
                const QStringList places = driver.RunIn(gcKey, "places").split('\n', Qt::SkipEmptyParts);
                const auto anyPlace = [&] {
                    return places.isEmpty() || random.Percent(10)
                               ? QString("%1,%2").arg(random.Between(0, 719)).arg(random.Between(0, 1279))
                               : Pick(places);
                };
                const QString place = anyPlace();
                driver.RunIn(gcKey, "touch " + place + (roll < 70 ? "" : " " + anyPlace()));
            } else if (roll < 95) {
                driver.RunIn(gcKey, "key Escape");
            } else {
                driver.RunIn(gcKey, "draw");
            }
        } catch (const Driver::Failure&) {
            // A tap may have closed the window, which ends its process; the lobby goes on without it. Whatever else
            // went wrong there, while the window stays, fails the run.
            const std::vector<int64_t> windows = driver.TableWindows();
            if (std::ranges::find(windows, gcKey) != windows.end())
                throw;
        }
    }

    int Play(double seconds) {
        int moves = 0;
        double lastFree = Clock::RealSeconds();
        for (const double end = lastFree + seconds; Clock::RealSeconds() < end; ++moves) {
            const std::vector<int64_t> windows = driver.TableWindows();
            if (windows.empty() || random.Percent(40))
                Fidget();
            else
                FidgetIn(Pick(windows));
            driver.Wait(random.Percent(30) ? 0 : random.Between(1, 8) / 10.0);
            if (!PopupManager::Instance().IsShowLoadingUI())
                lastFree = Clock::RealSeconds();
            else if (Clock::RealSeconds() - lastFree > 15)
                throw Driver::Failure("the lobby's loading overlay stays, although the sandbox answers everything");
        }
        return moves;
    }
};

TEST_F(DesktopMonkey, BreaksNothing) {
    const int spells = IsLong() ? 40 : 2;
    const double seconds = IsLong() ? 90 : 20;
    int moves = 0;
    for (int spell = 0; spell < spells; ++spell) {
        PopupManager::Instance().CloseAllPopup();
        ReachLobby();
        OpenTables();
        moves += Play(seconds);
    }
    PopupManager::Instance().CloseAllPopup();
    ReachLobby();
    std::printf("%d moves in %.0f s, %zu table windows at the end\n", moves, spells * seconds,
                driver.TableWindows().size());
}

} // namespace
