#pragma once

// The road from the intro to the lobby. Setting a state runs its step inside the call: a step either sets the next
// state itself, or starts work whose end sets a later one. The reconnect popup re-enters the same road half way.

#include "boot/GameConfig.h"
#include "boot/startup/LoginController.h"
#include "framework/JQMonoSingleton.h"

class LoginManager final : public JQMonoSingleton<LoginManager> {
public:
    enum class State : int32_t {
        Unknown,
        Start_Intro,
        Check_FastCDN,
        Download_Config,
        Check_Config,
        WebCall_Config,
        Check_AssetBundleVersion,
        Download_AssetBundle,
        LS_Connect,
        LS_Reconnect,
        LS_SendData,
        LS_Login,
        LS_Login_Complete,
        SignUp,
        Change_LobbyScene
    };

    void SetState(State state);
    State GetState() const { return _curState; }

    LoginController& GetLoginController() { return _loginController; }

    // The login server has answered the version check.
    void OnVersionChecked(bool accepted);

    // Goes on from the web configuration in that zone, until the start-up runs again.
    void SelectZone(SERVERZONE zone);

private:
    void RunStep(State state);
    void CheckConfig();
    void SetZone(SERVERZONE zone);
    void CheckVersion();
    void SignIn();

    LoginController _loginController;
    RoutineHandle _versionWait;
    State _curState = State::Unknown;
};
