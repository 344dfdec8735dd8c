/*
 * Turns a wheel through a cycle driven by two buttons. Spin starts the WheelMotion and gives way
 * to Stop, Stop asks the motion to end, and LateUpdate applies each new angle to the machine until
 * the motion reports that it has stopped.
 */
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "shop/rewards/WheelMotion.h"

namespace {

// A wheel that the player spins and stops. It only turns: nothing is sent and nothing is won.
class MiniGamePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        if (!InstantiatePopup::ShowPopup())
            return false;
        _buttonSpin.SetActive(true);
        _buttonStop.SetActive(false);
        return true;
    }

    void ClosePopup() override {
        // Without a root there is nothing to close, so the call is logged and dropped.
        if (!Root()) {
            JQDebug::LogErr("MiniGamePopup", "ClosePopup - gameObject is null");
            return;
        }
        InstantiatePopup::ClosePopup();
    }

private:
    void Awake() override {
        _buttonSpin.OnClick(this, [this] {
            UIUtil::PlayClick();
            _buttonSpin.SetActive(false);
            _buttonStop.SetActive(true);
            _wheel.Spin();
        });
        _buttonStop.OnClick(this, [this] {
            UIUtil::PlayClick();
            // Spin is not shown again here: until LateUpdate sees the wheel at rest neither button
            // is visible, so a new spin can't start during the slowdown.
            _buttonStop.SetActive(false);
            _wheel.Stop();
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void LateUpdate() override {
        if (!_wheel.inAction || !_goMachine)
            return;
        bool stopped = false;
        // Step may give no angle, and it reports the stop separately, so the button's return does
        // not depend on a rotation in that frame.
        if (const std::optional<float> angle = _wheel.Step(stopped))
            _goMachine.SetRotation(*angle);
        if (stopped)
            _buttonSpin.SetActive(true);
    }

    UI_FIELD(Button, _buttonSpin);
    UI_FIELD(Button, _buttonStop);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Node, _goArrow);
    UI_FIELD(Node, _goMachine);
    WheelMotion _wheel;
};

} // namespace

REGISTER_BEHAVIOUR(MiniGamePopup);
