#include "table/actions/betting/BettingControls.h"

#include <cmath>

// A thumb wheel. Each drag moves the bet once: by one step, or by up to three when it starts with a flick.
class BettingDial final : public Behaviour {
    static constexpr double kDegreesPerPixel = 0.7;

    static int GetSpinLevel(double distance) { return distance < 25 ? 1 : distance < 50 ? 2 : 3; }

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

        const double distance = position.x() - _dragBeginPosition.x();
        if (_sendBetting || distance == 0)
            return;
        _sendBetting = true;
        const int level = GetSpinLevel(std::abs(distance));
        Root().GetBehaviourInParents<BettingControls>()->SetSliderByDelta(distance > 0 ? level : -level);
    }

    UI_FIELD(TouchArea, _touchDial);

    QPointF _dragBeginPosition;
    double _angle = 0;
    bool _sendBetting = false;
};

REGISTER_BEHAVIOUR(BettingDial);
