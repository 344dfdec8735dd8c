#include "club/admin/common/ClubWebCall.h"

#include "boot/OverlaidWebCall.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"

namespace {

void Tell(const QString& text) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, text);
}

} // namespace

Pending<WebAnswer> ClubWebCall(WebApi::Endpoint endpoint, int operation, const WebApi::Fields& fields,
                               ClubWebReport report) {
    const WebApi::Overlay overlay{.waitsOutFailure = report.overlayWaitsOut};
    return WebApi::CallWithOverlay(endpoint, operation, fields, overlay).Map([report](const WebAnswer& answer) {
        // Only a body that is no JSON object with a "result" is refused. Refusing every body with "undefined" in it
        // threw away sound answers that merely held the word, in a nickname or a game's name.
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
