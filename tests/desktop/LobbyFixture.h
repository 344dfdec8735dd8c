#pragma once

// The lobby process of the desktop edition with its relay listening, and table processes that a test plays itself,
// in this process.

#include "desktop/control/ControlMessages.h"
#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayCodec.h"
#include "desktop/relay/RelayHandlers.h"
#include "protocol/table/GameMessages.h"
#include "tools/drive/Driver.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Sent by the test alone, after what the lobby has sent: once it has come, so has all that went before it.
inline constexpr int16_t kMarkId = 0x7ffe;

struct FakeTable {
    explicit FakeTable(quint16 port) {
        client.onConnected = [this] { connected = true; };
        client.onDisconnected = [this] { lost = true; };
        client.onMessage = [this](int16_t id, const QByteArray& body) {
            if (id == kMarkId)
                mark = body.toInt();
            else
                heard.emplace_back(id, body);
        };
        client.Connect(port);
    }

    // The handshake of the table process for `gcKey`, with the token that its launch gave it.
    void Introduce(int64_t gcKey, const QByteArray& token, int32_t windowHandle = 4242) {
        client.Send(relay::kHandshakeId, relay::WriteHandshake({gcKey, windowHandle, QString::fromLatin1(token)}));
    }

    // Every id that it heard as `id`, one for each time.
    std::vector<int16_t> Heard(int16_t id) const {
        std::vector<int16_t> ids;
        for (const auto& [heardId, body] : heard)
            if (heardId == id)
                ids.push_back(heardId);
        return ids;
    }
    // The key at the head of the last body heard under `id`, or -1.
    int64_t KeyOf(int16_t id) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == id)
                return relay::ReadKey(it->second).value_or(-1);
        return -1;
    }

    std::vector<int16_t> Ids() const {
        std::vector<int16_t> ids;
        for (const auto& [id, body] : heard)
            ids.push_back(id);
        return ids;
    }

    // The table states relayed to it, in order.
    std::vector<uint32_t> States() const {
        std::vector<uint32_t> states;
        for (const auto& [id, body] : heard) {
            if (const auto decoded = relay::Decode(id, body); decoded && id == 2044)
                states.push_back(
                    static_cast<const P_Table_State_INFO*>(decoded->message.storage.get())->_uint_tableState);
        }
        return states;
    }

    // The control messages of one kind that it was sent, and one that it sends.
    template <class T>
    std::vector<T> All() const {
        std::vector<T> found;
        for (const auto& [id, body] : heard)
            if (id == T::kId)
                if (const auto message = control::Read<T>(body))
                    found.push_back(*message);
        return found;
    }
    template <class T>
    void Send(T message) {
        client.Send(T::kId, *control::Write(message));
    }

    LocalLink::Client client;
    std::vector<std::pair<int16_t, QByteArray>> heard;
    bool connected = false;
    bool lost = false;
    int mark = 0;
};

// Loopback bytes take real time, which a virtual wait may not give them, the more so on a busy machine.
inline bool UntilReal(Driver& driver, const std::function<bool()>& condition, int milliseconds = 3000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < milliseconds)
        driver.Step();
    return condition();
}

// The tables that a test has connected, which it owns.
class Hearing {
public:
    void Add(int64_t gcKey, const FakeTable* table) { _tables[gcKey] = table; }

    // Lets each table that the lobby still holds connected hear all that the lobby has sent it, its queue included: a
    // mark sent after it has come.
    void Await(Driver& driver, desktop::LobbyRelay& lobby) {
        ++_marks;
        std::vector<const FakeTable*> marked;
        for (const auto& [gcKey, table] : _tables)
            if (const desktop::LobbyTable* record = lobby.Registry().Find(gcKey); record && record->connected) {
                lobby.Send(gcKey, kMarkId, QByteArray::number(_marks));
                marked.push_back(table);
            }
        EXPECT_TRUE(UntilReal(driver, [&] {
            return std::ranges::all_of(marked, [&](const FakeTable* table) { return table->mark == _marks; });
        })) << "the tables to hear all that the lobby sent them";
    }

private:
    std::map<int64_t, const FakeTable*> _tables;
    int _marks = 0;
};

class LobbyFixture : public testing::Test {
protected:
    void SetUp() override {
        driver.SetSetting("desktop", true);
        driver.Start();
        // Stands in for a table process: it runs until it is ended, and never connects.
        desktop::TableLauncher::SetProgram("/bin/sleep");
        DesktopLink::Install(&lobby);
        ASSERT_TRUE(lobby.Listen());
    }

    // Opens the table and lets a fake process of the test's make introduce itself for it.
    std::unique_ptr<FakeTable> Connect(int64_t gcKey, int32_t windowHandle = 4242) {
        lobby.OnTableConnected(gcKey, true);
        auto table = std::make_unique<FakeTable>(lobby.Port());
        EXPECT_TRUE(UntilReal([&] { return table->connected; })) << "the connection";
        table->Introduce(gcKey, lobby.Registry().Find(gcKey)->token, windowHandle);
        EXPECT_TRUE(UntilReal([&] { return lobby.Registry().Find(gcKey)->connected; })) << "the handshake";
        hearing.Add(gcKey, table.get());
        return table;
    }

    void Delivered() { hearing.Await(driver, lobby); }
    bool UntilReal(const std::function<bool()>& condition) { return ::UntilReal(driver, condition); }

    Driver driver{{.bare = true}};
    desktop::LobbyRelay& lobby = desktop::LobbyRelay::Instance();

    Hearing hearing;
};
