#include "club/admin/common/ClubWebCall.h"

#include "framework/JQDebug.h"
#include "framework/PopupManager.h"

namespace {

constexpr double kResponseLimit = 20;

// Lets the overlay go when the last copy goes: with the answer, or with the abandoned call.
class OverlayHold {
public:
    OverlayHold() { PopupManager::Instance().ShowLoadingUIWaitingForResponse(kResponseLimit, true); }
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

void Tell(const QString& text) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, text);
}

} // namespace

Pending<WebAnswer> ClubWebCall(WebApi::Endpoint endpoint, int operation, const WebApi::Fields& fields,
                               ClubWebReport report) {
    auto hold = std::make_shared<OverlayHold>();
    return WebApi::Call(endpoint, operation, fields).Map([hold, report](const WebAnswer& answer) {
        if (!answer.Arrived() && !answer.malformed && report.overlayWaitsOut)
            hold->Forget();
        hold->Release();
        if (answer.malformed) {
            JQDebug::Log(report.screen, "Response error {0}", answer.error);
            Tell("Response error");
        } else if (!answer.Arrived()) {
            JQDebug::Log(report.screen, "{0}{1}", report.logText.isEmpty() ? "Response error " : report.logText,
                         answer.error);
            if (report.boxed)
                Tell(report.screen + answer.error);
        }
        return answer;
    });
}
