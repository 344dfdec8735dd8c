#include "boot/device/SoundManager.h"
#include "engine/Application.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/TimeText.h"

namespace {

// The window in the device's time, or nothing when either end is no date.
QString WindowText(const QString& startText, const QString& endText) {
    const QDateTime start = GlobalFunction::ParseDateTime(startText).toLocalTime();
    const QDateTime end = GlobalFunction::ParseDateTime(endText).toLocalTime();
    if (!start.isValid() || !end.isValid())
        return {};
    return GlobalFunction::GetTimeString_noSec(start) + " ~ " + GlobalFunction::GetTimeString_noSec(end);
}

// Where start-up ends while the service is down. Its one button quits.
class MaintenancePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        // A window that does not read is left out, not the notice: start-up stops here either way, and without it
        // the player would face a screen that never moves on and never says why.
        const QString window = WindowText(GetParam().GetString("start"), GetParam().GetString("end"));
        _textMaintenanceTime.SetText(window);
        _goMaintenanceTime.SetActive(!window.isEmpty());
        const QString message = GetParam().GetString("msg");
        _textMaintenanceMsg.SetText(message);
        _textMaintenanceMsg.SetActive(!message.isEmpty());
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override { _buttonOK.OnClick(this, &MaintenancePopup::OnClickOK); }

    void OnClickOK() {
        UIUtil::PlayClick();
        Application::Quit();
    }

    UI_FIELD(Node, _goMaintenanceTime);
    UI_FIELD(Label, _textMaintenanceTime);
    UI_FIELD(Label, _textMaintenanceMsg);
    UI_FIELD(Button, _buttonOK);
};

} // namespace

REGISTER_BEHAVIOUR(MaintenancePopup);
