// The tournament soak: a long tournament played at four tables, one seated and three watched, with the tournament's
// popups opened and closed between hands. Its figure is the growth of resident memory from hand 100 to hand 1,000.

#include "engine/Application.h"
#include "engine/Probe.h"
#include "framework/PopupManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "sandbox/login/TournamentLobby.h"
#include "tools/bench/Soak.h"
#include "tools/drive/Driver.h"

#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// A multi-table tournament with a rebuy and an add-on, made to last by the sandbox: 35 house players and the
// player make four full tables, deep enough that nobody busts for thousands of hands.
constexpr int kTournament = 7001;
constexpr int kHousePlayers = 35;
constexpr int kTables = 4;
constexpr int kHands = 1000;

int TableNumber(int ordinal) {
    return kTournament * 100 + ordinal;
}

// Hands dealt at the tournament's four tables together. A hand's number counts on from its table's number.
int HandsPlayed(Driver& driver) {
    int hands = 0;
    for (int ordinal = 1; ordinal <= kTables; ++ordinal)
        hands +=
            int(driver.Switch({"table-state", QString::number(TableNumber(ordinal)), "hand"}).toLongLong() % 10'000);
    return hands;
}

// The tournament's popups, one after another: its information as the lobby opens it, through every tab; its
// information at the table with the ranking, the prizes, a table's players and the blinds; and the rebuy or the
// add-on while one is offered.
// Each gives whether it opened anything.
std::vector<std::pair<QString, std::function<bool(Driver&)>>> Popups() {
    return {
        {"tournament information",
         [](Driver& driver) {
             const auto row = driver.Sandbox().GetWorld().Find<sandbox::TournamentLobby>()->Row(kTournament);
             if (!row)
                 throw Driver::Failure("the tournament has no lobby row");
             // With four tables open the lobby is out of reach: the popup opens over them as the lobby's row opens it.
             PopupManager::Instance().ShowMTTInformationPopup(*row, TournamentInformationPanel::Info);
             driver.Run("until popup_instantiate_fullscreen_Tournament_MTT_Information\n"
                        "tap \"Blinds\"\nuntil TourInfoBlindRow_0\n"
                        "tap \"Entries\"\nuntil TourInfoEntryRow_0\n"
                        "tap \"Prizes\"\nuntil TourInfoPrizeRow_0\n"
                        "tap \"Tables\"\nuntil TournamentTableRow_0\n"
                        "tap popup_instantiate_fullscreen_Tournament_MTT_Information/_buttonClose\n"
                        "gone popup_instantiate_fullscreen_Tournament_MTT_Information");
             return true;
         }},
        {"information at the table",
         [](Driver& driver) {
             driver.Run("tap _tounamentButton\nuntil TourRankingRow_0\n"
                        "tap \"Prizes\"\nwait 1\n"
                        "tap \"Tables\"\ntap TournamentTableRow_1\nuntil TourInfoPlayerRow_0\n"
                        "tap \"Blinds\"\nwait 1\n"
                        "tap popup_instantiate_fullscreen_TournamentInfoInGame/_buttonClose\n"
                        "gone popup_instantiate_fullscreen_TournamentInfoInGame");
             return true;
         }},
        {"rebuy or add-on",
         [](Driver& driver) {
             // The last offer at the end of the rebuys opens by itself, and goes when its time is up.
             if (driver.Sees("popup_instantiate_fullscreen_TournamentRebuy"))
                 driver.Gone("popup_instantiate_fullscreen_TournamentRebuy", 45);
             if (driver.Sees("_goRebuyButton")) {
                 driver.Run("tap _goRebuyButton\nuntil _goConfirmBtn\ntap _buttonCancel\ngone _goConfirmBtn");
                 return true;
             }
             if (driver.Sees("_goAddOnButton")) {
                 static bool noted = false;
                 if (!std::exchange(noted, true))
                     Note("the add-on is offered");
                 driver.Run("tap _goAddOnButton\nuntil _buttonConfirm\ntap _buttonCancel\ngone _buttonConfirm");
                 return true;
             }
             return false;
         }},
    };
}

} // namespace

// Registered, seated and sitting out at one table of the tournament, watching its other three, the seated one shown.
int TournamentSoakPart(int argc, char** argv) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    // The sandbox runs in this process; what it takes before the client starts is left out of the figures.
    const double beforeSandbox = ResidentMb();
    Driver driver({.keepLog = false});
    const double sandboxMb = ResidentMb() - beforeSandbox;
    SignIn(driver);

    // The player lets the first turn run out and sits out from then on, so that the seat never asks for a move.
    const QString number = QString::number(kTournament);
    driver.Run(QString("sandbox tour-marathon %1 %2\n"
                       "sandbox tour-register %1\n"
                       "sandbox tour-start %1 40\n"
                       "until _buttonEnter\ntap _buttonEnter\nuntil Table_1\n"
                       "until _buttonOk 120\ntap _buttonOk\n"
                       "sandbox tour-state %1 phase playing")
                   .arg(number)
                   .arg(kHousePlayers));
    // The other tables, watched through the tournament's information at the table.
    for (int row = 1; row < kTables; ++row)
        driver.Run(QString("tap _tounamentButton\nuntil TourRankingRow_0\n"
                           "tap \"Tables\"\ntap TournamentTableRow_%1\nuntil TourInfoPlayerRow_0\n"
                           "tap _buttonOpenTable\nuntil Table_%2\nwait 2")
                       .arg(row)
                       .arg(row + 1));
    // The information closed as it opened each other table.
    driver.Run("tap Slot_1\nuntil Table_1/_tounamentButton\n"
               "gone popup_instantiate_fullscreen_TournamentInfoInGame\nwait 2");

    const auto popups = Popups();
    const int start = HandsPlayed(driver);
    SoakWatch watch("tournament ", sandboxMb);
    int nextPopup = 10;
    size_t popup = 0;
    std::vector<int> opened(popups.size());
    bool inBreak = false;
    // A tournament that stopped dealing outside its breaks ends the soak without a figure, where waiting for it would
    // hang the bench.
    for (int played = 0; played < kHands;) {
        driver.Wait(5);
        const int before = std::exchange(played, HandsPlayed(driver) - start);
        watch.Count(before, played, inBreak, [&] {
            return QString(", level %1, %2 remaining")
                .arg(driver.Switch({"tour-state", number, "level"}))
                .arg(driver.Switch({"tour-state", number, "remaining"}));
        });
        // No hand is dealt in a break, which offers the add-on after the rebuys: it is opened once a break.
        const bool onBreak = driver.Switch({"tour-state", number, "break"}) == "true";
        if (onBreak && !inBreak)
            opened.back() += popups.back().second(driver) ? 1 : 0;
        inBreak = onBreak;
        if (played >= nextPopup) {
            nextPopup += 10;
            const size_t which = popup++ % popups.size();
            opened[which] += popups[which].second(driver) ? 1 : 0;
        }
    }
    const double growth = watch.Growth(kHands);
    for (size_t which = 0; which < popups.size(); ++which)
        Note(QString("tournament popup %1 opened %2 times").arg(popups[which].first).arg(opened[which]));
    // The figure stands only for a tournament that kept its four tables and the player.
    const QString tables = driver.Switch({"tour-state", number, "tables"});
    if (tables.count(':') != kTables || !driver.Sees("Table_1/_tounamentButton"))
        throw Driver::Failure("the tournament did not keep its four tables: " + tables);
    std::printf("tournament_soak %.3f x 1.05\n", growth);
    std::fflush(stdout);
    return 0;
}
