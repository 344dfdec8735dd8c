#include "boot/views/IntroController.h"

#include "boot/signin/LoginBySarveth.h"
#include "boot/startup/LoginManager.h"
#include "boot/update/APKDownloader.h"
#include "boot/views/GameUIManager.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/services/Settings.h"
#include "framework/Device.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

namespace {

constexpr double kRevealTime = 0.3;

class VersionText final : public Behaviour {
    void Awake() override { Root().As<Label>().SetText("Ver " + GlobalFunction::GetAppVersion()); }
};

} // namespace

REGISTER_BEHAVIOUR(IntroController);
REGISTER_BEHAVIOUR(VersionText);

void IntroController::Awake() {
    _buttonZones.SetActive(Settings::Get().developer);
    _buttonZones.OnClick(this, [this] {
        UIUtil::PlayClick();
        Instantiate("Intro/ZonePanel", Root());
    });
}

void IntroController::Start() {
    GameUIManager::Instance().SetIntroUI(this);
    SetInit();
}

void IntroController::Update() {
    if (Input::BackPressed())
        PopupManager::Instance().OnAOSBack();
}

void IntroController::SetInit() {
    ShowAuth(false);
    ShowAssetBundlePatcher(false);
    LoginManager::Instance().SetState(LoginManager::State::Start_Intro);
}

void IntroController::SetLoginStepText(const QString& text) {
    _textLoginStep.SetText(text);
}

void IntroController::ShowAuth(bool show) {
    const Node panel = _goAuth->Root();
    if (panel.IsActiveSelf() == show)
        return;
    panel.SetActive(show);
    _goProgress.SetActive(!show);
    if (!show) {
        Animate(_goLogo).OffsetTo({}, kRevealTime);
        return;
    }
    Animate(_goLogo).MoveTo(_markerLogoAboveAuth.Position(), kRevealTime, Ease::OutCubic);
    panel.SetAlpha(0);
    Animate(panel).FadeTo(1, kRevealTime, Ease::InQuad);
}

void IntroController::ShowAssetBundlePatcher(bool show) {
    _goAssetBundlePatcher.SetActive(false);
    _goAssetBundlePatcher.Destroy();
    if (show)
        _goAssetBundlePatcher = Instantiate("Intro/AssetPatcher", Root());
    _goProgress.SetActive(!show && !_goAuth->Root().IsActiveSelf());
}

void IntroController::ShowAPKDownLoad(const QString& address) {
    ShowAuth(false);
    ShowAssetBundlePatcher(false);
    _goProgress.SetActive(false);
    if (!_APKDownloader)
        _APKDownloader = Instantiate<APKDownloader>("Intro/PackageDownload", Root());
    _APKDownloader->Start_APKDownLoad(address);
}
