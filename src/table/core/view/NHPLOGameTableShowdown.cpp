// A showdown's highlight and equities, and the playback of a hand that is run several times.

#include "table/core/view/NHPLOGameTable.h"

#include "table/core/playback/NHPLOResultFXController.h"

void NHPLOGameTable::ProcessRunItMulti(const P_RIT_Result_INFO&) {
    // TODO(wire-up): the playback, once the seats, cards, chips and sequencer are there
}

void NHPLOGameTable::StopPlayback() {
    _runItMulti.Stop();
    _resultFXController->Clear();
}

void NHPLOGameTable::OnApplicationPause(bool paused) {
    if (!paused || !_runItMulti.IsRunning())
        return;
    _runItMulti.Stop();
    Reset();
}

void NHPLOGameTable::ShowWinProb(const P_RIT_Result_INFO::WinProb&, double) {
    // TODO(wire-up): PlayerSeat::DisplayWinProb
}

void NHPLOGameTable::HideWinProb() {
    // TODO(wire-up): PlayerSeat::DisplayWinProb
}

void NHPLOGameTable::ShowSelectEffect(_e_game_limit, PlayerHoleCards*, const std::vector<uint8_t>&,
                                      DataManager::RunItTwiceBoard, bool, bool) {
    // TODO(wire-up): PlayerHoleCards::ShowSelectEffect, CardDealingController::ShowSelectEffect
}
