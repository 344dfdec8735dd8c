#include "boot/OverlaidWebCall.h"

#include "framework/PopupManager.h"

namespace {

// Lets the overlay go when the last copy goes: with the answer, or with the abandoned call.
class OverlayHold {
public:
    explicit OverlayHold(const WebApi::Overlay& overlay) {
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(overlay.limit, overlay.spinner);
    }
    OverlayHold(const OverlayHold&) = delete;
    OverlayHold& operator=(const OverlayHold&) = delete;
    ~OverlayHold() { Release(); }

    void Release() {
        if (std::exchange(_held, false))
            PopupManager::Instance().HideLoadingUI();
    }

    // The overlay then ends by its own limit.
    void Forget() { _held = false; }

private:
    bool _held = true;
};

} // namespace

namespace WebApi {

Pending<WebAnswer> CallWithOverlay(Endpoint endpoint, int operation, const Fields& fields, Overlay overlay) {
    return WithOverlay(Call(endpoint, operation, fields), overlay);
}

Pending<WebAnswer> WithOverlay(const Pending<WebAnswer>& call, Overlay overlay) {
    auto hold = std::make_shared<OverlayHold>(overlay);
    return call.Map([hold, overlay](const WebAnswer& answer) {
        if (!answer.Arrived() && !answer.malformed && overlay.waitsOutFailure)
            hold->Forget();
        hold->Release();
        return answer;
    });
}

} // namespace WebApi
