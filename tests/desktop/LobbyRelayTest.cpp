#include "desktop/lobby/LobbyRelay.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/relay/RelayCodec.h"
#include "desktop/relay/RelayHandlers.h"
#include "engine/Clock.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/GameMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/desktop/LobbyFixture.h"
#include "tools/drive/Driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>

using desktop::LobbyRelay;

namespace {

// What the lobby would have sent to the servers.
struct Recorder final : Transport {
    struct Sent {
        std::optional<int64_t> gcKey; // none for the login server
        uint32_t id;
    };
    void SendToLogin(MessageView message) override { sent.push_back({std::nullopt, message.header->message_id()}); }
    void SendToTable(int64_t gcKey, MessageView message) override {
        sent.push_back({gcKey, message.header->message_id()});
    }
    std::vector<Sent> sent;
};

class Lobby : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        if (!HasFatalFailure())
            NetworkManager::Instance().transport = &servers;
    }
    void TearDown() override { NetworkManager::Instance().transport = nullptr; }

    // For what happens outside this process, or comes over loopback: the virtual clock would run far ahead of it.
    void UntilReal(const std::function<bool()>& condition, const char* what) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 10'000)
            driver.Step();
        ASSERT_TRUE(condition()) << what;
    }
    // The same without a frame: only the event loop turns, so that what the lobby does each frame can be counted.
    void UntilRead(const std::function<bool()>& condition, const char* what) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
        ASSERT_TRUE(condition()) << what;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            driver.Step();
    }

    // Lets the lobby take in all that the table of that key has sent it: a request sent after it, which reaches the
    // servers in its turn, and is then struck from what they got.
    void Taken(FakeTable& table, int64_t gcKey) {
        const relay::Entry* entry = relay::Find(8002);
        table.client.Send(entry->id, *relay::Encode(*entry, gcKey, P_Setting_Change_REQ{.settingData = "mark"}));
        UntilReal([&] { return !servers.sent.empty() && servers.sent.back().id == P_Setting_Change_REQ::kId; },
                  "the lobby to take in what the table sent");
        servers.sent.pop_back();
    }

    Recorder servers;
};

void Forward(int64_t gcKey, uint32_t state) {
    DesktopLink::Current()->Forward(gcKey, P_Table_State_INFO{._uint_tableState = state});
}

} // namespace

TEST_F(Lobby, AHandshakeNeedsItsTablesOwnTokenAndAStrangerDisturbsNothing) {
    lobby.OnTableConnected(1, true);
    lobby.OnTableConnected(2, true);
    const QByteArray token = lobby.Registry().Find(1)->token;
    ASSERT_FALSE(token.isEmpty());
    EXPECT_NE(token, lobby.Registry().Find(2)->token);

    FakeTable guesser(lobby.Port()), talker(lobby.Port()), other(lobby.Port());
    const std::vector<const FakeTable*> strangers{&guesser, &talker, &other};
    UntilReal([&] { return std::ranges::all_of(strangers, &FakeTable::connected); }, "the connections");
    guesser.Introduce(1, "0123456789abcdef0123456789abcdef0123456789abcdef");
    talker.client.Send(6017, relay::WriteKeyOnly(1));
    other.Introduce(1, lobby.Registry().Find(2)->token);
    UntilReal([&] { return std::ranges::all_of(strangers, &FakeTable::lost); }, "the strangers to be turned away");
    for (const FakeTable* stranger : strangers) {
        EXPECT_TRUE(stranger->lost);
        EXPECT_TRUE(stranger->heard.empty());
    }
    EXPECT_EQ(lobby.Registry().Count(), 2);
    EXPECT_TRUE(servers.sent.empty());

    FakeTable table(lobby.Port());
    UntilReal([&] { return table.connected; }, "the connection");
    table.Introduce(1, token);
    UntilReal([&] { return lobby.Registry().Find(1)->connected; }, "the handshake");
    hearing.Add(1, &table);
    Delivered();
    ASSERT_TRUE(lobby.Registry().Find(1)->connected);
    EXPECT_EQ(lobby.Registry().Find(1)->windowHandle, 4242);
    EXPECT_TRUE(lobby.Registry().Find(1)->token.isEmpty()) << "a token serves once";
    EXPECT_EQ(table.Ids(), (std::vector<int16_t>{relay::kOpenDelayId, relay::kTableCountId}));
    EXPECT_EQ(relay::ReadCount(table.heard.back().second), 2);
    // A table with no club asks only for the balances that need none.
    ASSERT_EQ(servers.sent.size(), 1u);
    EXPECT_EQ(servers.sent[0].id, P_Get_Balance_REQ::kId);

    // A second handshake on the same connection changes nothing, and does not end the table's link.
    table.Introduce(2, lobby.Registry().Find(2)->token);
    Taken(table, 1);
    EXPECT_FALSE(table.lost);
    EXPECT_FALSE(lobby.Registry().Find(2)->connected);
}

TEST_F(Lobby, MessagesWaitForTheHandshakeThenComeInOrderAtMostOnePerStep) {
    int hooked = 0;
    relay::AddForwardHook([&](int64_t, MessageView message) {
        ++hooked;
        return static_cast<const P_Table_State_INFO&>(*message.header)._uint_tableState == 99;
    });
    std::vector<int64_t> ready;
    relay::OnTableReady([&](int64_t gcKey) {
        ready.push_back(gcKey);
        relay::SendToTable(gcKey, 35, relay::WriteKeyOnly(gcKey));
    });

    lobby.OnTableConnected(1, true);
    for (const uint32_t state : {1u, 2u, 99u, 3u})
        Forward(1, state);
    // No table there: nothing is sent, and it is not applied here either.
    EXPECT_TRUE(DesktopLink::Current()->Forward(5, P_Table_State_INFO{}));
    EXPECT_EQ(hooked, 4);
    EXPECT_EQ(lobby.Registry().Find(1)->queue.size(), 3u);

    FakeTable table(lobby.Port());
    UntilReal([&] { return table.connected; }, "the connection");
    hearing.Add(1, &table);
    table.Introduce(1, lobby.Registry().Find(1)->token);
    UntilRead([&] { return lobby.Registry().Find(1)->connected; }, "the handshake");
    EXPECT_EQ(ready, std::vector<int64_t>{1});
    const auto queued = [&] { return lobby.Registry().Find(1)->queue.size(); };
    EXPECT_EQ(queued(), 3u) << "the queue moves with the frames only";
    // A frame holds one or two fixed steps, and each sends one message.
    Frames(1);
    EXPECT_GE(queued(), 1u);
    EXPECT_LE(queued(), 2u);
    Forward(1, 4); // behind what is still queued
    Frames(3);
    EXPECT_EQ(queued(), 0u);
    Delivered();
    ASSERT_GE(table.Ids().size(), 2u);
    EXPECT_EQ(table.Ids().front(), relay::kOpenDelayId);
    EXPECT_EQ(table.Ids()[1], 35) << "what the handshake's hooks send goes ahead of the queue";
    EXPECT_EQ(table.States(), (std::vector<uint32_t>{1, 2, 3, 4}));

    Forward(1, 5); // nothing waits now: it goes at once
    EXPECT_EQ(queued(), 0u);
    Delivered();
    EXPECT_EQ(table.States().back(), 5u);
}

TEST_F(Lobby, ATablesRequestGoesOutOnlyOnItsOwnTunnel) {
    const auto one = Connect(1);
    const auto two = Connect(2);
    servers.sent.clear();

    const auto send = [&](int16_t id, int64_t gcKey, MessageView message) {
        const relay::Entry* entry = relay::Find(id);
        one->client.Send(id, *relay::Encode(*entry, gcKey, message));
    };
    send(6017, 1, P_Select_REQ{._long_betChip = 400});
    send(6017, 0, P_Select_REQ{});
    send(6017, 2, P_Select_REQ{});       // another table's key: dropped
    send(2044, 1, P_Table_State_INFO{}); // not a request
    send(8000, 1, P_Get_Balance_REQ{.club_no = 3});
    one->client.Send(6017, QByteArray("\x01\x00", 2)); // unreadable
    Taken(*one, 1);

    ASSERT_EQ(servers.sent.size(), 3u);
    EXPECT_EQ(servers.sent[0].gcKey, 1);
    EXPECT_EQ(servers.sent[0].id, P_Select_REQ::kId);
    EXPECT_EQ(servers.sent[1].gcKey, 1);
    EXPECT_EQ(servers.sent[2].gcKey, std::nullopt);
    EXPECT_EQ(servers.sent[2].id, P_Get_Balance_REQ::kId);
    EXPECT_FALSE(one->lost);

    // A handler takes its id from the generic path, and learns the connection's key.
    int64_t handled = 0;
    relay::SetLobbyHandler(6017, [&](int64_t gcKey, QByteArrayView) { handled = gcKey; });
    two->client.Send(6017, *relay::Encode(*relay::Find(6017), 1, P_Select_REQ{}));
    Taken(*two, 2);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(servers.sent.size(), 3u);
}

TEST_F(Lobby, EveryTableAndEveryPendingOneTakesAKeyUpToEight) {
    TableInfoManager::Instance().AddReserveTableIndex(1); // its tunnel opens
    NetworkManager::Instance().SetTableDataInfo(2, {});   // its address is asked for
    // A registration's record waits for its answer, perhaps for good: it keeps no key from the tables.
    NetworkManager::Instance().SetTableDataInfo(3, {.tournamentNumber = 7015, .awaitsRegistration = true});
    lobby.OnTableConnected(4, true);
    EXPECT_EQ(lobby.GetEmptyTableIndex(), 3);
    for (const int64_t gcKey : {3, 5, 6, 7})
        lobby.OnTableConnected(gcKey, true);
    EXPECT_EQ(lobby.GetEmptyTableIndex(), 8);
    lobby.OnTableConnected(8, true);
    EXPECT_EQ(lobby.GetEmptyTableIndex(), -1);
    EXPECT_EQ(lobby.Registry().Count(), 6);
    // A ninth table is refused with the player told why.
    EXPECT_EQ(TableCommonFuction::GetEmptyTableIndex(false, true), -1);
    driver.Run("expect _textMsg \"You can open up to 8 table windows.\"\ntap \"OK\"");

    lobby.Remove(5);
    EXPECT_EQ(lobby.GetEmptyTableIndex(), 5);
    lobby.CloseAll();
    TableInfoManager::Instance().RemoveReserveTableIndex(1);
    NetworkManager::Instance().RemoveTableDataInfo(2);
    EXPECT_EQ(lobby.GetEmptyTableIndex(), 1);
}

TEST_F(Lobby, HeldTablesStartOnceEachRequestedOneIsAnsweredOneAndAHalfSecondsApart) {
    TableInfoManager& slots = TableInfoManager::Instance();
    lobby.SetTotalLockListCount(5);
    for (const int key : {1, 2, 3, 4})
        slots.AddReserveTableIndex(key);                // their tunnels open
    NetworkManager::Instance().SetTableDataInfo(5, {}); // its server's address is asked for
    // A registration's record, which opens nothing until its answer comes, holds up none of them.
    NetworkManager::Instance().SetTableDataInfo(6, {.awaitsRegistration = true});
    lobby.OnTableConnected(3, true);
    lobby.OnTableConnected(2, false); // refused: answered, and starts nothing
    slots.RemoveReserveTableIndex(2);
    slots.RemoveReserveTableIndex(4);                  // its tunnel failed: it will never be answered
    NetworkManager::Instance().RemoveTableDataInfo(5); // its server is gone
    Forward(3, 8);                                     // kept for its process, which does not run yet
    driver.Step();
    const auto started = [&](int64_t gcKey) {
        const desktop::LobbyTable* table = lobby.Registry().Find(gcKey);
        return table && table->processID != 0;
    };
    EXPECT_FALSE(started(3));
    EXPECT_EQ(lobby.Registry().Find(3)->queue.size(), 1u);
    lobby.OnTableConnected(1, true);
    EXPECT_TRUE(started(1));
    EXPECT_FALSE(started(3));
    // The spacing is counted on the frames' clock: 45 frames.
    const int spacing = static_cast<int>(
        std::lround(LobbyRelay::kHeldTableSpacing / std::chrono::duration<double>(Clock::FramePeriod).count()));
    Frames(spacing - 3);
    EXPECT_FALSE(started(3));
    Frames(6);
    EXPECT_TRUE(started(3));
    EXPECT_EQ(lobby.Registry().Find(3)->queue.size(), 1u);
    EXPECT_EQ(lobby.Registry().Find(2), nullptr);

    // The batch is over: the next table opens by itself.
    lobby.OnTableConnected(4, true);
    EXPECT_NE(lobby.Registry().Find(4), nullptr);
}

TEST_F(Lobby, ATableWhoseProcessEndsOrCannotStartIsForgottenAndItsKeyFreed) {
    std::vector<int64_t> gone;
    relay::OnTableGone([&](int64_t gcKey) { gone.push_back(gcKey); });

    desktop::TableLauncher::SetProgram("/nonexistent/veltrane");
    lobby.OnTableConnected(1, true);
    EXPECT_EQ(lobby.Registry().Find(1), nullptr);
    EXPECT_EQ(gone, std::vector<int64_t>{1});

    desktop::TableLauncher::SetProgram("/bin/sleep");
    // Nor does one start while another program holds the relay's port: that one would be its lobby.
    const quint16 port = lobby.Port();
    lobby.Disconnect();
    LobbyRelay::ListenOn(port);
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, port));
    lobby.OnTableConnected(1, true);
    EXPECT_EQ(lobby.Registry().Find(1), nullptr);
    squatter.close();
    LobbyRelay::ListenOn(0);

    const auto table = Connect(2);
    const int64_t pid = lobby.Registry().Find(2)->processID;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    UntilReal([&] { return lobby.Registry().Find(2) == nullptr; }, "the end of the process");
    EXPECT_EQ(gone, (std::vector<int64_t>{1, 1, 2}));
    EXPECT_EQ(lobby.GetEmptyTableIndex(), 1);
    UntilReal([&] { return table->lost; }, "the end of its connection");

    // Removed, a table is told to quit, and its process is ended in any case.
    const auto third = Connect(3);
    const int64_t third_pid = lobby.Registry().Find(3)->processID;
    EXPECT_TRUE(lobby.Remove(3));
    EXPECT_FALSE(lobby.Remove(3));
    UntilReal([&] { return !third->Heard(relay::kForceCloseId).empty(); }, "the table to be told to quit");
    EXPECT_EQ(third->heard.back().first, relay::kForceCloseId);
    EXPECT_EQ(relay::ReadKey(third->heard.back().second), 3);
    UntilReal([&] { return ::kill(static_cast<pid_t>(third_pid), 0) != 0; }, "the kill after the grace");
}

TEST_F(Lobby, ClosingEveryTableDropsWhatWaitedAndTheNextLoginListensAgain) {
    lobby.OnTableConnected(1, true);
    Forward(1, 6);
    lobby.CloseAll();
    lobby.OnTableConnected(1, true);
    EXPECT_TRUE(lobby.Registry().Find(1)->queue.empty()) << "a new table under the key starts empty";

    // A logout stops the relay; the next table, after the next login, finds it up again.
    const quint16 port = lobby.Port();
    lobby.Disconnect();
    EXPECT_EQ(lobby.Registry().Count(), 0);
    FakeTable late(port);
    UntilReal([&] { return late.lost || late.connected; }, "the connection's end");
    EXPECT_FALSE(late.connected);
    const auto table = Connect(2);
    EXPECT_TRUE(lobby.Registry().Find(2)->connected);
}

TEST_F(Lobby, AnOpenTableIsFoundByItsNumberOrItsTournament) {
    std::vector<int64_t> focused;
    relay::Calls().focusTable = [&](int64_t gcKey) { focused.push_back(gcKey); };
    for (const int64_t gcKey : {1, 2, 3})
        lobby.OnTableConnected(gcKey, true);
    relay::SetTableInfo(1, 0, 401);
    relay::SetTableInfo(2, 7003, 700301);
    relay::SetTableInfo(3, 7003, 700302);

    EXPECT_TRUE(lobby.FocusOpenTable(401, 0));
    EXPECT_TRUE(lobby.FocusOpenTable(700399, 7003)); // moved meanwhile: the tournament's first table
    EXPECT_FALSE(lobby.FocusOpenTable(402, 0));
    EXPECT_FALSE(lobby.FocusOpenTable(401, 7004));
    EXPECT_EQ(focused, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(relay::SameTournamentTables(3), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(relay::SameTournamentTables(1), std::vector<int64_t>{1});
    EXPECT_EQ(relay::FindTableByNumber(700302), 3);
    relay::Calls().focusTable = nullptr;
}

// A table told to quit keeps its connection until its process ends; the table that takes its key meanwhile, with
// eight open, must still be let in.
TEST_F(Lobby, ATableOpenedWhileAnotherIsEndingIsLetInWithEightOpen) {
    std::vector<std::unique_ptr<FakeTable>> tables;
    for (int64_t gcKey = 1; gcKey <= 8; ++gcKey)
        tables.push_back(Connect(gcKey));
    EXPECT_TRUE(lobby.Remove(3));
    UntilReal([&] { return !tables[2]->Heard(relay::kForceCloseId).empty(); }, "the table to be told to quit");
    EXPECT_FALSE(tables[2]->lost) << "it hears that it must quit";
    const auto next = Connect(3);
    Delivered();
    EXPECT_FALSE(next->lost);
    EXPECT_TRUE(lobby.Registry().Find(3)->connected);
}
