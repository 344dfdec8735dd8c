/*
 * Lets a close run once until the next show; Refresh sets the bag first because ShowPopup reads
 * it.
 */
#include "framework/popups/InstantiatePopup.h"

void InstantiatePopup::ClosePopup() {
    if (!IsClose())
        BasePopupBehaviour::ClosePopup();
}

void InstantiatePopup::immediatelyClosePopup() {
    if (!IsClose())
        BasePopupBehaviour::immediatelyClosePopup();
}

bool InstantiatePopup::Refresh(JQVariant bag) {
    SetParam(std::move(bag));
    return ShowPopup();
}
