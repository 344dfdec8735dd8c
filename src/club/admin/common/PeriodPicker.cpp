/*
 * Turns presets and pairs of calendar days into whole local days with UTC bounds, and hands the
 * finished period to one handler. A toggle leads through OnPresetSelected, the calendar through
 * two calls of OnDayPicked, and both end in Report, which stores the period and writes the labels.
 * _choosing silences the toggle callback while the code itself moves the toggles. SetPresets has
 * to come first, since an index outside the presets is ignored.
 */
#include "club/admin/common/PeriodPicker.h"

#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"

#include <algorithm>

namespace {

// startOfDay gives the day's first valid instant, which is later than 00:00 where a clock change
// skips midnight.
QDateTime LocalMidnight(QDate day) {
    return day.isValid() ? day.startOfDay() : QDateTime();
}

// A day as its first instant, with the hours: "2024-05-01 00:00:00".
QString DayLabel(QDate day) {
    return day.isValid() ? GlobalFunction::GetTimeString(LocalMidnight(day), true) : QString();
}

} // namespace

QDateTime ChosenPeriod::LocalFrom() const {
    return LocalMidnight(firstDay);
}

QDateTime ChosenPeriod::LocalTo() const {
    return lastDay.isValid() ? LocalMidnight(lastDay.addDays(1)) : QDateTime();
}

QString ChosenPeriod::FromLabel() const {
    return DayLabel(pickedFirst.isValid() ? pickedFirst : firstDay);
}

QString ChosenPeriod::ToLabel() const {
    return DayLabel(pickedSecond.isValid() ? pickedSecond : lastDay);
}

namespace Periods {

// In a zone nine hours ahead of UTC, 2024-05-01 becomes "2024-04-30 15:00:00".
QString UtcMidnight(QDate day) {
    return GlobalFunction::GetTimeString(GlobalFunction::ConvertToUTCTime(LocalMidnight(day)), true);
}

// With today 2024-05-10, daysBack 2 steps back three days and gives 7 to 9 May, and daysBack 30
// gives 10 April to 9 May. Both end at the midnight that opens 10 May.
ChosenPeriod Preset(const PeriodPreset& preset, QDate today) {
    // Today runs to tomorrow; every other preset ends where today begins.
    const int back = preset.daysBack == 2 ? 3 : preset.daysBack;
    const QDate first = today.addDays(-back);
    const QDate last = preset.daysBack == 0 ? today : today.addDays(-1);
    return {preset.code, false, first, last, UtcMidnight(first), UtcMidnight(last.addDays(1))};
}

// Picks of 9 May and then 3 May give 3 to 9 May, seven days, ending at the midnight of 10 May. The
// same day picked twice gives one day.
ChosenPeriod Calendar(QDate first, QDate second, int code) {
    const QDate earlier = std::min(first, second);
    const QDate later = std::max(first, second);
    return {code, true, earlier, later, UtcMidnight(earlier), UtcMidnight(later.addDays(1)), first, second};
}

} // namespace Periods

// The presets are copied but their terms stay pointers, so those strings must outlive the picker.
// Toggles beyond the last preset are hidden.
void PeriodPicker::SetPresets(std::span<const PeriodPreset> presets, CalendarRange range, int calendarCode) {
    _presets.assign(presets.begin(), presets.end());
    _calendarClearsPresets = range == CalendarRange::SwitchesPresetsOff;
    _calendarCode = calendarCode;
    for (int slot = 0; slot < std::ssize(_togglePreset); ++slot) {
        const bool used = slot < std::ssize(_presets);
        _togglePreset[slot].SetActive(used);
        if (used)
            _togglePreset[slot].Caption().SetTerm(_presets[slot].term);
    }
}

void PeriodPicker::Choose(int preset) {
    if (preset < 0 || preset >= std::ssize(_presets))
        return;
    // Light is silent, so the call after it makes one report whether or not the toggle was on
    // before.
    Light(preset);
    OnPresetSelected(preset);
}

void PeriodPicker::Light(int preset) {
    if (preset < 0 || preset >= std::ssize(_presets))
        return;
    _choosing = true;
    _togglePresets.Select(preset);
    _choosing = false;
}

void PeriodPicker::Ask(int preset) {
    if (preset >= 0)
        OnPresetSelected(preset);
}

void PeriodPicker::Awake() {
    _togglePresets.OnChanged(this, [this](int index) {
        if (!_choosing && index >= 0)
            OnPresetSelected(index);
    });
    _buttonCalendar.OnClick(this, &PeriodPicker::OpenCalendar);
}

void PeriodPicker::OnPresetSelected(int index) {
    if (index >= std::ssize(_presets))
        return;
    _firstPick = {};
    Report(Periods::Preset(_presets[index], GlobalFunction::GetCurrentTime().date()));
}

void PeriodPicker::OpenCalendar() {
    UIUtil::PlayClick();
    _firstPick = {};
    _calendarFrom = {};
    _calendarTo = {};
    _calendarWhole = false;
    _textFrom.SetText({});
    _textTo.SetText({});
    PopupManager::Instance().ShowCalendarPopup(Guarded([this](const QDateTime& day) { OnDayPicked(day); }), {},
                                               Terms::Get("club_date_select_info"));
}

void PeriodPicker::OnDayPicked(const QDateTime& picked) {
    const QDate day = picked.date();
    // A pick that comes after the range is whole is dropped until OpenCalendar starts a new one.
    if (!day.isValid() || _calendarWhole)
        return;
    if (!_firstPick.isValid()) {
        _firstPick = day;
        _calendarFrom = day;
        _textFrom.SetText(DayLabel(day));
        PopupManager::Instance().ShowCalendarPopup(Guarded([this](const QDateTime& next) { OnDayPicked(next); }),
                                                   picked, Terms::Get("club_date_select_to"));
        return;
    }
    const ChosenPeriod period = Periods::Calendar(_firstPick, day, _calendarCode);
    _firstPick = {};
    _calendarFrom = period.firstDay;
    _calendarTo = period.lastDay.addDays(1);
    _calendarWhole = true;
    if (_calendarClearsPresets) {
        _choosing = true;
        _togglePresets.Select(-1);
        _choosing = false;
    }
    Report(period);
}

PeriodPicker::Bounds PeriodPicker::ExportBounds() const {
    const int on = _togglePresets.Selected();
    // A preset that is on goes before the calendar's days. It is counted from the present day
    // again, so its bounds can differ from _current after midnight.
    if (on >= 0 && on < std::ssize(_presets)) {
        const ChosenPeriod preset = Periods::Preset(_presets[on], GlobalFunction::GetCurrentTime().date());
        return {preset.LocalFrom(), preset.LocalTo()};
    }
    return {LocalMidnight(_calendarFrom), _calendarWhole ? LocalMidnight(_calendarTo) : QDateTime()};
}

void PeriodPicker::Report(const ChosenPeriod& period) {
    // Stored before the handler runs, so a handler that reads Current() sees the new period.
    _current = period;
    _textFrom.SetText(period.FromLabel());
    _textTo.SetText(period.ToLabel());
    if (_onChanged)
        _onChanged(_current);
}

REGISTER_BEHAVIOUR(PeriodPicker);
