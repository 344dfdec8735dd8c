/*
 * Skips a popup that is already closed, and tells the controller, if one is set, once the closing
 * has finished.
 */
#include "table/actions/popups/TablePopup.h"

#include "table/actions/popups/TablePopupController.h"

void TablePopup::ClosePopup() {
    if (!IsClose())
        immediatelyClosePopup();
}

void TablePopup::SetTablePopupController(TablePopupController* host) {
    _tablePopupController = host;
}

void TablePopup::OnCloseFinished() {
    if (_tablePopupController)
        _tablePopupController->ClosePopup(this);
}
