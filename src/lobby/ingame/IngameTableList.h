#pragma once

#include "framework/popups/InstantiatePopup.h"
#include "lobby/lists/LobbyTableController.h"

// The list engine of the in-table list, which gets the pushes while the game room is in front.
class IngameTableController final : public LobbyTableController {
public:
    // False while the list is closed or behind the club tab.
    bool isInFront = false;

    bool IsIngame() const override { return true; }

private:
    bool IsInFront() const override { return isInFront; }
    int RepeatedStarts() const override;
    std::array<SignalName, 4> ListSignals() const override;
};

// The lobby's game lists, shown in the game room for a free slot of the multi-table bar.
class IngameTableList final : public InstantiatePopup {
public:
    // Null unless it is open.
    static IngameTableList* Current();

    bool ShowPopup() override;
    void ClosePopup() override;

    // Closes, and gives the bar's highlight back to the table behind.
    void OnClickClose();

private:
    void Awake() override;
    void EarlyUpdate() override;
    // It only looks for the back key.
    double StepsDue() const override { return OnlyOnEvents; }

    void ShowTab(bool isPublic);

    UI_FIELD(IngameTableController, _ingameController);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Node, _goClubBtn);
    UI_FIELD(Node, _goClub);
    UI_FIELD(Button, _buttonClose);

    int _index = -1;
    bool _isOpening = false;
};
