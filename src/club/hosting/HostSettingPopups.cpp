// The host's tools at a club table: the settings (approval of buy-ins, automatic extension and tables, disbanding) and
// the extension of the running time.

#include "club/hosting/HostingCommands.h"
#include "club/hosting/HostingPopups.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"

#include <array>

namespace {

using Option = P_Club_Option_Change_REQ::_e_opt_t;

// Looked up anew at each use, so the popups keep only the key and notice when the record has gone.
std::shared_ptr<TableInfo> TableOf(int64_t gcKey) {
    return TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
}

} // namespace

// Shared by the settings and the approval list: the approval of a table's buy-ins, switched to the other state.
namespace ClubHosting {

// The record keeps its old state here; the handlers in HostingCommands write the new one when the
// server's answer arrives. Until then a second press asks for the same state again, since the
// request is worked out from the record.
void SwitchAuthorizedBuyin(const TableInfo& table) {
    const bool on = !table.isAuthorizedBuyin;
    // An index of 0 marks a table outside any tournament, whose switch goes over the game
    // connection by gcKey. Tournament switches go through SendAuthorizedSwitch, which also queues
    // the gcKey as the asker.
    if (table.tournamentIndex != 0) {
        // An sng_game names its own table. An mtt_game sends 0 for the whole tournament, so its
        // answer names no table and is matched to the queued gcKey.
        if (table.tourType == _e_tour_type::sng_game)
            SendAuthorizedSwitch(table.tournamentIndex, static_cast<int32_t>(table.number), on, table.gcKey);
        else if (table.tourType == _e_tour_type::mtt_game)
            SendAuthorizedSwitch(table.tournamentIndex, 0, on, table.gcKey);
        // Leaves for every tournament, so one of another type sends nothing instead of falling
        // through to the ring table's request.
        return;
    }
    if (GameTable* view = table.gameTable.Get())
        view->SetAuthorizedBuyin(false);
    NetworkManager::Instance().game_club_P_Club_Option_Change_REQ(table.gcKey, Option::set_authorized_buyin,
                                                                  on ? 1 : 0);
}

} // namespace ClubHosting

// --- Settings

void ClubHomeGameHostSettingPopup::Awake() {
    _toggleAuthorizedBuyin.OnClick(this, &ClubHomeGameHostSettingPopup::OnClickAuthorizedBuyin);
    _toggleAutoTableGeneration.OnClick(this,
                                       [this] { OnClickSwitchOff(_toggleAutoTableGeneration, Option::auto_copy_off); });
    _toggleAutoExtension.OnClick(this, [this] { OnClickSwitchOff(_toggleAutoExtension, Option::auto_extension_off); });
    _buttonExtendDuration.OnClick(this, &ClubHomeGameHostSettingPopup::OnClickExtendDuration);
    _buttonDisband.OnClick(this, &ClubHomeGameHostSettingPopup::OnClickDisband);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

std::shared_ptr<TableInfo> ClubHomeGameHostSettingPopup::Table() const {
    return TableOf(_gcKey);
}

bool ClubHomeGameHostSettingPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _gcKey = bag.Get<int64_t>("gcKey", -1);
    _clubNumber = bag.Get<int32_t>("ClubNumber");
    const bool isTournament = bag.Get<bool>("IsTournament");
    _msg = Terms::Get("clubgame_ingame_host_info");
    // The key must be read before this lookup. Without a record the popup refuses to open, and the
    // base ShowPopup is not run.
    const auto table = Table();
    if (!table || !TablePopup::ShowPopup())
        return false;
    _toggleAuthorizedBuyin.SetOn(table->isAuthorizedBuyin);
    // The record holds how many automatic runs remain, not a flag: 3 left shows the switch on, 0
    // shows it off.
    _toggleAutoExtension.SetOn(table->autoExtensionRemainCnt != 0);
    _toggleAutoTableGeneration.SetOn(table->autoCopyRemainCnt != 0);
    _goRingBackground.SetActive(!isTournament);
    _goTournamentBackground.SetActive(isTournament);
    _buttonExtendDuration.SetActive(!isTournament);
    UpdateInfo();
    return true;
}

// Called by the answer handlers with whatever option was changed. Options that have no switch
// here, such as set_extend_table_duration, must fall through to the default untouched.
void ClubHomeGameHostSettingPopup::SetSlider(Option option, bool on) {
    switch (option) {
    case Option::auto_extension_off: _toggleAutoExtension.SetOn(on); break;
    case Option::set_authorized_buyin: _toggleAuthorizedBuyin.SetOn(on); break;
    case Option::auto_copy_off: _toggleAutoTableGeneration.SetOn(on); break;
    default: break;
    }
}

// Reads the counts from the record, so a handler has to store them there before calling this. A
// count of 3 adds " (3)" to the term.
void ClubHomeGameHostSettingPopup::UpdateInfo() {
    const auto table = Table();
    if (!table)
        return;
    _textAutoTableGeneration.SetText(Terms::Get("clubgame_autotable") +
                                     Format(" ({0})", int{table->autoCopyRemainCnt}));
    _textAutoExtension.SetText(Terms::Get("clubgame_autoextension") +
                               Format(" ({0})", int{table->autoExtensionRemainCnt}));
}

void ClubHomeGameHostSettingPopup::OnClickAuthorizedBuyin() {
    UIUtil::PlayClick();
    if (const auto table = Table())
        ClubHosting::SwitchAuthorizedBuyin(*table);
}

// Works one way: a switch that is already off does nothing, as the host can end the automatic runs
// here but not start them.
void ClubHomeGameHostSettingPopup::OnClickSwitchOff(const Toggle& toggle, Option option) {
    UIUtil::PlayClick();
    TablePopupController* popups = GetTablePopupController();
    if (!toggle.IsOn() || !popups)
        return;
    // The callback captures the option alone and gets the key as an argument, so it needs neither
    // this popup nor its toggle when the answer comes.
    popups->ShowMessageBox(
        E_MESSAGEBOX_TYPE::YESNO,
        [option](E_BUTTON_TYPE answer, int64_t gcKey) {
            // The table may have gone while the question was open, so its record is looked up
            // again before sending.
            if (answer == E_BUTTON_TYPE::Yes && TableOf(gcKey))
                NetworkManager::Instance().game_club_P_Club_Option_Change_REQ(gcKey, option, 0);
        },
        _msg, _gcKey);
}

void ClubHomeGameHostSettingPopup::OnClickExtendDuration() {
    UIUtil::PlayClick();
    const auto table = Table();
    TablePopupController* popups = GetTablePopupController();
    if (!table || !popups)
        return;
    // Before the game has started there is only a message, and the settings stay open.
    if (!table->isClubGameStarted)
        return popups->ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_extend_time"), _gcKey);
    popups->ShowClubHomeGameExtendDurationPopup(_gcKey, _clubNumber);
    ClosePopup();
}

void ClubHomeGameHostSettingPopup::OnClickDisband() {
    UIUtil::PlayClick();
    TablePopupController* popups = GetTablePopupController();
    if (!popups)
        return;
    // Nothing of the popup is captured, because ClosePopup below does not depend on the host's
    // answer.
    popups->ShowMessageBox(
        E_MESSAGEBOX_TYPE::YESNO,
        [](E_BUTTON_TYPE answer, int64_t gcKey) {
            const auto table = TableOf(gcKey);
            if (answer != E_BUTTON_TYPE::Yes || !table)
                return;
            // Table 7 of an sng_game sends 7, while table 7 of an mtt_game sends 0 and stops the
            // whole tournament.
            if (table->tournamentIndex == 0)
                NetworkManager::Instance().game_club_P_Club_Option_Change_REQ(gcKey, Option::set_disband_table, 0);
            else
                NetworkManager::Instance().lcs_club_P_Club_Stop_MTT_REQ(
                    table->tournamentIndex,
                    table->tourType == _e_tour_type::mtt_game ? 0 : static_cast<int32_t>(table->number),
                    table->clubNumber);
        },
        Terms::Get("clubgame_ingame_menu_disband_info"), _gcKey);
    ClosePopup();
}

REGISTER_BEHAVIOUR(ClubHomeGameHostSettingPopup);

// --- Extension

namespace {

// Hours are what the player reads and minutes what the server gets, so both must state the same
// length.
struct ExtensionStep {
    double hours;
    int64_t minutes;
};

// The slider's step is the index: step 4 shows 5 hours and sends 300. Reordering rows changes the
// scale's labels, the text and the request together.
constexpr std::array<ExtensionStep, 8> kExtensionSteps{
    {{0.5, 30}, {1, 60}, {2, 120}, {3, 180}, {5, 300}, {8, 480}, {12, 720}, {24, 1440}}};
constexpr int64_t kMinutesWithoutStep = 60;
// A scale with fewer labels than this keeps the ones it has.
constexpr size_t kLeastStepLabels = 7;

// 0.5 is exact in binary, so the comparison with == holds.
QString StepText(const ExtensionStep& step) {
    return Terms::Format("commom_time_hour_shot", step.hours == 0.5 ? QString("0.5") : QString::number(step.hours));
}

} // namespace

// Lets the host choose a length on a stepped slider and asks the game server to add it. The slider
// holds the only copy of the choice: ShowStep and OnClickConfirm both derive it through Step.
class ClubHomeGameExtendDurationPopup final : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _gcKey = bag.Get<int64_t>("gcKey", -1);
        _clubNumber = bag.Get<int32_t>("ClubNumber");
        if (!TableOf(_gcKey) || !TablePopup::ShowPopup())
            return false;
        // Bounded by both sizes: seven labels get the steps up to 12 hours, and labels beyond the
        // eighth keep their text.
        if (_textSteps.size() >= kLeastStepLabels)
            for (size_t i = 0; i < _textSteps.size() && i < kExtensionSteps.size(); ++i)
                _textSteps[i].SetText(StepText(kExtensionSteps[i]));
        _slider.SetValue(0);
        // Called directly, so the text is right even if setting the slider to 0 reports no change.
        ShowStep();
        return true;
    }

    // The minutes that the slider's step adds.
    static int64_t MinutesOf(int step) {
        // std::ssize is signed, so a negative step compares as negative. Step 7 gives 1440, step 8
        // falls back to 60.
        return step >= 0 && step < std::ssize(kExtensionSteps) ? kExtensionSteps[step].minutes : kMinutesWithoutStep;
    }

private:
    void Awake() override {
        _slider.OnChanged(this, &ClubHomeGameExtendDurationPopup::ShowStep);
        _buttonConfirm.OnClick(this, &ClubHomeGameExtendDurationPopup::OnClickConfirm);
        _buttonCancel.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // Rounds to the nearest step, where a plain cast would cut 2.99 down to 2.
    int Step() const { return static_cast<int>(std::lround(_slider.Value())); }

    void ShowStep() {
        const int step = Step();
        if (step >= 0 && step < std::ssize(kExtensionSteps))
            _textDuration.SetText(StepText(kExtensionSteps[step]));
    }

    // Closes without waiting for the answer. Its handler reports the added time and moves the
    // known end by the minutes it carries: 120 become 7200 seconds.
    void OnClickConfirm() {
        UIUtil::PlayClick();
        if (TableOf(_gcKey))
            NetworkManager::Instance().game_club_P_Club_Option_Change_REQ(_gcKey, Option::set_extend_table_duration,
                                                                          MinutesOf(Step()));
        ClosePopup();
    }

    UI_FIELD(Slider, _slider);
    UI_FIELD(Label, _textDuration);
    UI_FIELDS(Label, _textSteps);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonCancel);

    int64_t _gcKey = -1;
    int32_t _clubNumber = 0;
};

REGISTER_BEHAVIOUR(ClubHomeGameExtendDurationPopup);
