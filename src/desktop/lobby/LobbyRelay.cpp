#include "desktop/lobby/LobbyRelay.h"

#include "desktop/link/LinkMessages.h"
#include "desktop/link/RelayTiming.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableArguments.h"
#include "engine/Clock.h"
#include "engine/Routine.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/NetworkManager.h"
#include "protocol/ids/gcs_connect.h"
#include "protocol/ids/gcs_play.h"
#include "table/core/records/TableInfoManager.h"

#include <QRandomGenerator>

#include <algorithm>

namespace desktop {
namespace {

// Where the lobby listens when not on the relayPort setting.
std::optional<quint16> listenPort;

constexpr auto kLog = "PCLobbyNetworkManager";
LobbyRelay* current = nullptr;

QByteArray NewToken() {
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// A table that is connected is told to quit and given the time to; one that is not (it has lost its link to this
// process, or has not yet introduced itself) cannot be told, and would only go on showing its table meanwhile.
int GraceFor(const desktop::LobbyTable& table) {
    return table.connected ? LobbyRelay::kGraceMs : 0;
}

// Compares in a time that does not depend on where the two differ.
bool SameToken(const QByteArray& expected, const QString& shown) {
    const QByteArray given = shown.toLatin1();
    if (expected.isEmpty() || given.size() != expected.size())
        return false;
    char difference = 0;
    for (qsizetype at = 0; at < expected.size(); ++at)
        difference |= static_cast<char>(expected[at] ^ given[at]);
    return difference == 0;
}

bool IsRequest(const relay::Entry& entry) {
    if (entry.kind == relay::Kind::KeyOnly)
        return true;
    return entry.kind == relay::Kind::Mirror && QByteArrayView(entry.name).endsWith("_REQ");
}

// The table process waits for the answer to any request of its game server but these, which the one window, too, sends
// without waiting. The tunnel is then given up if it falls silent before the answer comes.
bool AwaitsAnswer(uint32_t id) {
    return id != gcs_connect::Close_REQ && id != gcs_play::Stage_End_Complete_REQ;
}

// A key whose address is asked for (its record is stored), or that is reserved or has a tunnel, though it may have no
// table here yet. A record that only waits for a registration's answer may wait for good, and takes no key.
bool IsKeyTakenOutside(int key) {
    const TableDataInfo* record = NetworkManager::Instance().GetTableDataInfo(key);
    return !TableInfoManager::Instance().IsFreeTableIndex(key) || (record && !record->awaitsRegistration);
}

} // namespace

LobbyRelay* LobbyRelay::Current() {
    return current;
}

LobbyRelay::LobbyRelay() {
    current = this;
    _server.onMessage = [this](int connection, int16_t id, const QByteArray& body) { OnMessage(connection, id, body); };
    _server.onDisconnected = [this](int connection) { OnConnectionLost(connection); };
    _launcher.onExited = [this](int64_t gcKey, int exitCode) { OnProcessExited(gcKey, exitCode); };
}

LobbyRelay::~LobbyRelay() {
    if (current == this)
        current = nullptr;
}

void LobbyRelay::ListenOn(std::optional<quint16> port) {
    listenPort = port;
}

bool LobbyRelay::Listen() {
    if (_server.IsListening())
        return true;
    const quint16 port = listenPort.value_or(Settings::Get().relayPort);
    JQDebug::Log(kLog, "SetupServer Port[{0}]", port);
    // A table told to quit keeps its connection for up to its grace, while the next table under its key connects.
    if (!_server.Listen(port, 2 * kMostTables)) {
        JQDebug::LogErr(kLog, "SetupServer Fail !!!");
        return false;
    }
    return true;
}

void LobbyRelay::SetupServer() {
    Listen();
}

// A message for a table that is connected and has nothing queued goes at once; anything else waits its turn.
void LobbyRelay::Send(int64_t gcKey, int16_t id, const QByteArray& body, relay::AtTurn atTurn) {
    LobbyTable* table = _tables.Find(gcKey);
    if (!table)
        return;
    RelayTiming::Sent(id, body);
    if (!table->connected || !table->queue.empty())
        return table->queue.push_back({id, body, std::move(atTurn)});
    if (atTurn)
        RunAtTurn(gcKey, {id, body, std::move(atTurn)});
    // What runs at its turn may have ended the table.
    if (const LobbyTable* still = _tables.Find(gcKey); still && still->connected)
        _server.Send(still->connection, id, body);
}

void LobbyRelay::RunAtTurn(int64_t gcKey, const RelayFrame& frame) {
    if (const auto decoded = relay::Decode(frame.id, frame.body))
        frame.atTurn(gcKey, decoded->message.message);
}

void LobbyRelay::SendToAll(int16_t id, const QByteArray& body) {
    for (const auto& [key, table] : _tables.All()) {
        if (!table.connected)
            continue;
        RelayTiming::Sent(id, body);
        _server.Send(table.connection, id, body);
    }
}

void LobbyRelay::FixedUpdate() {
    // The held tables open together once each has its answer, or has been dropped.
    if (_heldTotal > 0 && _heldAnswered > 0 && !IsOpeningATable())
        StartHeldTables();
    std::vector<int64_t> keys;
    for (const auto& [key, table] : _tables.All())
        if (table.connected && !table.queue.empty())
            keys.push_back(key);
    // What a message runs at its turn may send to the other tables, and even end one.
    for (const int64_t key : keys) {
        LobbyTable* table = _tables.Find(key);
        if (!table || !table->connected || table->queue.empty())
            continue;
        const RelayFrame next = std::move(table->queue.front());
        table->queue.pop_front();
        if (next.atTurn) {
            RunAtTurn(key, next);
            table = _tables.Find(key);
            if (!table || !table->connected)
                continue;
        }
        _server.Send(table->connection, next.id, next.body);
    }
}

void LobbyRelay::OnApplicationQuit() {
    CloseAll();
}

bool LobbyRelay::Forward(int64_t gcKey, MessageView message) {
    // Whatever happens to it, a table's message is never applied in the lobby.
    if (!_tables.Find(gcKey))
        return true;
    if (relay::detail::RunForwardHooks(gcKey, message))
        return true;
    const relay::Entry* entry = relay::FindMirror(message.header->message_id());
    if (!entry) {
        JQDebug::LogErr(kLog, "No relay for message [{0}] GCKey[{1}]", message.header->message_id(), gcKey);
        return true;
    }
    if (const auto body = relay::Encode(*entry, gcKey, message)) {
        Send(gcKey, entry->id, *body);
        JQDebug::Log(kLog, "Send_{0}_PC [{1}]", entry->name, gcKey);
    } else
        JQDebug::LogErr(kLog, "Send_{0}_PC cannot be written [{1}]", entry->name, gcKey);
    return true;
}

int LobbyRelay::GetEmptyTableIndex() const {
    return _tables.FreeKey(IsKeyTakenOutside);
}

void LobbyRelay::SetTotalLockListCount(int count) {
    _heldTotal = std::max(count, 0);
    _heldAnswered = 0;
    _heldAccepted.clear();
}

void LobbyRelay::OnTableConnected(int64_t gcKey, bool accepted) {
    Listen();
    // From here the table's messages are kept for its process, also while a held table waits for the others.
    if (accepted)
        _tables.Open(gcKey);
    if (_heldTotal < 1) {
        if (accepted)
            StartTable(gcKey, 0);
        return;
    }
    ++_heldAnswered;
    if (accepted && std::ranges::find(_heldAccepted, gcKey) == _heldAccepted.end())
        _heldAccepted.push_back(gcKey);
    if (!IsOpeningATable())
        StartHeldTables();
}

// A key whose address is asked for, or whose tunnel is open, and whose table has had no answer yet. A held table that
// is dropped (its server is gone, its tunnel failed) gives up its key, and so counts no more.
bool LobbyRelay::IsOpeningATable() const {
    for (int key = 1; key <= kMostTables; ++key) {
        if (IsKeyTakenOutside(key) && !_tables.Find(key) &&
            std::ranges::find(_heldAccepted, key) == _heldAccepted.end())
            return true;
    }
    return false;
}

// The held tables open one after another, so that their windows and first messages do not all come at once.
void LobbyRelay::StartHeldTables() {
    JQDebug::Log(kLog, "ProcessLockList [{0}]", _heldTotal);
    std::vector<int64_t> keys = std::exchange(_heldAccepted, {});
    std::ranges::sort(keys);
    _heldTotal = 0;
    _heldAnswered = 0;
    _heldStarts.Stop();
    // The lobby waits under the loading overlay until the last window has had its time to open.
    _heldStarts = StartRoutine([](LobbyRelay* self, std::vector<int64_t> keys) -> Routine {
        for (size_t at = 0; at < keys.size(); ++at) {
            PopupManager::Instance().ShowLoadingUI();
            // A table that has gone meanwhile is not brought back, and one whose process runs is passed at once.
            const LobbyTable* table = self->_tables.Find(keys[at]);
            if (!table || table->processID != 0)
                continue;
            self->StartTable(keys[at], kHeldTableSpacing * double(at));
            co_await Seconds(kHeldTableSpacing);
        }
        PopupManager::Instance().HideLoadingUI();
    }(this, std::move(keys)));
}

void LobbyRelay::StopHeldTables() {
    if (!_heldStarts.IsRunning())
        return;
    _heldStarts.Stop();
    PopupManager::Instance().HideLoadingUI();
}

void LobbyRelay::StartTable(int64_t gcKey, double delay) {
    const LobbyTable* existing = _tables.Find(gcKey);
    if ((existing && existing->processID != 0) || (!existing && _tables.Count() >= kMostTables))
        return;
    LobbyTable* table = _tables.Open(gcKey);
    if (!table)
        return;
    JQDebug::Log(kLog, "ExcuteTableProcess [{0}] Current Count [{1}] Time[{2}]", gcKey, _tables.Count(), Clock::Time());
    table->startTime = Clock::Time() - delay;
    table->token = NewToken();
    const int port = _nextPort++;
    // Without the relay, whatever else holds its port would be the table's lobby.
    if (_server.IsListening()) {
        const auto& opening = relay::Calls().openingFrame;
        const std::optional<QRect> frame = opening ? opening(gcKey) : std::nullopt;
        table->processID =
            _launcher.Start(gcKey, port, _server.Port(), table->token, frame ? WriteOpeningFrame(*frame) : QString());
    }
    if (table->processID != 0) {
        JQDebug::Log(kLog, "Start process!!! GCKey[{0}]", gcKey);
        return;
    }
    // No window will ever show this table: give up its tunnel and key.
    JQDebug::LogErr(kLog, "Can't start process!!! GCKey[{0}]", gcKey);
    Forget(gcKey, true);
    NetworkManager::Instance().req_relay_disconnect(gcKey);
}

void LobbyRelay::OnMessage(int connection, int16_t id, const QByteArray& body) {
    if (id == relay::kHandshakeId)
        return Handshake(connection, body);
    LobbyTable* table = _tables.FindByConnection(connection);
    if (!table) {
        JQDebug::LogErr(kLog, "A message [{0}] before the handshake", id);
        return _server.Close(connection);
    }
    if (const relay::Handler* handler = relay::detail::LobbyHandler(id))
        return (*handler)(table->gcKey, body);
    if (id == relay::kForceCloseRequestId) {
        JQDebug::Log(kLog, "Recv_P_Force_Table_Close_REQ_PC");
        Remove(table->gcKey);
        return;
    }
    PassRequest(*table, id, body);
}

// A request of a table goes to the server only on that table's own tunnel, whatever key its body names.
void LobbyRelay::PassRequest(const LobbyTable& table, int16_t id, QByteArrayView body) {
    const relay::Entry* entry = relay::Find(id);
    if (!entry || !IsRequest(*entry))
        return JQDebug::LogErr(kLog, "No request under relay id [{0}] GCKey[{1}]", id, table.gcKey);
    const auto request = relay::Decode(id, body);
    if (!request)
        return JQDebug::LogErr(kLog, "Recv_{0}_PC cannot be read [{1}]", entry->name, table.gcKey);
    if (request->gcKey != 0 && request->gcKey != table.gcKey)
        return JQDebug::LogErr(kLog, "Recv_{0}_PC names GCKey[{1}] from GCKey[{2}]", entry->name, request->gcKey,
                               table.gcKey);
    JQDebug::Log(kLog, "Recv_{0}_PC [{1}]", entry->name, table.gcKey);
    const MessageView message = request->message.message;
    relay::detail::RunRequestHooks(table.gcKey, message);
    // Sent as it stands: the table's window waits for the answer. A request whose answer the lobby's window waits for
    // too has a handler of its own, which asks with the request's own operation and so puts up its overlay here.

    const Channel* channel = FindChannel(message.header->high);
    NetworkManager& network = NetworkManager::Instance();
    if (channel && channel->tunnelled) {
        network.SendToTable(table.gcKey, message);
        if (AwaitsAnswer(message.header->message_id()))
            network.AwaitTableAnswer(table.gcKey);
    } else {
        network.SendToLogin(message);
    }
}

void LobbyRelay::Handshake(int connection, QByteArrayView body) {
    if (const LobbyTable* introduced = _tables.FindByConnection(connection))
        return JQDebug::LogErr(kLog, "A second handshake from GCKey[{0}]", introduced->gcKey);
    const auto shown = relay::ReadHandshake(body);
    LobbyTable* table = shown ? _tables.Find(shown->gcKey) : nullptr;
    const bool valid = table && table->processID != 0 && !table->connected && SameToken(table->token, shown->token);
    if (!valid) {
        // Another program on this machine, or a second handshake: it gets nothing, and no table is disturbed.
        JQDebug::LogErr(kLog, "Process Info is Null !!!! GCKey[{0}]", shown ? shown->gcKey : 0);
        return _server.Close(connection);
    }
    table->token.clear();
    table->connection = connection;
    table->windowHandle = shown->windowHandle;
    table->connected = true;
    JQDebug::Log(kLog, "OnConnectedComplete 2 GCKey[{0}] / Handle [{1}]", table->gcKey, table->windowHandle);
    Welcome(*table);
}

// What a new table process needs before its own messages, which follow from the next fixed step.
void LobbyRelay::Welcome(LobbyTable& table) {
    const int64_t gcKey = table.gcKey;
    const double delay = Clock::Time() - table.startTime;
    JQDebug::Log(kLog, "Send_P_Table_Open_Delay_INFO_PC Delay time [{0}] / GcKey [{1}]", delay, gcKey);
    _server.Send(table.connection, relay::kOpenDelayId, relay::WriteOpenDelay(static_cast<float>(delay)));

    NetworkManager& network = NetworkManager::Instance();
    network.lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
    // Club 0 has no club chips, and the server refuses to answer for it.
    if (table.clubNumber != 0)
        network.lcs_P_Get_Balance_REQ(_e_currency::vt_chip, table.clubNumber, true);

    // The hooks may send, which would otherwise queue behind what is waiting: they go first.
    std::deque<RelayFrame> waiting = std::exchange(table.queue, {});
    relay::detail::RunReady(gcKey);
    if (LobbyTable* still = _tables.Find(gcKey)) {
        for (RelayFrame& frame : waiting)
            still->queue.push_back(std::move(frame));
    }
    SendCount();
}

void LobbyRelay::SendCount() {
    const int count = _tables.StartedCount();
    JQDebug::Log(kLog, "BroadCast_P_Table_Count_INFO_PC Count[{0}]", count);
    SendToAll(relay::kTableCountId, relay::WriteCount(count));
}

void LobbyRelay::OnConnectionLost(int connection) {
    if (const LobbyTable* table = _tables.FindByConnection(connection))
        JQDebug::Log(kLog, "OnDisconnected GCKey[{0}]", table->gcKey);
}

void LobbyRelay::OnProcessExited(int64_t gcKey, int exitCode) {
    JQDebug::Log(kLog, "Table process ended GCKey[{0}] Code[{1}]", gcKey, exitCode);
    if (!_tables.Find(gcKey))
        return;
    Forget(gcKey, true);
    SendCount();
    NetworkManager::Instance().req_relay_disconnect(gcKey);
}

bool LobbyRelay::Remove(int64_t gcKey) {
    JQDebug::Log(kLog, "RemoveProcess GCKey [{0}] Count [{1}]", gcKey, _tables.Count());
    const LobbyTable* table = _tables.Find(gcKey);
    if (!table) {
        JQDebug::LogErr(kLog, "No process. GCKey [{0}]", gcKey);
        return false;
    }
    if (table->connected)
        _server.Send(table->connection, relay::kForceCloseId, relay::WriteKeyOnly(gcKey));
    _launcher.End(gcKey, GraceFor(*table));
    Forget(gcKey, false);
    JQDebug::Log(kLog, "Remove Table!! GCKey [{0}] Count [{1}]", gcKey, _tables.Count());
    SendCount();
    return true;
}

void LobbyRelay::CloseAll() {
    JQDebug::Log(kLog, "CloseAllTable");
    StopHeldTables();
    for (const auto& [key, table] : _tables.All()) {
        if (table.connected)
            _server.Send(table.connection, relay::kForceCloseId, relay::WriteKeyOnly(key));
        _launcher.End(key, GraceFor(table));
    }
    _launcher.EndAll(kGraceMs);
    std::vector<int64_t> keys;
    for (const auto& [key, table] : _tables.All())
        keys.push_back(key);
    for (const int64_t key : keys)
        Forget(key, false);
}

// A table told to quit keeps its connection until its process ends, so that it hears that.
void LobbyRelay::Forget(int64_t gcKey, bool closeConnection) {
    LobbyTable* table = _tables.Find(gcKey);
    if (!table)
        return;
    if (closeConnection && table->connection != 0)
        _server.Close(table->connection);
    _tables.Remove(gcKey);
    relay::detail::RunGone(gcKey);
}

void LobbyRelay::Disconnect() {
    CloseAll();
    SetTotalLockListCount(0);
    _server.Stop();
}

void LobbyRelay::BroadcastDisconnect() {
    JQDebug::Log(kLog, "BroadCast_Table_Disconnect_PC");
    SendToAll(relay::kDisconnectId, relay::WriteKeyOnly(0));
}

void LobbyRelay::SetSeated(int64_t gcKey, bool seated) {
    if (LobbyTable* table = _tables.Find(gcKey))
        table->seated = seated;
}

// A tournament's table is found by its tournament, as the player may have been moved to another table of it.
bool LobbyRelay::FocusOpenTable(uint32_t tableNumber, int32_t tournamentID) {
    int64_t gcKey = _tables.FindByNumber(tableNumber);
    if (tournamentID != 0) {
        const std::vector<int64_t> keys = _tables.OfTournament(tournamentID);
        gcKey = keys.empty() ? -1 : keys.front();
    }
    if (gcKey < 0)
        return false;
    FocusTable(gcKey);
    return true;
}

bool LobbyRelay::IsFocus() const {
    const auto& call = relay::Calls().isFocus;
    return !call || call();
}

void LobbyRelay::FocusLobby() {
    if (const auto& call = relay::Calls().focusLobby)
        call();
}

void LobbyRelay::FocusTable(int64_t gcKey) {
    if (const auto& call = relay::Calls().focusTable)
        call(gcKey);
}

void LobbyRelay::SetTitle(const QString& title) {
    if (const auto& call = relay::Calls().setTitle)
        call(title);
}

void LobbyRelay::RefreshTableTitle() {
    if (const auto& call = relay::Calls().refreshTableTitle)
        call();
}

} // namespace desktop
