#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "table/core/records/PlayerEquity.h"

// A seat's chance of winning an all-in hand.
class WinProb final : public Behaviour {
public:
    // Chances are in hundredths of a percent: 4523 reads 45.23%, and 5000 reads 50%.
    static QString Text(int winProb) { return QString::number(winProb / 100.0) + '%'; }
    void Display(int winProb, Equity equityType) const;

private:
    UI_FIELD(Label, _textWinProbability);
};
