#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"

#include <vector>

class SeatInfo;

// A seat's name plate and the labels around it (ui/Table/seats/StatusPanel.qml). Its texts follow the language.
class PlayerStatusPanel final : public Behaviour {
public:
    // Hides the winner's highlight and the name of the hand.
    void Reset();

    void SetNickName(const QString& name) const { _textName.SetText(name); }
    void ShowChips(bool show) const { _textChips.SetActive(show); }
    void DisplayChips(int64_t gcKey, int64_t chips) const;
    void DisplayNationalFlag(const QString& country) const { _imageNationalFlag.SetSprite(country.toLower()); }
    // The stack or "All-in", and the line for a player who is disconnected or sitting out.
    void DisplayState(const SeatInfo& seat) const;

    // The label of an _e_select_flag, after the delay and for displayTime seconds, or with 0 until the next one.
    // Each timed label hides the label when its own time is up, whichever label shows by then.
    // An action that has no label, 0 for one, clears it.
    void DisplayActionText(uint32_t action, double displayTime, double delay);
    void SetActionText(uint32_t action);
    // A bet that comes back uncalled leaves chips, so the player is no longer all in.
    void DropAllIn();
    // Shows the winner's highlight for 2.5 s.
    void DisplayWin();
    // An _e_pkhand.
    void DisplayHand(uint32_t hand) const;
    void ShowCallTime(bool show, int64_t gcKey, int64_t userNumber);

private:
    void OnDisable() override;
    void ShowStatus(const QString& term, uint32_t color) const;
    Routine DoDisplayActionText(uint32_t action, double displayTime, double delay);

    uint32_t _shownAction = 0;
    Routine DoCountCallTime(int64_t gcKey, int64_t userNumber);

    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textChips);
    UI_FIELD(Label, _textStatus);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Node, _goWinImage);
    UI_FIELD(Label, _textHand);
    UI_FIELD(Label, _textAction);
    UI_FIELD(Label, _textCallTime);
    std::vector<RoutineHandle> _hideWins;
    RoutineHandle _callTimeCountdown;
};
