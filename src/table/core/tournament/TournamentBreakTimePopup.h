#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The countdown of a tournament's break. It is part of the table and none of its popup host's, so it neither closes
// the add-on and rebuy popups nor takes the back key. When it runs out, the break is over for that table.
class TournamentBreakTimePopup final : public Behaviour {
public:
    // `startTime` is when the break was announced, on the frame clock; it may be shown a hand later.
    void ShowPopup(int64_t gcKey, double startTime, int32_t seconds);
    // Minutes and seconds in four digit pictures.
    void SetTimer(int64_t minutes, int64_t seconds);

private:
    void OnApplicationPause(bool paused) override;
    Routine DoCountDown(int64_t gcKey, double startTime, int32_t seconds);

    UI_FIELDS(Image, _imageRemainTimeMin);
    UI_FIELDS(Image, _imageRemainTimeSec);
};
