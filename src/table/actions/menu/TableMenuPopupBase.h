#pragma once

#include "engine/Widgets.h"
#include "table/actions/popups/TablePopup.h"

class GameTable;
class TableInfo;
class UserInfo;

// The menu that drops from a table's menu button. The template has every entry, in order; which of them show depends
// on the game, the player's seat and the player's rights in the table's club.
class TableMenuPopupBase : public TablePopup {
public:
    // After a change to the player's seat, result or options at that table. Does nothing while no menu is open.
    static void RefreshOpenMenu(int64_t gcKey);

    bool ShowPopup() override;
    void RefreshButtons();

protected:
    int64_t _gcKey = 0;

private:
    void Awake() override;
    // A tap on the entry closes the menu and then runs the action, if the table is still there.
    void Bind(const Button& entry, void (*action)(TableInfo&, GameTable&));
    void OnClickSitout();
    void OnClickCallTime();

    void RefreshCallTimeButton(const TableInfo& table);
    void ShowCallTimeLeft(const UserInfo& me);
    Routine DoUpdateCallTime();

    UI_FIELD(Button, _buttonAddChips);
    UI_FIELD(Button, _buttonSettings);
    UI_FIELD(Button, _buttonSitout);
    UI_FIELD(Button, _buttonExitNextRound);
    UI_FIELD(Button, _buttonHostSetting);
    UI_FIELD(Button, _buttonCounter);
    UI_FIELD(Button, _buttonCallTime);
    UI_FIELD(Button, _buttonExit);
    UI_FIELD(Label, _textCallTimeLeft);

    RoutineHandle _callTimeCountdown;
};
