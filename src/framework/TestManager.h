#pragma once

#include "boot/DataConstants.h"
#include "framework/JQMonoSingleton.h"

// How long a hand's playback dwells on each result effect, in seconds. A developer may tune them while it runs.
class TestManager final : public JQMonoSingleton<TestManager> {
public:
    float GetDisplayHandTime() const { return _displayHandTime; }
    float GetDisplayWinnerTime() const { return _displayWinnerTime; }
    float GetDisplayAcquiredChipsTime() const { return _displayAcquiredChipsTime; }

    float _displayHandTime = DataConstants::HAND_DISPLAY_TIME;
    float _displayWinnerTime = DataConstants::WINNER_DISPLAY_TIME;
    float _displayAcquiredChipsTime = DataConstants::ACQUIRED_CHIPS_DISPLAY_TIME;
};
