// The tournament tabs of the club game creation popup: a multi-table tournament or a sit-and-go for the club or its
// union, each with three saved settings. Prices follow the buy-in until the host edits them; loading a preset shows
// exactly what was saved.

#include "boot/DataManager.h"
#include "club/games/ClubGameCreatePopup.h"
#include "club/games/PresetSlots.h"
#include "club/games/PresetStrip.h"
#include "club/games/TournamentForm.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TextChecks.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentEnums.h"

#include <array>
#include <utility>

namespace {

using tournament_form::Form;

// In OnEnable this delay puts the preset request just after the tab's own setup instead of inside
// it.
constexpr double kPresetDelay = 0.01;
// Holds for the buy-in, rebuy and add-on fields alike, so 99999 is the largest price that can be
// typed.
constexpr int kPriceDigits = 5;
// Twelve digits stay far inside 64 bits even after the guarantee check multiplies by 100:
// 999,999,999,999 becomes about 10^14.
constexpr int kGuaranteedDigits = 12;
// The index is the position in the rebuy dropdown, so the order must match the options set in
// Awake. Read clamps the position to 0-4, so another entry needs that bound and the option list
// changed as well.
constexpr std::array kRebuyValues{0, 1, 2, 3, tournament_form::kUnlimitedRebuys};
// For add-ons the dropdown position is the multiple itself: position 0 is none and position 3 is
// "x3".
constexpr int kLastAddOn = 4;
// Both tournament kinds keep their presets under Hold'em's number.
constexpr _e_si_no kPresetKind = _e_si_no::HO_TOURNEY;

void Refuse(const char* term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

// The way back from a saved count to its dropdown position. A count that is not in the list shows
// as position 0, no rebuys.
int RebuyPosition(int rebuys) {
    const auto found = std::ranges::find(kRebuyValues, rebuys);
    return found == kRebuyValues.end() ? 0 : int(found - kRebuyValues.begin());
}

// Zero and below give an empty text, so a missing price leaves the field blank instead of showing
// 0.
QString Price(int whole) {
    return whole > 0 ? QString::number(whole) : QString();
}

} // namespace

// A multi-table tournament, or a sit-and-go: the same settings without the entrants, start, late registration,
// rebuys, add-ons, guarantee, payout and breaks.
class ClubTournamentTab : public Behaviour {
protected:
    // The flag is fixed for the tab's life. It picks the signal to listen to, the preset slots to
    // use, the requests to send and how much CheckStart demands.
    explicit ClubTournamentTab(bool sitAndGo) : _sitAndGo(sitAndGo) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Collects the controls into a form without judging them; CheckStart does the judging. Show is
    // the opposite direction, and a change to the scale of a control has to be made in both.
    Form Read() const;
    void Show(const Form& form);
    void RefreshBuyin();
    // A price in its field as plain digits and in its label grouped; none empties both.
    void ShowPrice(const InputField& input, const Label& label, int whole) const;
    // Only enables, shows or dims controls; it changes no choice, so it may run at any time, also
    // while a form is being shown.
    void RefreshDependents();
    void RefreshPresets();
    void AskPresets();
    void OnPresetList(const JQVariant& bag);
    void OnSitAndGoPresetList(const JQVariant& bag);
    void SavePreset(int slot);
    void LoadPreset(int slot);
    void ChooseStart();
    bool CheckStart() const;
    void OnStart();
    // Position 1 is pot limit; any other position, also none selected, counts as no limit.
    _e_game_limit Limit() const {
        return _toggleLimit.Selected() == 1 ? _e_game_limit::pot_limit : _e_game_limit::no_limit;
    }
    // The clamp keeps the index inside the rates when the dropdown reports a position outside its
    // list: -1 gives the first rate.
    int FeeRate() const { return tournament_form::kFeeRates[size_t(std::clamp(_dropdownEntryFee.Selected(), 0, 4))]; }

    UI_FIELD(ScrollView, _scrollRect);
    UI_FIELD(ClubPresetStrip, _presetStrip);
    UI_FIELD(InputField, _tableName);
    UI_FIELD(ToggleGroup, _toggleLimit);
    UI_FIELD(ToggleGroup, _togglePlayerCount);
    UI_FIELD(ToggleGroup, _toggleActiontime);
    UI_FIELD(InputField, _inputBuyIn);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Dropdown, _dropdownEntryFee);
    UI_FIELD(Toggle, _toggleDubleBuyin);
    UI_FIELD(Label, _textStartingChips);
    UI_FIELD(Slider, _sliderStartingChips);
    UI_FIELD(Label, _textBlindsUp);
    UI_FIELD(Slider, _sliderBlindsUp);
    UI_FIELD(ToggleGroup, _toggleSpeed);
    UI_FIELD(Button, _buttonBlindStructure);
    UI_FIELD(Dropdown, _dropdownRebuy);
    UI_FIELD(Label, _textRebuy);
    UI_FIELD(InputField, _inputRebuy);
    UI_FIELD(Dropdown, _dropdownAddOn);
    UI_FIELD(Label, _textAddOn);
    UI_FIELD(InputField, _inputAddOn);
    UI_FIELD(Node, _canvasGroupLateRegistration);
    UI_FIELD(Toggle, _toggleLateRegistration);
    UI_FIELD(Slider, _sliderLateRegistration);
    UI_FIELD(Label, _textLateRegistration);
    UI_FIELD(Slider, _sliderMinPlayer);
    UI_FIELD(Label, _textMinPlayer);
    UI_FIELD(Slider, _sliderMaxPlayer);
    UI_FIELD(Label, _textMaxPlayer);
    UI_FIELD(ToggleGroup, _togglePrizePool);
    UI_FIELD(InputField, _inputGuaranteedSize);
    UI_FIELD(Toggle, _toggleBreak);
    UI_FIELD(Button, _buttonRebuyGuide);
    UI_FIELD(Button, _buttonAddOnGuide);
    UI_FIELD(Button, _buttonBreakTimeGuide);
    UI_FIELD(Button, _buttonPrizePool);
    UI_FIELD(Label, _textStartTime);
    UI_FIELD(Button, _buttonStartTime);
    UI_FIELD(Toggle, _toggleAuthorizedToBuyIn);
    UI_FIELD(Toggle, _toggleGPSRestriction);
    UI_FIELD(Toggle, _toggleIPRestriction);
    UI_FIELD(Button, _buttonStart);

    const bool _sitAndGo;
    // Both kinds of slots exist in either tab, but only the one that matches _sitAndGo is filled,
    // since only its signal is connected.
    PresetSlots<_s_club_mtt_preset> _presets;
    PresetSlots<_s_club_sng_preset> _sitAndGoPresets;
    // Invalid until the host picks a time, and cleared at each OnEnable. CheckStart refuses a
    // multi-table tournament while it is invalid.
    QDateTime _start;
    // Whether the preset signal is connected, so that OnEnable does not connect twice and
    // OnDisable drops only what was connected.
    bool _listening = false;
    bool _showing = false; // a form is being shown: the controls do not move each other
};

// Adds nothing but the flag; the behaviour is all in the base class.
class ClubHomeGameNLHPLOPopupMTTTab final : public ClubTournamentTab {
public:
    ClubHomeGameNLHPLOPopupMTTTab() : ClubTournamentTab(false) {}
};

class ClubHomeGameNLHPLOPopupSNGTab final : public ClubTournamentTab {
public:
    ClubHomeGameNLHPLOPopupSNGTab() : ClubTournamentTab(true) {}
};

REGISTER_BEHAVIOUR(ClubHomeGameNLHPLOPopupMTTTab);
REGISTER_BEHAVIOUR(ClubHomeGameNLHPLOPopupSNGTab);

// Limits, ranges and option lists come first, then the handlers. No starting values are set here:
// OnEnable does that through Show each time the tab appears.
void ClubTournamentTab::Awake() {
    _tableName.SetLimit(club_game::kLongestTableName);
    for (const InputField& price : {_inputBuyIn, _inputRebuy, _inputAddOn}) {
        price.SetContent(InputField::Content::Integer);
        price.SetLimit(kPriceDigits);
    }
    _inputGuaranteedSize.SetContent(InputField::Content::Integer);
    _inputGuaranteedSize.SetLimit(kGuaranteedDigits);
    // The sliders count from 0 while their values begin at one unit, hence the + 1 wherever a step
    // is read and the - 1 wherever one is set. Starting chips at step 0 are 1,000 and at step 9
    // are 10,000.
    _sliderStartingChips.SetSteps(tournament_form::kLastStartingChipsPosition);
    _sliderBlindsUp.SetSteps(tournament_form::kLastBlindsUpPosition);
    _sliderLateRegistration.SetSteps(tournament_form::kLastLateLevelPosition);
    _sliderMinPlayer.SetSteps(tournament_form::kLastEntrantsPosition);
    _sliderMaxPlayer.SetSteps(tournament_form::kLastEntrantsPosition);
    QStringList fees;
    // Listed in the order of kFeeRates, because FeeRate uses the chosen position as an index into
    // that same array.
    for (int rate : tournament_form::kFeeRates)
        fees << Format("{0}%", rate);
    _dropdownEntryFee.SetOptions(fees);
    // One option for each entry of kRebuyValues, in the same order.
    _dropdownRebuy.SetOptions({Terms::Get("common_no"), Format(Terms::Get("clubgame_rebuy_times"), 1),
                               Format(Terms::Get("clubgame_rebuy_times"), 2),
                               Format(Terms::Get("clubgame_rebuy_times"), 3), Terms::Get("clubgame_unlimited")});
    QStringList addOns{Terms::Get("common_no")};
    for (int multiple = 1; multiple <= kLastAddOn; ++multiple)
        addOns << Format("x{0}", multiple);
    _dropdownAddOn.SetOptions(addOns);

    // Rounding waits for the end of the edit; done at each keystroke it would rewrite a price that
    // is only half typed.
    _inputBuyIn.OnEndEdit(this, &ClubTournamentTab::RefreshBuyin);
    _dropdownEntryFee.OnChanged(this, &ClubTournamentTab::RefreshBuyin);
    for (const auto& [price, label] : {std::pair{_inputRebuy, _textRebuy}, std::pair{_inputAddOn, _textAddOn}}) {
        // The field and its label are captured by value, since the pair they come from is gone by
        // the time the handler runs.
        price.OnEndEdit(this, [this, price, label] {
            if (!price.Text().isEmpty())
                ShowPrice(price, label, tournament_form::RoundPrice(price.Text()));
        });
    }
    _sliderStartingChips.OnChanged(
        this, [this] { _textStartingChips.SetText(Format("{0:N0}", (_sliderStartingChips.Step() + 1) * 1000)); });
    _sliderBlindsUp.OnChanged(this, [this] {
        _textBlindsUp.SetText(Terms::Format("common_time_min", Format("{0:N0}", _sliderBlindsUp.Step() + 1)));
    });
    _sliderLateRegistration.OnChanged(this, [this] {
        _textLateRegistration.SetText(
            Format("{0} {1}", Terms::Get("mtt_blinds_level"), _sliderLateRegistration.Step() + 1));
    });
    _toggleLateRegistration.OnChanged(this, &ClubTournamentTab::RefreshDependents);
    _toggleBreak.OnChanged(this, &ClubTournamentTab::RefreshDependents);
    // Keeps the minimum at or below the maximum, whichever slider moved. With the maximum at 20
    // (step 3), a minimum dragged to 30 (step 5) goes back to 20, and lowering the maximum pulls
    // the minimum down with it. The early return counts on SetStep raising the change again, which
    // then writes both labels.
    const auto entrants = [this] {
        if (_sliderMinPlayer.Step() > _sliderMaxPlayer.Step())
            return _sliderMinPlayer.SetStep(_sliderMaxPlayer.Step());
        _textMinPlayer.SetText(Format("{0:N0}", (_sliderMinPlayer.Step() + 1) * 5));
        _textMaxPlayer.SetText(Format("{0:N0}", (_sliderMaxPlayer.Step() + 1) * 5));
    };
    _sliderMinPlayer.OnChanged(this, entrants);
    _sliderMaxPlayer.OnChanged(this, entrants);
    // No rebuys allow no add-on; an add-on comes with a single rebuy, whatever the count was.
    _dropdownRebuy.OnChanged(this, [this](int position) {
        // The two dropdowns move each other without looping: choosing no rebuys sets the add-on to
        // 0, which its handler ignores, and choosing an add-on sets the rebuys to position 1,
        // which is ignored here. While a form is shown both rules rest; otherwise a preset with
        // three rebuys and an add-on would come out with one rebuy.
        if (!_showing && position == 0)
            _dropdownAddOn.Select(0);
        RefreshDependents();
    });
    _dropdownAddOn.OnChanged(this, [this](int position) {
        if (!_showing && position != 0)
            _dropdownRebuy.Select(1);
        RefreshDependents();
    });
    // A guarantee is paid from the club's pool, so it cannot exceed it.
    _inputGuaranteedSize.OnEndEdit(this, [this](const QString& text) {
        const ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
        if (text.isEmpty() || !popup)
            return;
        // The field holds whole chips and the pool is counted in hundredths. A typed 500 is
        // compared as 50,000; if the pool is 12,345, the field is cut to 123, the fraction being
        // dropped so that the guarantee stays within the pool.
        if (text.toLongLong() * 100 > popup->GetTotalClubChips())
            _inputGuaranteedSize.SetText(QString::number(popup->GetTotalClubChips() / 100));
    });
    // The first callback loads a slot and the second saves it.
    _presetStrip->Bind([this](int slot) { LoadPreset(slot); }, [this](int slot) { SavePreset(slot); });
    _buttonStartTime.OnClick(this, &ClubTournamentTab::ChooseStart);
    const auto guide = [](const QString& title, const QString& body) {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, body, title);
    };
    _buttonRebuyGuide.OnClick(
        this, [guide] { guide(Terms::Get("clubgame_rebuy_info"), Terms::Get("clubgame_rebuy_info_main")); });
    _buttonAddOnGuide.OnClick(
        this, [guide] { guide(Terms::Get("clubgame_addon_info"), Terms::Get("clubgame_addon_info_main")); });
    _buttonBreakTimeGuide.OnClick(this, [guide] {
        const ClubManager& clubs = ClubManager::Instance();
        guide(Terms::Get("clubgame_break_info"),
              Terms::Format("mtt_break_info", clubs.breakTimeInterval, clubs.breakTimeStart));
    });
    // The payout table of the chosen share of the field.
    _buttonPrizePool.OnClick(this, [this] {
        UIUtil::PlayClick();
        // Read turns the toggle into the percentage, so the popup gets 15 for the second choice
        // and 10 otherwise, the same number that creation uses.
        PopupManager::Instance().ShowTournamentPayOutPopup(Read().payoutPercent);
    });
    _buttonBlindStructure.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowClubBlindStructurePopup(
            _toggleSpeed.Selected() == 1 ? _e_bliend_up_speed::turbo : _e_bliend_up_speed::normal, kPresetKind);
    });
    _buttonStart.OnClick(this, &ClubTournamentTab::OnStart);
}

// Every appearance starts from the defaults of an empty form; what was entered before the tab was
// hidden is not kept.
void ClubTournamentTab::OnEnable() {
    _scrollRect.SetScrollPosition(0);
    _presetStrip->Close();
    // Must be cleared before Show, which writes the start label from this field and not from the
    // form it is given.
    _start = {};
    Show(Form{});
    _inputBuyIn.Placeholder().SetTerm("clubgame_chip_info");
    _inputRebuy.Placeholder().SetTerm("clubgame_chip_info");
    _inputAddOn.Placeholder().SetTerm("clubgame_chip_info");
    _inputGuaranteedSize.Placeholder().SetTerm("clubgame_gtd_input");
    // Connected before the presets are asked for, so the handler is in place when the answer
    // comes.
    if (!_listening && _sitAndGo)
        SignalManager::Connect(stringSignalGetClubSNGPresetListInfo, this, &ClubTournamentTab::OnSitAndGoPresetList);
    else if (!_listening)
        SignalManager::Connect(stringSignalGetClubMTTPresetListInfo, this, &ClubTournamentTab::OnPresetList);
    _listening = true;
    After(kPresetDelay, [this] { AskPresets(); });
}

// Takes off the same handler that OnEnable put on; a hidden tab does not react to preset lists.
void ClubTournamentTab::OnDisable() {
    if (_listening && _sitAndGo)
        SignalManager::Disconnect(stringSignalGetClubSNGPresetListInfo, this, &ClubTournamentTab::OnSitAndGoPresetList);
    else if (_listening)
        SignalManager::Disconnect(stringSignalGetClubMTTPresetListInfo, this, &ClubTournamentTab::OnPresetList);
    _listening = false;
}

Form ClubTournamentTab::Read() const {
    Form form;
    form.tableName = club_game::TableNameOf(_tableName);
    form.limit = Limit();
    // The first position is a six-seat table; any other reads as nine.
    form.players = _togglePlayerCount.Selected() == 0 ? 6 : 9;
    // Seconds to act, by toggle position; the clamp makes a position outside 0-2 fall on the
    // nearest of the three.
    form.actionTime = std::array{15, 20, 30}[size_t(std::clamp(_toggleActiontime.Selected(), 0, 2))];
    // Rounded here again, and the rebuy and add-on prices below too, so a text whose edit has not
    // ended yet gives the same price as one that has.
    form.buyin = tournament_form::RoundPrice(_inputBuyIn.Text());
    form.feeRate = FeeRate();
    form.doubleBuyin = _toggleDubleBuyin.IsOn();
    form.startingChips = int(_sliderStartingChips.Step() + 1) * 1000;
    form.blindsUp = int(_sliderBlindsUp.Step() + 1);
    form.speed = _toggleSpeed.Selected() == 1 ? 2 : 1;
    form.rebuys = kRebuyValues[size_t(std::clamp(_dropdownRebuy.Selected(), 0, 4))];
    form.addOn = std::clamp(_dropdownAddOn.Selected(), 0, kLastAddOn);
    form.rebuyPrice = tournament_form::RoundPrice(_inputRebuy.Text());
    form.addOnPrice = tournament_form::RoundPrice(_inputAddOn.Text());
    // Zero means that late registration is off. The slider's own levels start at 1, so the two
    // cannot be confused.
    form.lateLevel = _toggleLateRegistration.IsOn() ? int(_sliderLateRegistration.Step() + 1) : 0;
    form.minEntrants = int(_sliderMinPlayer.Step() + 1) * 5;
    form.maxEntrants = int(_sliderMaxPlayer.Step() + 1) * 5;
    form.payoutPercent = _togglePrizePool.Selected() == 1 ? 15 : 10;
    // A guarantee of one digit is what was typed, not none.
    form.guaranteed = std::max<qlonglong>(_inputGuaranteedSize.Text().toLongLong(), 0);
    form.breaks = _toggleBreak.IsOn();
    form.authorizedBuyin = _toggleAuthorizedToBuyIn.IsOn();
    form.gpsRestriction = _toggleGPSRestriction.IsOn();
    form.ipRestriction = _toggleIPRestriction.IsOn();
    // Comes from the field that ChooseStart sets, as the label holds only formatted text.
    form.start = _start;
    return form;
}

// The prices come after the buy-in, whose refresh would set them to it, and the counts after each other's rules are
// held back, so that what was saved is what shows.
void ClubTournamentTab::Show(const Form& form) {
    // Held until the last control is set, so that RefreshBuyin and the two dropdown handlers leave
    // the form's other values alone.
    _showing = true;
    _tableName.SetText(form.tableName);
    _togglePlayerCount.Select(form.players == 6 ? 0 : 1);
    // 15 is the first position and 30 the third; any other time falls on the middle one, 20.
    _toggleActiontime.Select(form.actionTime == 15 ? 0 : form.actionTime == 30 ? 2 : 1);
    // Set before RefreshBuyin runs, because the buy-in label is built with the fee selected at
    // that moment.
    _dropdownEntryFee.Select(
        int(std::ranges::find(tournament_form::kFeeRates, form.feeRate) - std::begin(tournament_form::kFeeRates)));
    _inputBuyIn.SetText(Price(form.buyin));
    RefreshBuyin();
    // Written after RefreshBuyin with the form's own figures, so a preset whose rebuy price
    // differs from its buy-in keeps the difference.
    ShowPrice(_inputRebuy, _textRebuy, form.rebuyPrice);
    ShowPrice(_inputAddOn, _textAddOn, form.addOnPrice);
    _toggleDubleBuyin.SetOn(form.doubleBuyin);
    _sliderStartingChips.SetStep(form.startingChips / 1000 - 1);
    _sliderBlindsUp.SetStep(form.blindsUp - 1);
    _toggleSpeed.Select(form.speed == 2 ? 1 : 0);
    _dropdownRebuy.Select(RebuyPosition(form.rebuys));
    _dropdownAddOn.Select(form.addOn);
    _toggleLateRegistration.SetOn(form.lateLevel != 0);
    // With late registration off there is no level to show, so the slider stays where it was;
    // level 0 would ask for step -1.
    if (form.lateLevel != 0)
        _sliderLateRegistration.SetStep(form.lateLevel - 1);
    // The maximum must go before the minimum, since the entrants rule also works while a form is
    // shown. Going from a maximum of 50 to a form of 60-100, a minimum set first would be pulled
    // back to 50 and stay there.
    _sliderMaxPlayer.SetStep(form.maxEntrants / 5 - 1);
    _sliderMinPlayer.SetStep(form.minEntrants / 5 - 1);
    _togglePrizePool.Select(form.payoutPercent == 15 ? 1 : 0);
    _inputGuaranteedSize.SetText(form.guaranteed > 0 ? QString::number(form.guaranteed) : QString());
    _toggleBreak.SetOn(form.breaks);
    _toggleAuthorizedToBuyIn.SetOn(form.authorizedBuyin);
    _toggleGPSRestriction.SetOn(form.gpsRestriction);
    _toggleIPRestriction.SetOn(form.ipRestriction);
    // The start is the tab's own, so loading a preset leaves the time the host has already chosen.
    _textStartTime.SetText(_start.isValid() ? GlobalFunction::GetTimeString(_start, true)
                                            : Terms::Get("clubgame_time_set"));
    _showing = false;
    // Called once more with all controls in place, so that the enabled and dimmed parts match the
    // final choices whatever changes were raised on the way.
    RefreshDependents();
}

// The buy-in is rounded to the allowed prices and shown with its fee, and becomes both prices again: an edited buy-in
// and a fee chosen anew alike. A form being shown keeps its own prices.
void ClubTournamentTab::RefreshBuyin() {
    if (_inputBuyIn.Text().isEmpty()) {
        // An emptied buy-in shows no total: the last one would stand for a price that is no longer there.
        _textBuyIn.SetText({});
        return;
    }
    const int buyin = tournament_form::RoundPrice(_inputBuyIn.Text());
    // The rounded price goes back into the field, so what the host sees is what Read will return.
    _inputBuyIn.SetText(Price(buyin));
    _textBuyIn.SetText(tournament_form::BuyinLabel(buyin, FeeRate()));
    // Outside Show, a new buy-in or fee overwrites both prices, including those the host has typed
    // by hand.
    if (!_showing) {
        ShowPrice(_inputRebuy, _textRebuy, buyin);
        ShowPrice(_inputAddOn, _textAddOn, buyin);
    }
}

void ClubTournamentTab::ShowPrice(const InputField& input, const Label& label, int whole) const {
    // The field gets plain digits because its content is limited to integers and is parsed again
    // by Read; the grouping goes to the label alone: 12500 and 12,500.
    input.SetText(Price(whole));
    label.SetText(whole > 0 ? Format("{0:N0}", whole) : QString());
}

void ClubTournamentTab::RefreshDependents() {
    _inputRebuy.SetInteractable(_dropdownRebuy.Selected() != 0);
    _inputAddOn.SetInteractable(_dropdownAddOn.Selected() != 0);
    // The add-on dropdown is on screen only while breaks are on.
    _dropdownAddOn.SetActive(_toggleBreak.IsOn());
    const bool late = _toggleLateRegistration.IsOn();
    _canvasGroupLateRegistration.Set("enabled", late);
    _canvasGroupLateRegistration.Set("opacity", late ? 1.0 : 0.5);
}

// The club number comes from the open creation popup, so without one nothing is asked. The request
// only starts the exchange; the list arrives later through the signal connected in OnEnable.
void ClubTournamentTab::AskPresets() {
    const ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
    if (!popup)
        return;
    // Both, not one or the other: each must forget another club's list.
    const bool forgotten = _presets.Ask(popup->GetClubNumber(), kPresetKind);
    // This call stands to the left of || so that it always runs; with the operands swapped, a
    // first list already forgotten would skip it. If either list was dropped, the strip is redrawn
    // at once and does not show the old club's presets while the answer is under way.
    if (_sitAndGoPresets.Ask(popup->GetClubNumber(), kPresetKind) || forgotten)
        RefreshPresets();
    if (_sitAndGo)
        NetworkManager::Instance().lcs_club_P_Club_Sng_PresetList_REQ(popup->GetClubNumber(), kPresetKind);
    else
        NetworkManager::Instance().lcs_club_P_Club_MTT_PresetList_REQ(popup->GetClubNumber(), kPresetKind);
}

void ClubTournamentTab::OnPresetList(const JQVariant& bag) {
    const auto* answer = bag.GetObject<P_Club_MTT_PresetList_RES>("info_res");
    // Update gets the club and the kind of the answer along with the list, and the strip is
    // redrawn only if it reports true. A bag without the answer object changes nothing.
    if (answer && _presets.Update(answer->club_no, answer->si_no, answer->listdata))
        RefreshPresets();
}

void ClubTournamentTab::OnSitAndGoPresetList(const JQVariant& bag) {
    const auto* answer = bag.GetObject<P_Club_Sng_PresetList_RES>("info_res");
    if (answer && _sitAndGoPresets.Update(answer->club_no, answer->si_no, answer->listdata))
        RefreshPresets();
}

void ClubTournamentTab::RefreshPresets() {
    if (_sitAndGo)
        _presetStrip->Show(_sitAndGoPresets);
    else
        _presetStrip->Show(_presets);
}

// Asks for a name first, offering the slot's suggested one, and sends the record when the name is
// confirmed. The local slots are not touched here.
void ClubTournamentTab::SavePreset(int slot) {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowInputDescriptionPopup(
        Terms::Get("common_set"), Terms::Get("clubgame_preset_main"),
        _sitAndGo ? _sitAndGoPresets.SuggestedName(slot) : _presets.SuggestedName(slot), {}, {},
        Guarded([this, slot](const QString& typed) {
            UIUtil::PlayClick();
            // Looked up again on confirming, since the creation popup may have closed while the
            // name was being typed; then nothing is saved.
            const ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
            if (!popup)
                return;
            // Read at confirmation, not when the name popup opened, so the record holds the
            // controls as they stand now.
            const Form form = Read();
            const QString name = GlobalFunction::Utf16ToUtf8(_sitAndGo ? _sitAndGoPresets.NameToSend(slot, typed)
                                                                       : _presets.NameToSend(slot, typed));
            // A sit-and-go keeps the name as typed; a tournament's as others will see it.
            if (_sitAndGo)
                return NetworkManager::Instance().lcs_club_P_Club_Sng_PresetWrite_REQ(
                    popup->GetClubNumber(), kPresetKind,
                    tournament_form::SitAndGoPresetRecord(form, uint8_t(slot), name,
                                                          GlobalFunction::Utf16ToUtf8(form.tableName)));
            const QString table = DataManager::Instance().ReplaceBanString(GlobalFunction::Utf16ToUtf8(form.tableName));
            NetworkManager::Instance().lcs_club_P_Club_MTT_PresetWrite_REQ(
                popup->GetClubNumber(), kPresetKind, tournament_form::PresetRecord(form, uint8_t(slot), name, table));
        }),
        InputContentType::Standard, InputEnableCondition::None, 0);
}

// Looks only in the slots of this tab's kind. A slot without a preset gives null, and then the
// click sound is all that happens.
void ClubTournamentTab::LoadPreset(int slot) {
    UIUtil::PlayClick();
    if (const _s_club_sng_preset* preset = _sitAndGo ? _sitAndGoPresets.Get(slot) : nullptr)
        Show(tournament_form::FormOf(*preset, Read()));
    else if (const _s_club_mtt_preset* mtt = _sitAndGo ? nullptr : _presets.Get(slot))
        Show(tournament_form::FormOf(*mtt, Read()));
}

void ClubTournamentTab::ChooseStart() {
    UIUtil::PlayClick();
    // The picker opens at the current time, even if a start was chosen before. The choice is kept
    // in _start and shown at once; a picker that does not call back leaves the earlier start in
    // place.
    PopupManager::Instance().ShowTimeSelectPopup(
        Guarded([this](const QDateTime& chosen) {
            _start = chosen;
            _textStartTime.SetText(GlobalFunction::GetTimeString(_start, true));
        }),
        GlobalFunction::GetCurrentTime(), TimeSelectPopupType::SetTournamentStartTime);
}

// Gives at most one refusal, the first that applies. A tournament with an add-on but no add-on
// price and no start is told about the add-on only; the missing start comes up at the next try.
bool ClubTournamentTab::CheckStart() const {
    const Form form = Read();
    if (!club_game::CheckTableName(form.tableName))
        return false;
    const char* refusal = nullptr;
    // The buy-in is needed by both kinds. The sit-and-go branch then ends the chain, because the
    // rules after it concern add-ons, rebuys and a start time, which a sit-and-go does not have.
    if (form.buyin == 0)
        refusal = "clubgame_buyin_error";
    else if (_sitAndGo)
        refusal = nullptr;
    else if (form.addOn != 0 && form.addOnPrice == 0)
        refusal = "clubgame_addon_error";
    else if (form.rebuys != 0 && form.rebuyPrice == 0)
        refusal = "clubgame_rebuy_error";
    else if (!_start.isValid())
        refusal = "clubgame_time_enter";
    if (refusal)
        Refuse(refusal);
    return !refusal;
}

// Checks, builds the record, sends it and closes the creation popup without waiting for the
// answer. A refused form returns early and leaves the popup open with the entries intact.
void ClubTournamentTab::OnStart() {
    UIUtil::PlayClick();
    if (!CheckStart())
        return;
    ClubHomeGameCreatePopup* popup = ClubHomeGameCreatePopup::Open();
    if (!popup)
        return;
    const Form form = Read();
    // The table name goes out with banned words already replaced, for a sit-and-go too, unlike the
    // name in its saved preset.
    const QString shown = DataManager::Instance().ReplaceBanString(GlobalFunction::Utf16ToUtf8(form.tableName));
    // Both kinds are built as the same record; the sit-and-go request then takes only its data
    // part.
    const _s_club_mtt_option tournament =
        tournament_form::CreationRecord(form, shown, popup->GetClubNumber(), popup->GetUnionNumber(),
                                        popup->GetCreateType() == ClubGameCreateType::UnionAll);
    if (_sitAndGo) {
        NetworkManager::Instance().lcs_club_P_Club_New_SNG_REQ(tournament.data);
    } else {
        JQDebug::Log("ClubTournamentTab", "{0} / {1}", int(form.limit), tournament.data.game_type);
        NetworkManager::Instance().lcs_club_P_Club_New_MTT_REQ(tournament);
    }
    popup->ClosePopup();
}
