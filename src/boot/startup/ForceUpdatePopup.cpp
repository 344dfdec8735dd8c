#include "boot/OverlaidWebCall.h"
#include "boot/device/SoundManager.h"
#include "boot/startup/ConfigApi.h"
#include "boot/startup/LoginManager.h"
#include "boot/startup/StartUpGates.h"
#include "boot/views/SceneManager.h"
#include "engine/Application.h"
#include "engine/Widgets.h"
#include "engine/services/Address.h"
#include "engine/services/Desktop.h"
#include "engine/services/Settings.h"
#include "framework/Device.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// Sends the player to the store. A recommended update can be skipped, and the start-up then goes on.
class ForceUpdatePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const bool shown = InstantiatePopup::ShowPopup();
        NoUseOnAosBack();
        const bool forced = static_cast<UpdateNeed>(GetParam().GetInt("Type")) != UpdateNeed::Recommended;
        _goForceUpdate.SetActive(forced);
        _goRecommandUpdate.SetActive(!forced);
        _buttonSkip.SetActive(!forced);
        SoundManager::Instance().PlaySound(Sound::Popup);
        StartRoutine(DoGetMarketUrl());
        return shown;
    }

private:
    void Awake() override {
        _buttonOK.OnClick(this, &ForceUpdatePopup::OnClickOK);
        _buttonSkip.OnClick(this, &ForceUpdatePopup::OnClickSkip);
    }

    Routine DoGetMarketUrl() {
        const WebAnswer answer = co_await WebApi::WithOverlay(ConfigApi::Call(ConfigApi::Operation::StorePage));
        const QString url = answer.json["url"].toString();
        if (answer.Succeeded() && Address::IsWeb(QUrl(url)))
            _url = url;
    }

    void OnClickOK() {
        UIUtil::PlayClick();
        // Where no browser takes the store page, the player is told and given its address: the app stays, or that word
        // would go with it, and OK tries again.
        if (!OpenUrl(_url))
            return;
        // An iOS app may not end itself.
        if (GlobalFunction::IsInIOS())
            SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Intro);
        else
            Application::Quit();
    }

    void OnClickSkip() {
        if (IsClose())
            return;
        UIUtil::PlayClick();
        ClosePopup();
        LoginManager::Instance().GetLoginController().CallCheckdailyBonusVersion();
    }

    UI_FIELD(Node, _goForceUpdate);
    UI_FIELD(Node, _goRecommandUpdate);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonSkip);

    QString _url = Settings::Get().storePage;
};

} // namespace

REGISTER_BEHAVIOUR(ForceUpdatePopup);
