#include "table/core/tournament/TounamentRankingButton.h"

#include "engine/Tween.h"
#include "engine/services/Format.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(TounamentRankingButton);

namespace {

QString Figure(int32_t value) {
    return value == 0 ? QString("-") : GlobalFunction::GroupDigits(value);
}

} // namespace

void TounamentRankingButton::UpdateRanking(int32_t rank, int32_t remainingPlayers, int32_t entries, bool isInTheMoney,
                                           bool isObserving) {
    const bool highlighted = isInTheMoney && !isObserving;
    // The normal face stops the in-the-money effect where it is and stands at its own size.
    if (!highlighted) {
        Root().StopTweens();
        Root().SetScale(1);
    }
    Root().Set("highlighted", highlighted);
    // The gold face carries the two figures alone.
    _textTitle.SetActive(!highlighted);
    _textTitle.SetTerm(isObserving ? "clubgame_players" : "common_ranking");
    _textRanking.SetText(Format("{0} / {1}", Figure(isObserving ? remainingPlayers : rank),
                                Figure(isObserving ? entries : remainingPlayers)));
}

void TounamentRankingButton::PlayMoneyInFX() {
    Root().Set("highlighted", true);
    _textTitle.SetActive(false);
    Animate(Root()).ScaleTo(1.25, 0.2).Then().ScaleTo(1, 0.6, Ease::OutBounce);
}
