#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"

// The "+amount" that rises from a seat and fades: chips won, or with an icon an insurance pay-out.
class AcquiredChipsFX final : public Behaviour {
public:
    void Play(int64_t chips, DataManager::MoneyType moneyType, bool isMySeat);
    void Reset() const { SetActive(false); }

private:
    void OnDisable() override { _textAcquiredChips.StopTweens(); }

    UI_FIELD(Label, _textAcquiredChips);
    UI_FIELD(Node, _mySeatEnd);
    UI_FIELD(Node, _otherSeatEnd);
};
