// The effects from the opening of the cards to the end of the hand.
#include "table/core/playback/NHPLOResultFXController.h"

#include "boot/AccountManager.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/TestManager.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/seats/LevelUpFX.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"

#include <algorithm>

namespace {

using ResultInfo = P_Result_INFO::RESULT_DATA;

// In seconds.
constexpr double kOpenCardsTime = 0.45;
constexpr double kShareTime = 0.8;
constexpr double kLevelUpTime = 1;

// In degrees a second.
constexpr double kShowdownFlipSpeed = 1500;
constexpr double kShowCardFlipSpeed = 1000;

// The chances change once the street's cards have come to rest. The street is read from the state's flags, as the
// board reads it: the showdown's flag can come with it.
double EquityDelay(uint32_t tableState) {
    using GlobalFunction::IsExist;
    // BET_SECOND is tested first, so it decides when both flags are set: the delay is then 0.05,
    // not 0.15. With neither flag there is no delay.
    return IsExist(tableState, CO_STATE_BET_SECOND) ? 0.05 : IsExist(tableState, CO_STATE_BET_LAST) ? 0.15 : 0;
}

// Into the records, whether or not each seat is drawn.
void StoreResult(TableInfo& table, const P_Result_INFO& info) {
    for (const ResultInfo& result : info.resultList) {
        const auto record = table.GetSeatInfoByRealSeatIndex(result.seatIdx);
        if (!record)
            continue;
        // Appended, not replaced: the record collects one hand for each result stored.
        record->resultHands.push_back(static_cast<_e_pkhand>(result.rCardHand._uint_handResultHi));
        if (record->userInfo)
            record->userInfo->SetChip(result.userChip);
    }
}

// The steps of a result each give the seconds to wait. They look the seats up anew, as the ring can turn in between.

double DisplayHandResult(const TableInfo& table, NHPLOGameTable& view, const P_Result_INFO& info) {
    constexpr auto board = DataManager::RunItTwiceBoard::First;
    // Counts the results that have not folded; exactly one means that everybody else gave up. Of
    // four results with three folds the count is 1 and this is no showdown, with two folds it is 2
    // and it is one.
    const bool isShowdown = std::ranges::count(info.resultList, false, &ResultInfo::isFold) != 1;
    bool named = false;
    for (const ResultInfo& result : info.resultList) {
        const OccupiedSeat seat = FindOccupiedSeat(view, result.seatIdx);
        if (!seat)
            continue;
        PlayerStatusPanel* panel = seat.view->GetPlayerStatusPanel();
        if (panel)
            panel->DisplayActionText(0, 0, 0);
        PlayerHoleCards* cards = seat.view->GetHoleCards();
        const P_CardHand& hand = result.rCardHand;
        // A hand is named only where its cards are shown face up and the message marks the high
        // hand as enabled. The action text above is reset for every occupied seat with a panel all
        // the same.
        if (!cards || !cards->IsCardOpen() || !cards->IsShow() || !hand._byte_isEnableHi)
            continue;
        named = true;
        if (panel)
            panel->DisplayHand(hand._uint_handResultHi);
        // The cards that make the hand are picked out for the player's own seat alone, and only
        // while the first board is on show.
        if (seat.record->isMySeat && view.GetCardDealingController()->IsShowCommunityCard(board))
            view.ShowSelectEffect(table.gameType, cards, hand.CardHiPos, board, isShowdown, seat.record->foldedInGame);
    }
    // With no hand named there is nothing to read, so the result moves on without a wait.
    return named ? TestManager::Instance().GetDisplayHandTime() : 0;
}

// False when no winner is left at the table.
bool ForEachWinner(const NHPLOGameTable& view, const P_Result_INFO& info,
                   const std::function<void(PlayerSeat&, int64_t won)>& show) {
    bool shown = false;
    for (const ResultInfo& result : info.resultList) {
        // Any nonzero return counts as a win, so a pot split between two seats calls show twice,
        // each time with that seat's own amount.
        if (const OccupiedSeat seat = FindOccupiedSeat(view, result.seatIdx); seat && result.returnHiChip != 0) {
            show(*seat.view, result.returnHiChip);
            shown = true;
        }
    }
    return shown;
}

double DisplayWinner(const NHPLOGameTable& view, const P_Result_INFO& info) {
    const auto highlight = [](PlayerSeat& seat, int64_t) {
        if (PlayerStatusPanel* panel = seat.GetPlayerStatusPanel())
            panel->DisplayWin();
    };
    return ForEachWinner(view, info, highlight) ? TestManager::Instance().GetDisplayWinnerTime() : 0;
}

double GetChipDistributionAnimationTime(const P_Result_INFO& info) {
    double seconds = 0;
    // Allows one kShareTime for each share of each pot: a main pot split two ways and a side pot
    // with one taker make 3 shares, 2.4 seconds. With no pots the time is 0.
    for (const auto& pot : info.potReturnList)
        seconds += kShareTime * static_cast<double>(pot.returnChipList.size());
    return seconds;
}

double DisplayAcquiredChips(const TableInfo& table, const NHPLOGameTable& view, const P_Result_INFO& info) {
    const auto pay = [&](PlayerSeat& seat, int64_t won) {
        if (AcquiredChipsFX* effect = seat.GetAcquiredChipsFX())
            effect->Play(won, table.moneyType, seat.IsMySeat());
        seat.Refresh(0);
    };
    return ForEachWinner(view, info, pay) ? TestManager::Instance().GetDisplayAcquiredChipsTime() : 0;
}

} // namespace

Routine NHPLOResultFXController::DoCardOpenShowdown(Table at, P_PCard_Show_INFO info) {
    // Set before the seat is looked up, so the table is at showdown even if this player has left.
    at.table->isShowdown = true;
    const OccupiedSeat seat = FindOccupiedSeat(*at.view, info.seatIdx);
    if (!seat || !seat.view->GetHoleCards())
        co_return;
    StoreHoleCards(*at.view, *seat.record, info.pcard._list_cardVal);
    seat.view->GetHoleCards()->PlayOpenCardAnimation(0, false, kShowdownFlipSpeed);
    if (info.isValidWinProb)
        seat.view->DisplayWinProb(true, info.winProb10k, Equity::None, 0);
    // Holds the queue for the flip, so openings asked for in a row follow each other: two seats
    // take 0.9 seconds. A seat that was not found costs no time.
    co_await Seconds(kOpenCardsTime);
}

// Plays beside the other effects, so nothing waits for the flip.
Routine NHPLOResultFXController::DoShowCard(Table at, P_Show_PCard_Open_INFO info) {
    if (const OccupiedSeat seat = FindOccupiedSeat(*at.view, info._byte_seatIdx); seat && seat.view->GetHoleCards()) {
        StoreHoleCards(*at.view, *seat.record, info._rPCard._list_cardVal);
        seat.view->GetHoleCards()->PlayOpenCardAnimation(0, true, kShowCardFlipSpeed);
    }
    co_return;
}

Routine NHPLOResultFXController::DoWinProb(Table at, P_Win_Prob_INFO info) {
    std::vector<PlayerEquity> equities;
    for (const auto& entry : info.seatDataList) {
        // Checked before the index is translated. One bad entry is logged and skipped, and the
        // others are still shown.
        if (!at.table->HasSeat(entry.seatIdx)) {
            JQDebug::LogErr("Playback", "Table {0} has no seat {1}", at.table->number, int{entry.seatIdx});
            continue;
        }
        equities.push_back({at.view->ToDisplaySeat(entry.seatIdx), entry.winProb10k});
    }
    // SortEquity works on the complete list, so the seats are drawn in a second pass. A seat
    // without a view still takes part in the sorting.
    TableCommonFuction::SortEquity(equities);
    const SeatRing* ring = at.view->GetSeatRing();
    for (const PlayerEquity& entry : equities)
        if (PlayerSeat* seat = ring ? ring->GetPlayerSeat(entry.displaySeatIndex) : nullptr)
            seat->DisplayWinProb(true, entry.equity, entry.type, EquityDelay(at.table->state));
    co_return;
}

Routine NHPLOResultFXController::DoPlayResult(Table at, P_Result_INFO info) {
    // Takes at most one waiting offer for each result; without one the panel is not needed.
    if (_queues.Take<P_Show_PCard_Open_CMD>()) {
        NHPLOInputController* panel = at.view->GetNHPLOInputController();
        if (!panel)
            co_return;
        panel->OfferShowCards();
    }
    // Written before the first wait, so the records hold the final stacks even if the routine is
    // stopped halfway.
    StoreResult(*at.table, info);
    // Here and below, a step runs while the argument of Seconds is worked out, and the wait then
    // lasts as long as the step asked. A step with nothing to show gives 0.
    co_await Seconds(DisplayHandResult(*at.table, *at.view, info));
    co_await Seconds(DisplayWinner(*at.view, info));
    at.view->GetChipsController()->PlayResultChipDistributionAnimation(*at.table, info.potReturnList);
    // The level-ups start together with the chips, but their times are added: 2.4 seconds of chips
    // and one level-up wait for 3.4.
    co_await Seconds(GetChipDistributionAnimationTime(info) + DisplayLevelUp());
    co_await Seconds(DisplayAcquiredChips(*at.table, *at.view, info));
    // Comes last, after the time of every step has passed.
    at.view->SendGameEndReq(at.table->handNumber, 0);
}

double NHPLOResultFXController::DisplayLevelUp() {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(_gcKey);
    // If the table is not open, the list is kept, so a later call can still play it.
    if (!view || _levelUpInfo.empty())
        return 0;
    // The exchange empties the member before anything plays, which is what makes a second call
    // give 0.
    for (const auto& levelUp : std::exchange(_levelUpInfo, {})) {
        const auto seat = table->GetSeatInfoByRealSeatIndex(levelUp.seat);
        if (!seat)
            continue;
        // The level is the account's, whether or not its seat is still drawn.
        if (seat->isMySeat)
            AccountManager::Instance().level = levelUp.afterLevel;
        const SeatRing* ring = view->GetSeatRing();
        PlayerSeat* seatView = ring ? ring->GetPlayerSeat(view->ToDisplaySeat(levelUp.seat)) : nullptr;
        LevelUpFX* effect = seatView ? seatView->GetLevelUpFX() : nullptr;
        if (!effect || !seatView->GetHoleCards())
            continue;
        // The levels come from the message and not from the account, whose level may already have
        // been raised above.
        effect->Play(view->IsShow(), levelUp.beforeLevel, levelUp.afterLevel, seat->isMySeat,
                     seatView->GetHoleCards()->Root());
    }
    // The effects play side by side, so three level-ups take as long as one. The time is also
    // given when no seat could show its effect.
    return kLevelUpTime;
}
