/*
 * Runs the lobby's server and its tables' clients in one process, so that one event loop serves
 * both ends. The callbacks only record what arrives; a test turns the loop with Until until the
 * records show the expected state, then checks them. The first test opens no socket and feeds
 * bytes straight to the framing.
 */
#include "desktop/link/LocalLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using LocalLink::Framing;

// Sockets are real: the event loop runs until the condition holds, for at most five seconds.
bool Until(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    // The condition is asked again on each turn and once more after the loop, so it must change
    // nothing itself; one that comes true during the last turn still counts.
    while (!condition() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

struct Heard {
    std::vector<std::pair<int16_t, QByteArray>> messages;
    int connected = 0;
    int disconnected = 0;
};

// Called before Connect, so that no event comes before its callback is there. The callbacks write
// into heard by reference, which is why each client has its own record.
void Listen(LocalLink::Client& client, Heard& heard) {
    client.onConnected = [&] { ++heard.connected; };
    client.onDisconnected = [&] { ++heard.disconnected; };
    client.onMessage = [&](int16_t id, const QByteArray& body) { heard.messages.emplace_back(id, body); };
}

} // namespace

TEST(LocalLink, FramesAreTakenWholeHoweverTheyArriveAndAnOversizedOneEndsTheStream) {
    const QByteArray stream = Framing::Frame(2034, "seat") + Framing::Frame(-1, {}) + Framing::Frame(6017, "bet");
    for (const qsizetype piece : {1, 5, 9, 1000}) {
        // Part of a frame stays in the framing between calls, so each piece size starts with a new
        // one. Pieces of 1 byte split every header and body; 1000 gives the whole stream to one
        // call.
        Framing framing;
        std::vector<int16_t> ids;
        for (qsizetype at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(framing.Take(stream.mid(at, piece), [&](int16_t id, const QByteArray&) { ids.push_back(id); }));
        EXPECT_EQ(ids, (std::vector<int16_t>{2034, -1, 6017})) << piece;
    }
    QByteArray oversized = Framing::Frame(34, {});
    oversized[2] = '\xFF';
    oversized[5] = '\x7F';
    Framing framing;
    EXPECT_FALSE(framing.Take(oversized, {}));
}

TEST(LocalLink, TheLobbyTalksToEachTableAndToAllAndTakesNoMoreThanItsCapacity) {
    LocalLink::Server server;
    std::vector<std::pair<int, QByteArray>> received;
    std::vector<int> connected, disconnected;
    server.onConnected = [&](int connection) { connected.push_back(connection); };
    server.onDisconnected = [&](int connection) { disconnected.push_back(connection); };
    server.onMessage = [&](int connection, int16_t, const QByteArray& body) {
        received.emplace_back(connection, body);
    };
    // Port 0 lets the system pick a free port, which Port() then tells the clients; 2 is the
    // capacity that the third client runs into.
    ASSERT_TRUE(server.Listen(0, 2));

    LocalLink::Client first, second, third;
    Heard one, two, three;
    Listen(first, one);
    Listen(second, two);
    Listen(third, three);
    first.Connect(server.Port());
    // Waiting for each client before the next one starts ties the numbers to the clients:
    // connected[0] is the first, connected[1] the second.
    ASSERT_TRUE(Until([&] { return connected.size() == 1 && one.connected == 1; }));
    second.Connect(server.Port());
    ASSERT_TRUE(Until([&] { return connected.size() == 2 && two.connected == 1; }));
    third.Connect(server.Port());
    EXPECT_TRUE(Until([&] { return three.disconnected == 1; })) << "a third table is one too many";
    EXPECT_EQ(server.ConnectionCount(), 2);

    second.Send(34, "handshake");
    ASSERT_TRUE(Until([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], std::pair(connected[1], QByteArray("handshake")));

    server.Send(connected[0], 2034, "to the first");
    server.SendToAll(33, {});
    // The first client gets the message addressed to it and then the one to all, the second only
    // the latter.
    ASSERT_TRUE(Until([&] { return one.messages.size() == 2 && two.messages.size() == 1; }));
    EXPECT_EQ(one.messages[0], std::pair(int16_t(2034), QByteArray("to the first")));
    EXPECT_EQ(two.messages[0].first, 33);

    server.Close(connected[0]);
    // An end made by the server is reported on both sides, unlike the client's own Disconnect
    // below, which only the server reports.
    EXPECT_TRUE(Until([&] { return one.disconnected == 1 && disconnected == std::vector{connected[0]}; }));
    second.Disconnect();
    EXPECT_TRUE(Until([&] { return disconnected.size() == 2; }));
    EXPECT_EQ(two.disconnected, 0) << "a connection ended on purpose reports nothing";
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST(LocalLink, AClientWithNoLobbyToReachIsToldSo) {
    LocalLink::Server server;
    ASSERT_TRUE(server.Listen(0, 1));
    const quint16 port = server.Port();
    // The port was just in use and now has no listener, so the attempt fails; the client reports
    // that as a disconnection without a connection before it.
    server.Stop();
    LocalLink::Client client;
    Heard heard;
    Listen(client, heard);
    client.Connect(port);
    EXPECT_TRUE(Until([&] { return heard.disconnected == 1; }));
    EXPECT_EQ(heard.connected, 0);
}

// A lobby that stops, as at a logout, has told its tables to quit just before: they hear it, and then the end.
TEST(LocalLink, WhatTheLobbySentLastReachesItsTablesBeforeItStops) {
    LocalLink::Server server;
    std::vector<int> connected;
    server.onConnected = [&](int connection) { connected.push_back(connection); };
    ASSERT_TRUE(server.Listen(0, 2));
    LocalLink::Client first, second;
    Heard one, two;
    Listen(first, one);
    Listen(second, two);
    first.Connect(server.Port());
    second.Connect(server.Port());
    ASSERT_TRUE(Until([&] { return connected.size() == 2 && one.connected == 1 && two.connected == 1; }));

    for (const int connection : connected)
        server.Send(connection, 55, "quit");
    // The test does not turn the event loop between the sends and this call, so the stop itself
    // must not throw away what is still queued.
    server.Stop();
    ASSERT_TRUE(Until([&] { return one.disconnected == 1 && two.disconnected == 1; }));
    for (const Heard* heard : {&one, &two})
        EXPECT_EQ(heard->messages, (std::vector{std::pair(int16_t(55), QByteArray("quit"))}));
}
