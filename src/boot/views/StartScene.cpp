// The first scene: the run's one-time set-up, and the splash that leads to the intro.

#include "boot/DataManager.h"
#include "boot/device/CrashReporter.h"
#include "boot/views/SceneManager.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/services/ScreenAwake.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "net/DesktopLink.h"
#include "sdk/Util.h"

namespace {

class StartUp final : public Behaviour {
    void Awake() override {
        JQDebug::Log("StartUp", "MultiClient [{0}]", DesktopLink::Current() ? "True" : "False");
        DataManager::SetSite(SiteType::Qyl);
        if (!CrashReporter::Current()->Start(Settings::Get().crashReporterKey))
            JQDebug::Log("StartUp", "No crash reporter is available");
        if (sarveth::Util::CreateSarvethGameObject(sarveth::Zone::REAL))
            JQDebug::Log("StartUp", "Create Sarveth Done - REAL");
        ScreenAwake::Hold();

        for (const E_SCENE_TYPE scene : {E_SCENE_TYPE::Intro, E_SCENE_TYPE::Lobby})
            Templates::Preload("scenes/" + SceneManager::GetSceneName(scene));
    }
};

class SplashScreen final : public Behaviour {
    static constexpr double kFadeIn = 1;
    static constexpr double kStay = 1;
    static constexpr double kFadeOut = 1;

    void Awake() override {
        _image.SetAlpha(0);
        Animate(_image)
            .FadeTo(1, kFadeIn, Ease::Linear)
            .Then()
            .Delay(kStay)
            .Then()
            .FadeTo(0, kFadeOut, Ease::Linear)
            .OnComplete([] { SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Intro); });
    }

    UI_FIELD(Node, _image);
};

} // namespace

REGISTER_BEHAVIOUR(StartUp);
REGISTER_BEHAVIOUR(SplashScreen);
