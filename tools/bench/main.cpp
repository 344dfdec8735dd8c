// Measures the client as built against its budgets ("Speed" in docs/journeys.md). Every figure comes from the real
// client, each part in a process of its own, so that one measurement does not weigh on the next.

#include "app/Client.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/services/KeyStore.h"
#include "engine/services/Settings.h"
#include "engine/widgets/Lists.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/zq_network/Frame.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/view/GameTableController.h"
#include "tools/bench/Soak.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <unistd.h>

using namespace std::chrono;
using namespace std::chrono_literals;

int TournamentSoakPart(int argc, char** argv); // TournamentSoak.cpp

// The desktop edition's rows (Desktop.cpp), which run with the relay's timing marks on.
int DesktopPart(int argc, char** argv);

namespace {

// The exit codes: 0 when every figure is there and within its budget.
constexpr int kOverBudget = 1;
constexpr int kUsage = 2;
constexpr int kMissing = 3; // a figure is missing, whatever the others read

struct Row {
    QString name;
    double value;
    QString unit;
    double budget;
};

void PrintRow(const Row& row) {
    std::printf("%s %.3f %s %g\n", qPrintable(row.name), row.value, qPrintable(row.unit), row.budget);
    std::fflush(stdout);
}

double Milliseconds(nanoseconds time) {
    return duration<double, std::milli>(time).count();
}

// User and system time of all this process's threads. The process clock counts to the nanosecond: /proc's figures
// come in ticks of 10 ms, a quarter of what a still page may take in the 20 s that it is measured.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// Processor time of this thread, which other processes on a busy machine disturb less than the real clock.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One frame of the client, updated and drawn, less what the sandbox spent in it.
double TimedFrame(Driver& driver) {
    const nanoseconds sandboxBefore = driver.SandboxTime();
    const double started = ThreadCpuMs();
    driver.Step();
    Probe::Draw();
    return std::max(0.0, ThreadCpuMs() - started - Milliseconds(driver.SandboxTime() - sandboxBefore));
}

// A frame of the client alone, drawn: the sandbox and the web answers that a popup asks for wait until the next Step.
void ClientFrame() {
    Application::Step();
    Probe::Draw();
}

// The time at which the client first logged a line that holds `marker`; the driver's own capture still sees every
// line.
QtMessageHandler driverHandler = nullptr;
std::map<QString, steady_clock::time_point> markedAt;

void Mark(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (auto& [marker, at] : markedAt)
        if (at == steady_clock::time_point{} && message.contains(marker))
            at = steady_clock::now();
    driverHandler(type, context, message);
}

GameTable* ViewOf(int slot) {
    GameTableController* tables = GameTableController::Current();
    return tables ? tables->GetTable(slot) : nullptr;
}

// Enters a table as a viewer, as a tap on its row does, and gives the time from its option message to the table
// drawn.
double OpenTable(Driver& driver, int tableNo, int& slot) {
    const sandbox::TableRow* row = driver.Sandbox().GetWorld().tables.Find(tableNo);
    slot = TableCommonFuction::GetEmptyTableIndex();
    if (!row || slot == -1)
        throw Driver::Failure(QString("table %1 cannot be opened").arg(tableNo));
    // The client logs each message as it arrives, before it acts on it: the table's view is made in answer to this one.
    const QString marker = "/ [Option_INFO]", made = "GAME ENTER";
    markedAt[marker] = {};
    markedAt[made] = {};
    NetworkManager& network = NetworkManager::Instance();
    network.SetTableDataInfo(slot, {.connectGameType = static_cast<_e_si_no>(row->stake.game), .tableNumber = tableNo});
    network.lcs_P_GS_Info_REQ(row->serverNo, slot);

    nanoseconds sandboxSince{};
    for (const double end = Clock::RealSeconds() + 30;; driver.Step()) {
        if (Clock::RealSeconds() > end)
            throw Driver::Failure(QString("table %1 did not open").arg(tableNo));
        if (markedAt[marker] == steady_clock::time_point{})
            continue;
        if (sandboxSince == nanoseconds{})
            sandboxSince = driver.SandboxTime();
        if (ViewOf(slot) && (driver.Sees(QString("Table_%1/Seat_0").arg(slot)) ||
                             driver.Sees(QString("Table_%1/Seat_0").arg(slot + 1))))
            break;
    }
    Probe::Draw();
    const nanoseconds spent = steady_clock::now() - markedAt[marker] - (driver.SandboxTime() - sandboxSince);
    Note(QString("table %1: its view made %2 ms after the option message arrived")
             .arg(tableNo)
             .arg(Milliseconds(markedAt[made] - markedAt[marker]), 0, 'f', 1));
    markedAt.erase(marker);
    markedAt.erase(made);
    return Milliseconds(spent);
}

int HandsPlayed(Driver& driver, const std::vector<int>& tables) {
    int hands = 0;
    for (const int table : tables)
        hands += driver.Switch({"table-state", QString::number(table), "hand"}).toInt();
    return hands;
}

// The popups that the lobby opens without a server's answer, and what each shows.
struct LobbyPopup {
    QString name;
    QString shows;
    std::function<void()> open;
};
const std::vector<LobbyPopup>& Popups() {
    static const std::vector<LobbyPopup> popups{
        {"settings", "popup_instantiate_layer_GameSetting", [] { PopupManager::Instance().ShowGameSettingPopup(); }},
        {"sign-up", "popup_instantiate_fullscreen_SignUp", [] { PopupManager::Instance().ShowSignUpPopup(); }},
        {"forgotten password", "popup_instantiate_fullscreen_ForgotPassword",
         [] { PopupManager::Instance().ShowForgotPasswordPopup(); }},
        {"message", "popup_instantiate_topmost_MesssageBox",
         [] { PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "A message for the bench"); }},
    };
    return popups;
}

void CloseEveryPopup(Driver& driver) {
    PopupManager::Instance().CloseAllPopup();
    driver.Wait(1.5);
}

// Process start to the splash drawn. The parent notes the start; this gives the moment of drawing, on the same clock.
int SplashPart(int argc, char** argv) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const Application application(argc, argv, Application::Mode::Offscreen);
    KeyStore::Replace(std::make_unique<MemoryKeyStore>());
    if (const auto error = Settings::Load()) {
        Note(*error);
        return 1;
    }
    Probe::DrawOnDemand();
    RegisterAreas();
    OpenFirstScene();
    for (int frame = 0; frame < 300; ++frame) {
        Application::Step();
        if (!Probe::Find("_image").empty()) {
            Probe::Draw();
            std::printf("drawn %lld\n", (long long)steady_clock::now().time_since_epoch().count());
            std::fflush(stdout);
            return 0;
        }
    }
    Note("the splash never showed");
    return 1;
}

// The program's own frame loop on the system's clock, settled for 2 s and then measured for 20 s: the share of a core
// that this process took, with the frames that the loop ran and drew.
Row MeasureIdle(const QString& name, const QString& what, double budget, seconds span = 20s) {
    Probe::DrawOnChange();
    Clock::UseReal();
    Application::RunFor(2s);
    int draws = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&Stage::Window(), &QQuickWindow::afterRendering, [&] { ++draws; });
    const int64_t framesBefore = Clock::FrameCount();
    const double cpuBefore = CpuSeconds();
    const auto started = steady_clock::now();
    Application::RunFor(duration_cast<milliseconds>(span));
    const double real = duration<double>(steady_clock::now() - started).count();
    const double cpu = CpuSeconds() - cpuBefore;
    QObject::disconnect(counting);
    Note(QString("%1 ran %2 frames (%3 at the full rate) and drew %4 times in %5 s")
             .arg(what)
             .arg(Clock::FrameCount() - framesBefore)
             .arg(int(real / duration<double>(Clock::FramePeriod).count()))
             .arg(draws)
             .arg(real, 0, 'f', 1));
    return {name, 100 * cpu / real, "%", budget};
}

// Signed in at a sandbox of another process, on the real clock: resident memory, and the cost of a still page.
int LobbyPart(int argc, char** argv) {
    const Application application(argc, argv, Application::Mode::Offscreen);
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess sandboxProcess;
    if (!StartSandbox(sandboxProcess, port))
        return 1;
    {
        Driver driver({.external = true, .keepLog = false});
        driver.SetSetting("base", QString("http://127.0.0.1:%1").arg(port));
        SignIn(driver, false);
        driver.Wait(5);
        PrintRow({"lobby_memory", ResidentMb(), "MB", 110});

        // From here on the client runs as the program does: its own frame loop on the system's clock, drawn when
        // something changed.
        PrintRow(MeasureIdle("idle_cpu", "a still lobby", 0.2));

        // Four tables watched while the sandbox's players play them, the last one opened on screen, for a minute.
        // Each has players: the one shown is busy too (nobody sits at the fourth table of a stake).
        try {
            driver.Run("tap _tabTables\n"
                       "tap TableRow_401/_textTableName\n"
                       "until Table_1/_textInfo\n"
                       "tap Slot_2\n"
                       "tap TableRow_402/_textTableName\n"
                       "until Table_2/_textInfo\n"
                       "tap Slot_3\n"
                       "tap TableRow_403/_textTableName\n"
                       "until Table_3/_textInfo\n"
                       "tap Slot_4\n"
                       "tap TableRow_405/_textTableName\n"
                       "until Table_4/_textInfo\n"
                       "wait 5");
            PrintRow(MeasureIdle("tables_cpu", "four busy tables, one shown", 3, 60s));
        } catch (const Driver::Failure& failure) {
            Note(QString("tables_cpu not measured: %1").arg(failure.what()));
        }
    }
    sandboxProcess.terminate();
    sandboxProcess.waitForFinished(5000);
    return 0;
}

// Seated with one opponent at a held table, between hands, with nothing moving. The sandbox of this process stands
// still once the clock is the system's, so that nothing but the client runs.
int TableIdlePart(int argc, char** argv) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    Driver driver({.keepLog = false});
    SignIn(driver);
    driver.Run("sandbox table-hold 401\n"
               "sandbox table-opponents 401 3:200000:Ann\n"
               "tap _tabTables\n"
               "tap TableRow_401/_textTableName\n"
               "tap Seat_0/_goEmptyState\n"
               "tap _buttonMaximum\n"
               "tap _buttonOK\n"
               "until Seat_0/_textChips\n"
               "wait 5");
    PrintRow(MeasureIdle("table_idle_cpu", "a seated table between hands", 0.5));
    return 0;
}

struct Slowest {
    double ms = 0;
    QString name;
    // Popups that gave no figure: while one is missing, so is the slowest.
    QStringList missed;

    void Miss(const QString& popup) { missed += popup; }

    // With the processor time that the client's thread spent in it, where that is known.
    void Take(const QString& popup, double spent, double processorMs = -1) {
        const QString processor =
            processorMs < 0 ? QString() : QString(" (%1 ms of processor time)").arg(processorMs, 0, 'f', 1);
        Note(QString("popup %1: %2 ms%3").arg(popup).arg(spent, 0, 'f', 1).arg(processor));
        // Only the slowest changes: a popup missed before it must still leave popup_open without a figure.
        if (spent > ms) {
            ms = spent;
            name = popup;
        }
    }
};

// To profile one popup of the lobby's screens: BENCH_POPUP names it (the others and the table's are left out) and
// BENCH_OPENINGS says how often it opens; each opening after the first is a figure.
QString OnlyPopup() {
    return qEnvironmentVariable("BENCH_POPUP");
}
int Openings() {
    return std::max(2, qEnvironmentVariableIntValue("BENCH_OPENINGS"));
}

struct Opening {
    double ms;
    double processorMs;
};

// The lobby's popups, created and drawn at their second opening.
void MeasureLobbyPopups(Driver& driver, Slowest& slowest) {
    for (const auto& [name, shows, open] : Popups()) {
        open();
        driver.Wait(1);
        CloseEveryPopup(driver);
        const auto started = steady_clock::now();
        const double cpuStarted = ThreadCpuMs();
        open();
        // Up to its first frame that shows it: a popup that showed nothing has no figure.
        ClientFrame();
        for (int frame = 0; !driver.Sees(shows) && frame < 30; ++frame)
            ClientFrame();
        if (driver.Sees(shows))
            slowest.Take(name, Milliseconds(steady_clock::now() - started), ThreadCpuMs() - cpuStarted);
        else {
            Note(QString("popup %1 not measured: %2 did not show").arg(name, shows));
            slowest.Miss(name);
        }
        CloseEveryPopup(driver);
    }
}

// The popups of the lobby's screens that a tap opens: from the finger's lifting to the popup drawn, at the second
// opening. What the sandbox spends in between, answering the popup's requests, is left out.
void MeasureTappedPopups(Driver& driver, Slowest& slowest) {
    const auto tapped = [&](const QString& button, const QString& shows) {
        driver.Until(button, 30);
        driver.Wait(0.5);
        if (driver.Sees(shows))
            throw Driver::Failure(shows + " shows before the tap");
        // As a journey's tap does: the game pages, for one, take no input for a moment after they come to rest.
        const QPointF at = driver.Reach(button);
        Probe::Press(at);
        driver.Step();
        Probe::Draw();
        const nanoseconds sandboxBefore = driver.SandboxTime();
        const auto started = steady_clock::now();
        const double cpuStarted = ThreadCpuMs();
        Probe::Release(at);
        ClientFrame();
        for (int frame = 0; !driver.Sees(shows); ++frame) {
            if (frame > 60)
                throw Driver::Failure(shows + " did not show");
            // Its first frames are the client's alone; later ones let the sandbox answer what the popup asked.
            if (frame < 3)
                ClientFrame();
            else {
                driver.Step();
                Probe::Draw();
            }
        }
        const nanoseconds sandbox = driver.SandboxTime() - sandboxBefore;
        return Opening{Milliseconds(steady_clock::now() - started - sandbox),
                       ThreadCpuMs() - cpuStarted - Milliseconds(sandbox)};
    };
    const QString clubs = "tap _tabClubs\nuntil ClubPage/_scroll/\"Harbour Club\"\ngone _loadingPopup\n";
    const QString clubHome = clubs + "tap ClubPage/_scroll/\"Harbour Club\"\nuntil "
                                     "popup_instantiate_fullscreen_ClubMaster\ngone _loadingPopup\n";
    // Name, the steps that lead to its button, its button, and what it shows.
    const std::vector<std::tuple<QString, QString, QString, QString>> popups{
        {"tournament information", "tap _tabTables\ntap item_gametype_4", "Tournament_7001/_buttonInformation",
         "popup_instantiate_fullscreen_Tournament_MTT_Information"},
        {"sit-and-go information", "tap _tabTables\ntap item_gametype_3", "item_ScrollPage_SNG/_textPrizePool[0]",
         "popup_instantiate_fullscreen_Tournament_SNG_Information"},
        {"club home", clubs, "ClubPage/_scroll/\"Harbour Club\"", "popup_instantiate_fullscreen_ClubMaster"},
        {"member list", clubHome, "_buttonMembers", "popup_instantiate_fullscreen_ClubMembers"},
        {"create-game", clubHome, "_buttonCreateGame", "popup_instantiate_fullscreen_Club_CreateGame"},
        {"shop", "", "_buttonShop", "popup_instantiate_fullscreen_Shop"},
        {"purchase", "sandbox balance jewels 1000\ntap _buttonGoldShop\nuntil _goldShop\nwait 1",
         "_goldShop/_scroll/GridGold[1]/_goLeft/_buttonBuy", "_askGoldPurchase"},
        {"profile", "", "_buttonProfile", "popup_instantiate_fullscreen_LobbyProfile"},
        {"player list", "tap _buttonMenu", "btn_Players", "popup_instantiate_fullscreen_userlist"},
        {"conversation",
         "sandbox message friend A word for the bench\ntap _buttonMenu\ntap btn_Message\n"
         "until _scrollMessage/item_UserMessage\nwait 1",
         "_scrollMessage/item_UserMessage", "_listViewChat"},
        {"inbox", "tap _buttonMenu", "btn_Inbox", "popup_instantiate_fullscreen_InBox"},
    };
    const auto home = [&] {
        CloseEveryPopup(driver);
        driver.Run("tap _tabHome\nwait 1");
    };
    const QString only = OnlyPopup();
    for (const auto& [name, before, button, shows] : popups) {
        if (!only.isEmpty() && name != only)
            continue;
        try {
            for (int opening = 0; opening < Openings(); ++opening) {
                if (!before.isEmpty())
                    driver.Run(before);
                const Opening spent = tapped(button, shows);
                if (opening >= 1)
                    slowest.Take(name, spent.ms, spent.processorMs);
                driver.Wait(1);
                home();
            }
        } catch (const Driver::Failure& failure) {
            // A popup that cannot be reached leaves its row without a figure, and the bench fails.
            Note(QString("popup %1 not measured: %2").arg(name, failure.what()));
            slowest.Miss(name);
            home();
        }
    }
}

// A table's popups, which a tap opens: from the finger's lifting to the popup drawn, at the second opening.
void MeasureTablePopups(Driver& driver, Slowest& slowest) {
    const auto tapped = [&](const QString& button, const QString& shows) {
        driver.Until(button, 10);
        if (driver.Sees(shows))
            throw Driver::Failure(shows + " shows before the tap");
        const QPointF at = Probe::VisibleRect(Probe::Find(button).back()).center();
        Probe::Press(at);
        driver.Step();
        Probe::Draw();
        const auto started = steady_clock::now();
        Probe::Release(at);
        ClientFrame();
        for (int frame = 0; !driver.Sees(shows); ++frame) {
            if (frame > 30)
                throw Driver::Failure(shows + " did not show");
            ClientFrame();
        }
        return Milliseconds(steady_clock::now() - started);
    };
    const auto close = [&](const QString& shows) {
        driver.Key("Escape");
        driver.Gone(shows, 5);
        driver.Wait(1);
    };
    QString player;
    for (int seat = 0; seat < 9 && player.isEmpty(); ++seat)
        if (driver.Sees(QString("Seat_%1/_buttonPlayer").arg(seat)))
            player = QString("Seat_%1/_buttonPlayer").arg(seat);
    // Name, the tap that leads to its button, its button, and what it shows.
    const std::vector<std::tuple<QString, QString, QString, QString>> popups{
        {"table menu", "", "_transformMenuButton", "_buttonSettings"},
        {"table settings", "_transformMenuButton", "_buttonSettings", "_tabBetting"},
        {"player's profile", "", player, "_buttonTagSet"},
    };
    for (const auto& [name, before, button, shows] : popups) {
        try {
            if (button.isEmpty())
                throw Driver::Failure("no seat to tap");

            for (int opening = 0; opening < 2; ++opening) {
                if (!before.isEmpty())
                    driver.Tap(before);
                const double spent = tapped(button, shows);
                if (opening == 1)
                    slowest.Take(name, spent);
                close(shows);
            }
            continue;
        } catch (const Driver::Failure& failure) {
            Note(QString("popup %1 not measured: %2").arg(name, failure.what()));
            slowest.Miss(name);
            driver.Key("Escape");
            driver.Wait(1);
        }
    }
}

// Four nine-seat tables, watched while their opponents play: memory, frames, the opening of a table, and the soak.
int TablesPart(int argc, char** argv, bool soak) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    // The sandbox runs in this process; what it takes before the client starts is left out of the figures.
    const double beforeSandbox = ResidentMb();
    Driver driver({.keepLog = false});
    const double sandboxMb = ResidentMb() - beforeSandbox;
    driverHandler = qInstallMessageHandler(Mark);
    SignIn(driver);
    driver.Wait(2);
    Slowest slowestPopup;
    if (OnlyPopup().isEmpty())
        MeasureLobbyPopups(driver, slowestPopup);
    MeasureTappedPopups(driver, slowestPopup);
    if (!OnlyPopup().isEmpty())
        return 0;

    const std::vector<int> tables{202, 502, 602, 802};
    std::vector<double> opening;
    for (const int table : tables) {
        int slot = -1;
        opening.push_back(OpenTable(driver, table, slot));
        driver.Wait(1);
    }
    Note(QString("tables opened in %1 ms").arg([&] {
        QStringList each;
        for (const double ms : opening)
            each += QString::number(ms, 'f', 1);
        return each.join(", ");
    }()));
    PrintRow({"table_open", *std::ranges::max_element(opening), "ms", 100});

    const int handsBefore = HandsPlayed(driver, tables);
    driver.Wait(60);
    Note(QString("%1 hands in a minute; the sandbox took %2 MB before the client started")
             .arg(HandsPlayed(driver, tables) - handsBefore)
             .arg(sandboxMb, 0, 'f', 1));
    PrintRow({"tables_memory", ResidentMb() - sandboxMb, "MB", 160});

    std::vector<double> frames;
    for (int frame = 0; frame < 900; ++frame)
        frames.push_back(TimedFrame(driver));
    PrintRow({"frame_p99", Percentile(frames, 0.99), "ms", 8});
    Note(QString("frames: median %1 ms, slowest %2 ms")
             .arg(Percentile(frames, 0.5), 0, 'f', 2)
             .arg(*std::ranges::max_element(frames), 0, 'f', 2));

    MeasureTablePopups(driver, slowestPopup);
    if (slowestPopup.missed.isEmpty()) {
        Note("the slowest popup is " + slowestPopup.name);
        PrintRow({"popup_open", slowestPopup.ms, "ms", 33});
    } else
        Note("popup_open not measured: no figure for the " + slowestPopup.missed.join(", ") + " popups");
    if (!soak)
        return 0;

    // Hands are counted at all four tables together; a popup opens and closes every ten of them.
    const int start = HandsPlayed(driver, tables);
    SoakWatch watch("", sandboxMb);
    int nextPopup = 10;
    size_t popup = 0;
    // Tables that stopped dealing end the soak without a figure, where waiting for them would hang the bench.
    for (int played = 0; played < 1000;) {
        driver.Wait(5);
        const int before = std::exchange(played, HandsPlayed(driver, tables) - start);
        watch.Count(before, played);
        if (played >= nextPopup) {
            nextPopup += 10;
            Popups()[popup++ % Popups().size()].open();
            driver.Wait(1);
            CloseEveryPopup(driver);
        }
    }
    PrintRow({"soak_growth", watch.Growth(1000), "x", 1.05});
    return 0;
}

// The mean cost of a frame in which the list moves under a finger.
double MovingFrameCost(Driver& driver, const ListView& list) {
    const QPointF centre = Probe::VisibleRect(list).center();
    // Up and down by turns, so that neither list meets its end; the first two gestures only warm up. Only the
    // frames in which the list moves are timed.
    std::vector<double> frames;
    for (int gesture = 0; gesture < 62; ++gesture) {
        const QPointF reach(0, gesture % 2 ? -250 : 250);
        const QPointF from = centre + reach, to = centre - reach;
        const size_t start = frames.size();
        Probe::Press(from);
        for (int frame = 1; frame <= 12; ++frame) {
            Probe::MovePointer(from + (to - from) * std::min(frame, 10) / 10.0);
            frames.push_back(TimedFrame(driver));
        }
        Probe::Release(to);
        for (int frame = 0; frame < 8; ++frame)
            frames.push_back(TimedFrame(driver));
        driver.Wait(1);
        if (gesture < 2)
            frames.resize(start);
    }
    // The mean of the moving frames, less the slowest twentieth that the machine's other work disturbs.
    std::ranges::sort(frames);
    frames.resize(frames.size() * 19 / 20);
    double total = 0;
    for (const double frame : frames)
        total += frame;
    return total / double(frames.size());
}

// Goes through every row that the list is given as it is shown, and stops in its middle. A list that was given
// fewer than `rows` is not the list to be measured.
// A list that asks its next page at its bottom edge hears only a player's scrolling: `wheel` names it, and the wheel
// takes it the last bit of the way after each jump.
void ShowEveryRow(Driver& driver, const ListView& list, int rows, const QString& wheel = {}) {
    for (int last = -1, still = 0; still < 3; still = list.Count() == last ? still + 1 : 0) {
        last = list.Count();
        list.ScrollToRow(last - 1);
        if (!wheel.isEmpty())
            driver.Wheel(wheel, -3);
        driver.Wait(1);
    }
    list.ScrollToRow(list.Count() / 2);
    driver.Wait(1);
    Note(QString("the list holds %1 rows").arg(list.Count()));
    if (list.Count() < rows)
        throw Driver::Failure(QString("the list holds %1 rows of %2").arg(list.Count()).arg(rows));
}

// Scrolls the Omaha list with 100 tables, and again with 10,000.
int ScrollPart(int argc, char** argv) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    Driver driver({.keepLog = false});
    SignIn(driver);

    // The Omaha list is made of copies of one of its tables, so that every row passes the lobby's filters.
    const auto scrollCost = [&](int rows) {
        auto& world = driver.Sandbox().GetWorld().tables;
        std::optional<sandbox::TableRow> model;
        for (auto row = world.rows.begin(); row != world.rows.end();) {
            if (row->second.stake.game != sandbox::Game::Omaha) {
                ++row;
                continue;
            }
            if (!model && !row->second.IsFull() && !row->second.occupants.empty())
                model = row->second;
            row = world.rows.erase(row);
        }
        for (int tableNo = 100'000; tableNo < 100'000 + rows; ++tableNo) {
            sandbox::TableRow row = *model;
            row.tableNo = tableNo;
            world.rows.emplace(tableNo, row);
        }
        // Through another game's list, so that this one starts from its top: the lobby's list comes back to the
        // window where it stood, and its window moves one step a push, so a list begun inside the last one's rows
        // would stop there.
        driver.Run("tap _tabHome\nwait 1\ntap _tabTables\nwait 1\ntap item_gametype_0\nwait 1\ntap "
                   "item_gametype_1\nwait 1");
        if (!driver.Sees("_textTableName"))
            driver.Run("tap _goToggleList\nwait 1");
        driver.Until("_textTableName");
        const ListView list(Probe::Find("mListView").back());
        // The lobby holds the rows that it has been shown: go through them all.
        ShowEveryRow(driver, list, rows);
        return MovingFrameCost(driver, list);
    };
    // By turns, twice each, so that a change in the machine's other work weighs on both alike.
    double few = 0, many = 0;
    for (int round = 0; round < 2; ++round) {
        few += scrollCost(100) / 2;
        many += scrollCost(10'000) / 2;
    }
    Note(QString("a scrolling frame: %1 ms with 100 rows, %2 ms with 10,000").arg(few, 0, 'f', 2).arg(many, 0, 'f', 2));
    PrintRow({"scroll_ratio", many / few, "x", 1.2});
    return 0;
}

// Scrolls a club's member list of `rows` members, which the server gives a page at a time.
int MembersPart(int argc, char** argv, int rows) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    Driver driver({.keepLog = false});
    SignIn(driver);
    const QString open =
        "tap _tabClubs\nuntil ClubPage/_scroll/\"Harbour Club\"\ngone _loadingPopup\n"
        "tap ClubPage/_scroll/\"Harbour Club\"\nuntil popup_instantiate_fullscreen_ClubMaster\n"
        "gone _loadingPopup\ntap _buttonMembers\nuntil _goMembersTab/_scroll\ngone _loadingPopup\nwait 1";
    // The club has members of its own, which the list counts; a crowd makes up the rest.
    driver.Run(open);
    const int own = driver.TextOf("_textMemberCount").remove(QRegularExpression("[^0-9]")).toInt();
    if (own <= 0 || own > rows)
        throw Driver::Failure("the club's members cannot be counted");
    CloseEveryPopup(driver);
    driver.Run(QString("sandbox club-crowd 1 %1\ntap _tabHome\nwait 1\n").arg(rows - own) + open);
    const ListView list(Probe::Find("_goMembersTab/_scroll").back());
    ShowEveryRow(driver, list, rows, "_goMembersTab/_scroll");
    PrintRow({"list_frame", MovingFrameCost(driver, list), "ms", 0});
    return 0;
}

// Scrolls a tournament's ranking of `rows` entries, which the server gives a window at a time.
int RankingPart(int argc, char** argv, int rows) {
    const QTemporaryDir data;
    qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    Driver driver({.keepLog = false});
    SignIn(driver);
    driver.Run(QString("sandbox tournament 7001 0\nsandbox tournament-seats 7001 %1\nsandbox tournament 7001 %1\ntap "
                       "_tabTables\ntap item_gametype_4\n"
                       "tap Tournament_7001/_buttonInformation\n"
                       "until popup_instantiate_fullscreen_Tournament_MTT_Information\ntap \"Entries\"\n"
                       "until _goPanel/_list\nwait 1")
                   .arg(rows));
    const ListView list(Probe::Find("_goPanel/_list").back());
    ShowEveryRow(driver, list, rows);
    PrintRow({"list_frame", MovingFrameCost(driver, list), "ms", 0});
    return 0;
}

// A frame scrambled and checked, against the two MD5 passes that it holds.
int FramePart() {
    QByteArray message(1024, Qt::Uninitialized);
    for (int i = 0; i < message.size(); ++i)
        message[i] = char(i * 31 + 7);
    // A message starts with its own length, and a relay flag that is off.
    message[0] = char(message.size() & 0xFF);
    message[1] = char(message.size() >> 8);
    message[6] = 0;
    constexpr int rounds = 20'000;
    // The fastest of nine runs each, taken by turns, so that the machine's other work weighs on both alike.
    const auto fastest = [](const auto& framing, const auto& digesting) {
        std::pair<double, double> best{1e300, 1e300};
        for (int attempt = 0; attempt < 9; ++attempt) {
            auto started = steady_clock::now();
            framing();
            best.first = std::min(best.first, Milliseconds(steady_clock::now() - started));
            started = steady_clock::now();
            digesting();
            best.second = std::min(best.second, Milliseconds(steady_clock::now() - started));
        }
        return best;
    };
    ZQSendBuffer sender;
    ZQRecvBuffer receiver;
    volatile uint32_t sink = 0;
    sender.ScramblePacket(message);
    const QByteArray frame = sender.lpPacket;
    sender.InitBuf();
    const auto [framed, digests] = fastest(
        [&] {
            for (int round = 0; round < rounds; ++round) {
                sender.ScramblePacket(message);
                receiver.AddRecvData(sender.lpPacket);
                if (receiver.EndReadWaiting() != FrameStatus::Complete)
                    throw std::runtime_error("a frame did not check");
                sink = sink + uint32_t(receiver.recvPacketData.size());
            }
        },
        [&] {
            for (int round = 0; round < rounds; ++round) {
                sink = sink + uint8_t(QCryptographicHash::hash(frame, QCryptographicHash::Md5)[0]);
                sink = sink + uint8_t(QCryptographicHash::hash(frame, QCryptographicHash::Md5)[0]);
            }
        });
    Note(QString("a 1 KB frame: %1 us, its two digests %2 us")
             .arg(1000 * framed / rounds, 0, 'f', 2)
             .arg(1000 * digests / rounds, 0, 'f', 2));
    PrintRow({"frame_ratio", framed / digests, "x", 1.5});
    return 0;
}

// Makes a template and draws it, again and again, for profiling: "--part template:PATH" with PATH as Instantiate takes
// it; ROUNDS says how often (40).
int TemplatePart(int argc, char** argv, const QString& path) {
    const Application application(argc, argv, Application::Mode::Offscreen);
    Driver driver({.bare = true, .keepLog = false});
    driver.Start();
    std::vector<double> made, drawn;
    const int rounds = qEnvironmentVariableIntValue("ROUNDS") > 0 ? qEnvironmentVariableIntValue("ROUNDS") : 40;
    // The first two load and compile what the template needs.
    for (int round = -2; round < rounds; ++round) {
        const double started = ThreadCpuMs();
        const Node node = Instantiate(path);
        node.Set("width", 720);
        node.Set("height", 1100);
        const double between = ThreadCpuMs();
        ClientFrame();
        if (round >= 0) {
            made.push_back(between - started);
            drawn.push_back(ThreadCpuMs() - between);
        }
        node.Destroy();
        ClientFrame();
    }
    Note(QString("%1: made in %2 ms, drawn in %3 ms (medians)")
             .arg(path)
             .arg(Percentile(made, 0.5), 0, 'f', 2)
             .arg(Percentile(drawn, 0.5), 0, 'f', 2));
    return 0;
}

// Runs one part in a process of its own, and gives its rows.
std::vector<Row> RunPart(const QString& part, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto started = steady_clock::now();
    process.start(QCoreApplication::applicationFilePath(), {"--part", part});
    process.waitForFinished(-1);
    std::vector<Row> rows;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "drawn") {
            const nanoseconds drawn(words[1].toLongLong());
            rows.push_back({"first_frame", Milliseconds(drawn - started.time_since_epoch()), "ms", 250});
        } else if (words.size() == 4) {
            rows.push_back({words[0], words[1].toDouble(), words[2], words[3].toDouble()});
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Note(QString("the %1 part failed").arg(part));
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list += QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const QTemporaryDir data;
    if (qEnvironmentVariableIsEmpty("VELTRANE_DATA"))
        qputenv("VELTRANE_DATA", data.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", data.path().toLocal8Bit());

    try {
        if (arguments.size() == 2 && arguments[0] == "--part") {
            const QString part = arguments[1];
            if (part == "splash")
                return SplashPart(argc, argv);
            if (part == "lobby")
                return LobbyPart(argc, argv);
            if (part == "table-idle")
                return TableIdlePart(argc, argv);
            if (part == "tables" || part == "soak")
                return TablesPart(argc, argv, part == "soak");
            if (part == "scroll")
                return ScrollPart(argc, argv);
            if (part == "tournament-soak")
                return TournamentSoakPart(argc, argv);
            if (part.startsWith("template:"))
                return TemplatePart(argc, argv, part.mid(9));
            if (part == "frame")
                return FramePart();
            if (part == "desktop")
                return DesktopPart(argc, argv);
            if (part.startsWith("members:"))
                return MembersPart(argc, argv, part.mid(8).toInt());
            if (part.startsWith("ranking:"))
                return RankingPart(argc, argv, part.mid(8).toInt());
        }
    } catch (const std::exception& failure) {
        Note(failure.what());
        return 1;
    }

    QStringList parts{"splash", "lobby",   "table-idle", "soak",  "tournament-soak",
                      "scroll", "members", "ranking",    "frame", "desktop"};
    if (arguments.size() == 1 && arguments[0] == "--quick")
        parts = {"splash", "lobby", "table-idle", "tables", "scroll", "members", "ranking", "frame", "desktop"};
    else if (!arguments.isEmpty()) {
        std::cerr << "usage: veltrane-bench [--quick]\n";
        return kUsage;
    }
    const QCoreApplication application(argc, argv);
#ifndef NDEBUG
    Note("this is not an optimised build: use the release preset");
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir relayTimes;

    std::vector<Row> rows;
    for (const QString& part : parts) {
        if (part == "splash") {
            // The middle of five starts.
            std::vector<Row> starts;
            for (int start = 0; start < 5; ++start)
                for (const Row& row : RunPart(part, environment))
                    starts.push_back(row);
            // A start that never drew its splash leaves the row without a figure.
            std::ranges::sort(starts, {}, &Row::value);
            if (starts.size() == 5)
                rows.push_back(starts[starts.size() / 2]);
            continue;
        }
        if (part == "members" || part == "ranking") {
            // By turns, twice each, as the lobby's list is measured.
            // All four runs must give their figure: a mean over fewer would halve one side of the ratio.
            double few = 0, many = 0;
            int figures = 0;
            for (int round = 0; round < 2; ++round)
                for (const auto& [count, sum] : {std::pair{100, &few}, std::pair{10'000, &many}})
                    for (const Row& row : RunPart(QString("%1:%2").arg(part).arg(count), environment))
                        if (row.name == "list_frame" && row.value > 0) {
                            *sum += row.value / 2;
                            ++figures;
                        }
            Note(QString("the %1 list's scrolling frame: %2 ms with 100 rows, %3 ms with 10,000")
                     .arg(part)
                     .arg(few, 0, 'f', 2)
                     .arg(many, 0, 'f', 2));
            if (figures == 4)
                rows.push_back({"scroll_ratio_" + part, many / few, "x", 1.2});
            else
                Note(QString("scroll_ratio_%1 not measured: %2 of its four runs gave a figure").arg(part).arg(figures));
            continue;
        }
        QProcessEnvironment partEnvironment = environment;
        if (part == "desktop")
            partEnvironment.insert("VELTRANE_RELAY_TIMING", relayTimes.path());
        for (const Row& row : RunPart(part, partEnvironment))
            rows.push_back(row);
    }

    std::printf("\n");
    // Every row by name: a part that printed a row twice must not stand in for one that printed none.
    QStringList expected{"first_frame",
                         "lobby_memory",
                         "idle_cpu",
                         "tables_cpu",
                         "table_idle_cpu",
                         "table_open",
                         "tables_memory",
                         "frame_p99",
                         "popup_open",
                         "scroll_ratio",
                         "scroll_ratio_members",
                         "scroll_ratio_ranking",
                         "frame_ratio",
                         "desktop_table_open",
                         "desktop_table_open_frames",
                         "desktop_memory",
                         "relay_p99"};
    if (parts.contains("soak"))
        expected += {"soak_growth", "tournament_soak"};
    QStringList missing;
    for (const QString& name : expected)
        if (const auto figures = std::ranges::count(rows, name, &Row::name); figures != 1)
            missing += QString("%1 (%2 figures)").arg(name).arg(figures);
    bool over = false;
    for (const Row& row : rows) {
        PrintRow(row);
        if (!expected.contains(row.name) || !std::isfinite(row.value))
            missing += QString("%1 (not a figure of the bench: %2)").arg(row.name).arg(row.value);
        over = over || !(row.value <= row.budget);
    }
    if (!missing.isEmpty()) {
        Note("a figure is missing: " + missing.join(", "));
        return kMissing;
    }
    if (over)
        Note("over budget");
    return over ? kOverBudget : 0;
}
