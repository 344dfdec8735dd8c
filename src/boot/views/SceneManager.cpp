#include "boot/views/SceneManager.h"

#include "boot/AccountManager.h"
#include "boot/signin/SignInSession.h"
#include "boot/startup/ServerTime.h"
#include "boot/views/GameUIManager.h"
#include "boot/views/IntroController.h"
#include "engine/Stage.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/session/HeldTables.h"

namespace {

constexpr int64_t kLongestBackgroundStayMs = 300'000;
// The desktop edition has more slots, but is never suspended.
constexpr int64_t kPhoneSlots = 4;

} // namespace

QString SceneManager::GetSceneName(E_SCENE_TYPE type) {
    if (type == E_SCENE_TYPE::Intro)
        return "Veltrane_Intro";
    if (type == E_SCENE_TYPE::Lobby)
        return DesktopLink::Current() ? "PCLobby" : "Veltrane_Lobby";
    return {};
}

void SceneManager::ChangeSceneType(E_SCENE_TYPE type) {
    // The session is over and the lobby scene about to go: its last table closing must not bring it back.
    if (_currentSceneType == E_SCENE_TYPE::Intro && _loading.IsRunning() && GameUIManager::Instance().GetLobbyView())
        return;

    _currentSceneType = type;
    if (type == E_SCENE_TYPE::Intro)
        ShowIntro();
    else if (type == E_SCENE_TYPE::Lobby)
        ShowLobby();
    else if (type == E_SCENE_TYPE::GameRoom)
        ShowGameRoom();
}

void SceneManager::ShowIntro() {
    // The session can end while the lobby loads under its locked overlay. That load is dropped here, and with it the
    // one hide that ends the lock: the intro would stay covered, and every later answer's hide would be ignored.
    PopupManager::Instance().HideLoadingUI(true);
    IntroController* intro = GameUIManager::Instance().GetIntroUI();
    if (!intro || Scenes::IsLoading())
        return LoadScene(E_SCENE_TYPE::Intro);
    _loading.Stop();
    intro->SetInit();
}

void SceneManager::ShowLobby() {
    LobbyView* lobby = GameUIManager::Instance().GetLobbyView();
    if (!lobby)
        return LoadScene(E_SCENE_TYPE::Lobby);
    lobby->SetActive(true);
    ProcessChangeLobby();
}

void SceneManager::ShowGameRoom() {
    if (LobbyView* lobby = GameUIManager::Instance().GetLobbyView()) {
        lobby->SetActive(false);
        lobby->StopPageUpdates();
    }
}

void SceneManager::LoadScene(E_SCENE_TYPE type) {
    _loading.Stop();
    _loading = StartRoutine(DoLoadScene(type));
}

Routine SceneManager::DoLoadScene(E_SCENE_TYPE type) {
    co_await NextFrame();
    Scenes::Load(GetSceneName(type));
    // The pause also lets the new views start and register themselves.
    do
        co_await Seconds(0.05);
    while (Scenes::IsLoading());

    if (type == E_SCENE_TYPE::Lobby) {
        // The start-up locked the overlay for the length of the load.
        PopupManager::Instance().HideLoadingUI(true);
        ProcessChangeLobby();
    }
}

void SceneManager::ProcessChangeLobby() {
    NetworkManager& network = NetworkManager::Instance();
    // The reconnect popup does all this once the login is back.
    if (network.isRelogin)
        return;
    HeldTables::ReopenLockList();
    if (LobbyView* lobby = GameUIManager::Instance().GetLobbyView())
        lobby->RestartPageUpdates();
    network.lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
    network.lcs_P_InBox_Cnt_REQ();
    network.lcs_P_PupUpList_REQ();
    network.lcs_P_Live_Event_REQ();
}

void SceneManager::OnApplicationPause(bool paused) {
    if (paused)
        return EnterBackground();
    const QDateTime since = std::exchange(_backgroundSince, {});
    if (since.isValid() && since.msecsTo(GlobalFunction::GetCurrentUTCTime()) > kLongestBackgroundStayMs)
        EndSession();
    else
        LeaveBackground();
}

void SceneManager::EnterBackground() {
    _backgroundSince = GlobalFunction::GetCurrentUTCTime();
    NetworkManager& network = NetworkManager::Instance();
    if (!network.IsLsConnected())
        return;
    network.lcs_P_App_BackGround_REQ();
    GameRoomView* gameRoom = GameUIManager::Instance().GetGameRoomView();
    for (int64_t gcKey = 1; gameRoom && gcKey <= kPhoneSlots; ++gcKey) {
        if (network.hooks.tables.hasTable(gcKey) && gameRoom->ClosePopupsForBackground(gcKey))
            network.game_P_App_GS_BackGround_REQ(gcKey);
    }
}

void SceneManager::LeaveBackground() {
    NetworkManager& network = NetworkManager::Instance();
    if (!network.IsLsConnected())
        return;
    network.lcs_P_App_Front_REQ();
    for (int64_t gcKey = 1; gcKey <= kPhoneSlots; ++gcKey) {
        if (network.hooks.tables.hasTable(gcKey))
            network.game_P_App_GS_Front_REQ(gcKey);
    }
    ServerTime::Request();
}

// Unlike a logout this leaves the kept login, so the intro signs in again by itself.
void SceneManager::EndSession() {
    PopupManager::Instance().CloseAllPopup();
    AccountManager& account = AccountManager::Instance();
    account.ResetSequence();
    account.isCheckedLinkEmail = false;
    SignInSession::SignOutOfProviders();

    NetworkManager& network = NetworkManager::Instance();
    network.isRelogin = false;
    network.Disconnect();
}
