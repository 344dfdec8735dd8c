#pragma once

// The period of a club list: a row of preset days and a calendar range of at most 30 days. Every bound is a local
// midnight turned into UTC with the zone offset in force at that midnight, so a range across a clock change keeps
// its whole days.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <QDate>
#include <QString>
#include <functional>
#include <span>
#include <vector>

// One preset: `daysBack` counts like the day-range helper's presets (0 today, 1 yesterday, 2 the last three days,
// 30 the last thirty); `code` is what the screen sends for it.
struct PeriodPreset {
    const char* term;
    int daysBack;
    int code;
};

// Whole local days from `firstDay` to `lastDay`, both included. `from` and `to` are the UTC texts of the server's
// web date form; `to` is the midnight after the last day.
struct ChosenPeriod {
    int code = 0;
    bool isCalendar = false;
    QDate firstDay;
    QDate lastDay;
    QString from;
    QString to;
    // A calendar range's labels name its two days as they were picked, the later one first if it came first.
    QDate pickedFirst;
    QDate pickedSecond;

    bool IsChosen() const { return firstDay.isValid() && lastDay.isValid(); }
    int Days() const { return IsChosen() ? static_cast<int>(firstDay.daysTo(lastDay)) + 1 : 0; }
    // Local date-times of the two bounds, the end excluded.
    QDateTime LocalFrom() const;
    QDateTime LocalTo() const;
    QString FromLabel() const;
    QString ToLabel() const;
};

namespace Periods {

// The trade and rakeback records: 1 today, 2 yesterday, 3 the last three days, 4 a calendar range.
inline constexpr PeriodPreset kRecords[] = {
    {"traderecord_btn_today", 0, 1}, {"traderecord_btn_yesterday", 1, 2}, {"traderecord_btn_3days", 2, 3}};
// Statistics and settlement: 1 yesterday, 2 the last three days, 30 the last thirty, 4 a calendar range.
inline constexpr PeriodPreset kStatistics[] = {
    {"traderecord_btn_yesterday", 1, 1}, {"traderecord_btn_3days", 2, 2}, {"traderecord_btn_30days", 30, 30}};
inline constexpr int kCalendarCode = 4;

// A preset counted back from the local day `today`.
ChosenPeriod Preset(const PeriodPreset& preset, QDate today);
// Two picked days in either order: from the earlier one's midnight to the midnight after the later one. The labels
// keep the order of the picks.
ChosenPeriod Calendar(QDate first, QDate second, int code = kCalendarCode);
// The UTC text of a local day's first instant.
QString UtcMidnight(QDate day);

} // namespace Periods

// The template part ClubPeriodPicker. The screen gives it its presets, chooses one at opening and hears each
// complete period; a calendar range being picked reports nothing until its second day. The labels show the first
// instants of the first and the last day, with their hours. The calendar button clears only the picked days and the
// labels: the period in force, and the preset toggle that is on, stay until a range is whole.
class PeriodPicker final : public Behaviour {
public:
    using OnPeriod = std::function<void(const ChosenPeriod&)>;
    // What a calendar range does to the preset toggles: the records leave them as they are, the statistics and the
    // settlement switch them off.
    enum class CalendarRange { KeepsPresets, SwitchesPresetsOff };

    void SetPresets(std::span<const PeriodPreset> presets, CalendarRange range,
                    int calendarCode = Periods::kCalendarCode);
    // Turns the preset on and reports it, even when it was on already.
    void Choose(int preset);
    // Turns the preset on and reports nothing: the state a list starts in.
    void Light(int preset);
    // Reports the preset's period and leaves the toggles as they are.
    void Ask(int preset);
    const ChosenPeriod& Current() const { return _current; }

    // Runs for each complete period the player or the screen chooses. A calendar range being picked reports
    // nothing, and the period before it stays in force until its second day.
    void OnChanged(Owner* owner, OnPeriod handler) { _onChanged = owner->Guarded(std::move(handler)); }

    // The local bounds that an export hands on: those of the first preset toggle that is on, counted back from
    // today; with none on, the calendar's, which are unset from the calendar button until a range is whole.
    struct Bounds {
        QDateTime from;
        QDateTime to;
    };
    Bounds ExportBounds() const;
    // What the two labels show now: empty from the calendar button until a day is picked.
    QString FromText() const { return _textFrom.Text(); }
    QString ToText() const { return _textTo.Text(); }

private:
    void Awake() override;
    void OnPresetSelected(int index);
    void OpenCalendar();
    void OnDayPicked(const QDateTime& day);
    void Report(const ChosenPeriod& period);

    UI_FIELD(ToggleGroup, _togglePresets);
    UI_FIELDS(Toggle, _togglePreset);
    UI_FIELD(Button, _buttonCalendar);
    UI_FIELD(Label, _textFrom);
    UI_FIELD(Label, _textTo);

    std::vector<PeriodPreset> _presets;
    int _calendarCode = Periods::kCalendarCode;
    bool _calendarClearsPresets = true;
    ChosenPeriod _current;
    QDate _firstPick;
    // The calendar's range once whole, its earlier day and the day after the later one.
    QDate _calendarFrom;
    QDate _calendarTo;
    bool _calendarWhole = false;
    bool _choosing = false;
    OnPeriod _onChanged;
};
