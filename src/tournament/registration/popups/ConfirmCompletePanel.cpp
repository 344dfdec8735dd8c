/*
 * Fills the confirm popup's title, tournament name and message once a registration is sent. Both
 * update methods set the title, let ClosesAtOnce() end the popup when there is no start time to
 * show, and then write the rest; UpdateInfo() gets its wording from MessageFor().
 */
#include "tournament/registration/popups/ConfirmCompletePanel.h"

#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"

REGISTER_BEHAVIOUR(Confirm_CompletePanel);

namespace {

bool ClosesAtOnce(int32_t time) {
    if (time != 0 && time != -1)
        return false;
    PopupManager::Instance().ClosePopup(PopupType::Tournament_Confirm);
    return true;
}

} // namespace

Confirm_CompletePanel::StartMessage Confirm_CompletePanel::MessageFor(std::chrono::milliseconds left) {
    // Tested in milliseconds because the division below truncates toward zero: -500 ms would
    // become 0 seconds and read as not yet started.
    if (left.count() < 0)
        return {"mtt_register_playing"};
    const int64_t secondsLeft = left.count() / 1000;
    if (secondsLeft < 3600)
        return {"mtt_register_success", secondsLeft / 60, secondsLeft % 60};
    // 3725 seconds give 1 hour and 125 / 60 = 2 minutes; the 5 seconds left over are dropped.
    return {"mtt_register_success_hour", secondsLeft / 3600, secondsLeft % 3600 / 60};
}

void Confirm_CompletePanel::UpdateInfo(int32_t /*tourNo*/, const QString& tourName, int32_t time) {
    _textTitle.SetTerm("common_register");
    if (ClosesAtOnce(time))
        return;
    _textTourName.SetText(tourName);
    const StartMessage message = MessageFor(
        std::chrono::milliseconds(GlobalFunction::GetCurrentTime().msecsTo(GlobalFunction::ToLocalTime(time))));
    _textMessage.SetTerm(message.term, message.first, message.second);
}

void Confirm_CompletePanel::UpdateAuthInfo(int32_t /*tourNo*/, const QString& tourName, int32_t time) {
    _textTitle.SetTerm("club_mtt_regi_wait_title");
    if (ClosesAtOnce(time))
        return;
    _textTourName.SetText(tourName);
    _textMessage.SetTerm("club_mtt_regi_wait_main");
}
