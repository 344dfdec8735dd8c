// The life of the login-server link. The tunnels are in NetworkManagerTables.cpp.

#include "net/NetworkManager.h"

#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/device/SoundManager.h"
#include "engine/Clock.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/CommandManager.h"
#include "net/DesktopLink.h"
#include "net/Transport.h"
#include "net/Veltrane_PacketProcess.h"
#include "net/session/ReconnectPopup.h"
#include "net/zq_network/Networker.h"
#include "sdk/Util.h"

#include <cmath>

namespace {

constexpr auto kLog = "NetworkManager";

ScramblerSettings ConfiguredScrambler() {
    const Settings::Scrambler& configured = Settings::Get().scrambler;
    ScramblerSettings settings;
    settings.adders = configured.adders.value_or(settings.adders);
    settings.multipliers = configured.multipliers.value_or(settings.multipliers);
    settings.fillerSeed = configured.seed.value_or(settings.fillerSeed);
    settings.taps = configured.taps.value_or(settings.taps);
    return settings;
}

} // namespace

NetworkManager::NetworkManager()
    : _net(std::make_unique<Networker>(static_cast<callback_app&>(*this), false, ConfiguredScrambler())),
      _packetprocess(std::make_unique<Veltrane_PacketProcess>()) {
    _packetprocess->onUnreadable = [this](uint32_t id, int64_t gcKey) { OnUnreadable(id, gcKey); };
}

NetworkManager::~NetworkManager() = default;

void NetworkManager::Awake() {
    // So that it already takes part in the frame in which the first message arrives.
    CommandManager::Instance();
}

void NetworkManager::EarlyUpdate() {
    // The server expects its pings in real time, whatever the time scale.
    _net->Update(Clock::UnscaledDelta());
    _net->PopPacket();
}

std::optional<int64_t> NetworkManager::EventTaken() const {
    return _net->LastTaken();
}

double NetworkManager::StepsDue() const {
    if (_net->HasEvents())
        return Clock::Time();
    // The pings and time-outs count real seconds, and fall due whether or not anything else wakes the loop.
    const double dueIn = _net->DueIn();
    return std::isfinite(dueIn) ? Clock::Time() + dueIn * Clock::TimeScale() : OnlyOnEvents;
}

void NetworkManager::OnApplicationQuit() {
    _logout = true;
    DropLink();
}

void NetworkManager::SendToLogin(MessageView message) {
    _lastSentTo.reset();
    if (transport)
        transport->SendToLogin(message);
    else
        _net->ls_send(message);
}

void NetworkManager::SendToLoginFor(int64_t gcKey, MessageView message) {
    if (!transport)
        return SendToLogin(message);
    _lastSentTo.reset();
    transport->SendToLoginFor(gcKey, message);
}

void NetworkManager::SendToTable(int64_t gcKey, MessageView message) {
    _lastSentTo = gcKey;
    if (transport)
        transport->SendToTable(gcKey, message);
    else
        _net->session_send(gcKey, message);
}

void NetworkManager::ShowOverlay(Overlay overlay) {
    RequestSender::ShowOverlay(overlay);
    // The link, or the tunnel, is then given up if it falls silent before the answer comes.
    if (overlay == Overlay::None || transport)
        return;
    if (_lastSentTo)
        _net->session_await(*_lastSentTo, true);
    else
        _net->ls_await(true);
}

void NetworkManager::AwaitTableAnswer(int64_t gcKey) {
    if (!transport)
        _net->session_await(gcKey, true);
}

void NetworkManager::Connect(const QString& ip, int port, bool showLoading) {
    // The login that follows the handshake names the device's address.
    GlobalFunction::ResolveMyIP();
    _net->ls_create(ip, port);
    JQDebug::Log(kLog, "Connect {0}", ErrorName(_net->ls_connect()));
    if (showLoading)
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME, true);
}

void NetworkManager::DropLink() {
    _net->ls_disconnect();
}

void NetworkManager::Disconnect() {
    // With no loss to come, the flag would stay set and hide the next real one.
    if (_net->IsDown())
        return EndSession();
    _logout = true;
    DropLink();
}

void NetworkManager::LetGo() {
    if (_net->IsDown())
        return;
    _lettingGo = true;
    DropLink();
}

void NetworkManager::Logout() {
    Preferences::SetInt("KeepLogin", 0);
    AccountManager& account = AccountManager::Instance();
    account.ResetSequence();
    account.isCheckedLinkEmail = false;
    SoundManager::Instance().StopLoopSound();
    isRelogin = false;
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->Disconnect();
    sarveth::Util::LogOut({sarveth::Platform::FaceBook, sarveth::Platform::Google});

    // Last, because the intro may start at once and must not find the kept login.
    Disconnect();
}

void NetworkManager::EndSession() {
    hooks.tournaments.forgetAccount();
    hooks.clubs.forgetAccount();
    hooks.startUp.returnToIntro();
}

void NetworkManager::OnConnected() {
    PopupManager::Instance().HideLoadingUI();
    JQDebug::Log(kLog, "OnConnected");
    _isLsConnected = true;
    hooks.startUp.linkUp();
}

void NetworkManager::OnDisconnected() {
    PopupManager::Instance().HideLoadingUI();
    JQDebug::Log(kLog, "OnDisconnected");
    _isLsConnected = false;
    hooks.tables.forgetTables();
    // The entries under way went with the link: their addresses will not come, or their tunnels are gone. A record
    // kept would hold its slot, and in the desktop edition its table key, for good.
    _tabledataInfo.clear();
    _entering.clear();
    _opening.clear();
    CommandManager::Instance().ClearGSCommand();
    hooks.tournaments.abandonReEntry();
    hooks.clubs.linkLost();

    if (std::exchange(_lettingGo, false)) {
        return;
    } else if (std::exchange(_logout, false)) {
        EndSession();
    } else if (!ReconnectPopup::IsInCharge()) {
        OnLinkLost();
    }
}

void NetworkManager::OnLinkLost() {
    isRelogin = true;
    PopupManager::Instance().ShowReconnectPopup(ReconnectPopup::Type::Reconnecting);
    if (DesktopLink* desktop = DesktopLink::Current()) {
        desktop->BroadcastDisconnect();
        desktop->FocusLobby();
    }
}

void NetworkManager::OnRecved(uint16_t category, uint16_t number, const PacketObject& packet) {
    const uint32_t id = Macro::PTYPE_DECLARE(category, number);
    if (_packetprocess->IsAnswer(id))
        _net->ls_await(false);
    _packetprocess->Dispatch(id, packet._data);
}

void NetworkManager::OnRelayRecved(int64_t gcKey, uint16_t category, uint16_t number, const PacketObject& packet) {
    const uint32_t id = Macro::PTYPE_DECLARE(category, number);
    if (_packetprocess->IsAnswer(id))
        _net->session_await(gcKey, false);
    _packetprocess->Dispatch(id, packet._data, gcKey);
}

void NetworkManager::OnErrorLog(const QString& text) {
    JQDebug::LogErr(kLog, text);
}
