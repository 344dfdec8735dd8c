#pragma once

// A tournament lobby of two tabs, multi-table and sit-and-go, with the buttons to the ticket box, the filter, the
// schedule and the record. No scene places it: the tournament lists live on the lobby's list page.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

class LobbyTournamentController final : public Behaviour {
public:
    enum class E_PANEL_TYPE { Unknown = -1, Panel_MTT, Panel_SNG, MAX };

    void Initialize();
    void OnClickMTT() { Choose(E_PANEL_TYPE::Panel_MTT); }
    void OnClickSNG() { Choose(E_PANEL_TYPE::Panel_SNG); }
    E_PANEL_TYPE GetPanelType() const { return _panelType; }

private:
    void Awake() override;
    void Start() override { Initialize(); }
    void Choose(E_PANEL_TYPE panel);

    UI_FIELD(Node, _mttPanel);
    UI_FIELD(Node, _sngPanel);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Button, _buttonTicketBox);
    UI_FIELD(Button, _buttonFilter);
    UI_FIELD(Button, _buttonSchedule);
    UI_FIELD(Button, _buttonRecord);

    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
};

// The player's tournament results and the coming schedule. The server sends neither yet: each shows its empty list.
class TournamentRecordPopup final : public InstantiatePopup {
public:
    TournamentRecordPopup() : InstantiatePopup(PopupType::Tournament_Record) {}
    bool ShowPopup() override;

private:
    void Awake() override;

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Button, _buttonClose);
};

class TournamentSchedulePopup final : public InstantiatePopup {
public:
    TournamentSchedulePopup() : InstantiatePopup(PopupType::Tournament_Schedule) {}
    bool ShowPopup() override;

private:
    void Awake() override;

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Button, _buttonClose);
};
