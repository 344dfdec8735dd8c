#include "desktop/table/TableRelay.h"

#include "desktop/link/LinkMessages.h"
#include "desktop/link/RelayTiming.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableWarmUp.h"
#include "engine/Application.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/CommandManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"

namespace desktop {
namespace {

constexpr auto kLog = "PCTableNetworkManager";
TableRelay* current = nullptr;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

TableRelay* TableRelay::Current() {
    return current;
}

TableRelay::TableRelay() {
    current = this;
    _client.onConnected = [this] { OnConnected(); };
    _client.onDisconnected = [this] { OnLost(); };
    _client.onMessage = [this](int16_t id, const QByteArray& body) {
        // The handshake goes as soon as the window has its handle, and the lobby may have the table's first messages
        // waiting already, as for a held table after a re-login: those wait here until the table's scene is made.
        // Applied before it, they would find no table, and the table's first state would be lost.
        if (_early.empty() && !Scenes::IsLoading())
            Take(id, body);
        else
            _early.emplace_back(id, body);
    };
}

void TableRelay::Take(int16_t id, const QByteArray& body) {
    OnMessage(id, body);
    // A table process keeps no queue of its own: the lobby's queue has given each message its turn, one a frame.
    CommandManager::Instance().RunWaiting();
    TableWarmUp::AfterMessage();
    RelayTiming::Applied(id, body);
}

void TableRelay::Update() {
    if (_early.empty() || Scenes::IsLoading())
        return;
    auto [id, body] = std::move(_early.front());
    _early.pop_front();
    Take(id, body);
}

double TableRelay::StepsDue() const {
    return _early.empty() ? OnlyOnEvents : Polling;
}

TableRelay::~TableRelay() {
    if (current == this)
        current = nullptr;
    NetworkManager::Instance().transport = nullptr;
}

void TableRelay::Open(int64_t gcKey, quint16 relayPort, QString token) {
    _gcKey = gcKey;
    _token = std::move(token);
    NetworkManager::Instance().transport = this;
    CommandManager::Instance().AddGSCommandContainer(gcKey);
    JQDebug::Log(kLog, "SetupClient GCKey[{0}] / Port[{1}]", gcKey, relayPort);
    _client.Connect(relayPort);
}

void TableRelay::IntroduceNow() {
    // On the loopback interface a listening lobby takes the connection at once, whatever it is busy with: one not made
    // within this time is lost, as a refused one is.
    constexpr int kWaitMs = 500;
    if (!_lost && !_client.IsConnected() && _client.WaitConnected(kWaitMs))
        _client.Flush();
}

void TableRelay::Send(int16_t id, const QByteArray& body) {
    if (_client.IsConnected())
        _client.Send(id, body);
}

void TableRelay::OnConnected() {
    const auto& handle = relay::Calls().windowHandle;
    const int32_t windowHandle = handle ? handle() : 0;
    JQDebug::Log(kLog, "Recv_Table_Connect_PC GCKey [{0}] / Handle [{1}]", _gcKey, windowHandle);
    // The token is good for one handshake only.
    _client.Send(relay::kHandshakeId, relay::WriteHandshake({_gcKey, windowHandle, std::exchange(_token, {})}));
    FocusTable(_gcKey);
    RelayTiming::MarkDrawn([] { return !Probe::Find("Seat_0").empty(); });
}

// The table stays as it was; no answer can come any more, so nothing may wait for one.
void TableRelay::OnLost() {
    if (std::exchange(_lost, true))
        return;
    JQDebug::Log(kLog, "OnDisconnected GCKey[{0}] / [{1}]", _gcKey, TrueOrFalse(_client.IsConnected()));
    _client.Disconnect();
    PopupManager::Instance().HideLoadingUI(true);
    TableWarmUp::Stop();
}

void TableRelay::OnMessage(int16_t id, const QByteArray& body) {
    if (id == relay::kDisconnectId)
        return OnLost();
    if (id == relay::kOpenDelayId) {
        if (const auto delay = relay::ReadOpenDelay(body)) {
            _openDelay = *delay;
            JQDebug::Log(kLog, "Recv_P_Table_Open_Delay_INFO_PC Time [{0}]", _openDelay);
        }
        return;
    }
    if (const relay::Handler* handler = relay::detail::TableHandler(id)) {
        if (const auto gcKey = relay::ReadKey(body))
            (*handler)(*gcKey, body);
        return;
    }
    if (id == relay::kForceCloseId) {
        JQDebug::Log(kLog, "Recv_P_Force_Table_Close_RES_PC");
        return Application::Quit();
    }
    Apply(id, body);
}

// The server message again, as if it had come through the table's tunnel or the login link.
void TableRelay::Apply(int16_t id, const QByteArray& body) {
    const relay::Entry* entry = relay::Find(id);
    if (!entry || entry->kind != relay::Kind::Mirror) {
        JQDebug::Log(kLog, "Nothing here takes relay id [{0}]", id);
        return;
    }
    const auto decoded = relay::Decode(id, body);
    if (!decoded) {
        JQDebug::LogErr(kLog, "Recv_{0}_PC cannot be read", entry->name);
        // An answer to this table's own request still ends its wait, as its dispatch would have.
        const auto& rows = NetworkManager::Instance().PacketProcess().Rows();
        const auto row = rows.find(entry->make().message.header->message_id());
        if (row != rows.end() && row->second.overlay != OverlayRule::Keep)
            PopupManager::Instance().HideLoadingUI();
        return;
    }
    const MessageView message = decoded->message.message;
    const Channel* channel = FindChannel(message.header->high);
    const bool tunnelled = channel && channel->tunnelled;
    QByteArray bytes;
    const bool written =
        tunnelled ? pk_encoder::relay_write(message, decoded->gcKey, bytes) : pk_encoder::write(message, bytes);
    if (!written)
        return JQDebug::LogErr(kLog, "Recv_{0}_PC is too long to apply", decoded->message.name);
    Veltrane_PacketProcess& dispatch = NetworkManager::Instance().PacketProcess();
    if (tunnelled)
        dispatch.Dispatch(message.header->message_id(), bytes, decoded->gcKey);
    else
        dispatch.Dispatch(message.header->message_id(), bytes);
}

void TableRelay::SendToLogin(MessageView message) {
    SendRequest(_gcKey, message);
}

void TableRelay::SendToLoginFor(int64_t gcKey, MessageView message) {
    SendRequest(gcKey, message);
}

void TableRelay::SendToTable(int64_t gcKey, MessageView message) {
    SendRequest(gcKey, message);
}

void TableRelay::SendRequest(int64_t gcKey, MessageView message) {
    const relay::Entry* entry = relay::FindMirror(message.header->message_id());
    if (!entry) {
        JQDebug::LogErr(kLog, "No relay for request [{0}]", message.header->message_id());
        return PopupManager::Instance().HideLoadingUI();
    }
    if (const auto body = relay::Encode(*entry, gcKey, message))
        Send(entry->id, *body);
    else
        JQDebug::LogErr(kLog, "Send_{0}_PC cannot be written GCKey[{1}]", entry->name, gcKey);
}

bool TableRelay::IsFocus() const {
    const auto& call = relay::Calls().isFocus;
    return !call || call();
}

void TableRelay::FocusLobby() {
    if (const auto& call = relay::Calls().focusLobby)
        call();
}

void TableRelay::FocusTable(int64_t gcKey) {
    if (const auto& call = relay::Calls().focusTable)
        call(gcKey);
}

void TableRelay::SetTitle(const QString& title) {
    if (const auto& call = relay::Calls().setTitle)
        call(title);
}

void TableRelay::RefreshTableTitle() {
    if (const auto& call = relay::Calls().refreshTableTitle)
        call();
}

// Unless the table window says otherwise: an empty table is let go of at once, any other is left at its server,
// whose answer closes the tunnel and then this process.
void TableRelay::RequestClose(int64_t gcKey, bool direct) {
    if (const auto& call = relay::Calls().requestClose)
        return call(gcKey, direct);
    if (direct)
        Send(relay::kForceCloseRequestId, relay::WriteKeyOnly(_gcKey));
    else
        NetworkManager::Instance().conn_P_Close_REQ(gcKey);
}

void TableRelay::RequestRegistrationCancel(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) {
    if (const auto& call = relay::Calls().requestRegistrationCancel)
        call(gcKey, tournamentID, tableNumber);
}

void TableRelay::RequestLiveEvents() {
    if (const auto& call = relay::Calls().requestLiveEvents)
        call();
}

} // namespace desktop
