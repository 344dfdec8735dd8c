#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "table/core/records/PlayerEquity.h"

// A seat's chance of winning an all-in hand.
class WinProb final : public Behaviour {
public:
    // In hundredths of a percent.
    void Display(int winProb, Equity equityType) const;

private:
    UI_FIELD(Label, _textWinProbability);
};
