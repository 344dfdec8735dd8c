#include "table/core/playback/NHPLOResultFXController.h"

#include "table/core/view/NHPLOGameTable.h"

#include <algorithm>

REGISTER_BEHAVIOUR(NHPLOResultFXController);

void NHPLOResultFXController::SetFXState(FXState state, int64_t gcKey, bool playDirect) {
    _gcKey = gcKey;
    if (playDirect) {
        StartRoutine(Effect(state));
        return;
    }
    _queueReserveFXState.push_back(state);
    if (_currentFXState == FXState::Waiting)
        StartRoutine(PlayReserved());
}

void NHPLOResultFXController::DoReserveFXState() {
    if (_currentFXState == FXState::RunItMultiTime)
        StartRoutine(PlayReserved());
    else
        std::erase(_queueReserveFXState, FXState::RunItMultiTime);
}

void NHPLOResultFXController::Clear() {
    StopAllRoutines();
    _queueReserveFXState.clear();
    _queues.Clear();
    _currentFXState = FXState::Waiting;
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
        if (_currentFXState == FXState::RunItMultiTime)
            co_return;
        co_await Effect(_currentFXState);
    }
    _currentFXState = FXState::Waiting;
}

Routine NHPLOResultFXController::Effect(FXState) {
    // TODO(wire-up): the effects, once the seats, cards and chips are there
    return {};
}

double NHPLOResultFXController::DisplayLevelUp() {
    // TODO(wire-up): LevelUpFX::Play
    return 0;
}
