#include "tools/drive/Driver.h"
#include "engine/Behaviour.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/services/Paths.h"
#include "framework/PopupManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "tools/drive/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

class NeedsATitle final : public Behaviour {
    UI_FIELD(Node, _title);
};
REGISTER_BEHAVIOUR(NeedsATitle);

// One of the built programs, spoken to a line at a time.
class Program {
public:
    // `environment` adds or replaces variables, as NAME=VALUE.
    explicit Program(const QString& name, const QStringList& arguments = {}, const QString& settings = {},
                     const QStringList& variables = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("VELTRANE_DATA");
        environment.insert("VELTRANE_SETTINGS", settings);
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        _process.setProcessEnvironment(environment);
        _process.start(QCoreApplication::applicationDirPath() + "/../bin/" + name, arguments);
    }
    ~Program() {
        _process.kill();
        _process.waitForFinished();
    }

    void Tell(const QString& lines) {
        _process.write(lines.toUtf8() + '\n');
        _process.waitForBytesWritten();
    }
    // Empty once the program has ended.
    QString ReadLine() {
        while (!_process.canReadLine() && _process.waitForReadyRead(120'000)) {
        }
        return QString::fromUtf8(_process.readLine());
    }
    QString ReadToEnd() {
        _process.closeWriteChannel();
        _process.waitForFinished(120'000);
        return QString::fromUtf8(_process.readAll());
    }
    // What one command prints, its "ok" included.
    QString Ask(const QString& line) {
        Tell(line);
        QString answer;
        for (QString next; next != "ok\n" && !(next = ReadLine()).isEmpty();)
            answer += next;
        return answer;
    }
    QString Errors() { return QString::fromUtf8(_process.readAllStandardError()); }
    qint64 ProcessId() const { return _process.processId(); }
    void Kill() {
        _process.kill();
        _process.waitForFinished();
    }
    int ExitCode() const { return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1; }

private:
    QProcess _process;
};

TEST(Driver, AFaultyTemplateFailsTheJourney) {
    Driver driver({.bare = true});
    driver.Start();
    for (const auto& [name, named] :
         {std::pair("Unbound", "_title"), {"BadBinding", "nowhere"}, {"MissingTerm", "no_such_term"}}) {
        Instantiate(name);
        try {
            driver.Step();
            ADD_FAILURE() << name << " passed";
        } catch (const Driver::Failure& failure) {
            EXPECT_TRUE(QString(failure.what()).contains(named)) << failure.what();
        }
    }
}

// Value that the sandbox makes or loses fails the step after which it is missing, naming the currency.
TEST(Driver, AStepAfterWhichTheLedgerDoesNotBalanceFails) {
    Driver driver({.bare = true});
    driver.Start();
    driver.Run("sandbox audit\nwait 1");
    // Gold that leaves an account past the ledger, as it would from a holder that drops it.
    sandbox::Account& demo = driver.Sandbox().GetWorld().accounts.All().front();
    const int64_t gold = demo.gold.Amount();
    demo.gold = sandbox::Balance{};
    try {
        driver.Run("wait 1");
        ADD_FAILURE() << "the step passed";
    } catch (const Driver::Failure& failure) {
        const QString said = QString::fromUtf8(failure.what());
        EXPECT_TRUE(said.startsWith("wait 1\nthe ledger does not balance:\ngold: ")) << said.toStdString();
        EXPECT_TRUE(said.contains(QString("(-%1)").arg(gold))) << said.toStdString();
    }
}

// However a command ends, in the lobby's window or in a table's, the failure names the line, a reason and the texts
// that the window showed.
TEST(Driver, EveryFailureSaysItsLineAReasonAndWhatWasVisible) {
    Driver driver({.bare = true});
    driver.Start();
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, nullptr, "Leave the table?");
    driver.Wait(1);
    const std::vector<std::pair<std::function<void()>, QString>> cases = {
        {[] { throw Driver::Failure("the link broke"); }, "the link broke"},
        {[] { throw std::runtime_error("a socket failed"); }, "a socket failed"},
        {[] { throw std::out_of_range("map::at"); }, "map::at"},
        {[] { throw Driver::Failure(" "); }, "it failed without a reason"},
        {[] { qWarning("%s", ""); }, "an empty warning from"},
    };
    for (const auto& [gate, reason] : cases) {
        driver.SetStepGate(gate);
        try {
            driver.Run("wait 1");
            ADD_FAILURE() << reason.toStdString() << ": passed";
        } catch (const Driver::Failure& failure) {
            const QString said = QString::fromUtf8(failure.what());
            EXPECT_TRUE(said.startsWith("wait 1\n" + reason)) << said.toStdString();
            EXPECT_TRUE(said.contains("\nvisible texts:\n") && said.contains("Leave the table?")) << said.toStdString();
        } catch (...) {
            ADD_FAILURE() << reason.toStdString() << ": not a failure of the journey";
        }
    }
    driver.SetStepGate(nullptr);

    // A table window's process that fails in a frame of the lobby's says what its own window shows.
    std::promise<quint16> port;
    std::promise<QString> answer;
    std::thread lobby([&] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port.set_value(server.serverPort());
        server.waitForNewConnection(10'000);
        QTcpSocket* table = server.nextPendingConnection();
        QByteArray heard;
        while (table && heard.count('\n') < 2 && table->waitForReadyRead(10'000)) {
            heard += table->readAll();
            // The greeting names the key and the process.
            if (heard.count('\n') == 1 && heard.startsWith("hello 3 ")) {
                table->write("step 0\n");
                table->waitForBytesWritten(1000);
            }
        }
        answer.set_value(QString::fromUtf8(heard));
    });
    qputenv(drive::kControlVariable, QByteArray::number(port.get_future().get()));
    driver.SetStepGate([] { throw std::out_of_range("map::at"); });
    EXPECT_EQ(drive::ObeyLobby(driver, 3), 0);
    driver.SetStepGate(nullptr);
    lobby.join();
    const QString fault = answer.get_future().get().section('\n', 1, 1);
    ASSERT_TRUE(fault.startsWith("fault ")) << fault.toStdString();
    const QString said = QUrl::fromPercentEncoding(fault.mid(6).toUtf8());
    EXPECT_TRUE(said.startsWith("map::at\nvisible texts:\n") && said.contains("Leave the table?"))
        << said.toStdString();
}

// A client whose events never stop coming has hung, and its step fails rather than going on as if it had come to rest.
TEST(Driver, AClientThatNeverComesToRestFailsItsStep) {
    Driver driver({.bare = true});
    driver.Start();
    QTimer busy;
    busy.start(0);
    try {
        driver.Step();
        ADD_FAILURE() << "the step went on";
    } catch (const Driver::Failure& failure) {
        EXPECT_TRUE(QString(failure.what()).contains("never came to rest")) << failure.what();
    }
}

// The kit's gallery, worked and photographed as a journey does: shots/kit_*.png show every part at rest, and one
// button hovered, one pressed and one disabled.
TEST(Driver, PhotographsTheKitGallery) {
    Driver driver({.bare = true});
    driver.Start();
    Node page = Instantiate("GalleryControls");
    driver.Run(R"(tap dropdown
                  tap "한국어"
                  expect dropdown 한국어
                  tap "Middle"
                  type "Nickname" 999,999,999.99)");
    Probe::MovePointer(driver.Until(R"("Raise")").Position());
    Probe::Press(driver.Until(R"("Call")").Position());
    driver.Run("shot shots/kit_controls.png");
    Probe::Release(driver.Until(R"("Call")").Position());
    driver.Run(R"(drag "Sound" 0,-900
                  until "Switched off"
                  shot shots/kit_controls_off.png)");

    page.Destroy();
    page = Instantiate("GalleryLists");
    driver.Run(R"(tap "Omaha"
                  shot shots/kit_lists.png
                  drag "Harbour 2" 0,-300
                  shot shots/kit_lists_scrolled.png)");
    for (const char* name : {"GalleryDialog", "GallerySheet"}) {
        page.Destroy();
        page = Instantiate(name);
        driver.Run(QString("wait 1\n shot shots/kit_%1.png").arg(QString(name).mid(7).toLower()));
    }
    // Any window keeps the whole picture, centred and drawn for its own pixels.
    Probe::ResizeWindow(1600, 1200);
    driver.Run("wait 0.1\n shot shots/kit_sheet_wide.png");
    Probe::ResizeWindow(Stage::Width, Stage::Height);
}

// A switched-off kit control still swallows presses, so a tap on it must fail the journey rather than pass unseen.
TEST(Driver, ASwitchedOffControlCannotBeTapped) {
    Driver driver({.bare = true});
    driver.Start();
    Instantiate("GalleryControls");
    driver.Run("wait 1");
    EXPECT_EQ(Probe::Obstacle(driver.Until(R"("Create a club")")), "");
    for (const char* off : {R"("사용할 수 없음")", R"("High")"})
        EXPECT_EQ(Probe::Obstacle(driver.Until(off)), "it is disabled") << off;
}

TEST(DriveProgram, AnswersEachCommandAsItComesAndStopsAtAFailure) {
    Program drive("veltrane-drive");
    EXPECT_EQ(drive.Ask("until _buttonLogin"), "ok\n");
    EXPECT_TRUE(drive.Ask("texts").contains("/_buttonLogin\tSign in\n"));

    drive.Tell("expect _buttonLogin Leave\ntexts");
    const QString failure = drive.ReadToEnd();
    EXPECT_TRUE(failure.startsWith("failed at line 3: expect _buttonLogin Leave\n_buttonLogin shows \"Sign in\""));
    EXPECT_EQ(failure.count("/_buttonLogin\tSign in\n"), 1);
    EXPECT_EQ(drive.ExitCode(), 1);

    Program folder("veltrane-drive", {Paths::Data("")});
    folder.ReadToEnd();
    EXPECT_EQ(folder.ExitCode(), 2) << "a script that cannot be read has not passed";
}

// Every process of the desktop edition takes its frames on the lobby's driver's virtual clock, so that time passes at
// the tables as fast as the processes can draw it, not in real time. Every frame also audits the sandbox's ledger, and
// a busy machine (a whole suite side by side) slows each process, so "well under" the 20 s is a few seconds there;
// under the sanitizers every frame costs several times as much again.
TEST(DriveProgram, TableWindowsKeepToTheVirtualClock) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 kWellUnderRealTime = 6000;
#else
    constexpr qint64 kWellUnderRealTime = 3000;
#endif
    Program drive("veltrane-drive");
    for (const char* line : {"set desktop true", "sandbox quiet", "type _goAuth/_inputUserID demo",
                             "type _goAuth/_inputPassword demo-1234", "tap _buttonLogin", "until PCLobby",
                             "tap _tabTables", "tap TableRow_401/_textTableName", "windows 1"})
        ASSERT_EQ(drive.Ask(line), "ok\n") << line;
    for (const char* window : {"window lobby", "window 1"}) {
        ASSERT_EQ(drive.Ask(window), "ok\n");
        QElapsedTimer waited;
        waited.start();
        ASSERT_EQ(drive.Ask("wait 20"), "ok\n") << window;
        EXPECT_LT(waited.elapsed(), kWellUnderRealTime) << window;
    }
}

// A journey's own display comes up however its first clients come and go, and one whose window manager cannot take
// it is given up at once and tried again on another, so that a run fails soon and says why when none will come up.
TEST(DriveProgram, ADisplayComesUpOrSaysWhyNotAtOnce) {
    const QString journey = Paths::Data("display.journey");
    Paths::WriteFile(journey, "display\nwait 0.1\n");
    // The stand-in manager takes the display only if the mark it left there is kept.
    const QString path = "PATH=" + Paths::Share("tests/drive/display") + ':' + qEnvironmentVariable("PATH");
    Program kept("veltrane-drive", {journey}, {}, {path});
    EXPECT_EQ(kept.ReadToEnd(), "ok\nok\n");
    EXPECT_EQ(kept.ExitCode(), 0) << kept.Errors().toStdString();

    QElapsedTimer waited;
    waited.start();
    Program refused("veltrane-drive", {journey}, {}, {path, "VELTRANE_REFUSE_DISPLAY=no display for you"});
    EXPECT_EQ(refused.ReadToEnd(), "");
    EXPECT_EQ(refused.ExitCode(), 2);
    EXPECT_LT(waited.elapsed(), 30'000);
    const QString said = refused.Errors();
    static const QRegularExpression tried(R"(the display (:\d+) did not come up: openbox ended: no display for you\n)");
    QStringList displays;
    for (const QRegularExpressionMatch& line : tried.globalMatch(said))
        displays += line.captured(1);
    displays.removeDuplicates();
    EXPECT_EQ(displays.size(), 3) << said.toStdString();
    EXPECT_TRUE(said.contains("cannot start a display with a window manager")) << said.toStdString();

    // A driver that is killed takes its display server and window manager with it.
    Paths::WriteFile(journey, "display\nuntil NothingOfTheSort 100000\n");
    Program killed("veltrane-drive", {journey});
    QStringList children;
    for (QElapsedTimer started; children.size() < 2;) {
        if (!started.isValid())
            started.start();
        ASSERT_LT(started.elapsed(), 30'000) << "the display did not start";
        QThread::msleep(50);
        QFile list(QString("/proc/%1/task/%1/children").arg(killed.ProcessId()));
        children =
            list.open(QIODevice::ReadOnly) ? QString(list.readAll()).split(' ', Qt::SkipEmptyParts) : QStringList();
    }
    killed.Kill();
    for (const QString& child : children) {
        QElapsedTimer waited;
        waited.start();
        while (::kill(child.toInt(), 0) == 0 && waited.elapsed() < 5'000)
            QThread::msleep(20);
        EXPECT_NE(::kill(child.toInt(), 0), 0) << "process " << child.toStdString() << " outlived its driver";
    }
}

// Three processes on the real clock.
TEST(DriveProgram, TwoClientsShareATableOfTheSandboxProgram) {
    Program sandbox("veltrane-sandbox", {"--port", "0", "--seed", "1"});
    const QString settings = Paths::Data("settings.json");
    Paths::WriteFile(settings, QString(R"({"base": "%1"})").arg(sandbox.ReadLine().section(' ', 2, 2)).toUtf8());
    sandbox.Tell("quiet\ntable-opponents 404\ntable-button 404 0\ntable-deal 404 1");

    const QString enter = "type _goAuth/_inputUserID %1\n type _goAuth/_inputPassword %1-1234\n tap _buttonLogin\n"
                          "until Veltrane_Lobby\n tap _tabTables\n tap TableRow_404/_textTableName\n"
                          "tap Seat_%2/_goEmptyState\n tap _buttonMaximum\n tap _buttonOK\n";
    Program demo("veltrane-drive", {"--external"}, settings);
    Program other("veltrane-drive", {"--external"}, settings);
    demo.Tell(enter.arg("demo").arg(0) + "until \"Friend\"\n tap _actionControls/\"FOLD\"\n until \"10,050\"");
    other.Tell(enter.arg("friend").arg(3) + "until \"Demo\"\n until \"9,950\"\n until \"10,050\"");
    for (Program* client : {&demo, &other}) {
        const QString output = client->ReadToEnd();
        EXPECT_EQ(client->ExitCode(), 0) << output.toStdString();
    }
}

// A person at the keyboard takes their time, and the server does not wait for them.
TEST(DriveProgram, TheClientPlaysOnWhileTheNextLineIsAwaited) {
    Program sandbox("veltrane-sandbox", {"--port", "0", "--seed", "1"});
    const QString settings = Paths::Data("settings.json");
    Paths::WriteFile(settings, QString(R"({"base": "%1"})").arg(sandbox.ReadLine().section(' ', 2, 2)).toUtf8());
    sandbox.ReadLine();

    Program demo("veltrane-drive", {"--external"}, settings);
    demo.Tell("type _goAuth/_inputUserID demo\n type _goAuth/_inputPassword demo-1234\n tap _buttonLogin");
    for (int line = 0; line < 3; ++line)
        ASSERT_EQ(demo.ReadLine(), "ok\n");
    ASSERT_EQ(demo.Ask("until Veltrane_Lobby"), "ok\n");
    sandbox.Tell("balance gold 777");
    ASSERT_EQ(sandbox.ReadLine(), "ok\n");
    QThread::sleep(3);
    EXPECT_EQ(demo.Ask("until \"777\" 0"), "ok\n");
}

} // namespace
