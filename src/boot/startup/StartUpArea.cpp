/*
 * Ties the connection to the start-up: answers from the server are routed to LoginManager or
 * ServerTime, and the session's hooks are turned into LoginManager states and scene changes. The
 * two register functions fill in the tables they are handed, and the rest runs later, when a
 * packet arrives or a hook is called.
 */
#include "boot/startup/StartUpArea.h"

#include "boot/startup/LoginManager.h"
#include "boot/startup/ServerTime.h"
#include "boot/views/SceneManager.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"

using State = LoginManager::State;

namespace {

struct Cmd_P_Check_Version_RES {
    static void Run(const P_Check_Version_RES& info) {
        JQDebug::Log("Cmd_P_Check_Version_RES", "RunCommand");
        // ShowError's result is taken as true for an error, so it is negated to mean accepted.
        LoginManager::Instance().OnVersionChecked(!GlobalFunction::ShowError(info.errCd, "Cmd_P_Check_Version_RES"));
    }
};

struct Cmd_P_Server_Time_RES {
    static void Run(const P_Server_Time_RES& info) {
        JQDebug::Log("Cmd_P_Server_Time_RES", "RunCommand");
        ServerTime::Apply(info);
    }
};

struct Cmd_P_Maintenance_INFO {
    static void Run(const P_Maintenance_INFO& info) {
        JQDebug::Log("Cmd_P_Maintenance_INFO", "RunCommand");
        LoginManager::Instance().GetLoginController().CheckWhiteList(info.maintenance_no);
    }
};

struct Cmd_P_App_BackGround_RES {
    static void Run(const P_App_BackGround_RES& info) {
        JQDebug::Log("Cmd_P_App_BackGround_RES", "RunCommand");
        GlobalFunction::ShowError(info.errCd, "Cmd_P_App_BackGround_RES");
    }
};

struct Cmd_P_App_Front_RES {
    static void Run(const P_App_Front_RES& info) {
        JQDebug::Log("Cmd_P_App_Front_RES", "RunCommand");
        GlobalFunction::ShowError(info.errCd, "Cmd_P_App_Front_RES");
    }
};

// An attempt that is still under way is left to finish, or a slow line would never get through.
void RetryConfiguration() {
    // The retry starts at the configuration file, so the maintenance flag is read afresh before
    // the web configuration is called.
    LoginManager& login = LoginManager::Instance();
    if (!login.GetLoginController().IsBusy())
        login.SetState(State::Download_Config);
}

// The tables' views go with the lobby scene.
void ReturnToIntro() {
    // Comes before the scene change, so that no table is still held when its view goes.
    NetworkManager::Instance().hooks.tables.forgetTables();
    SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Intro);
}

SessionHooks::View CurrentView() {
    switch (SceneManager::Instance().GetCurrentSceneType()) {
    case E_SCENE_TYPE::Lobby: return SessionHooks::View::Lobby;
    case E_SCENE_TYPE::GameRoom: return SessionHooks::View::GameRoom;
    case E_SCENE_TYPE::Tutorial: return SessionHooks::View::Tutorial;
    // Any other scene counts as the intro.
    default: return SessionHooks::View::Intro;
    }
}

} // namespace

void RegisterStartUpRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Check_Version_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Server_Time_RES::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Maintenance_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_App_BackGround_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_App_Front_RES::Run, OverlayRule::Hide);
}

void RegisterStartUpHooks(SessionHooks& hooks) {
    // The hooks look up the singletons when called, so registering does not touch LoginManager.
    // linkUp starts the version check, and reconnect repeats the connection to the host and port
    // in GameConfig.
    hooks.startUp = {
        .linkUp = [] { LoginManager::Instance().SetState(State::LS_SendData); },
        .reconnect = [] { LoginManager::Instance().SetState(State::LS_Reconnect); },
        .downloadConfig = RetryConfiguration,
        .returnToIntro = ReturnToIntro,
        .currentView = CurrentView,
    };
}
