#pragma once

#include "table/core/cards/CardBase.h"

#include <functional>

// One card of a seat's hand. It rests where its template puts it.
class HoleCard final : public CardBase {
public:
    void Reset() override;
    // Ends a flight at once, without its callback.
    void ResetPosition();
    // Waits unseen at the origin, flies face down to its own place and calls back.
    void PlayCardDealingAnimation(bool isShow, QPointF origin, double delay, std::function<void()> onDealingEnd);
};
