/*
 * Turns requests for effects into routines that run one after another. SetFXState puts a state in
 * _queueReserveFXState, and a PlayReserved loop takes the states out, runs each through Effect and
 * waits for it before the next. Effect maps the state to a method, and WithOldest hands that
 * method the oldest message of its class together with the table found under _gcKey.
 * _currentFXState doubles as the sign that the queue is being worked on: at anything but Waiting,
 * a new request only joins the queue.
 */
#include "table/core/playback/NHPLOResultFXController.h"

#include "table/core/view/NHPLOGameTable.h"

#include <algorithm>

REGISTER_BEHAVIOUR(NHPLOResultFXController);

void NHPLOResultFXController::SetFXState(FXState state, int64_t gcKey, bool playDirect) {
    // One key serves the whole queue, so states that are already waiting look their table up by
    // the newest key too.
    _gcKey = gcKey;
    // This path touches neither the queue nor _currentFXState, so a running loop carries on and
    // GetState does not report the direct effect.
    if (playDirect) {
        StartRoutine(Effect(state));
        return;
    }
    // Pushed before the check, as a loop started on an empty queue would end at once.
    _queueReserveFXState.push_back(state);
    if (_currentFXState == FXState::Waiting)
        StartRoutine(PlayReserved());
}

void NHPLOResultFXController::DoReserveFXState() {
    if (_currentFXState == FXState::RunItMultiTime) {
        StartRoutine(PlayReserved());
        return;
    }
    // The runs were over before their hold came up. Releasing now would start a second effect beside the one that
    // plays, and the hold, once reached, would keep every later effect of the table waiting for good.
    std::erase(_queueReserveFXState, FXState::RunItMultiTime);
}

void NHPLOResultFXController::Clear() {
    StopAllRoutines();
    _queueReserveFXState.clear();
    _queues.Clear();
    _currentFXState = FXState::Waiting;
}

bool NHPLOResultFXController::ClearHand() {
    const auto isOfHand = [](FXState state) {
        return state != FXState::FinalTableNotice && state != FXState::FinalTableShuffleSeat;
    };
    std::erase_if(_queueReserveFXState, isOfHand);
    _queues.Clear<P_TGM_Enter_Final_Table_INFO, P_TGM_Notice_NOTI>();
    // Waiting counts as of the hand too, so an idle sequencer also comes through here. With
    // ActionTime playing and HoleCardDealing, FinalTableNotice queued, the queue shrinks to the
    // notice, ActionTime is stopped and a new loop starts the notice. If a notice is playing
    // already, its loop runs on undisturbed.
    if (isOfHand(_currentFXState)) {
        StopAllRoutines();
        _currentFXState = FXState::Waiting;
        StartRoutine(PlayReserved());
    }
    return _currentFXState != FXState::Waiting;
}

// The server sends a fresh snapshot on the return to the foreground.
void NHPLOResultFXController::OnApplicationPause(bool paused) {
    if (paused)
        Clear();
}

Routine NHPLOResultFXController::PlayReserved() {
    while (!_queueReserveFXState.empty()) {
        _currentFXState = _queueReserveFXState.front();
        _queueReserveFXState.pop_front();
        // Ends the loop but leaves the state at RunItMultiTime, so later requests pile up behind
        // the hold until DoReserveFXState starts a new loop.
        if (_currentFXState == FXState::RunItMultiTime)
            co_return;
        co_await Effect(_currentFXState);
    }
    _currentFXState = FXState::Waiting;
}

template <class M>
Routine NHPLOResultFXController::WithOldest(Routine (NHPLOResultFXController::*effect)(Table, M)) {
    // The message is taken even when the table turns out to be gone, which keeps later states of
    // the same class paired with their own messages.
    std::optional<M> message = _queues.Take<M>();
    Table at = FindOpenTable<NHPLOGameTable>(_gcKey);
    // The effects take both arguments by value, so that they live in the routine's frame across
    // its waits.
    return message && at.view ? (this->*effect)(std::move(at), std::move(*message)) : Routine();
}

// Gives an empty routine where there is nothing to wait for.
Routine NHPLOResultFXController::Effect(FXState state) {
    using Self = NHPLOResultFXController;
    switch (state) {
    case FXState::BuyIn: DoBuyin(); return {};
    case FXState::TableState: return WithOldest(&Self::DoTableState);
    case FXState::AnteChipsMoveToPot: return WithOldest(&Self::DoAnteChipsMoveToPot);
    case FXState::BlindAndPostChips: return WithOldest(&Self::DoBlindAndPostChips);
    case FXState::HoleCardDealing: return WithOldest(&Self::DoHoleCardDealing);
    case FXState::ActionTime: return WithOldest(&Self::DoActionTime);
    case FXState::PlayerAction: DoPlayerAction(); return {};
    case FXState::BettingChipsMoveToPot: return WithOldest(&Self::DoBettingChipsMoveToPot);
    case FXState::CommunityCardDealing: return WithOldest(&Self::DoCommunityCardDealing);
    case FXState::CardOpenShowdown: return WithOldest(&Self::DoCardOpenShowdown);
    case FXState::ShowCard: return WithOldest(&Self::DoShowCard);
    case FXState::WinProb: return WithOldest(&Self::DoWinProb);
    case FXState::FinalTableNotice: return WithOldest(&Self::DoFinalTableNotice);
    case FXState::FinalTableShuffleSeat: return WithOldest(&Self::DoFinalTableShuffleSeat);
    case FXState::Rusult: return WithOldest(&Self::DoPlayResult);
    case FXState::SeatAction: return WithOldest(&Self::DoSeatAction);
    case FXState::Waiting:
    case FXState::RunItMultiTime:
    case FXState::TableDataInfo:
    case FXState::ActiveShowCardButton: break;
    }
    return {};
}
