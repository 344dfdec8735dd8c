/*
 * Runs a Networker against a local Peer that plays the server, and checks the bytes sent, the
 * events reported and the time-outs. The fixture is itself the callback target and turns each
 * callback into a short text in `events`. Callbacks come out of PopPacket(), and time passes for
 * pings and time-outs through Update(), so a test sets both by hand. A link has to get its keys
 * before it can send, and a tunnel has to be created, connected and answered on top of an open
 * link.
 */
#include "net/zq_network/Networker.h"
#include "tests/net/Peer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Events = std::vector<std::string>;

// Each message starts with its size, category, number and relay flag in two bytes each, low byte
// first: here 8, 0xff00, 1 and 0.
const std::string kKeyRequest = Hex("0800 00ff 0100 0000");
const std::string kAlivePing = Hex("0800 00ff 0000 0000");

struct Note : Message<Macro::PTYPE_DECLARE(100, 7)> {
    QString text;
    WIRE_FIELDS(text)
};
// Size 10, category 100, number 7, no relay flag, then a zero text length.
const std::string kEmptyNote = Hex("0a00 6400 0700 0000 0000");

class Link : public testing::Test, public callback_app {
protected:
    void OnConnected() override { events.push_back("up"); }
    void OnDisconnected() override { events.push_back("down"); }
    void OnRecved(uint16_t category, uint16_t number, const PacketObject&) override {
        events.push_back(std::to_string(category) + "/" + std::to_string(number));
    }
    void OnRelayConnected(int64_t gcKey) override { events.push_back("open " + std::to_string(gcKey)); }
    void OnRelayRecved(int64_t gcKey, uint16_t, uint16_t number, const PacketObject&) override {
        events.push_back(std::to_string(number) + " at " + std::to_string(gcKey));
    }
    // "lost" means that the whole link went down under the tunnel, "closed" that the tunnel alone
    // ended.
    void OnRelayDisconnected(int64_t gcKey, bool isSocketClose) override {
        events.push_back((isSocketClose ? "lost " : "closed ") + std::to_string(gcKey));
    }
    void OnErrorLog(const QString& text) override { errors += text; }

    // The next `count` events.
    Events Await(size_t count) {
        // Pops on each turn until enough events are in. If they do not come, the shorter list
        // makes the caller's comparison fail.
        RunUntil([&] { return events.size() >= count; }, [this] { net.PopPacket(); });
        // Taking the list leaves it empty, so the next call counts from zero.
        return std::exchange(events, {});
    }

    void Dial() {
        net.ls_create("127.0.0.1", peer.Port());
        net.ls_connect();
        ASSERT_EQ(peer.Next(), kKeyRequest);
    }

    void Connect() {
        Dial();
        // The socket is up at this point, but without keys the link does not count as connected.
        EXPECT_EQ(net.ls_send(Note()), _e_error::not_connected);
        peer.SendKeys();
        ASSERT_EQ(Await(1), Events{"up"});
        ASSERT_EQ(peer.Next(), Hex("0800 00ff 0300 0000"));
    }

    // The server's key for the tunnel is 0xA0 plus the slot.
    void Open(int slot) {
        const QByteArray digit = QByteArray::number(slot);
        ASSERT_EQ(net.session_create(slot, "192.0.2.1", 8000), _e_error::no_error);
        ASSERT_EQ(net.session_connect(slot), _e_error::no_error);
        ASSERT_EQ(peer.Next(), Hex("1800 01ff 0000 0000 0" + digit + "00000000000000 c0000201 0700 401f"));
        EXPECT_EQ(net.session_send(slot, Note()), _e_error::relay_no_connected);
        // The reply repeats the slot and adds the server's own key, for example a1 for slot 1.
        // Until it is in, session_send is refused.
        peer.Send("1800 01ff 0200 0000 0" + digit + "00000000000000 a" + digit + "00000000000000");
        ASSERT_EQ(Await(1), Events{"open " + std::to_string(slot)});
    }

    // Sends a known message as a marker. Anything sent before it would reach the peer first and
    // fail the comparison.
    void ExpectNothingElseWasSent() {
        net.ls_send(Note());
        EXPECT_EQ(peer.Next(), kEmptyNote);
    }

    Events events;
    QString errors;
    Peer peer;
    // Declared last and so destroyed first, while the peer and the lists that its callbacks write
    // to still exist.
    Networker net{*this, false};
};

TEST_F(Link, DeliversOneMessageForEachPopAndKeepsItsKeys) {
    Connect();
    peer.Send("0800 6400 0100 0000");
    peer.Send("0800 00ff 0000 0000");
    // A second key reply: 40 bytes, of which 32 are key data. Like the ping before it, it raises
    // no event, so the second pop below already gives 101/2.
    peer.Send("2800 00ff 0200 0000" + QByteArray(64, '5'));
    peer.Send("0800 6500 0200 0000");
    EXPECT_EQ(Await(1), Events{"100/1"});
    EXPECT_EQ(Await(1), Events{"101/2"});

    // The second key reply changed nothing in either direction.
    peer.Send("0800 6600 0300 0000");
    EXPECT_EQ(Await(1), Events{"102/3"});
    ExpectNothingElseWasSent();
}

// What the client's frame was spent on: each pop names the link (0), or the tunnel whose event it took.
TEST_F(Link, SaysWhoseEventEachPopTook) {
    Connect();
    EXPECT_EQ(net.LastTaken(), 0);
    Open(1);
    EXPECT_EQ(net.LastTaken(), 1);

    // The reply that opens a tunnel rides the link, and only the next pop reports the tunnel up.
    ASSERT_EQ(net.session_create(2, "192.0.2.1", 8000), _e_error::no_error);
    ASSERT_EQ(net.session_connect(2), _e_error::no_error);
    peer.Next();
    peer.Send("1800 01ff 0200 0000 0200000000000000 a200000000000000");
    // Waits without popping, so that the single pop below takes the reply and nothing else.
    ASSERT_TRUE(RunUntil([this] { return net.HasEvents(); }));
    net.PopPacket();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(net.LastTaken(), 0);
    EXPECT_EQ(Await(1), Events{"open 2"});
    EXPECT_EQ(net.LastTaken(), 2);

    peer.Send("1000 0c00 0500 0100 0100000000000000");
    EXPECT_EQ(Await(1), Events{"5 at 1"});
    EXPECT_EQ(net.LastTaken(), 1);
    peer.Send("0800 6400 0100 0000");
    EXPECT_EQ(Await(1), Events{"100/1"});
    EXPECT_EQ(net.LastTaken(), 0);
    net.PopPacket();
    // An empty pop gives no value, which differs from 0, the link itself.
    EXPECT_EQ(net.LastTaken(), std::nullopt);
}

// The first Update(1) sends the pings at once. The 26 s that follow are one short of the interval,
// and the next round's 1 s completes the 27.
TEST_F(Link, PingsItselfAndEachOpenTunnelAtOnceAndEvery27Seconds) {
    Connect();
    Open(1);
    for (int round = 0; round < 6; ++round) {
        net.Update(1);
        EXPECT_EQ(peer.Next(), kAlivePing);
        EXPECT_EQ(peer.Next(), Hex("1000 01ff 0400 0100 a100000000000000"));
        net.Update(26);
        ExpectNothingElseWasSent();
    }
}

// The frame loop may sleep until then, so a ping or time-out that falls due earlier would go late.
TEST_F(Link, SaysWhenItsNextPingOrTimeOutFallsDue) {
    EXPECT_EQ(net.DueIn(), std::numeric_limits<double>::infinity());
    Dial();
    net.Update(5);
    // An attempt has 20 s to get its keys, and 5 are gone.
    EXPECT_EQ(net.DueIn(), 15) << "the connect time-out";
    peer.SendKeys();
    ASSERT_EQ(Await(1), Events{"up"});
    peer.Next();
    EXPECT_EQ(net.DueIn(), 0) << "the first ping";
    net.Update(0);
    EXPECT_EQ(peer.Next(), kAlivePing);
    EXPECT_EQ(net.DueIn(), 27);

    Open(1);
    EXPECT_EQ(net.DueIn(), 0) << "the tunnel's first ping";
    net.Update(20);
    peer.Next();
    // The link's last ping was 20 s ago, which leaves 7 of its 27. The tunnel was pinged just now
    // and is due later.
    EXPECT_EQ(net.DueIn(), 7);
    net.ls_await(true);
    net.Update(100);
    // The nearest moment counts: the silence ends in 120 - 100 = 20 s, before the pings that are
    // due in 27.
    EXPECT_EQ(net.DueIn(), 20) << "the end of the silence";
    net.ls_await(false);
    EXPECT_EQ(net.DueIn(), 27);
}

// The server sends nothing for the whole hour. Unanswered pings therefore do not count as
// something owed, and the 100 s wait settled at the start leaves no time-out running.
TEST_F(Link, AQuietLinkThatIsOwedNothingStaysUpForAnHour) {
    Connect();
    Open(1);
    // Answered, and so settled, long before the hour is out.
    net.ls_await(true);
    net.session_await(1, true);
    net.Update(100);
    net.ls_await(false);
    net.session_await(1, false);
    for (int second = 0; second < 3600; second += 10) {
        net.Update(10);
        net.PopPacket();
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(net.IsDown());
    EXPECT_EQ(net.session_send(1, Note()), _e_error::no_error);
}

// What the server owes, and what is dropped when it falls silent.
struct Owing {
    const char* name;
    // Makes the server owe something on a link that already has tunnel 1 open.
    void (*owe)(Networker& net, Peer& peer);
    Events dropped;
};

// GoogleTest finds this by its argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Owing& owing, std::ostream* out) {
    *out << owing.name;
}

class Owed : public Link, public testing::WithParamInterface<Owing> {};

TEST_P(Owed, WhatFallsSilentWhileItOwesSomethingIsDroppedAfter120Seconds) {
    Connect();
    Open(1);
    // Quiet for a long while before: the silence counts only from when something is owed.
    net.Update(500);
    GetParam().owe(net, peer);
    net.Update(119);
    net.PopPacket();
    EXPECT_TRUE(events.empty());
    // This completes the 120 s; one second earlier nothing had been dropped.
    net.Update(1);
    EXPECT_EQ(Await(GetParam().dropped.size()), GetParam().dropped);
    // The log entry belongs to the loss of the link, so a case that ends with only a closed tunnel
    // must not have it.
    EXPECT_EQ(errors.contains("ls_disconnect_by_ping"), GetParam().dropped.back() == "down");
}

INSTANTIATE_TEST_SUITE_P(
    Link, Owed,
    testing::Values(
        Owing{"PartOfAFrame",
              [](Networker&, Peer& peer) {
                  // The receiver waits for the rest of a frame that does not come. This holds up
                  // the whole link, so its tunnel goes down with it.
                  peer.SendPartOf("0c00 6400 0100 0000 0000 0000", 14);
                  // Nothing to wait for but the bytes' arrival.
                  RunUntil([deadline = QDeadlineTimer(200)] { return deadline.hasExpired(); });
              },
              {"lost 1", "down"}},
        Owing{"AnAnswerFromTheLoginServer", [](Networker& net, Peer&) { net.ls_await(true); }, {"lost 1", "down"}},
        // The link itself is fine: only the tunnel goes, as when its game server closes it.
        Owing{"AnAnswerThroughATunnel", [](Networker& net, Peer&) { net.session_await(1, true); }, {"closed 1"}},
        Owing{"TheReplyToATunnelsOpening",
              [](Networker& net, Peer&) {
                  // Tunnel 2 is requested but not answered. Only this attempt is dropped; tunnel 1
                  // and the link stay.
                  net.session_create(2, "192.0.2.1", 8000);
                  net.session_connect(2);
              },
              {"closed 2"}}),
    [](const auto& info) { return info.param.name; });

// The same Networker and Peer go through each fault in turn. Connect() succeeds again only if
// keys, buffers and state from the broken connection are gone.
TEST_F(Link, WhateverEndsItTheNextConnectionStartsAfresh) {
    const struct {
        const char* logged;
        std::function<void()> fault;
    } cases[] = {
        {"RemoteHostClosedError", [this] { peer.Close(); }},
        {"check word", [this] { peer.SendRaw(QByteArray(40, 'x')); }},
        {"message length", [this] { peer.Send("ff00 6400 0100 0000"); }},
        {"recv buffer overflow !! len:", [this] { peer.SendBytes(QByteArray(10240, 0)); }},
        {"send_scramble_fail", [this] { net.ls_send(Note{.text = QString(4400, 'x')}); }},
    };
    for (const auto& [logged, fault] : cases) {
        SCOPED_TRACE(logged);
        Connect();
        fault();
        // A fault inside ls_send is only put down for later, so the application is not called back
        // in the middle of its own call.
        EXPECT_TRUE(events.empty()) << "called back inside a call";
        EXPECT_EQ(Await(1), Events{"down"});
        // The log is emptied for the next case, which would otherwise find an old text.
        EXPECT_TRUE(std::exchange(errors, {}).contains(logged));
        EXPECT_TRUE(RunUntil([this] { return peer.IsClosed(); }));
    }
}

TEST_F(Link, AMessageTooLongToWriteIsRefusedAndTheLinkStaysUp) {
    Connect();
    Open(1);
    // These texts fail while the message is being written, before a frame exists, so nothing is
    // harmed. The 4400 characters in the test above can be written but exceed the frame limit, and
    // that ends the link.
    EXPECT_EQ(net.ls_send(Note{.text = QString(10240, 'x')}), _e_error::send_make);
    EXPECT_EQ(net.session_send(1, Note{.text = QString(10240, 'x')}), _e_error::send_make);
    net.PopPacket();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(net.IsDown());
    ExpectNothingElseWasSent();
}

TEST_F(Link, AnAttemptThatGetsNoKeysEndsInADisconnect) {
    Dial();
    net.Update(19);
    net.PopPacket();
    EXPECT_TRUE(events.empty());
    net.Update(1);
    // The attempt has failed, but IsDown() turns true only after the "down" event has been popped.
    EXPECT_FALSE(net.IsDown()) << "its loss is still to be reported";
    EXPECT_EQ(Await(1), Events{"down"});
    EXPECT_TRUE(net.IsDown());

    Dial();
    // A key reply with 4 bytes of data instead of 32 ends the attempt at once, without waiting for
    // the time-out.
    peer.Send("0c00 00ff 0200 0000 11000000");
    EXPECT_EQ(Await(1), Events{"down"});

    peer.StopListening();
    net.ls_connect();
    EXPECT_EQ(Await(1), Events{"down"});
    EXPECT_TRUE(errors.contains("ConnectionRefusedError"));
}

TEST_F(Link, EachSideNamesATunnelByTheOthersKey) {
    Connect();
    Open(1);
    Open(2);
    net.session_send(2, Note());
    // Outgoing messages carry the server's key, a2, while incoming ones below carry the client's
    // slot.
    EXPECT_EQ(peer.Next(), Hex("1200 6400 0700 0100 a200000000000000 0000"));

    // Nobody has key 9, so this message is dropped without an event and the next one is reported
    // first.
    peer.Send("1000 0c00 0500 0100 0900000000000000");
    peer.Send("1000 0c00 0600 0100 0200000000000000");
    peer.Send("1000 01ff 0300 0000 0100000000000000");
    EXPECT_EQ(Await(2), (Events{"6 at 2", "closed 1"}));
    // The client answers the server's close with a close of its own, under the server's key.
    EXPECT_EQ(peer.Next(), Hex("1000 01ff 0300 0000 a100000000000000"));

    // A reply that nobody waits for is refused, and does not take over the open tunnel.
    peer.Send("1800 01ff 0200 0000 0200000000000000 ee00000000000000");
    // The refusal is sent only when the reply is popped, so the client has to keep popping while
    // the peer waits.
    EXPECT_EQ(peer.Next([this] { net.PopPacket(); }), Hex("1000 01ff 0300 0000 0200000000000000"));
    net.session_disconnect(2);
    EXPECT_EQ(peer.Next(), Hex("1000 01ff 0300 0000 a200000000000000"));
    EXPECT_EQ(Await(1), Events{"closed 2"});
}

TEST_F(Link, ItsLossDropsWaitingMessagesAndReportsEveryTunnelFirst) {
    Connect();
    // Opened as 2 and then 1, and reported lost in that order, which an order by rising slot would
    // not give.
    Open(2);
    Open(1);
    peer.Send("0800 6400 0100 0000");
    peer.Close();
    // Waits for the loss without popping, so message 100/1 is still queued when the link ends and
    // is dropped with it.
    ASSERT_TRUE(RunUntil([this] { return !errors.isEmpty(); }));
    net.ls_disconnect();
    EXPECT_EQ(Await(3), (Events{"lost 2", "lost 1", "down"}));
    EXPECT_TRUE(net.IsDown());
    // The loss has already removed the tunnel, so there is nothing left to erase.
    EXPECT_FALSE(net.session_erase(1));
}

TEST_F(Link, RefusesTunnelsThatCannotBeOpened) {
    Connect();
    // Only four decimal numbers from 0 to 255 are accepted: no host names, no IPv6, no empty part
    // and no sign.
    for (const char* ip : {"", "game.example", "::1", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2..4", "1.2.3.+4"})
        EXPECT_EQ(net.session_create(1, ip, 80), _e_error::relay_bad_address) << ip;
    // Ports are sent in two bytes, so 65535 is the highest.
    EXPECT_EQ(net.session_create(1, "1.2.3.4", 65536), _e_error::relay_bad_address);
    // A refused create leaves nothing behind, so slot 1 is unknown here and can still be opened
    // below.
    EXPECT_EQ(net.session_connect(1), _e_error::relay_no_gc);

    Open(1);
    EXPECT_EQ(net.session_create(1, "1.2.3.4", 80), _e_error::relay_already_created);
    EXPECT_EQ(net.session_connect(1), _e_error::relay_already_connected);
    ExpectNothingElseWasSent();
}

} // namespace
