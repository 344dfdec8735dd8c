#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

class JQVariant;

// The home page: quick seats at the stake that suits the player's gold, and the recommended tournaments.
class LobbyMainController final : public Behaviour {
public:
    // The recommended tournaments' subscription, from where its window last began. Starting also asks for the clubs.
    void StartUpdateList();
    void StopUpdateList();

    // For when the recommended stakes have changed; the gold it follows by itself.
    void UpdateShortCutData();
    // For when the event schedule has changed.
    void CheckLiveEvent();

    // The bubble that a tournament row raises above an icon while it is held.
    void OnClickIconTooltipDown(const Node& icon);
    void OnClickBubbleTooltipUp() { _goIconTootip.SetActive(false); }

private:
    void Awake() override;

    void slot_OnUpdateGold(const JQVariant&) { UpdateShortCutData(); }

    UI_FIELDS(Button, _buttonQuickSeat);
    UI_FIELDS(Label, _textStake);
    UI_FIELD(Button, _buttonSubMenu);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goIconTootip);
};
