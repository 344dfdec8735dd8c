// The effects from the buy-in to the last board card.
#include "table/core/playback/NHPLOResultFXController.h"

#include "framework/JQDebug.h"
#include "framework/Saturating.h"
#include "net/DesktopLink.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/Chips.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/BuyinResult.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/view/NHPLOGameTable.h"

namespace {

// In seconds.
constexpr double kStreetPause = 0.7;
constexpr double kAnteDelay = 0.5;
constexpr double kAnteTime = 2;
constexpr double kBlindTime = 0.4;
constexpr double kLookAtCardsTime = 0.8;

constexpr double kOwnCardsFlipSpeed = 1000; // degrees a second
constexpr std::array<uint32_t, 3> kLaterStreets{CO_STATE_BET_SECOND, CO_STATE_BET_THIRD, CO_STATE_BET_LAST};

struct BlindLook {
    _e_select_flag flag;
    double labelTime;
    double delay;
};

std::optional<BlindLook> LookOfBlind(const TableInfo& table, int displaySeatIndex) {
    if (displaySeatIndex == table.smallBlindSeatIndex)
        return BlindLook{CO_BTN_SMALL, 2.2, 0};
    if (displaySeatIndex == table.bigBlindSeatIndex)
        return BlindLook{CO_BTN_BIG, 2.2, 0.4};
    if (table.IsPostSeat(displaySeatIndex))
        return BlindLook{CO_BTN_POST, 2.0, 0.4};
    return std::nullopt;
}

void PostBlind(TableInfo& table, NHPLOGameTable& view, const OccupiedSeat& seat, const P_Blind_INFO& info) {
    ChipsController& chips = *view.GetChipsController();
    seat.player->SetChip(info.userChip);
    seat.record->bettings = info.rBlind._long_betChip;
    table.totalDeadBlind = SaturatingAdd(table.totalDeadBlind, info.rBlind._long_deadChip);
    if (table.totalDeadBlind != 0)
        chips.DisplayPot(0, table.totalDeadBlind, table.moneyType);

    const std::optional<BlindLook> look = LookOfBlind(table, seat.displayIndex);
    if (!look) {
        // The blinds' seats were named before this client came. The amounts still count.
        chips.ArrangeBettingChips(table);
        seat.view->Refresh(0);
        return;
    }
    seat.record->selectFlag = look->flag;
    seat.view->GetPlayerStatusPanel()->DisplayActionText(look->flag, look->labelTime, look->delay);
    chips.PlayBettingChipAnimation(seat.displayIndex, seat.record->bettings, look->flag, table.moneyType, look->delay);
    seat.view->Refresh(look->delay);
    table.totalPot = SaturatingAdd(table.totalDeadBlind, info.curTotalPot);
    view.DisplayMainPotText(table.totalPot, table.moneyType, look->delay);
}

void ClearForNextHand(TableInfo& table, NHPLOGameTable& view, TablePopupController& popups) {
    if (table.breakTime)
        popups.ClosePopup(PopupType::TournamentBreakTime);
    if (table.callTime > 0)
        view.ShowCallTime(false);
    table.enterDelayCheck = false;
    view.Reset();
    view.ResetSeatActionDisplay();
    if (table.IsReserveBuyIn())
        table.ShowBuyInPopup();
}

void TurnOwnCardsOver(const TableInfo& table, const NHPLOGameTable& view) {
    const auto mine = table.GetMySeatInfo();
    const OccupiedSeat seat = mine ? FindOccupiedSeat(view, mine->realSeatIndex) : OccupiedSeat{};
    if (!seat)
        return;
    seat.view->Refresh(0);
    if (!seat.view->GetHoleCards())
        return;
    seat.view->GetHoleCards()->SetCardOpen(false);
    seat.view->GetHoleCards()->PlayOpenCardAnimation(0, false, kOwnCardsFlipSpeed);
}

} // namespace

// A refusal spoils only its own entry: the results queued after it are other buy-ins, each a stack that the server
// has already changed, and dropping them would leave those seats showing the old one.
void NHPLOResultFXController::DoBuyin() {
    const auto [table, view] = FindOpenTable(_gcKey);
    while (const auto info = _queues.Take<P_Buyin_INFO>())
        if (view)
            ApplyBuyinResult(*table, *view, *info);
}

Routine NHPLOResultFXController::DoTableState(Table at, P_Table_State_INFO info) {
    const uint32_t state = at.table->state = info._uint_tableState;
    if (state == CO_STATE_NONE || state & CO_STATE_START_TIME) {
        TablePopupController* popups = at.view->GetTablePopupController();
        if (!popups)
            co_return;
        ClearForNextHand(*at.table, *at.view, *popups);
    }
    if (state & CO_STATE_ANTE && at.table->IsMyPlayerInTable())
        at.view->ShowRebuyButton(true);
    for (const uint32_t street : kLaterStreets) {
        if (!(state & street))
            continue;
        at.table->ResetBettingInfo();
        at.view->ResetSeatActionDisplay();
        co_await Seconds(kStreetPause);
    }
    if (state & CO_STATE_SHOW) {
        co_await Seconds(kStreetPause);
        if (NHPLOInputController* panel = at.view->GetNHPLOInputController())
            panel->SetControls(InputController::None);
    }
    if (state & CO_STATE_END) {
        if (at.table->callTime > 0)
            at.view->ShowCallTime(true);
        at.view->StopAllTimeBank();
    }
}

// The command has stored the antes once, but the end of the last hand may have played since.
Routine NHPLOResultFXController::DoAnteChipsMoveToPot(Table at, P_Ante_INFO info) {
    StoreAntes(*at.view, info);
    at.view->GetChipsController()->PlayAnteChipAnimation(*at.table, kAnteDelay);
    co_await Seconds(kAnteTime);
}

Routine NHPLOResultFXController::DoBlindAndPostChips(Table at, P_Blind_INFO info) {
    const OccupiedSeat seat = FindOccupiedSeat(*at.view, info.seatIdx);
    if (!seat || !seat.view->GetPlayerStatusPanel())
        co_return;
    PostBlind(*at.table, *at.view, seat, info);
    co_await Seconds(kBlindTime);
}

Routine NHPLOResultFXController::DoHoleCardDealing(Table at, P_PCard_INFO info) {
    MultiTableButton* barButton = at.view->GetMultiTableButton();
    for (const auto& dealt : info._list_seatPCard) {
        const OccupiedSeat seat = FindOccupiedSeat(*at.view, dealt._byte_seatIdx);
        if (!seat)
            continue;
        if (seat.record->isMySeat && barButton)
            barButton->SetCard(dealt._rPCards._list_cardVal);
        if (seat.view->GetHoleCards())
            StoreHoleCards(*at.view, *seat.record, dealt._rPCards._list_cardVal);
    }
    CardDealingController* dealer = at.view->GetCardDealingController();
    if (!dealer)
        co_return;
    co_await Seconds(dealer->PlayHoleCardDealing(*at.table));
    TurnOwnCardsOver(*at.table, *at.view);
    co_await Seconds(kLookAtCardsTime);
}

Routine NHPLOResultFXController::DoActionTime(Table at, P_Time_INFO info) {
    at.view->StopAllTimeBank();
    const P_Time_Data& time = info._rTD;
    const OccupiedSeat seat = FindOccupiedSeat(*at.view, time._byte_seatIdx);
    if (!seat)
        co_return;
    TimeBank* timer = seat.view->GetTimeBank();

    // A table window that took a while to open was given the turn of a hand under way as late: the first countdown
    // since the entry, before any hand has started there, has been running for as long already.
    double lapse = 0;
    if (const DesktopLink* desktop = DesktopLink::Current(); desktop && std::exchange(at.table->enterDelayCheck, false))
        lapse = desktop->GetTableOpenDelay();
    seat.record->SetTime(time._ushort_timeCount, time._e_timeTy);
    seat.record->selectFlag = 0;
    if (MultiTableButton* barButton = at.view->GetMultiTableButton()) {
        // An action chosen in advance can overtake its own countdown, which the next turn then has to end.
        if (seat.record->isMySeat)
            barButton->SetTime(time._ushort_timeCount, lapse);
        else
            barButton->ShowTimer(false);
    }
    if (!timer)
        co_return;
    if (!seat.record->IsSitout()) {
        timer->SetLapseTime(lapse);
        timer->Refresh(seat.record);
    }
    seat.view->Refresh(0);
}

void NHPLOResultFXController::DoPlayerAction() {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(_gcKey);
    if (!view)
        return;
    if (const auto mine = table->GetMySeatInfo(); mine && mine->IsSitout())
        return;
    if (NHPLOInputController* panel = view->GetNHPLOInputController())
        panel->ShowTurn();
}

Routine NHPLOResultFXController::DoBettingChipsMoveToPot(Table at, P_ChipTable_INFO info) {
    TableInfo& table = *at.table;
    ChipsController& chips = *at.view->GetChipsController();
    table.sidePot = info._rPot._list_curPot;
    table.totalPot = info._rPot._long_totalPot;
    at.view->DisplayMainPotText(table.totalPot, table.moneyType);

    // The bet of someone who has left is still on the felt.
    for (const auto& bet : info._rPot._list_playerBetChip)
        if (Chips* stack = chips.GetChips(at.view->ToDisplaySeat(bet._byte_seatIdx)))
            stack->DisplayChips(bet._long_betChip, table.moneyType, 0);
        else
            JQDebug::LogErr("Playback", "Table {0} has no seat {1}", table.number, int{bet._byte_seatIdx});
    // The bets are in the pot from here on, so a turn of the ring must not draw them again.
    table.ResetBettingInfo();
    // A bet given back to a seat that has been emptied since is skipped: stopping there would leave every bet of the
    // street lying on the felt beside a pot that already counts it.
    for (const auto& uncalled : info.returnDataList) {
        if (const auto player = FindSeatedPlayer(table, uncalled.returnSeatIdx))
            player->SetChip(uncalled.returnSeatUserChip);
        if (const OccupiedSeat seat = FindOccupiedSeat(*at.view, uncalled.returnSeatIdx)) {
            seat.view->Refresh(0);
            // Chips given back mean the seat is no longer all in; the mark would stand over a stack.
            if (PlayerStatusPanel* status = seat.view->GetPlayerStatusPanel();
                status && uncalled.returnSeatUserChip > 0)
                status->DropAllIn();
        }
    }
    co_await Seconds(chips.AllBettingChipsMoveToPot());
}

// The street is the one stored by the last TableState effect.
Routine NHPLOResultFXController::DoCommunityCardDealing(Table at, P_BCard_INFO info) {
    for (const auto& card : info._list_bCardList)
        at.table->AddCommunityCards(0, Card::FromValue(card._ushort_cardVal));
    CardDealingController& dealer = *at.view->GetCardDealingController();
    co_await Seconds(dealer.RefreshCommunityCard(DataManager::RunItTwiceBoard::First, at.table->state, false));
}
