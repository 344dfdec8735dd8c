#include "engine/Input.h"
#include "table/actions/betting/BettingControls.h"

#include <cmath>

// A thumb wheel. Each drag moves the bet once. A finger's moves it by one step, or by up to three when it starts with
// a flick; a mouse's presses the plus or the minus button, as a click on them would.
class BettingDial final : public Behaviour {
    static constexpr double kDegreesPerPixel = 0.7;

    // How far the drag had gone when it was first seen. Exactly 25 or 50 pixels make no step.
    static int GetSpinLevel(double distance) {
        if (distance < 25)
            return 1;
        if (distance > 25 && distance < 50)
            return 2;
        return distance > 50 ? 3 : 0;
    }

    void Awake() override {
        _touchDial.OnBeginDrag(this, &BettingDial::OnBeginDrag);
        _touchDial.OnDrag(this, &BettingDial::OnDrag);
    }

    void OnBeginDrag(QPointF position) {
        _dragBeginPosition = position;
        _sendBetting = false;
    }

    void OnDrag(QPointF position, QPointF step) {
        _angle += step.x() * kDegreesPerPixel;
        Root().Set("angle", _angle);
        if (_sendBetting)
            return;
        BettingControls* controls = Root().GetBehaviourInParents<BettingControls>();
        const double distance = position.x() - _dragBeginPosition.x();
        if (!Input::PointerIsTouch()) {
            _sendBetting = true;
            if (distance > 0)
                controls->OnClickBetSliderPlusButton();
            else if (distance < 0)
                controls->OnClickBetSliderMinusButton();
            return;
        }
        if (distance == 0)
            return;
        _sendBetting = true;
        const int level = GetSpinLevel(std::abs(distance));
        controls->SetSliderByDelta(distance > 0 ? level : -level);
    }

    UI_FIELD(TouchArea, _touchDial);

    QPointF _dragBeginPosition;
    double _angle = 0;
    bool _sendBetting = false;
};

REGISTER_BEHAVIOUR(BettingDial);
