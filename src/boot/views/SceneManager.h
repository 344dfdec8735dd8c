#pragma once

// Decides what the player sees, and tells the servers when the app goes to the background and comes back.
// The intro and the lobby are scenes, so loading one destroys the other; the game room lies inside the lobby scene.

#include "framework/JQMonoSingleton.h"

#include <QDateTime>

enum class E_SCENE_TYPE { Unknown = -1, Intro, Lobby, GameRoom, Tutorial, MAX };

class SceneManager final : public JQMonoSingleton<SceneManager> {
public:
    using E_SCENE_TYPE = ::E_SCENE_TYPE;

    // Shows a registered view at once, or else loads its scene. The current type changes at once either way.
    void ChangeSceneType(E_SCENE_TYPE type);

    E_SCENE_TYPE GetCurrentSceneType() const { return _currentSceneType; }
    void SetCurrentSceneType(E_SCENE_TYPE type) { _currentSceneType = type; }

    // Empty for a view that is no scene.
    static QString GetSceneName(E_SCENE_TYPE type);

private:
    void OnApplicationPause(bool paused) override;

    void ShowIntro();
    void ShowLobby();
    void ShowGameRoom();
    void LoadScene(E_SCENE_TYPE type);
    Routine DoLoadScene(E_SCENE_TYPE type);
    void ProcessChangeLobby();

    void EnterBackground();
    void LeaveBackground();
    void EndSession();

    E_SCENE_TYPE _currentSceneType = E_SCENE_TYPE::Unknown;
    RoutineHandle _loading;
    QDateTime _backgroundSince; // invalid in the foreground
};
