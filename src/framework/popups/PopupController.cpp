/*
 * Shows are not counted: one hide ends them all, and the latest show decides whether
 * _imageDimPanel is active.
 */
#include "framework/popups/PopupController.h"

REGISTER_BEHAVIOUR(PopupController);

void PopupController::ShowLoadingUI(bool spinner) {
    _imageDimPanel.SetActive(spinner);
    _loadingPopup.SetActive(true);
}

void PopupController::HideLoadingUI() {
    _loadingPopup.SetActive(false);
}

bool PopupController::IsShowLoadingUI() const {
    return _loadingPopup.IsActiveSelf();
}
