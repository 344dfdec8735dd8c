/*
 * Switches a lobby between its multi-table and sit-and-go panels and opens four popups from its
 * buttons, two of which are defined here. _panelType holds the tab in force, and both Initialize
 * and Choose update it before they select the tab. The two popups bind their list and close button
 * in Awake and set the row count each time they are shown.
 */
#include "tournament/info/LobbyTournamentController.h"

#include "boot/device/SoundManager.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(LobbyTournamentController);
REGISTER_BEHAVIOUR(TournamentRecordPopup);
REGISTER_BEHAVIOUR(TournamentSchedulePopup);

namespace {

// Each button plays the click and opens its popup.
template <auto Open>
void Opens(Behaviour* owner, const Button& button) {
    // The popup method is a template argument, so the handler captures nothing and looks up the
    // manager at the click.
    button.OnClick(owner, [] {
        UIUtil::PlayClick();
        (PopupManager::Instance().*Open)();
    });
}

} // namespace

void LobbyTournamentController::Awake() {
    _tabs.OnChanged(this, [this](int index) { Choose(E_PANEL_TYPE(index)); });
    Opens<&PopupManager::ShowTournamentTicketBoxPopup>(this, _buttonTicketBox);
    Opens<&PopupManager::ShowTournamentFilterPopup>(this, _buttonFilter);
    Opens<&PopupManager::ShowTournamentSchedulePopup>(this, _buttonSchedule);
    Opens<&PopupManager::ShowTournamentRecordPopup>(this, _buttonRecord);
}

void LobbyTournamentController::Initialize() {
    _panelType = E_PANEL_TYPE::Panel_MTT;
    _mttPanel.SetActive(true);
    _sngPanel.SetActive(false);
    // Should selecting the tab report a change, Choose finds the panel already current and returns
    // without a click sound.
    _tabs.Select(int(_panelType));
}

void LobbyTournamentController::Choose(E_PANEL_TYPE panel) {
    // A tab index is cast to the enum unchecked, so values such as -1 (Unknown) or 2 (MAX) are
    // turned away here.
    if (panel == _panelType || (panel != E_PANEL_TYPE::Panel_MTT && panel != E_PANEL_TYPE::Panel_SNG))
        return;
    UIUtil::PlayClick();
    _panelType = panel;
    _mttPanel.SetActive(panel == E_PANEL_TYPE::Panel_MTT);
    _sngPanel.SetActive(panel == E_PANEL_TYPE::Panel_SNG);
    _tabs.Select(int(panel));
}

// The results have no content yet: the list shows its five rows blank.
constexpr int kRecordRows = 5;

void TournamentRecordPopup::Awake() {
    _scroll.OnFillRow(this, [this](int index) {
        const Node row = _scroll.NewRow("Popup/Tournament/TourRecordRow");
        row.SetName("TourRecordRow_" + QString::number(index));
        return row;
    });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool TournamentRecordPopup::ShowPopup() {
    const bool shown = InstantiatePopup::ShowPopup();
    _scroll.SetCount(kRecordRows);
    SoundManager::Instance().PlaySound(Sound::Popup);
    return shown;
}

void TournamentSchedulePopup::Awake() {
    // With a count of 0 there is no row to build, so the filler returns an empty node.
    _scroll.OnFillRow(this, [](int) { return Node(); });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool TournamentSchedulePopup::ShowPopup() {
    const bool shown = InstantiatePopup::ShowPopup();
    _scroll.SetCount(0);
    return shown;
}
