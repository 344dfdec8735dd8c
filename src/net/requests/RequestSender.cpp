#include "net/requests/RequestSender.h"

#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/session/ReconnectPopup.h"

void RequestSender::ShowOverlay(Overlay overlay) {
    constexpr double kSecondsToAnswer = 20;
    // The reconnect popup does its own waiting. A table left behind it still sends when its turn runs out, and an
    // overlay would then cover Try Again and Quit.
    if (overlay == Overlay::None || ReconnectPopup::IsInCharge())
        return;
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(kSecondsToAnswer, overlay == Overlay::Spinner);
}

RequestSender::Overlay RequestSender::OutsideTableProcess(Overlay overlay) {
    const DesktopLink* desktop = DesktopLink::Current();
    return desktop && desktop->IsTableProcess() ? Overlay::None : overlay;
}
