/*
 * Shows one of several panels around a tournament registration, chosen by a number in the popup's
 * parameters, and fills that panel from the same parameters. Showing stores the step and, for the
 * cancel steps, the tournament number that the confirm button later sends. Closing also deals with
 * the registration kept in TournamentManager, which may lead straight to a table.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "tournament/TournamentManager.h"
#include "tournament/entry/TournamentTables.h"
#include "tournament/registration/popups/ConfirmCompletePanel.h"
#include "tournament/registration/popups/ConfirmRegistPanel.h"

// One popup for the steps around a registration: register, registered (or waiting for the host), and the three steps
// of taking a registration back. "panel_type" picks the step.
class TournamentConfirmPopup final : public InstantiatePopup {
public:
    // The values from 0 to 5 are indexes into _goPanel, so their order must match the order of the
    // panels bound there. Unknown, at -1, selects none.
    enum class E_PANEL_TYPE {
        Unknown = -1,
        Panel_Confirm,
        Panel_Registration,
        Panel_AuthRegistration,
        Panel_Registration_cancelConfirm,
        Panel_Registration_cancel,
        Panel_Registration_cancel_error,
        MAX
    };

    bool ShowPopup() override;

private:
    void Awake() override;
    void OnClickClose();
    void OnClickConfirm();

    UI_FIELDS(Node, _goPanel);
    UI_FIELD(Confirm_RegistPanel, _goRegistPanel);
    UI_FIELD(Confirm_CompletePanel, _goCompletePanel);
    UI_FIELD(Confirm_CompletePanel, _goAuthCompletePanel);
    UI_FIELD(Label, _textCancelTourName);
    UI_FIELD(Label, _textCancelConfirmTourName);
    UI_FIELD(Label, _textCancelErrorTourName);
    UI_FIELDS(Button, _buttonClose);
    UI_FIELD(Button, _buttonCancelConfirm);

    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
    // Written by the cancel steps alone and read by OnClickConfirm.
    int32_t _tourNo = -1;
};

REGISTER_BEHAVIOUR(TournamentConfirmPopup);

void TournamentConfirmPopup::Awake() {
    for (const Button& button : _buttonClose)
        button.OnClick(this, &TournamentConfirmPopup::OnClickClose);
    _buttonCancelConfirm.OnClick(this, &TournamentConfirmPopup::OnClickConfirm);
}

bool TournamentConfirmPopup::ShowPopup() {
    if (!InstantiatePopup::ShowPopup())
        return false;
    // Without "panel_type" the step of the previous showing stays; on a first showing that is
    // Unknown.
    const JQVariant& bag = GetParam();
    if (bag.IsExistKey("panel_type"))
        _panelType = bag.Get<E_PANEL_TYPE>("panel_type");
    // All panels go off first, because the popup may still have the panel of its last step lit.
    for (const Node& panel : _goPanel)
        panel.SetActive(false);
    const int index = static_cast<int>(_panelType);
    // Panel_Registration_cancelConfirm, for example, is 3 and lights the fourth panel. Unknown, or
    // a number past the bound panels, lights none.
    if (index >= 0 && index < static_cast<int>(_goPanel.size()))
        _goPanel[index].SetActive(true);

    const QString tourName = bag.GetString("tour_name");
    const int32_t tourTime = bag.Get<int32_t>("tour_time");
    switch (_panelType) {
    case E_PANEL_TYPE::Panel_Confirm: {
        const bool isReEntry = bag.Get("isReEntry", false);
        // A lobby row is tried first and a club row second; the club number is read just for the
        // latter. With neither, the panel is not updated.
        if (const auto* row = bag.GetObject<_s_list_info>("tour_data"))
            _goRegistPanel->UpdateInfo(*row, isReEntry);
        else if (const auto* clubRow = bag.GetObject<_s_club_list_info>("club_tour_data"))
            _goRegistPanel->UpdateInfo(bag.Get<int32_t>("club_number"), *clubRow, isReEntry);
        break;
    }
    case E_PANEL_TYPE::Panel_Registration:
        _goCompletePanel->UpdateInfo(bag.Get<int32_t>("tour_no"), tourName, tourTime);
        break;
    case E_PANEL_TYPE::Panel_AuthRegistration:
        _goAuthCompletePanel->UpdateAuthInfo(bag.Get<int32_t>("tour_no"), tourName, tourTime);
        break;
    case E_PANEL_TYPE::Panel_Registration_cancelConfirm:
    case E_PANEL_TYPE::Panel_Registration_cancel:
    case E_PANEL_TYPE::Panel_Registration_cancel_error:
        _tourNo = bag.Get<int32_t>("tour_no");
        // The three cancel steps share this branch, so all three labels get the name, whichever
        // panel is lit.
        for (const Label& text : {_textCancelTourName, _textCancelConfirmTourName, _textCancelErrorTourName})
            text.SetText(tourName);
        break;
    default: break;
    }
    NoUseOnAosBack();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

// A registration that may enter at once (late registration) opens its table as the player leaves the popup.
void TournamentConfirmPopup::OnClickClose() {
    UIUtil::PlayClick();
    auto& kept = TournamentManager::Instance().registTournamentInfo;
    // If the table does not open, the popup and the kept registration both stay, so another click
    // can try again. A quick_enter_gs_no of 0 skips the table and simply closes.
    if (kept && kept->quick_enter_gs_no != 0 && !OpenTournamentTable(QuickEntry(*kept)))
        return;
    // Reset after QuickEntry has read it; left in place, it would be acted on again at the next
    // close.
    kept.reset();
    ClosePopup();
}

// Sends the cancel request and closes without waiting for the answer. It calls ClosePopup
// directly, so the table entry in OnClickClose is not run.
void TournamentConfirmPopup::OnClickConfirm() {
    UIUtil::PlayClick();
    NetworkManager::Instance().lcs_tgm_P_MTT_Registration_Cancel_REQ(_tourNo, 0);
    ClosePopup();
}
