/*
 * Moves the amount to the end point for the player's own or another seat, then fades it out and
 * hides the view.
 */
#include "table/core/chips/AcquiredChipsFX.h"

#include "engine/Tween.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(AcquiredChipsFX);

void AcquiredChipsFX::Play(int64_t chips, DataManager::MoneyType moneyType, bool isMySeat) {
    constexpr double kTime = DataManager::ACQUIRED_CHIPS_ANIMATION_TIME;
    SetActive(true);
    _textAcquiredChips.SetText('+' + GlobalFunction::DisplayChipText(chips, moneyType));
    // An earlier run leaves the label moved and faded, so both are restored.
    _textAcquiredChips.SetOffset({});
    _textAcquiredChips.SetAlpha(1);
    // Move and fade take kTime each, so the whole run lasts twice that.
    Animate(_textAcquiredChips)
        .MoveTo((isMySeat ? _mySeatEnd : _otherSeatEnd).Position(), kTime)
        .Then()
        .FadeTo(0, kTime, Ease::Linear)
        .OnComplete([this] { Reset(); });
}
