/*
 * Places the dealer button at once or glides it to a point, showing it either way.
 */
#include "table/core/seats/DealerButton.h"

#include "boot/DataConstants.h"
#include "engine/Tween.h"

REGISTER_BEHAVIOUR(DealerButton);

void DealerButton::SetPosition(QPointF position) const {
    if (position.isNull())
        return;
    // A glide still running would carry the button away from the point set here.
    Root().StopTweens();
    Root().SetPosition(position);
    Show(true);
}

void DealerButton::SetPosition(const Node& slot) const {
    if (slot)
        SetPosition(slot.Position());
    else
        Show(false);
}

void DealerButton::MoveTo(QPointF position) {
    Show(true);
    Animate(Root()).MoveTo(position, DataConstants::DEALER_BUTTON_MOVE_TIME, Ease::OutExpo);
}
