// The host's changes to a club tournament that has not started: a later start, or cancelling it. The popup closes as
// soon as it has asked; the answers say how it went.

#include "club/games/TournamentForm.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

namespace {

// Added to the tournament's present start before it is handed to the picker: a start of 20:00:00
// opens the picker at 20:01:00.
constexpr int kPickerLeadSeconds = 60;

class ClubTournamentEditPopup final : public InstantiatePopup {
public:
    // The base runs first and its result is what the caller gets. The values are read from the
    // parameters again at each showing, so the labels and both requests speak of the tournament
    // this showing was opened for.
    bool ShowPopup() override {
        const bool shown = InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _tournamentID = bag.GetInt("tourNumber");
        _buyin = bag.GetLong("buyin");
        _blindUp = bag.GetInt("blindUp");
        _startChips = bag.GetInt("startChips");
        _lateReg = bag.GetInt("lateReg");
        _startTime = bag.Get<QDateTime>("startTime").addSecs(kPickerLeadSeconds);
        _textBuyin.SetText(GlobalFunction::DisplayClubChipText(_buyin));
        // The bag gives the blind interval in seconds and the label wants whole minutes: 300 shows
        // 5, and 90 shows 1 because the division drops the rest.
        _textBlindUp.SetTerm("common_time_minute", _blindUp / 60);
        _textStartChips.SetText(GlobalFunction::GroupDigits(_startChips));
        _textLateReg.SetText(Format("{0} {1}", Terms::Get("mtt_blinds_level"), _lateReg));
        return shown;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        // Only cancelling clicks: the picker opens without a sound of its own.
        _buttonResetStartTime.OnClick(this, [this] {
            // Nothing is sent until the picker calls back with a time.
            PopupManager::Instance().ShowTimeSelectPopup(
                Guarded([this](const QDateTime& picked) { OnConfirmTimeSelectButton(picked); }), _startTime,
                TimeSelectPopupType::EditTournamentStartTime);
        });
        // Cancelling takes two steps: this button only puts the question, and the answer decides
        // in OnConfirmCancelTournament.
        _buttonCancelTournament.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowMessageBox(
                E_MESSAGEBOX_TYPE::YESNO, Guarded([this](E_BUTTON_TYPE answer) { OnConfirmCancelTournament(answer); }),
                Terms::Get("clubgme_mtt_cancel_info_2"));
        });
    }

    void OnConfirmTimeSelectButton(const QDateTime& picked) {
        NetworkManager::Instance().lcs_club_P_Club_Set_StartTime_REQ(_tournamentID,
                                                                     tournament_form::StartTimeText(picked));
        ClosePopup();
    }

    // Either answer makes the click sound. An answer other than Yes sends nothing and leaves this
    // popup open, so the host can still move the start.
    void OnConfirmCancelTournament(E_BUTTON_TYPE answer) {
        UIUtil::PlayClick();
        if (answer != E_BUTTON_TYPE::Yes)
            return;
        NetworkManager::Instance().lcs_club_P_Club_Stop_MTT_REQ(_tournamentID, 0, _clubNumber);
        ClosePopup();
    }

    UI_FIELD(Label, _textBuyin);
    UI_FIELD(Label, _textBlindUp);
    UI_FIELD(Label, _textStartChips);
    UI_FIELD(Label, _textLateReg);
    UI_FIELD(Button, _buttonResetStartTime);
    UI_FIELD(Button, _buttonCancelTournament);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    int32_t _tournamentID = 0;
    int64_t _buyin = 0;
    // In seconds, unlike the label.
    int32_t _blindUp = 0;
    int32_t _startChips = 0;
    int32_t _lateReg = 0;
    // Where the picker opens: the lead is already added, so this is not the tournament's actual
    // start.
    QDateTime _startTime;
};

} // namespace

REGISTER_BEHAVIOUR(ClubTournamentEditPopup);
