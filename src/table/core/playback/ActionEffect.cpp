// What a seat's check, bet, call, raise or fold does to the table.
#include "table/core/playback/NHPLOResultFXController.h"

#include "boot/device/SoundManager.h"
#include "framework/Saturating.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/chips/Chips.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/view/NHPLOGameTable.h"

#include <algorithm>

namespace {

struct ActionEffect {
    _e_select_flag action;
    Sound sound;
    // Null for a check or a fold: ShowBet then plays the sound and leaves the seat's chips as they
    // are.
    int64_t P_Select::*chips = nullptr; // what goes in front of the seat
};

// Matched by equality, not bit by bit, so a flag that has no row here gets neither sound nor
// chips.
constexpr ActionEffect kActionEffects[] = {
    {CO_BTN_CHECK, Sound::Check},
    {CO_BTN_FOLD, Sound::Fold},
    {CO_BTN_BET, Sound::Bet, &P_Select::_long_betChip},
    {CO_BTN_CALL, Sound::Call, &P_Select::_long_betChip},
    {CO_BTN_RAISE, Sound::Raise, &P_Select::_long_raiseChip},
    {CO_BTN_ALLIN, Sound::AllIn, &P_Select::_long_betChip},
    {CO_BTN_ALLIN_RAISE, Sound::AllIn, &P_Select::_long_raiseChip},
};

void ShowBet(const TableInfo& table, NHPLOGameTable& view, SeatInfo& seat, const P_Select& move) {
    const auto* effect = std::ranges::find(kActionEffects, move._int_btnFlags, &ActionEffect::action);
    if (effect == std::end(kActionEffects))
        return;
    // A table that is not showing stays silent, but its chips below are still brought up to date.
    if (view.IsShow())
        SoundManager::Instance().PlaySound(effect->sound);
    Chips* chips = view.GetChipsController()->GetChips(seat.displaySeatIndex);
    if (!chips || !effect->chips)
        return;
    // Except for a bet, the amount is what the move adds to the chips already there: with 100 in
    // front, a raise whose _long_raiseChip is 300 shows 400, while a bet of 300 shows 300. The old
    // amount has to be read before DisplayChips replaces it.
    seat.bettings = SaturatingAdd(move.*effect->chips, effect->action == CO_BTN_BET ? 0 : chips->GetAmount());
    chips->DisplayChips(seat.bettings, table.moneyType, effect->action);
}

// These store stacks, bets, pots or cards as they were when their message was sent.
bool SetsTheFelt(FXState state) {
    using enum FXState;
    return state == TableState || state == AnteChipsMoveToPot || state == BlindAndPostChips ||
           state == HoleCardDealing || state == BettingChipsMoveToPot || state == SeatAction;
}

} // namespace

// The effect now playing counts as well as those waiting, since it can pause between its steps and
// store its older values afterwards.
bool NHPLOResultFXController::WouldUndoAnAction() const {
    return SetsTheFelt(_currentFXState) || std::ranges::any_of(_queueReserveFXState, SetsTheFelt);
}

// Nothing here waits, so once started the whole action is applied in one go.
Routine NHPLOResultFXController::DoSeatAction(Table at, P_Select_INFO info) {
    const OccupiedSeat seat = FindOccupiedSeat(*at.view, info.seatIdx);
    if (!seat)
        co_return;

    const uint32_t action = info.rSelect._int_btnFlags;
    seat.view->SetAction(action);
    if (action == CO_BTN_FOLD)
        seat.record->foldedInGame = true;
    // Stays set until DoActionTime clears it for the seat's next turn.
    seat.record->selectFlag = action;
    seat.player->SetChip(info.userChip);
    seat.view->Refresh();
    if (PlayerStatusPanel* panel = seat.view->GetPlayerStatusPanel())
        panel->DisplayActionText(action, 0, 0);
    // The total comes from the message and is not summed from the bets.
    at.table->totalPot = info.curTotalPot;
    at.view->DisplayMainPotText(at.table->totalPot, at.table->moneyType);
    ShowBet(*at.table, *at.view, *seat.record, info.rSelect);

    if (MultiTableButton* barButton = at.view->GetMultiTableButton()) {
        barButton->ShowTimer(false);
        // Another player's fold ends the countdown too, but leaves the player's own cards on the
        // button.
        if (seat.record->isMySeat && action == CO_BTN_FOLD)
            barButton->ShowCard(false);
    }
}
