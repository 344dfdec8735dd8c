#include "net/requests/RequestSender.h"

void RequestSender::ShowOverlay(Overlay) {
    // TODO(wire-up): PopupManager::ShowLoadingUIWaitingForResponse(20, overlay == Overlay::Spinner) unless None
}
