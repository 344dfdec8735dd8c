#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableArguments.h"
#include "desktop/table/TableRelay.h"
#include "desktop/table/TableWarmUp.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/Warming.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

QString Client() {
    return QCoreApplication::applicationDirPath() + "/../bin/veltrane";
}

// A settings file for the desktop edition, and a data folder, for the processes that this test starts.
struct DesktopFiles {
    DesktopFiles() {
        QFile file(folder.filePath("settings.json"));
        file.open(QIODevice::WriteOnly);
        file.write(R"({"desktop": true})");
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELTRANE_SETTINGS", folder.filePath("settings.json"));
        environment.insert("VELTRANE_DATA", folder.filePath("data"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }
    QTemporaryDir folder;
};

} // namespace

TEST(TableProcess, ItsArgumentsAreAKeyAndAPort) {
    using desktop::ReadTableArguments;
    const auto table = ReadTableArguments({"veltrane", "3", "47779"});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->gcKey, 3);
    EXPECT_EQ(table->port, 47779);
    for (const QStringList& wrong : std::vector<QStringList>{{"veltrane"},
                                                             {"veltrane", "3"},
                                                             {"veltrane", "3", "47779", "1"},
                                                             {"veltrane", "x", "47779"},
                                                             {"veltrane", "3", "0x10"},
                                                             {"veltrane", "0", "47779"},
                                                             {"veltrane", "-2", "47779"},
                                                             {"veltrane", "3", "70000"}})
        EXPECT_FALSE(ReadTableArguments(wrong)) << wrong.join(' ').toStdString();
}

TEST(TableProcess, OneStartedWithBadArgumentsOrWithoutItsTokenEndsAtOnceWithAnError) {
    const DesktopFiles files;
    for (const auto& [arguments, token] : std::vector<std::pair<QStringList, QString>>{
             {{"3"}, "token"}, {{"3", "port"}, "token"}, {{"3", "47779"}, ""}}) {
        QProcess table;
        QProcessEnvironment environment = files.Environment();
        if (!token.isEmpty())
            environment.insert("VELTRANE_RELAY_TOKEN", token);
        table.setProcessEnvironment(environment);
        table.start(Client(), arguments);
        ASSERT_TRUE(table.waitForFinished(20'000));
        EXPECT_EQ(table.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(table.exitCode(), 2) << arguments.join(' ').toStdString();
    }
}

// The real program, started by a lobby as a table's process: it introduces itself, and quits when it is told to.
TEST(TableProcess, ARealOneIntroducesItselfAndQuitsWhenItsLobbyEndsIt) {
    const DesktopFiles files;
    qputenv("VELTRANE_SETTINGS", files.folder.filePath("settings.json").toUtf8());
    qputenv("VELTRANE_DATA", files.folder.filePath("data").toUtf8());
    Driver driver({.bare = true});
    driver.SetSetting("desktop", true);
    driver.Start();
    desktop::TableLauncher::SetProgram(Client());
    desktop::LobbyRelay& lobby = desktop::LobbyRelay::Instance();
    DesktopLink::Install(&lobby);
    ASSERT_TRUE(lobby.Listen());

    const auto until = [&](const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 30'000)
            driver.Step();
        return condition();
    };
    lobby.OnTableConnected(2, true);
    ASSERT_NE(lobby.Registry().Find(2), nullptr);
    const auto pid = static_cast<pid_t>(lobby.Registry().Find(2)->processID);
    ASSERT_TRUE(until([&] { return lobby.Registry().Find(2)->connected; }));

    QElapsedTimer ending;
    ending.start();
    lobby.Remove(2);
    ASSERT_TRUE(until([&] { return ::kill(pid, 0) != 0; }));
#if !defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers a process's exit first searches its whole heap for leaks, which can outlast the grace.
    EXPECT_LT(ending.elapsed(), desktop::LobbyRelay::kGraceMs) << "it quit of itself, before the kill";
#endif
}

// Once its window exists a table process introduces itself at once, not when its event loop first turns, so that the
// lobby's replay overlaps the rest of its start; the connection's own event later sends no second handshake.
TEST(TableProcess, ItIntroducesItselfBeforeItsEventLoopTurnsAndOnlyOnce) {
    Driver driver{{.bare = true}};
    QTcpServer lobby;
    ASSERT_TRUE(lobby.listen(QHostAddress::LocalHost, 0));
    driver.Start();
    desktop::TableRelay& table = desktop::TableRelay::Instance();
    DesktopLink::Install(&table);
    table.Open(4, lobby.serverPort(), "once");
    table.IntroduceNow();
    EXPECT_TRUE(table.IsConnected());

    // Blocking reads on the lobby's end: nothing here turns the table's event loop.
    ASSERT_TRUE(lobby.waitForNewConnection(2000));
    QTcpSocket* accepted = lobby.nextPendingConnection();
    ASSERT_TRUE(accepted->waitForReadyRead(2000)) << "the handshake waited for the event loop";
    LocalLink::Framing framing;
    std::vector<std::pair<int16_t, QByteArray>> heard;
    const auto take = [&] {
        framing.Take(accepted->readAll(), [&](int16_t id, const QByteArray& body) { heard.emplace_back(id, body); });
    };
    take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, relay::kHandshakeId);
    const auto handshake = relay::ReadHandshake(heard[0].second);
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->gcKey, 4);
    EXPECT_EQ(handshake->token, "once");

    driver.Wait(0.3);
    accepted->waitForReadyRead(200);
    take();
    EXPECT_EQ(heard.size(), 1u) << "a second handshake";
}

// While a table process waits for its table, the Hold'em and Omaha view, the seats of the fullest ring and the player's
// own seat are made where nothing shows or finds them and nothing of them runs. Making a seat then takes a copy, which
// only wakes; the copies not taken go once the wait is over.
TEST(TableProcess, WhileItWaitsItMakesTheViewAndItsSeatsAheadAndTheirMakingTakesThem) {
    Driver driver{{.bare = true}};
    driver.Start();
    desktop::TableWarmUp::Start();
    // Qt's loading thread takes its own time, whatever the clock says.
    QElapsedTimer waited;
    waited.start();
    while (Warming::Made().size() < 11 && waited.elapsed() < 20'000)
        driver.Step();
    std::vector<QPointer<QObject>> made;
    for (QObject* root : Warming::Made())
        made.emplace_back(root);
    ASSERT_EQ(made.size(), 11u);
    for (const QPointer<QObject>& copy : made) {
        const auto* root = qobject_cast<QQuickItem*>(copy.data());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parentItem(), nullptr);
        EXPECT_EQ(root->window(), nullptr);
        EXPECT_EQ(Behaviours::Of(Node(const_cast<QQuickItem*>(root))), nullptr) << "a copy has behaviours";
    }
    EXPECT_TRUE(made.front()->findChild<QObject*>("_textMainPot")) << "the first copy is not the table's view";
    EXPECT_TRUE(made[1]->findChild<QObject*>("_playerPortrait")) << "the second copy is not a seat";
    EXPECT_TRUE(Probe::Find("Seat_0").empty()) << "a probe finds the copy's seats";

    const Node seat = Instantiate("Table/seats/Seat", Stage::Overlay());
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat.Item(), made[1].data()) << "the seat was made again";
    EXPECT_EQ(seat.Item()->parentItem(), Stage::Overlay().Item());
    EXPECT_NE(Behaviours::Of(seat), nullptr) << "the seat taken did not wake";
    EXPECT_EQ(Warming::Made().size(), 10u);

    // No view comes: only the link's loss ends the wait here.
    desktop::TableWarmUp::AfterMessage();
    EXPECT_TRUE(Warming::IsRunning());
    desktop::TableWarmUp::Stop();
    EXPECT_FALSE(Warming::IsRunning());
    driver.Wait(0.1);
    for (size_t at = 0; at < made.size(); ++at)
        EXPECT_EQ(made[at].isNull(), at != 1) << "copy " << at;
    seat.Destroy();
}

// A table's view whose copy is still being made when the view is wanted is finished at once, not made again.
TEST(TableProcess, AViewWantedWhileItsCopyIsBeingMadeIsFinishedAtOnce) {
    Driver driver{{.bare = true}};
    driver.Start();
    Warming::Start({"Table/NHPLOGameTable"});
    QElapsedTimer waited;
    waited.start();
    QObject* taken = nullptr;
    bool wasWhole = false;
    // Its types load first, on Qt's loading thread; then it is made a few milliseconds at a time between events, far
    // longer in all. One turn of the event loop is one such slice at most.
    while (!taken && waited.elapsed() < 20'000) {
        QCoreApplication::processEvents();
        wasWhole = !Warming::Made().empty();
        taken = Warming::Take("Table/NHPLOGameTable");
    }
    ASSERT_NE(taken, nullptr);
    const std::unique_ptr<QObject> view(taken);
    EXPECT_FALSE(wasWhole) << "the copy was whole before it was wanted";
    EXPECT_TRUE(view->findChild<QObject*>("_textMainPot"));
    EXPECT_TRUE(Warming::Made().empty());
    EXPECT_EQ(Warming::Take("Table/NHPLOGameTable"), nullptr) << "one copy was given twice";
    Warming::Stop(0);
}

namespace {

// The lobby's end of the link, played by the test, for a table process that runs in this process.
class TableProcessLink : public testing::Test {
protected:
    void SetUp() override {
        server.onConnected = [this](int connection) { this->connection = connection; };
        server.onMessage = [this](int, int16_t id, const QByteArray& body) { heard.emplace_back(id, body); };
        ASSERT_TRUE(server.Listen(0, 1));
        driver.Start();
        DesktopLink::Install(&table);
        table.Open(3, server.Port(), "one-time");
        driver.Until([&] { return !heard.empty(); }, "the handshake", 5);
    }

    Driver driver{{.bare = true}};
    LocalLink::Server server;
    desktop::TableRelay& table = desktop::TableRelay::Instance();
    int connection = 0;
    std::vector<std::pair<int16_t, QByteArray>> heard;
};

} // namespace

TEST_F(TableProcessLink, ItIntroducesItselfByItsKeyAndTokenAndSendsItsRequestsAsRelayCopies) {
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, relay::kHandshakeId);
    const auto handshake = relay::ReadHandshake(heard[0].second);
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->gcKey, 3);
    EXPECT_EQ(handshake->token, "one-time");
    EXPECT_EQ(relay::OwnKey(), 3);
    EXPECT_TRUE(relay::IsTableProcess());
    EXPECT_FALSE(relay::IsLobbyProcess());

    NetworkManager& network = NetworkManager::Instance();
    network.SendToTable(3, P_Select_REQ{._long_betChip = 800});
    network.SendToLogin(P_Select_REQ{}); // a request that takes no key of its own goes under the process's
    driver.Wait(0.2);
    ASSERT_EQ(heard.size(), 3u);
    for (const size_t at : {1, 2}) {
        EXPECT_EQ(heard[at].first, 6017);
        const auto request = relay::Decode(6017, heard[at].second);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->gcKey, 3);
    }
    const auto first = relay::Decode(6017, heard[1].second);
    EXPECT_EQ(static_cast<const P_Select_REQ*>(first->message.storage.get())->_long_betChip, 800);
}

TEST_F(TableProcessLink, ItKeepsTheOpenDelayAndALostLobbyEndsTheWaitForAnswers) {
    server.Send(connection, relay::kOpenDelayId, relay::WriteOpenDelay(2.5f));
    driver.Wait(0.1);
    EXPECT_DOUBLE_EQ(table.GetTableOpenDelay(), 2.5);
    // Bytes after the last field are left unread, as in every relay body.
    server.Send(connection, relay::kOpenDelayId, relay::WriteOpenDelay(4.0f) + QByteArray(1, '\x01'));
    driver.Wait(0.1);
    EXPECT_DOUBLE_EQ(table.GetTableOpenDelay(), 4.0);

    // The lobby lost the servers: it says so with a bare header, and the table lets go of the link.
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(20, true);
    ASSERT_TRUE(PopupManager::Instance().IsShowLoadingUI());
    server.Send(connection, relay::kDisconnectId, relay::WriteKeyOnly(0));
    driver.Wait(0.2);
    EXPECT_FALSE(table.IsConnected());
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
    EXPECT_EQ(server.ConnectionCount(), 0);

    NetworkManager::Instance().SendToTable(3, P_Select_REQ{});
    driver.Wait(0.1);
    EXPECT_EQ(heard.size(), 1u) << "nothing is sent any more";
}

TEST_F(TableProcessLink, ARelayedCopyRunsAsTheServersMessageAndAHandlerTakesItsId) {
    const relay::Entry* entry = relay::Find(4001);
    server.Send(connection, 4001, *relay::Encode(*entry, 3, P_Table_Enter_Start_INFO{.byte_max_seat = 6}));
    driver.Until([] { return TableInfoManager::Instance().IsExistTableInfoByGCKey(3); }, "the table's record", 5);

    std::vector<uint32_t> states;
    relay::SetTableHandler(2044, [&](int64_t gcKey, QByteArrayView body) {
        EXPECT_EQ(gcKey, 3);
        const auto decoded = relay::Decode(2044, body);
        states.push_back(static_cast<const P_Table_State_INFO*>(decoded->message.storage.get())->_uint_tableState);
    });
    server.Send(connection, 2044, *relay::Encode(*relay::Find(2044), 3, P_Table_State_INFO{._uint_tableState = 7}));
    server.Send(connection, 2044, QByteArray(3, '\0')); // too short even for its key: dropped
    driver.Wait(0.2);
    EXPECT_EQ(states, std::vector<uint32_t>{7});
}

// The lobby's queue has already given each message its turn: the table applies a burst as it arrives, in order, and
// no message waits for a frame of the table's.
TEST_F(TableProcessLink, RelayedMessagesApplyAsTheyArriveWithoutWaitingForAFrame) {
    const relay::Entry* entry = relay::Find(4001);
    for (const uint32_t tableNo : {501u, 502u})
        server.Send(connection, 4001, *relay::Encode(*entry, 3, P_Table_Enter_Start_INFO{.table_no = tableNo}));
    const int64_t frames = Clock::FrameCount();
    const auto applied = [] {
        const auto record = TableInfoManager::Instance().GetTableInfoByGCKey(3);
        return record && record->number == 502;
    };
    QElapsedTimer waited;
    waited.start();
    while (!applied() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(applied());
    EXPECT_EQ(Clock::FrameCount(), frames);
}

// An answer that cannot be read still ends the wait of the request it answers; a push leaves the wait alone.
TEST_F(TableProcessLink, AnUnreadableAnswerEndsTheWaitButAnUnreadablePushDoesNot) {
    PopupManager& popups = PopupManager::Instance();
    const QByteArray unreadable("\x03\x00\x00\x00\x00\x00\x00\x00\x01", 9); // the key, then too little
    for (const auto& [id, ends] : {std::pair<int16_t, bool>{5016, true}, {3005, true}, {2044, false}}) {
        popups.ShowLoadingUIWaitingForResponse(20, true);
        server.Send(connection, id, unreadable);
        driver.Wait(0.2);
        EXPECT_EQ(popups.IsShowLoadingUI(), !ends) << id;
        popups.HideLoadingUI(true);
        driver.Wait(0.1);
    }
}

// A table process has no link of its own: a request left unanswered gives way after the usual wait, but its
// confirmation never tries to restore a link.
TEST_F(TableProcessLink, AnUnansweredRequestGivesWayWithoutAReconnect) {
    PopupManager& popups = PopupManager::Instance();
    popups.ShowLoadingUIWaitingForResponse(20, true);
    driver.Wait(19);
    EXPECT_TRUE(popups.IsShowLoadingUI());
    driver.Run("expect _textMsg \"The server is not responding*\"\ntap \"OK\"\nwait 1");
    EXPECT_FALSE(popups.IsShowLoadingUI());
    EXPECT_EQ(popups.GetInstantiatePopup(PopupType::Reconnect), nullptr);
    EXPECT_FALSE(NetworkManager::Instance().isRelogin);
}
