#include "net/requests/RequestSender.h"

#include "framework/PopupManager.h"

void RequestSender::ShowOverlay(Overlay overlay) {
    constexpr double kSecondsToAnswer = 20;
    if (overlay != Overlay::None)
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(kSecondsToAnswer, overlay == Overlay::Spinner);
}
