#include "net/session/ReconnectPopup.h"

#include "engine/Application.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/session/HeldTables.h"
#include "protocol/EnumName.h"

REGISTER_BEHAVIOUR(ReconnectPopup);

namespace {

using View = SessionHooks::View;

constexpr double kRetryPeriod = 3;
constexpr double kRetryWindow = 20;
constexpr double kSuccessDisplayTime = 2;
// Reconnecting, Fail, and then one more round before Try Again leads back to the intro.
constexpr int kMaxShows = 3;

// The tables on screen belong to the lost link.
void RemoveStaleTables(const SessionHooks::Tables& tables) {
    if (DesktopLink* desktop = DesktopLink::Current()) {
        desktop->Disconnect();
        desktop->SetupServer();
    } else {
        tables.removeAllTables();
    }
    tables.releaseAllSlots();
}

void ResendLobbyRequests(NetworkManager& network) {
    network.lcs_P_PupUpList_REQ();
    network.lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
    network.lcs_P_InBox_Cnt_REQ();
    network.hooks.lobby.restartPage();
}

} // namespace

bool ReconnectPopup::IsInCharge() {
    const auto* popup = PopupManager::Instance().GetInstantiatePopup<ReconnectPopup>(PopupType::Reconnect);
    return popup && !popup->IsClose() && popup->_type != Type::Success;
}

void ReconnectPopup::Awake() {
    _buttonTryAgain.OnClick(this, &ReconnectPopup::OnClickTryAgain);
    _buttonQuit.OnClick(this, [] { Application::Quit(); });
    _buttonDontTouch.OnClick(this, &ReconnectPopup::OnClickDontTouch);
}

bool ReconnectPopup::ShowPopup() {
    InstantiatePopup::ShowPopup();
    NoUseOnAosBack();
    ++_reTryCount;
    SetType(GetParam().Get<Type>("Type", Type::Reconnecting));
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->FocusLobby();
    return true;
}

void ReconnectPopup::SetType(Type type) {
    JQDebug::Log("ReconnectPopup", "SetType [{0}]", EnumName(type));
    _type = type;
    _pending.Stop();

    const bool success = type == Type::Success;
    const bool failed = type == Type::Fail;
    _textMsg.SetText(Terms::Get(success ? "Disconnect_msg2" : failed ? "Disconnect_msg3" : "Disconnect_msg1"));
    _goWaiting.SetActive(!success && !failed);
    _goSuccess.SetActive(success);
    _goFail.SetActive(failed);
    _goButtons.SetActive(failed);

    if (success) {
        // A loss while this still shows is a new one, with all its tries.
        _reTryCount = 0;
        ResendReqByCurrentPage();
        _pending = After(kSuccessDisplayTime, [this] { ClosePopup(); });
    } else if (!failed) {
        _pending = StartRoutine(KeepRetrying());
        // The configuration has only just failed, so it waits for its first turn.
        if (type == Type::Reconnecting)
            Retry();
    }
}

Routine ReconnectPopup::KeepRetrying() {
    const double startTime = Clock::Time();
    co_await Seconds(kRetryPeriod);
    while (Clock::Time() - startTime <= kRetryWindow) {
        Retry();
        co_await Seconds(kRetryPeriod);
    }
    PopupManager::Instance().ShowReconnectPopup(Type::Fail);
}

void ReconnectPopup::Retry() const {
    const SessionHooks::StartUp& startUp = NetworkManager::Instance().hooks.startUp;
    if (_type == Type::GetWebConfig)
        startUp.downloadConfig();
    else
        startUp.reconnect();
}

void ReconnectPopup::ResendReqByCurrentPage() const {
    NetworkManager& network = NetworkManager::Instance();
    const View view = network.hooks.startUp.currentView();
    JQDebug::Log("ResendReqByCurrentPage", "[{0}]", EnumName(view));
    PopupManager::Instance().CloseAllPopup(PopupType::Reconnect);

    if (view == View::Lobby || view == View::GameRoom) {
        RemoveStaleTables(network.hooks.tables);
        // The server ended the lobby's lists with the old link. The lobby is on screen now, and stays there if the held
        // tables turn out to be gone; the desktop edition's lobby window stays beside the reopened table windows.
        // Either way its list would otherwise never move again. A lobby that comes back from the game room is entered
        // while the re-login is still under way, and so asks for nothing itself: without the requests here it would
        // show the balance from before the tables were closed.
        if (HeldTables::ReopenLockList())
            network.hooks.lobby.restartPage();
        else
            ResendLobbyRequests(network);
    }
    network.isRelogin = false;
}

void ReconnectPopup::OnClickTryAgain() {
    NetworkManager& network = NetworkManager::Instance();
    // Either way a link that is still up, its re-login refused, has to go: it would block every new attempt.
    if (network.hooks.startUp.currentView() != View::Intro && _reTryCount < kMaxShows) {
        network.DropLink();
        PopupManager::Instance().ShowReconnectPopup(Type::Reconnecting);
    } else {
        network.isRelogin = false;
        // Popups outlive the lobby, and none of them belongs on the intro: a shop left open there would ask a link
        // that is gone.
        PopupManager::Instance().CloseAllPopup(PopupType::Reconnect);
        ClosePopup();
        network.Disconnect();
    }
}

void ReconnectPopup::OnClickDontTouch() {
    if (_type == Type::Success)
        ClosePopup();
}
