// The host's popup for a new club ring game: a tab for Hold'em and Omaha and one for Open-face, each with three saved
// settings. Nothing is made here: Start sends the request and closes, and the game reaches the club's list by its push.

#include "club/games/ClubGameCreatePopup.h"

#include "boot/DataManager.h"
#include "club/core/ClubManager.h"
#include "club/games/PresetSlots.h"
#include "club/games/PresetStrip.h"
#include "club/games/RingGameForm.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/TextChecks.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubHostingMessages.h"

#include <algorithm>
#include <array>

namespace {

using ring_game::Form;
using ring_game::Kind;

// Seconds that OnEnable waits before it asks for the presets; the request therefore goes out after
// OnEnable has returned, not from within it.
constexpr double kPresetDelay = 0.01;
// The minimum-chips slider is continuous; its position is read in millionths so that the chips stay integers.
constexpr int64_t kChipsScale = 1'000'000;

void ShowGuide(GuidePopupType type, const QString& body) {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowGuidePopup(type, Terms::Get("common_notice"), body);
}

// The value of a choice; none chosen reads as the first.
int At(std::span<const int> values, int index) {
    return values[size_t(std::clamp(index, 0, int(values.size()) - 1))];
}

// Position of a value in a kind's list, or -1 when the list lacks it. Show relies on the -1: for
// seats and action time it falls back to the first choice, for the automatic-start entry it leaves
// the selection alone.
template <class Values>
int IndexOf(const Values& values, int value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : int(found - values.begin());
}

} // namespace

REGISTER_BEHAVIOUR(ClubHomeGameCreatePopup);

// What both ring-game tabs share: the controls of a form, the three presets of the tab's game kind, and Start. The
// tab shows the defaults whenever it appears, so switching tabs drops what was not saved.
class ClubRingGameTab : public Behaviour {
protected:
    // The kind is kept by reference and read for as long as the tab lives, so it must outlive the
    // tab.
    explicit ClubRingGameTab(const Kind& kind) : _kind(kind) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The tab's limit: Hold'em or Omaha on the first tab, `normal` on the Open-face tab.
    virtual _e_game_limit Limit() const = 0;
    // Read calls ReadOwn last, so a tab can replace a shared value as well as add its own;
    // Open-face clears the call time this way. ShowOwn is the counterpart, called by Show once the
    // shared controls stand.
    virtual void ReadOwn(Form& form) const = 0;
    virtual void ShowOwn(const Form& form) = 0;
    // The name that a saved preset keeps.
    virtual QString PresetTableName() const = 0;
    // Called after the stake, or the minimum buy-in, has moved and the chip labels are up to date.
    // The maximum buy-in has no such hook, as nothing in the tabs is derived from it.
    virtual void OnStakeChanged() {}
    virtual void OnBuyinChanged() {}

    // The `big` of the chosen stake serves both kinds: the big blind on the first tab, the point
    // value on the Open-face tab. Every buy-in in chips is a multiple of it.
    int32_t PointValue() const { return _kind.stakes[size_t(StakePosition())].big; }
    // Clamped to the stake list, so that PointValue can index the list with the result unchecked.
    int StakePosition() const {
        return int(std::clamp<int64_t>(_sliderStake.Step(), 0, int64_t(_kind.stakes.size()) - 1));
    }
    int MinimumBuyinBB() const { return ring_game::BuyinAt(_sliderMinBuyIn.Step()); }
    QString TableName() const { return club_game::TableNameOf(_tableName); }

    // Asks the presets of the kind that the tab's limit stands for; an answer for any other is ignored.
    void AskPresets();

private:
    Form Read() const;
    void Show(const Form& form);
    void ShowDefaults();
    void RefreshBuyin();
    void RefreshGroups();
    void RefreshAutoExtension();
    void RefreshAutoTableGeneration();
    void RefreshPresets();
    void OnPresetList(const JQVariant& bag);
    void OnSeatsChanged();
    void SavePreset(int slot);
    void LoadPreset(int slot);
    void OnStart();

    UI_FIELD(ScrollView, _scrollRect);
    UI_FIELD(ClubPresetStrip, _presetStrip);
    UI_FIELD(InputField, _tableName);
    UI_FIELD(Label, _textStake);
    UI_FIELD(Slider, _sliderStake);
    UI_FIELD(ToggleGroup, _togglePlayerCount);
    UI_FIELD(ToggleGroup, _toggleActiontime);
    UI_FIELD(Label, _textMinBuyIn);
    UI_FIELD(Slider, _sliderMinBuyIn);
    UI_FIELD(Label, _textMaxBuyIn);
    UI_FIELD(Slider, _sliderMaxBuyIn);
    UI_FIELD(Dropdown, _dropdownRake);
    UI_FIELD(Dropdown, _dropdownCap);
    UI_FIELD(Toggle, _toggleAutoStart);
    UI_FIELD(ToggleGroup, _toggleAutoStartEntry);
    UI_FIELD(Label, _textRunningTime);
    UI_FIELDS(Label, _textTime);
    UI_FIELD(Slider, _sliderRunningTime);
    UI_FIELD(Label, _textAutoExtension);
    UI_FIELD(Node, _canvasAutoExtension);
    UI_FIELD(Toggle, _toggleAutoExtension);
    UI_FIELD(Slider, _sliderAutoExtensionTime);
    UI_FIELD(Node, _goAutoExtensionOff);
    UI_FIELD(Button, _buttonAutoExtensionGuide);
    UI_FIELD(Label, _textAutoTableGeneration);
    UI_FIELD(Node, _canvasAutoTableGeneration);
    UI_FIELD(Toggle, _toggleAutoTableGeneration);
    UI_FIELD(Slider, _sliderAutoTableGenerationTime);
    UI_FIELD(Node, _goAutoTableGenerationOff);
    UI_FIELD(Node, _canvasRatholing);
    UI_FIELD(Toggle, _toggleRatholingOnOff);
    UI_FIELD(Slider, _sliderRatholing);
    UI_FIELD(Label, _textRatholing);
    UI_FIELD(Toggle, _toggleAuthorizedToBuyIn);
    UI_FIELD(Toggle, _toggleGPSRestriction);
    UI_FIELD(Toggle, _toggleIPRestriction);
    UI_FIELD(Button, _buttonGPSGuide);
    UI_FIELD(Button, _buttonStart);

protected:
    // Protected rather than private because the Open-face tab switches call time off itself.
    UI_FIELD(Node, _canvasCallTime);
    UI_FIELD(Toggle, _toggleCallTimeOnOff);
    UI_FIELD(Slider, _sliderCallTime);
    UI_FIELD(Label, _textCallTime);

    const Kind& _kind;
    PresetSlots<_s_club_rg_preset> _presets;
    // True while the preset signal is connected; it keeps a repeated OnEnable from connecting the
    // handler twice.
    bool _listening = false;
};

// Sets the range of each control before connecting its handler, so that setting up the ranges runs
// none of the refreshes. A derived tab that overrides this must call it, or its shared controls
// stay dead.
void ClubRingGameTab::Awake() {
    _tableName.SetLimit(club_game::kLongestTableName);
    // A slider with n steps has the positions 0 to n, hence the last index and not the size: ten
    // stakes would need 9 here, and the 7 steps of the running time give the eight positions
    // labelled below.
    _sliderStake.SetSteps(int64_t(_kind.stakes.size()) - 1);
    _sliderMinBuyIn.SetSteps(ring_game::kLastBuyinPosition);
    _sliderMaxBuyIn.SetSteps(ring_game::kLastBuyinPosition);
    _sliderRunningTime.SetSteps(7);
    _sliderAutoExtensionTime.SetSteps(ring_game::kLastAutoExtension);
    _sliderAutoTableGenerationTime.SetSteps(ring_game::kLastAutoTables);
    _sliderRatholing.SetSteps(4);
    _sliderCallTime.SetSteps(4);
    QStringList rakes, caps;
    // Both lists run from 0 without gaps, so the index of an option is its value: option 3 is 3%
    // or 3 BB. Read and Show use the index directly and depend on this.
    for (int value = 0; value <= ring_game::kLastRake; ++value)
        rakes << Format("{0}%", value);
    for (int value = 0; value <= ring_game::kLastCap; ++value)
        caps << Format("{0} BB", value);
    _dropdownRake.SetOptions(rakes);
    _dropdownCap.SetOptions(caps);
    // The hour marks are filled only when the layout binds all eight, one for each position of the
    // running-time slider.
    if (_textTime.size() == 8) {
        for (int position = 0; position < 8; ++position)
            _textTime[size_t(position)].SetTerm("commom_time_hour_shot", ring_game::RunningTimeHours(position));
    }

    _sliderStake.OnChanged(this, [this] {
        _textStake.SetText(ring_game::StakeLabel(_kind, _sliderStake.Step()));
        RefreshBuyin();
        OnStakeChanged();
    });
    // The minimum never stands above the maximum: moving either past the other pulls the minimum along.
    _sliderMinBuyIn.OnChanged(this, [this] {
        // With the maximum at 4, a minimum dragged to 6 is set back to 4. That change runs this
        // handler again, now with equal positions, and the second run refreshes the labels; so the
        // first returns early.
        if (_sliderMinBuyIn.Step() > _sliderMaxBuyIn.Step())
            return _sliderMinBuyIn.SetStep(_sliderMaxBuyIn.Step());
        RefreshBuyin();
        OnBuyinChanged();
    });
    _sliderMaxBuyIn.OnChanged(this, [this] {
        // Lowering the maximum below the minimum moves the minimum, whose own handler then
        // refreshes both labels and calls OnBuyinChanged. Only a move that leaves the minimum
        // alone refreshes here.
        if (_sliderMinBuyIn.Step() > _sliderMaxBuyIn.Step())
            return _sliderMinBuyIn.SetStep(_sliderMaxBuyIn.Step());
        RefreshBuyin();
    });
    _sliderRunningTime.OnChanged(this, [this] {
        _textRunningTime.SetTerm("commom_time_hour_shot", ring_game::RunningTimeHours(_sliderRunningTime.Step()));
    });
    _sliderAutoExtensionTime.OnChanged(this, &ClubRingGameTab::RefreshAutoExtension);
    _sliderAutoTableGenerationTime.OnChanged(this, &ClubRingGameTab::RefreshAutoTableGeneration);
    _sliderRatholing.OnChanged(this, [this] {
        _textRatholing.SetTerm("commom_time_min_short", ring_game::WindowAt(_sliderRatholing.Step()));
    });
    _sliderCallTime.OnChanged(
        this, [this] { _textCallTime.SetTerm("commom_time_min_short", ring_game::WindowAt(_sliderCallTime.Step())); });
    for (const Toggle& toggle : {_toggleAutoStart, _toggleAutoExtension, _toggleAutoTableGeneration,
                                 _toggleRatholingOnOff, _toggleCallTimeOnOff})
        toggle.OnChanged(this, &ClubRingGameTab::RefreshGroups);
    _togglePlayerCount.OnChanged(this, &ClubRingGameTab::OnSeatsChanged);
    _presetStrip->Bind([this](int slot) { LoadPreset(slot); }, [this](int slot) { SavePreset(slot); });
    _buttonGPSGuide.OnClick(this, [] { ShowGuide(GuidePopupType::Small, Terms::Get("clubgame_gps_guide")); });
    _buttonAutoExtensionGuide.OnClick(
        this, [] { ShowGuide(GuidePopupType::Small, Terms::Get("clubgame_autoextension_guide")); });
    _buttonStart.OnClick(this, &ClubRingGameTab::OnStart);
}

// Runs each time the tab appears: back to the top of the form, defaults shown, signal connected,
// then the presets asked. The connection must stand before the request goes out, or the answer
// could be missed.
void ClubRingGameTab::OnEnable() {
    _scrollRect.SetScrollPosition(0);
    ShowDefaults();
    if (!_listening)
        SignalManager::Connect(stringSignalGetClubRingGamePresetListInfo, this, &ClubRingGameTab::OnPresetList);
    _listening = true;
    After(kPresetDelay, [this] { AskPresets(); });
}

// A hidden tab stops listening, so an answer that arrives after the switch changes nothing here;
// the next OnEnable asks again.
void ClubRingGameTab::OnDisable() {
    if (_listening)
        SignalManager::Disconnect(stringSignalGetClubRingGamePresetListInfo, this, &ClubRingGameTab::OnPresetList);
    _listening = false;
}

void ClubRingGameTab::AskPresets() {
    const ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
    // The kind follows from the tab's limit at this moment. Without an open popup there is no club
    // to ask for, and `none` means the limit matches no game kind; either way nothing is sent.
    const _e_si_no kind = ring_game::GameKindOf(_kind, Limit());
    if (!popup || kind == _e_si_no::none)
        return;
    // Ask comes before the request, so that _presets knows which club and kind to accept when the
    // answer arrives. Its result only decides whether the strip is redrawn now; the request goes
    // out in both cases.
    if (_presets.Ask(popup->GetClubNumber(), kind))
        RefreshPresets();
    NetworkManager::Instance().lcs_club_P_Club_RG_PresetList_REQ(popup->GetClubNumber(), kind);
}

void ClubRingGameTab::OnPresetList(const JQVariant& bag) {
    const auto* answer = bag.GetObject<P_Club_RG_PresetList_RES>("info_res");
    // Update gets the club and kind of the answer along with the list, and the strip is redrawn
    // only if it accepts them. A bag without the answer object is ignored.
    if (answer && _presets.Update(answer->club_no, answer->si_no, answer->listdata))
        RefreshPresets();
}

void ClubRingGameTab::RefreshPresets() {
    _presetStrip->Show(_presets);
}

// Builds a new form from the controls alone, for saving, loading and Start alike. A setting that
// is switched off is recorded as 0, whatever its slider shows, so 0 must never stand for a chosen
// value.
Form ClubRingGameTab::Read() const {
    Form form;
    form.tableName = TableName();
    form.limit = Limit();
    form.stakePosition = StakePosition();
    form.seats = At(_kind.seats, _togglePlayerCount.Selected());
    form.actionTime = At(_kind.actionTime, _toggleActiontime.Selected());
    form.minBuyinBB = MinimumBuyinBB();
    form.maxBuyinBB = ring_game::BuyinAt(_sliderMaxBuyIn.Step());
    // A dropdown with nothing selected gives a negative index, which is read as 0% or 0 BB.
    form.rakePercent = std::max(0, _dropdownRake.Selected());
    form.capBB = std::max(0, _dropdownCap.Selected());
    const int entry = _toggleAutoStartEntry.Selected();
    // The entry is tested before At is called, because At would turn "none chosen" into the first
    // entry and start games that the host did not ask for.
    form.autoStart = _toggleAutoStart.IsOn() && entry >= 0 ? uint8_t(At(_kind.autoStart, entry)) : 0;
    form.runningTime = ring_game::RunningTimeAt(_sliderRunningTime.Step());
    // Positions count from 0 but the form counts from 1, which leaves 0 free for "off": position 2
    // is stored as 3, and Show takes the 1 off again.
    form.autoExtension = _toggleAutoExtension.IsOn() ? uint8_t(_sliderAutoExtensionTime.Step() + 1) : 0;
    form.autoTables = _toggleAutoTableGeneration.IsOn() ? uint8_t(_sliderAutoTableGenerationTime.Step() + 1) : 0;
    // Ratholing and call time are stored in minutes, not as slider positions; position 0 is stored
    // as 15.
    form.ratholing = _toggleRatholingOnOff.IsOn() ? uint8_t(ring_game::WindowAt(_sliderRatholing.Step())) : 0;
    form.callTime = _toggleCallTimeOnOff.IsOn() ? uint8_t(ring_game::WindowAt(_sliderCallTime.Step())) : 0;
    form.authorizedBuyin = _toggleAuthorizedToBuyIn.IsOn();
    form.gpsRestriction = _toggleGPSRestriction.IsOn();
    form.ipRestriction = _toggleIPRestriction.IsOn();
    // Must stay after the shared values, since a tab's own values have the last word.
    ReadOwn(form);
    return form;
}

// The stake and the maximum go first, so that neither the minimum buy-in nor the minimum chips are cut to a range
// that the form does not have.
void ClubRingGameTab::Show(const Form& form) {
    _tableName.SetText(form.tableName);
    _sliderStake.SetStep(form.stakePosition);
    _sliderMaxBuyIn.SetStep(ring_game::BuyinPositionOf(form.maxBuyinBB));
    _sliderMinBuyIn.SetStep(ring_game::BuyinPositionOf(form.minBuyinBB));
    // A seat count or action time that this kind does not offer shows as the first choice instead
    // of leaving none selected. Changing the seats may run OnSeatsChanged, which sets automatic
    // start.
    _togglePlayerCount.Select(std::max(0, IndexOf(_kind.seats, form.seats)));
    _toggleActiontime.Select(std::max(0, IndexOf(_kind.actionTime, form.actionTime)));
    _dropdownRake.Select(form.rakePercent);
    _dropdownCap.Select(form.capBB);
    // Seats of 2 switch automatic start off; the saved value decides after them.
    _toggleAutoStart.SetOn(form.autoStart != 0);
    // A value that is not in the list leaves the selected entry as it was.
    if (const int entry = IndexOf(_kind.autoStart, form.autoStart); entry >= 0)
        _toggleAutoStartEntry.Select(entry);
    _sliderRunningTime.SetStep(std::max(0, ring_game::RunningTimePositionOf(form.runningTime)));
    _toggleAutoExtension.SetOn(form.autoExtension != 0);
    // A stored 3 goes to position 2. A stored 0 would give -1 and is held at position 0, with the
    // toggle above showing it as off.
    _sliderAutoExtensionTime.SetStep(std::max(0, form.autoExtension - 1));
    _toggleAutoTableGeneration.SetOn(form.autoTables != 0);
    _sliderAutoTableGenerationTime.SetStep(std::max(0, form.autoTables - 1));
    _toggleRatholingOnOff.SetOn(form.ratholing != 0);
    // Minutes that match no position leave the slider where it is, so a window that is off keeps
    // the position last shown.
    if (const int position = ring_game::WindowPositionOf(form.ratholing); position >= 0)
        _sliderRatholing.SetStep(position);
    _toggleCallTimeOnOff.SetOn(form.callTime != 0);
    if (const int position = ring_game::WindowPositionOf(form.callTime); position >= 0)
        _sliderCallTime.SetStep(position);
    _toggleAuthorizedToBuyIn.SetOn(form.authorizedBuyin);
    _toggleGPSRestriction.SetOn(form.gpsRestriction);
    _toggleIPRestriction.SetOn(form.ipRestriction);
    // Comes after the stake and buy-in sliders: on the Open-face tab their handlers recompute the
    // minimum chips from the slider and would overwrite the amount placed here.
    ShowOwn(form);
    // Called outright because a control that already stood at its new value may report no change,
    // and its labels and fading would then be left as they were.
    RefreshBuyin();
    RefreshGroups();
}

// Also writes the labels itself instead of counting on the change handlers, so that they are
// filled even when no slider moves. DefaultForm is given the stake position that the slider has
// now.
void ClubRingGameTab::ShowDefaults() {
    _presetStrip->Close();
    // Ratholing and call time are off, with their sliders at 15 minutes.
    _sliderRatholing.SetStep(0);
    _sliderCallTime.SetStep(0);
    _textRatholing.SetTerm("commom_time_min_short", 15);
    _textCallTime.SetTerm("commom_time_min_short", 15);
    Show(ring_game::DefaultForm(_kind, StakePosition()));
    _textStake.SetText(ring_game::StakeLabel(_kind, StakePosition()));
    _textRunningTime.SetTerm("commom_time_hour_shot", ring_game::RunningTimeHours(_sliderRunningTime.Step()));
}

// The buy-ins in chips: the big blind (or point value) times the multiple that the slider stands for.
void ClubRingGameTab::RefreshBuyin() {
    // A point value of 200 at a multiple of 50 reads 10,000. The value is widened to 64 bits
    // before the multiplication, so that a large stake does not overflow 32 bits.
    const auto chips = [this](int64_t position) {
        return Format("{0:N0}", int64_t(PointValue()) * ring_game::BuyinAt(position));
    };
    _textMinBuyIn.SetText(chips(_sliderMinBuyIn.Step()));
    _textMaxBuyIn.SetText(chips(_sliderMaxBuyIn.Step()));
}

// A switched-off setting is drawn faded and takes no input.
void ClubRingGameTab::RefreshGroups() {
    const auto fade = [](const Node& group, bool on) {
        group.Set("enabled", on);
        group.Set("opacity", on ? 1.0 : 0.5);
    };
    fade(_toggleAutoStartEntry, _toggleAutoStart.IsOn());
    fade(_canvasAutoExtension, _toggleAutoExtension.IsOn());
    fade(_canvasAutoTableGeneration, _toggleAutoTableGeneration.IsOn());
    fade(_canvasRatholing, _toggleRatholingOnOff.IsOn());
    fade(_canvasCallTime, _toggleCallTimeOnOff.IsOn());
    // The off marks of these two settings depend on their toggles as well, so they are redrawn
    // with the groups.
    RefreshAutoExtension();
    RefreshAutoTableGeneration();
}

// The count the slider stands for, and the off mark while the setting is switched off.
void ClubRingGameTab::RefreshAutoExtension() {
    _textAutoExtension.SetText(Format("{0:N0}", _sliderAutoExtensionTime.Step() + 1));
    _goAutoExtensionOff.SetActive(!_toggleAutoExtension.IsOn());
}

void ClubRingGameTab::RefreshAutoTableGeneration() {
    _textAutoTableGeneration.SetText(Format("{0:N0}", _sliderAutoTableGenerationTime.Step() + 1));
    _goAutoTableGenerationOff.SetActive(!_toggleAutoTableGeneration.IsOn());
}

// Two seats start no game by themselves; more seats switch automatic start on with the entry chosen before.
void ClubRingGameTab::OnSeatsChanged() {
    const int index = _togglePlayerCount.Selected();
    // With no seat count selected the index is -1 and automatic start goes off too; the index is
    // tested first because At would read -1 as the first count.
    _toggleAutoStart.SetOn(index >= 0 && At(_kind.seats, index) != 2);
}

// Asks for a name and sends the preset once the host confirms. The form is read at that moment and
// not when the slot was tapped. Nothing is stored in _presets here.
void ClubRingGameTab::SavePreset(int slot) {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowInputDescriptionPopup(
        Terms::Get("common_set"), Terms::Get("clubgame_preset_main"), _presets.SuggestedName(slot), {}, {},
        Guarded([this, slot](const QString& typed) {
            UIUtil::PlayClick();
            // Looked up again on confirmation, since the popup can have closed while the name was
            // being typed.
            const ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
            const _e_si_no kind = ring_game::GameKindOf(_kind, Limit());
            if (!popup || kind == _e_si_no::none)
                return;
            const QString name = GlobalFunction::Utf16ToUtf8(_presets.NameToSend(slot, typed));
            NetworkManager::Instance().lcs_club_P_Club_RG_PresetWrite_REQ(
                popup->GetClubNumber(), kind,
                ring_game::PresetRecord(_kind, Read(), uint8_t(slot), name, PresetTableName()));
        }),
        InputContentType::Standard, InputEnableCondition::None, 0);
}

void ClubRingGameTab::LoadPreset(int slot) {
    UIUtil::PlayClick();
    // An empty slot gives null and leaves the form alone. Read runs before Show moves any control,
    // so FormOf gets the preset together with the form as it stands on screen.
    if (const _s_club_rg_preset* preset = _presets.Get(slot))
        Show(ring_game::FormOf(_kind, *preset, Read()));
}

// Checks the name, gathers the form, sends the request and closes the popup. A name that is too
// short stops it before anything is read or sent, and the popup stays open for another try.
void ClubRingGameTab::OnStart() {
    UIUtil::PlayClick();
    if (!club_game::CheckTableName(TableName()))
        return;
    ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
    if (!popup)
        return;
    const Form form = Read();
    // Banned words are replaced only after the length check, which therefore judges the name as
    // typed.
    const QString shown = DataManager::Instance().ReplaceBanString(GlobalFunction::Utf16ToUtf8(form.tableName));
    const _s_club_ringgame_option game =
        ring_game::CreationRecord(_kind, form, shown, popup->GetClubNumber(), popup->GetUnionNumber(),
                                  popup->GetCreateType() == ClubGameCreateType::UnionAll);
    JQDebug::Log("ClubRingGameTab", "Club [{0}] Kind [{1}] Stake [{2}/{3}]", game.club_no, game.game_type, game.sb,
                 game.bb);
    NetworkManager::Instance().lcs_club_P_Club_New_RingGame_REQ(game);
    // Closing is the last step, because the record above still needs the popup's club, union and
    // scope, and the tab is part of that popup.
    popup->ClosePopup();
}

// No-limit Hold'em or Pot-limit Omaha, chosen on the tab; switching asks that kind's presets.
class ClubHomeGameNLHPLOPopupRingGameTab final : public ClubRingGameTab {
public:
    ClubHomeGameNLHPLOPopupRingGameTab() : ClubRingGameTab(ring_game::HoldemOmaha()) {}

private:
    void Awake() override {
        ClubRingGameTab::Awake();
        _toggleLimit.OnChanged(this, [this] {
            // While the tab is hidden a change of limit asks nothing; OnEnable asks for the limit
            // in force when the tab appears.
            if (IsActive())
                AskPresets();
        });
        // Closed, the two switches keep their states and still go out with the game.
        _toggleRiskManagerment.OnChanged(this, [this](bool open) { _goRiskManagermentOn.SetActive(open); });
        // The handler above runs on changes only, so the panel's first state is set by hand.
        _goRiskManagermentOn.SetActive(_toggleRiskManagerment.IsOn());
        _buttonRiskGuide.OnClick(this, [] {
            ShowGuide(GuidePopupType::Large,
                      Format("{0}\n\n{1}\n\n{2}\n\n", Terms::Get("clubgame_riskmanagement_guide"),
                             Terms::Get("clubgame_riskmanagement_rit_detail"),
                             Terms::Get("clubgame_riskmanagement_insurance_detail")));
        });
    }
    _e_game_limit Limit() const override {
        // Only the second choice is pot-limit; the first, or none, counts as no-limit.
        return _toggleLimit.Selected() == 1 ? _e_game_limit::pot_limit : _e_game_limit::no_limit;
    }
    void ReadOwn(Form& form) const override {
        form.runItMultiTime = _toggleRunItMultiTimes.IsOn();
        form.insurance = _toggleInsurance.IsOn();
    }
    void ShowOwn(const Form& form) override {
        _toggleRunItMultiTimes.SetOn(form.runItMultiTime);
        _toggleInsurance.SetOn(form.insurance);
    }
    QString PresetTableName() const override { return GlobalFunction::Utf16ToUtf8(TableName()); }

    UI_FIELD(ToggleGroup, _toggleLimit);
    UI_FIELD(Toggle, _toggleRiskManagerment);
    UI_FIELD(Node, _goRiskManagermentOn);
    UI_FIELD(Toggle, _toggleRunItMultiTimes);
    UI_FIELD(Toggle, _toggleInsurance);
    UI_FIELD(Button, _buttonRiskGuide);
};

// Open-face: a point value, the regular or progressive game, and the chips a player must keep, on a scale that ends
// at 80 % of the minimum buy-in. The scale keeps its position when the stake or the buy-in moves: only its top does.
class ClubHomeGamePopupOFCTab final : public ClubRingGameTab {
public:
    ClubHomeGamePopupOFCTab() : ClubRingGameTab(ring_game::OpenFace()) {}

private:
    void Awake() override {
        // With a range of 0 to 1 the slider's value is the share of Top() that the player must
        // keep.
        _sliderMinimumChips.SetRange(0, 1);
        _sliderMinimumChips.OnChanged(this, [this] {
            // Moved by the host, the slider decides the amount. Moved by PlaceMinimumChips, it
            // must not, as the amount is already exact.
            if (!_placing)
                _minimumChips = ChipsAtSlider();
            _textMinimumChips.SetText(QString::number(_minimumChips));
        });
        ClubRingGameTab::Awake();
        _toggleCallTimeOnOff.SetOn(false);
        // The order of play is shown and chosen here only: the game goes out without it.
        _toggleOperationsequenceOff.OnChanged(this, [this](bool open) { ShowOperationSequence(open); });
        ShowOperationSequence(_toggleOperationsequenceOff.IsOn());
    }
    void ShowOperationSequence(bool open) {
        _goOperationsequenceOn.SetActive(open);
        _goOperationsequenceOff.SetActive(!open);
    }
    _e_game_limit Limit() const override { return _e_game_limit::normal; }
    void ReadOwn(Form& form) const override {
        // Overwrites what Read took from the shared toggle, so an Open-face form has no call time
        // whatever that control shows.
        form.callTime = 0;
        form.minimumChips = _minimumChips;
        form.variant = _toggleVariant.Selected() == 1 ? _e_game_option::progressive : _e_game_option::normal;
    }
    // PlaceMinimumChips limits the amount to Top(), which reads the stake and minimum buy-in
    // sliders, so both must already show this form.
    void ShowOwn(const Form& form) override {
        _toggleVariant.Select(form.variant == _e_game_option::progressive ? 1 : 0);
        PlaceMinimumChips(form.minimumChips);
    }
    QString PresetTableName() const override {
        return DataManager::Instance().ReplaceBanString(GlobalFunction::Utf16ToUtf8(TableName()));
    }
    void OnStakeChanged() override { Rescale(); }
    void OnBuyinChanged() override { Rescale(); }

    int64_t Top() const { return ring_game::MinimumChipsTop(PointValue(), MinimumBuyinBB()); }
    // With a top of 1,000 and the slider at 0.25, this is 1,000 × 250,000 / 1,000,000 = 250. The
    // division drops fractions, so the result never exceeds the top.
    int64_t ChipsAtSlider() const {
        const int64_t millionths =
            std::clamp<int64_t>(qRound64(_sliderMinimumChips.Value() * kChipsScale), 0, kChipsScale);
        return Top() * millionths / kChipsScale;
    }
    // Run when the top moves: at the middle of the scale, 400 of 800 becomes 800 of 1,600. An
    // exact amount placed from a preset gives way to the slider's amount here.
    void Rescale() {
        _minimumChips = ChipsAtSlider();
        _textMinimumChips.SetText(QString::number(_minimumChips));
    }
    // The slider shows about where the chips lie; the chips stay exactly as given.
    void PlaceMinimumChips(int64_t chips) {
        const int64_t top = Top();
        _minimumChips = std::clamp<int64_t>(chips, 0, top);
        // Without the flag the slider's handler would recompute the amount and could lose a chip:
        // 1 of 3 is position 0.333333, which reads back as 0.
        _placing = true;
        // A top of 0 puts the slider at the start and avoids a division by zero.
        _sliderMinimumChips.SetValue(top > 0 ? double(_minimumChips) / double(top) : 0.0);
        _placing = false;
        _textMinimumChips.SetText(QString::number(_minimumChips));
    }

    UI_FIELD(ToggleGroup, _toggleVariant);
    UI_FIELD(Label, _textMinimumChips);
    UI_FIELD(Slider, _sliderMinimumChips);
    UI_FIELD(Toggle, _toggleOperationsequenceOff);
    UI_FIELD(Node, _goOperationsequenceOn);
    UI_FIELD(Node, _goOperationsequenceOff);

    // The amount that goes out with the form. The slider only approximates it after a preset is
    // loaded, so read this field and not the slider.
    int64_t _minimumChips = 0;
    bool _placing = false;
};

REGISTER_BEHAVIOUR(ClubHomeGameNLHPLOPopupRingGameTab);
REGISTER_BEHAVIOUR(ClubHomeGamePopupOFCTab);
