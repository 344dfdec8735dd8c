#include "table/core/tournament/TournamentBreakTimePopup.h"

#include "engine/Tween.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/table/popups/DigitImages.h"

REGISTER_BEHAVIOUR(TournamentBreakTimePopup);

namespace {

constexpr double kFadeTime = 0.3;
constexpr double kFirstTick = 0.01;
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

void TournamentBreakTimePopup::SetTimer(int64_t minutes, int64_t seconds) {
    const auto draw = [](const Image& image, int64_t digit) {
        image.SetSprite(DigitImages::kAtlas, DigitImages::kPrefix + QString::number(digit));
    };
    draw(_imageRemainTimeMin[0], minutes / 10);
    draw(_imageRemainTimeMin[1], minutes % 10);
    draw(_imageRemainTimeSec[0], seconds / 10);
    draw(_imageRemainTimeSec[1], seconds % 10);
}

// The break holds for its seconds and a second more; the clock counts from the notice, not from the showing.
Routine TournamentBreakTimePopup::DoCountDown(int64_t gcKey, double startTime, int32_t seconds) {
    co_await Seconds(kFirstTick);
    while (_imageRemainTimeMin.size() == 2 && _imageRemainTimeSec.size() == 2) {
        const double elapsed = Clock::Time() - startTime;
        if (elapsed > double(seconds) + 1) {
            EndBreak(gcKey);
            Animate(Root()).FadeTo(0, kFadeTime).OnComplete([this] { SetActive(false); });
            co_return;
        }
        // The very last tick can count one second past the break; the digits stay at 0 there, where the pictures
        // would be asked for a digit of -1. The tens of minutes have pictures up to 99 (999:59, over sixteen hours).
        constexpr int64_t kLongestShown = 999 * 60 + 59;
        const int64_t left = std::clamp<int64_t>(seconds - static_cast<int64_t>(elapsed), 0, kLongestShown);
        SetTimer(left / 60, left % 60);
        co_await Seconds(kTickInterval);
    }
}

void TournamentBreakTimePopup::OnApplicationPause(bool paused) {
    if (paused)
        SetActive(false);
}
