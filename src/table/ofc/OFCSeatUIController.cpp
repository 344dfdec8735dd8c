#include "table/ofc/OFCSeatUIController.h"

REGISTER_BEHAVIOUR(OFCSeatUIController);

const char* OFCSeatUIController::Markers::State() const {
    return isDisconnect ? "Disconnected"
           : isRebuy    ? "table_rebuy"
           : isSitOut   ? "player_status_sittingout"
           : isTimeOut  ? "ofc_timeout"
                        : nullptr;
}

void OFCSeatUIController::Show(const Markers& markers) const {
    const char* state = markers.State();
    _textState.SetActive(state);
    if (state)
        _textState.SetTerm(state);
    _goFoulUI.SetActive(markers.isFoul);
    _goAlreadyFoulUI.SetActive(markers.isAlreadyFoul);
    _goFantasyLandUI.SetActive(markers.isFantasyLand);
    _goNextFantasyLandUI.SetActive(markers.isNextFantasyLand);
}
