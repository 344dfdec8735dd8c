#include "table/core/tournament/TournamentBreakTimePopup.h"

#include "engine/Tween.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

REGISTER_BEHAVIOUR(TournamentBreakTimePopup);

namespace {

constexpr double kFadeTime = 0.3;
constexpr double kTickInterval = 0.1;

void EndBreak(int64_t gcKey) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    table->breakTime = false;
    table->breakStartTime = 0;
    view->ShowAddOnButton(false);
}

} // namespace

void TournamentBreakTimePopup::ShowPopup(int64_t gcKey, double startTime, int32_t seconds) {
    StopAllRoutines();
    Root().SetAlpha(0);
    SetActive(true);
    Animate(Root()).FadeTo(1, kFadeTime);
    StartRoutine(DoCountDown(gcKey, startTime, seconds));
}

void TournamentBreakTimePopup::HidePopup() {
    if (!IsActive())
        return;
    StopAllRoutines();
    Animate(Root()).FadeTo(0, kFadeTime).OnComplete([this] { SetActive(false); });
}

Routine TournamentBreakTimePopup::DoCountDown(int64_t gcKey, double startTime, int32_t seconds) {
    for (int64_t left; (left = seconds - static_cast<int64_t>(Clock::Time() - startTime)) >= 0;) {
        _textRemainTime.SetText(QString("%1:%2").arg(left / 60, 2, 10, QChar('0')).arg(left % 60, 2, 10, QChar('0')));
        co_await Seconds(kTickInterval);
    }
    EndBreak(gcKey);
    Animate(Root()).FadeTo(0, kFadeTime).OnComplete([this] { SetActive(false); });
}

void TournamentBreakTimePopup::OnApplicationPause(bool paused) {
    if (paused)
        SetActive(false);
}
