/*
 * Shows one seat's equity as a percentage, coloured by whether the hand stands to win, lose or
 * tie.
 */
#include "table/core/seats/WinProb.h"

#include "boot/DataConstants.h"
#include "table/core/seats/ColorText.h"

REGISTER_BEHAVIOUR(WinProb);

void WinProb::Display(int winProb, Equity equityType) const {
    _textWinProbability.SetText(Text(winProb));
    // Any value other than Win or Loss takes the tie colour.
    _textWinProbability.SetColor(ColorText(equityType == Equity::Win    ? DataConstants::EQUITY_WIN_COLOR
                                           : equityType == Equity::Loss ? DataConstants::EQUITY_LOSS_COLOR
                                                                        : DataConstants::EQUITY_TIE_COLOR));
}
