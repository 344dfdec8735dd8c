#pragma once

#include "boot/GameSettingManager.h"
#include "table/actions/betting/AmountRange.h"

#include <QString>

// What the player's quick-bet buttons mean for one decision.
struct BetSituation {
    AmountRange range;
    int64_t userChip = 0;
    int64_t potSizeBet = 0;
    int64_t bigBlind = 0;
    bool isPotLimit = false;
};

struct BetPreset {
    QString label;
    int64_t amount = 0;      // always within the range
    bool isAvailable = true; // false for a size that is less than the minimum or more than the stack
};

BetPreset PreFlopPreset(PreFlopBetType type, float bigBlinds, const BetSituation& situation);
BetPreset PostFlopPreset(PostFlopBetType type, float percent, const BetSituation& situation);

// The bet slider. The minimum comes on top of the slider's share of the maximum; where that would pass the maximum, the
// share alone counts. Rounded down to a whole number of steps, never below the minimum; the last position is the
// maximum. The handle stands at the amount's share of the maximum.
int64_t BetSliderAmountAt(const AmountRange& range, int64_t position);
int64_t BetSliderPositionOf(const AmountRange& range, int64_t amount);

// 3 or 2.5.
QString MultiplierText(float bigBlinds);
