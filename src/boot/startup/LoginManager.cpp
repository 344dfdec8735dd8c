#include "boot/startup/LoginManager.h"

#include "boot/signin/LoginBySarveth.h"
#include "boot/signin/SignInSession.h"
#include "boot/startup/ServerTime.h"
#include "boot/views/GameUIManager.h"
#include "boot/views/IntroController.h"
#include "boot/views/SceneManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/session/ReconnectPopup.h"
#include "protocol/EnumName.h"

namespace {

constexpr double kVersionCheckTimeout = 15;

void ShowStep(const QString& text) {
    if (IntroController* intro = GameUIManager::Instance().GetIntroUI())
        intro->SetLoginStepText(text);
}

} // namespace

void LoginManager::SetState(State state) {
    _curState = state;
    JQDebug::Log("LoginManager", "SetState : [{0}]", EnumName(state));
    RunStep(state);
}

void LoginManager::RunStep(State state) {
    switch (state) {
    case State::Start_Intro:
        ShowStep("Start....");
        _loginController.Reset();
        SignInSession::Instance().Cancel();
        return SetState(State::Check_FastCDN);
    case State::Check_FastCDN: ShowStep("Check...."); return _loginController.Call_CheckFastCDN();
    case State::Download_Config: ShowStep("Download Config...."); return _loginController.Call_ConfigDownload();
    case State::Check_Config: return CheckConfig();
    case State::WebCall_Config:
        ShowStep(Terms::Get("install_shield_check1"));
        return _loginController.Call_WebConfig_sync();
    case State::Check_AssetBundleVersion: ShowStep({}); return SetState(State::LS_Connect);
    case State::Download_AssetBundle:
        ShowStep({});
        if (IntroController* intro = GameUIManager::Instance().GetIntroUI())
            intro->ShowAssetBundlePatcher(true);
        return;
    case State::LS_Connect:
    case State::LS_Reconnect:
        return NetworkManager::Instance().Connect(GameConfig::lsIp, GameConfig::lsPort, state == State::LS_Connect);
    case State::LS_SendData: return CheckVersion();
    case State::LS_Login: return SignIn();
    case State::SignUp: return PopupManager::Instance().ShowSignUpPopup();
    case State::Change_LobbyScene:
        PopupManager::Instance().ShowLoadingUI(true);
        return SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Lobby);
    case State::Unknown:
    case State::LS_Login_Complete: return;
    }
}

void LoginManager::CheckConfig() {
    if (GameConfig::IS_MAINTENANCE) {
        // A retry may have led here, and must not go on behind the notice.
        PopupManager::Instance().ClosePopup(PopupType::Reconnect);
        return PopupManager::Instance().ShowMaintenancePopup(GameConfig::MAINTENANCE_START, GameConfig::MAINTENANCE_END,
                                                             Terms::Get("maintenance_main"));
    }
    SetZone(SERVERZONE::REAL);
}

void LoginManager::SetZone(SERVERZONE zone) {
    GameConfig::SetPlayfabZone(zone);
    GameConfig::SetGameUrlzone(zone);
    SetState(State::WebCall_Config);
}

// The zone's web configuration names its own login server. A connect on a live link would do nothing, so the link to
// the last zone's is let go first.
void LoginManager::SelectZone(SERVERZONE zone) {
    NetworkManager::Instance().LetGo();
    SetZone(zone);
}

// The server-time answer ends the link's watch over owed answers, so a server that takes the link and then never
// answers the version check would leave the intro with nothing to tap for good. After this long the link counts as
// lost, which brings the retry popup.
void LoginManager::CheckVersion() {
    ServerTime::Request();
    NetworkManager::Instance().lcs_P_Check_Version_REQ();
    _versionWait.Stop();
    _versionWait = After(kVersionCheckTimeout, [this] {
        if (_curState == State::LS_SendData && !ReconnectPopup::IsInCharge())
            NetworkManager::Instance().DropLink();
    });
}

void LoginManager::OnVersionChecked(bool accepted) {
    _versionWait.Stop();
    if (accepted)
        SetState(State::LS_Login);
    else
        PopupManager::Instance().HideLoadingUI();
}

void LoginManager::SignIn() {
    const bool isRelogin = NetworkManager::Instance().isRelogin;
    if (isRelogin && SceneManager::Instance().GetCurrentSceneType() != E_SCENE_TYPE::Intro) {
        SignInSession::SendLogin(true);
        return SetState(State::LS_Login_Complete);
    }

    // The link was lost between the player's sign-in and its answer: the sign-in goes again, rather than leave the
    // player on the form that was already sent.
    if (isRelogin && SignInSession::IsLoginUnanswered()) {
        PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::Success);
        SignInSession::SendLogin(false);
        return SetState(State::LS_Login_Complete);
    }

    IntroController* intro = GameUIManager::Instance().GetIntroUI();
    if (!intro)
        return;
    intro->ShowAuth(true);
    intro->GetSignIn()->CheckAutoLogin();
    if (isRelogin)
        PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::Success);
}
