/*
 * Shows the prompt that a tournament starts and leads to its table. ShowPopup fills in the name
 * from the popup's bag and starts a routine that closes the popup after 9.5 seconds. Each button
 * and that routine end in the same ClosePopup, which stops the timer on whichever path comes
 * first. The table to enter is not in the bag: OnClickEnter reads it from TournamentManager at the
 * moment of the click.
 */
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "tournament/TournamentManager.h"
#include "tournament/entry/TournamentTables.h"

// Tells the player that a tournament they registered for starts, and takes them to its table. It closes by itself.
class TournamentEnterPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

private:
    void Awake() override;
    void OnClickEnter();
    Routine DoAutoClose();

    UI_FIELD(Label, _textTourName);
    UI_FIELD(Label, _textTournamentMsg);
    UI_FIELD(Button, _buttonEnter);
    UI_FIELD(Button, _buttonLater);
    UI_FIELD(Button, _buttonClose);

    RoutineHandle _autoClose;
};

REGISTER_BEHAVIOUR(TournamentEnterPopup);

namespace {
constexpr double kShownSeconds = 9.5;
} // namespace

void TournamentEnterPopup::Awake() {
    _buttonEnter.OnClick(this, &TournamentEnterPopup::OnClickEnter);
    const auto close = [this] {
        UIUtil::PlayClick();
        ClosePopup();
    };
    _buttonLater.OnClick(this, close);
    _buttonClose.OnClick(this, close);
}

bool TournamentEnterPopup::ShowPopup() {
    // Refused before the base class shows anything, so a false here leaves no timer running.
    if (GetParam().Count() == 0) {
        JQDebug::LogErr("TournamentEnterPopup", "ShowPopup - no bag");
        return false;
    }
    if (!InstantiatePopup::ShowPopup())
        return false;
    _textTourName.SetText(GetParam().GetString("tourname"));
    _autoClose = StartRoutine(DoAutoClose());
    return true;
}

Routine TournamentEnterPopup::DoAutoClose() {
    co_await Seconds(kShownSeconds);
    ClosePopup();
}

void TournamentEnterPopup::ClosePopup() {
    // A button may close the popup before the 9.5 seconds are over; a timer left running would
    // then call ClosePopup a second time.
    _autoClose.Stop();
    InstantiatePopup::ClosePopup();
}

// Without a free slot the popup stays, so that the player may close another table and try again.
void TournamentEnterPopup::OnClickEnter() {
    UIUtil::PlayClick();
    const auto& prompt = TournamentManager::Instance().enterTournamentInfo;
    // Without a stored prompt there is no table to open, and the popup just closes.
    if (!prompt || OpenTournamentTable({prompt->gs_no, prompt->si_no, prompt->table_no, prompt->tour_no,
                                        ClubManager::Instance().myClubNumber}))
        ClosePopup();
}
