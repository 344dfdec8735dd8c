// What a Hold'em or Omaha table shows in a tournament: the countdown to the next level, breaks, and its four buttons.

#include "framework/UIUtil.h"
#include "table/core/view/NHPLOGameTable.h"

#include "framework/text/TimeText.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/tournament/TounamentRankingButton.h"
#include "table/core/tournament/TournamentBreakTimePopup.h"
#include "table/core/view/TableTexts.h"
#include "tournament/TournamentManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The countdown shows whole seconds, so a redraw each tenth keeps a change of figure from being
// noticeably late.
constexpr double kCountdownInterval = 0.1;

// Cuts towards zero and clamps before the cast, because converting a double that int64_t can't
// hold is undefined. So 12.9 gives 12, and -0.7 gives 0.
int64_t WholeSeconds(double seconds) {
    return static_cast<int64_t>(std::clamp(std::trunc(seconds), 0.0, 1e15));
}

// Without a seat or user data there is no stack to compare, so the answer is yes even when no
// offer exists. For a seated player the offer must be on, of the single kind, and its limit at
// least the stack: with a limit of 1500, a stack of 1500 passes and 1501 doesn't.
bool MayRebuy(const TableInfo& table) {
    const auto mine = table.GetMySeatInfo();
    if (!mine || !mine->userInfo)
        return true;
    const auto& offer = table.rebuyCmd;
    return offer && offer->isOn && offer->rebuy_ty == _e_mtt_rebuy_type::play_rebuy_single &&
           offer->play_rebuy_allow_chips >= mine->userInfo->GetChip();
}

} // namespace

// The start is reckoned backwards from the engine's clock: for an announcement 20 seconds old it
// lies 20 seconds ago, and the first text already counts them. An announcement that seems to lie
// in the future counts as made now. The text is drawn before the first wait, and the routine ends
// when ShowBlindsUpTime returns false.
Routine NHPLOGameTable::DoBlindsUpCountdown(int64_t levelSeconds, QDateTime announced) {
    // The info is also shown anew in the middle of a level.
    const int64_t msecsSince = std::max<int64_t>(announced.msecsTo(GlobalFunction::GetCurrentTime()), 0);
    const double start = Clock::Time() - static_cast<double>(msecsSince) / 1000;
    while (ShowBlindsUpTime(levelSeconds, Clock::Time() - start))
        co_await Seconds(kCountdownInterval);
}

// Returns whether the countdown should go on. The record is fetched at each tick, so a table that
// has gone, or a tournament that has ended since the last one, clears the line and stops the loop.
bool NHPLOGameTable::ShowBlindsUpTime(int64_t levelSeconds, double elapsed) {
    const auto table = GetTableInfo();
    if (!table || !table->tournamentStart || table->tournamentEnd) {
        _textBlindsUpTimeInfo.SetText({});
        return false;
    }
    // The time left is cut to whole seconds, and the last second reads 0 until the level's time is a second over.
    // Counted in doubles, as the level's length is the server's number, whatever it is.
    const double left = static_cast<double>(levelSeconds) - elapsed;
    // With a level of 600 seconds, 599.5 elapsed leaves 0.5 and reads 0, and 600.7 leaves -0.7 and
    // still reads 0. At 601.2 the -1.2 left switches to the closing text, which stays because the
    // loop ends there.
    const bool isRunning = left >= -1;
    _textBlindsUpTimeInfo.SetText(isRunning ? TableTexts::BlindsUpIn(*table, WholeSeconds(left))
                                            : TableTexts::BlindsUpNow(*table));
    return isRunning;
}

void NHPLOGameTable::ShowTounamentButton(bool show) {
    _tounamentButton->SetActive(show);
}

// The last argument is true for an onlooker as well as for a player whose own tournament is over.
void NHPLOGameTable::UpdateTounamentRanking(const TableInfo& table) {
    _tounamentButton->UpdateRanking(table.tournamentRank, table.tournamentRemainingPlayers, table.tournamentTotalEntry,
                                    TournamentManager::Instance().IsInTheMoney(table.tournamentIndex),
                                    !table.IsMyPlayerInTable() || table.tournamentMyPlayEnd);
}

void NHPLOGameTable::ShowBreakTimePopup(double startTime, int32_t seconds) {
    const auto table = GetTableInfo();
    // The opening delay is taken off only where a desktop link exists and the record asks for it;
    // any fraction of it is dropped.
    if (const DesktopLink* desktop = DesktopLink::Current(); desktop && table && table->enterDelayCheck)
        seconds -= static_cast<int32_t>(desktop->GetTableOpenDelay());
    _breakPopup->ShowPopup(_gcKey, startTime, seconds);
}

// Passing true is a request that MayRebuy can still refuse, while false hides the button whatever
// the offer.
void NHPLOGameTable::ShowRebuyButton(bool show) {
    const auto table = GetTableInfo();
    _goRebuyButton.SetActive(show && table && MayRebuy(*table));
}

void NHPLOGameTable::ProcessTourneyAddonButton(const TableInfo& table) {
    if (TableCommonFuction::IsTounamentGame(table.siNumber))
        ShowAddOnButton(table.useAddOn);
}

void NHPLOGameTable::ProcessTournamentMyPlayEnd() {
    ShowRebuyButton(false);
    _inputController->ShowComebackButton(false);
}

// The flag is set before the redraw, as TournamentInfo gives the closing line only once it is
// there. A countdown still running on this record finds it too, clears its line and stops.
void NHPLOGameTable::ProcessTournamentEnd(TableInfo& table) {
    table.tournamentEnd = true;
    table.tounamentEndTime = GlobalFunction::GetCurrentTime();
    DisplayInfo(table);
    DisplayMainPotText(0, table.moneyType);
    DisplayResultHand(false, {});
    SetDealerButton(-1);
}

void NHPLOGameTable::OnClickTounamentButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    UIUtil::PlayClick();
    if (table->tourType == _e_tour_type::mtt_game)
        _tablePopupController->ShowTournamentInfoInGamePopup(_gcKey, table->tournamentIndex);
    else if (table->tourType == _e_tour_type::sng_game)
        _tablePopupController->ShowSitAndGoInfoInGamePopup(_gcKey, table->tournamentIndex, table->number);
}

void NHPLOGameTable::OnClickRebuyButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    UIUtil::PlayClick();
    // MayRebuy also lets the button appear without an offer when the player has no seat, hence the
    // check before dereferencing. The button goes away after the click in either case.
    if (table->rebuyCmd)
        _tablePopupController->ShowTournamentRebuyPopup(_gcKey, *table->rebuyCmd);
    ShowRebuyButton(false);
}

void NHPLOGameTable::OnClickAddOnButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    UIUtil::PlayClick();
    NetworkManager::Instance().tgm_P_TGM_AddonCheck_REQ(_gcKey, table->addOnType);
}

void NHPLOGameTable::OnClickSNGRegisterButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    UIUtil::PlayClick();
    _tablePopupController->ShowTournamentConfirmInGamePopup(_gcKey, table->buyin, table->fee, table->startChips,
                                                            table->doublebuyin, false, 0, 0, false);
}
