// The desktop lobby facing what runs beside it on the same machine: a table process that sends nonsense, speaks for
// other tables and introduces itself again, and strangers on the relay's port that name a table still to come. Each is
// logged and skipped, or its connection is closed, while a real table window plays on beside it.

#include "desktop/control/ControlMessages.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "sandbox/core/World.h"
#include "sandbox/login/Connection.h"
#include "tests/robustness/DesktopFixture.h"
#include "tests/robustness/HostileFields.h"

#include <QRegularExpression>
#include <QtEndian>

namespace {

using desktop::LobbyRelay;

// Another program's end of the relay's port, in this process.
struct Stranger {
    explicit Stranger(quint16 port) {
        client.onConnected = [this] { connected = true; };
        client.onDisconnected = [this] { lost = true; };
        client.onMessage = [this](int16_t id, const QByteArray&) { heard.push_back(id); };
        client.Connect(port);
    }
    void Introduce(int64_t gcKey, const QByteArray& token) {
        client.Send(relay::kHandshakeId, relay::WriteHandshake({gcKey, 77, QString::fromLatin1(token)}));
    }

    LocalLink::Client client;
    std::vector<int16_t> heard;
    bool connected = false;
    bool lost = false;
};

class HostileTable : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // What a hostile table asks for on its own tunnel may well be nonsense to the sandbox.
        driver.Allow("sandbox: *");
    }

    LobbyRelay& Lobby() { return *LobbyRelay::Current(); }
    void Settle() { driver.Wait(0.1); }

    // Bodies that a table process could send under any id: nothing, noise, a copy cut short, and for a message with
    // fields of its own, its fields spoiled under the key given.
    std::vector<QByteArray> Bodies(const relay::Entry& entry, int64_t gcKey) {
        std::vector<QByteArray> bodies{QByteArray(), QByteArray(int(random.Between(1, 7)), '\xff')};
        QByteArray noise(int(random.Between(8, 200)), '\0');
        for (char& byte : noise)
            byte = char(random.Between(0, 255));
        bodies.push_back(noise);
        if (!entry.make)
            return bodies;
        AnyMessage message = entry.make();
        if (const auto whole = relay::Encode(entry, gcKey, message.message))
            bodies.push_back(whole->first(random.Between(0, whole->size() - 1)));
        HostileFields(random, {.changed = 100, .extreme = 50}, 1001).Spoil(message.message.body);
        if (const auto spoiled = relay::Encode(entry, gcKey, message.message))
            bodies.push_back(*spoiled);
        return bodies;
    }
};

// Everything that the table process may say in its own name stays with its own table; everything else goes nowhere.
TEST_F(HostileTable, IsLoggedAndSkippedWhileTheLobbyAndTheOtherTablesGoOn) {
    for (const char* table : {"401", "403", "405"}) {
        driver.Switch({"table-hold", table});
        driver.Switch({"table-opponents", table, "3:200000:Ann"});
        driver.Switch({"table-button", table, "0"});
    }
    ReachLobby();
    const int64_t real = OpenWindow(401);
    SitIn(real, 401);

    // The hostile one is this test, speaking for a process that the lobby started and that never speaks itself.
    UseSilentTables();
    const int64_t hostileKey = OpenWindow(403);
    const int64_t pendingKey = OpenWindow(405);
    Stranger hostile(Lobby().Port());
    driver.Until([&] { return hostile.connected; }, "the connection", 5);
    hostile.Introduce(hostileKey, Lobby().Registry().Find(hostileKey)->token);
    driver.Until([&] { return Lobby().Registry().Find(hostileKey)->connected; }, "the handshake", 5);
    const QByteArray pendingToken = Lobby().Registry().Find(pendingKey)->token;

    // Strangers that name the table still to come: with a guessed token, with none, with another table's, or with a
    // frame that cannot be read. Each is closed, and hears nothing.
    std::vector<std::unique_ptr<Stranger>> strangers;
    for (int at = 0; at < 4; ++at)
        strangers.push_back(std::make_unique<Stranger>(Lobby().Port()));
    driver.Until([&] { return std::ranges::all_of(strangers, [](const auto& one) { return one->connected; }); },
                 "the strangers' connections", 5);
    strangers[0]->Introduce(pendingKey, QByteArray(pendingToken.size(), 'a'));
    strangers[1]->Introduce(pendingKey, {});
    strangers[2]->Introduce(pendingKey, pendingToken.first(pendingToken.size() / 2));
    strangers[3]->client.Send(relay::kHandshakeId, QByteArray(3, '\x02'));
    Settle();
    for (const auto& stranger : strangers) {
        EXPECT_TRUE(stranger->lost);
        EXPECT_TRUE(stranger->heard.empty());
    }

    // A tournament's table that the server will not open gives back the key that was kept for it.
    const int freeKey = Lobby().GetEmptyTableIndex();
    control::P_MTT_Open_Table_REQ_PC unknownTournament{.tableNumber = 1, .tournamentIndex = 999'999};
    unknownTournament._gcKey = hostileKey;
    hostile.client.Send(unknownTournament.kId, *control::Write(unknownTournament));
    driver.Wait(1);
    driver.Run("tap \"OK\"");
    EXPECT_EQ(Lobby().GetEmptyTableIndex(), freeKey);

    const int64_t before = Money({401, 403, 405});
    const QJsonObject realTable = DealerState(401);

    // Every id there is, and some that are not, under the hostile table's own key, under the real table's, and under
    // none. What the lobby acts on itself (a request to close) comes last, since it ends the hostile table.
    std::vector<std::pair<int16_t, QByteArray>> sent;
    for (const relay::Entry& entry : relay::Entries()) {
        // Leaving its own table (closing it, giving up its sit-and-go place) is the table's right, and would end
        // this run early.
        if (entry.id == relay::kForceCloseRequestId || entry.id == 6000 || entry.id == 6200)
            continue;
        for (const int64_t gcKey : {hostileKey, real, int64_t(0)})
            for (QByteArray& body : Bodies(entry, gcKey))
                sent.emplace_back(entry.id, std::move(body));
    }
    for (const int16_t unknown : {int16_t(-1), int16_t(0), int16_t(31), int16_t(5009), int16_t(32767)})
        sent.emplace_back(unknown, QByteArray(16, '\x7f'));
    // Introductions again: as the real table, and as the table still to come with its own token.
    sent.emplace_back(relay::kHandshakeId, relay::WriteHandshake({real, 1, {}}));
    sent.emplace_back(relay::kHandshakeId, relay::WriteHandshake({pendingKey, 1, QString::fromLatin1(pendingToken)}));
    random.Shuffle(sent);
    for (size_t at = 0; at < sent.size(); ++at) {
        hostile.client.Send(sent[at].first, sent[at].second);
        if (at % 40 == 0) {
            driver.Step();
            PopupManager::Instance().CloseAllPopup();
        }
    }
    Settle();
    PopupManager::Instance().CloseAllPopup();
    std::printf("%zu messages from the hostile table\n", sent.size());

    ASSERT_FALSE(hostile.lost) << "a table that talks nonsense keeps its own link";
    EXPECT_TRUE(Lobby().Registry().Find(real)->connected);
    ASSERT_NE(Lobby().Registry().Find(pendingKey), nullptr);
    EXPECT_FALSE(Lobby().Registry().Find(pendingKey)->connected) << "a second introduction claims nothing";
    EXPECT_EQ(Lobby().Registry().Find(pendingKey)->token, pendingToken);
    // The real table's seat and chips are as they were, since nothing reached its tunnel.
    const QJsonObject realAfter = DealerState(401);
    for (const char* field : {"hand", "names", "stacks", "out"})
        EXPECT_EQ(realAfter[field], realTable[field]) << field;
    EXPECT_EQ(Money({401, 403, 405}), before) << "no hand was played, so no chip came or went";

    // A request to close names the real table, and closes only the one that sent it.
    hostile.client.Send(relay::kForceCloseRequestId, relay::WriteKeyOnly(real));
    driver.Until([&] { return Lobby().Registry().Find(hostileKey) == nullptr; }, "the hostile table's end", 5);
    ASSERT_NE(Lobby().Registry().Find(real), nullptr);
    EXPECT_TRUE(Lobby().Registry().Find(real)->connected);

    // The real table plays a hand, and the lobby still answers.
    driver.Switch({"table-deal", "401", "1"});
    driver.RunIn(real, "tap \"FOLD\"");
    driver.Until([&] { return DealerState(401)["phase"].toString() == "idle"; }, "the end of the hand", 30);
    ReachLobby();
    driver.Run("tap _tabTables\n wait 1");

    // Whatever the strangers tried, the table still to come takes its own token once it shows it.
    Stranger late(Lobby().Port());
    driver.Until([&] { return late.connected; }, "the late table's connection", 5);
    late.Introduce(pendingKey, pendingToken);
    driver.Until([&] { return Lobby().Registry().Find(pendingKey)->connected; }, "the late table's handshake", 5);
    EXPECT_FALSE(late.lost);
    EXPECT_FALSE(late.heard.empty());

    // The table that was the hostile one's key is free for the next window.
    Lobby().Remove(pendingKey);
    UseRealTables();
    EXPECT_EQ(OpenWindow(403), hostileKey);
    driver.RunIn(hostileKey, "expect _textInfo \"NLH Riviera 3*\"");
}

} // namespace

namespace {

// A server that sends, down the tunnel of a table that a window shows, every message that a tunnel may carry, forged:
// the lobby passes each on to the table's process or acts on it itself. A message may rightly end the table, which
// then opens again; no process may fall.
class HostileServerAtWindow : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        driver.Allow("sandbox: *");
        driver.Allow("a secret is in the log*");
        World().traffic.sent = [this](MessageView message, bool) {
            if (!_sending)
                _forger.Remember(message);
        };
        driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:200000:Ann");
    }

    void TearDown() override {
        World().traffic.sent = nullptr;
        DesktopFixture::TearDown();
    }

    sandbox::World& World() { return driver.Sandbox().GetWorld(); }

    sandbox::Connection* Link() {
        const std::vector<sandbox::Link*> links = World().LoggedInLinks();
        return links.empty() ? nullptr : static_cast<sandbox::Connection*>(links.back());
    }

    bool IsInPlace() {
        return Link() && !Link()->Tunnels().empty() && !driver.TableWindows().empty() &&
               desktop::LobbyRelay::Current() &&
               desktop::LobbyRelay::Current()->Registry().Find(driver.TableWindows().front());
    }

    // The table's window again, with the player watching it. Whatever is left of the last one goes first.
    void TakePlace() {
        PopupManager::Instance().CloseAllPopup();
        if (Link() && !Link()->Tunnels().empty() && driver.TableWindows().empty())
            driver.Switch({"drop"});
        ReachLobby();
        if (!driver.TableWindows().empty() && Link() && !Link()->Tunnels().empty())
            return;
        const int64_t gcKey = OpenWindow(401);
        driver.RunIn(gcKey, "until _textInfo");
        driver.Until([&] { return Link() && !Link()->Tunnels().empty(); }, "the table's tunnel", 10);
    }

    void Send(uint32_t id) {
        const AnyMessage forged = _forger.Forge(id, Link()->account->userNo);
        if (qEnvironmentVariableIsSet("VELTRANE_LOG"))
            std::fprintf(stderr, "hostile: %s\n", forged.name);
        _sending = true;
        Link()->Tunnels().front()->Send(forged.message);
        _sending = false;
    }

    // Table processes that did not end as a program ends by itself.
    QStringList Fallen() const {
        static const QRegularExpression ended(R"(Table process ended GCKey\[\d+\] Code\[(-?\d+)\])");
        QStringList fallen;
        for (const QString& line : driver.Log())
            if (const QRegularExpressionMatch match = ended.match(line); match.hasMatch() && match.captured(1) != "0")
                fallen << line;
        return fallen;
    }

private:
    Forger _forger{random};
    bool _sending = false;
};

TEST_F(HostileServerAtWindow, FellsNeitherTheLobbyNorTheTablesProcess) {
    TakePlace();
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : NetworkManager::Instance().PacketProcess().Rows())
        if (FindChannel(id >> 16)->tunnelled)
            ids.push_back(id);
    const int rounds = IsLong() ? 10 : 1;
    int returns = 0;
    for (int round = 0; round < rounds; ++round) {
        random.Shuffle(ids);
        for (size_t at = 0; at < ids.size(); ++at) {
            for (; !IsInPlace(); ++returns) {
                if (returns > 200)
                    FAIL() << "the table never stays open";
                TakePlace();
            }
            Send(ids[at]);
            driver.Wait(random.Percent(5) ? 1 : 0.05);
            if (random.Percent(10))
                PopupManager::Instance().CloseAllPopup();
        }
    }
    EXPECT_EQ(Fallen(), QStringList());

    // With an honest server again, the table opens and plays.
    driver.Wait(5);
    TakePlace();
    EXPECT_TRUE(IsInPlace());
    EXPECT_EQ(Fallen(), QStringList());
    std::printf("%zu kinds of message, %d times each; the table opened again %d times\n", ids.size(), rounds, returns);
}

} // namespace
