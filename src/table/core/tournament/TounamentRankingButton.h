#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The button in the corner of a tournament table. It shows the player's rank among those left, in gold once that is
// in the money; an observer sees the players left of all entries.
class TounamentRankingButton final : public Behaviour {
public:
    // A figure of 0 is not known yet.
    void UpdateRanking(int32_t rank, int32_t remainingPlayers, int32_t entries, bool isInTheMoney, bool isObserving);
    void PlayMoneyInFX();

private:
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textRanking);
};
