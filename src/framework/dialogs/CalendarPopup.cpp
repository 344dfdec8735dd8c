/*
 * Shows one month at a time on a fixed set of day toggles and hands the chosen day to a callback.
 * ShowPopup takes the callback and the optional other end of a range from the parameters, while
 * Awake wires the buttons and opens the current month. All paging goes through ShowMonth, which
 * moves _month; DateInSlot derives each toggle's date from it, both for drawing and for clicks.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/TimeText.h"

// A month of days; it answers with the start of the tapped one. Given the other end of a range, it refuses a day
// that lies more than 30 days from it.
class CalendarPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _onConfirmTimeSelect = bag.Get<OnDateChosen>("callback");
        _fromDateTime = bag.Get<QDateTime>("TimeFrom");
        _textMsg.SetText(bag.GetString("msg"));
        // Undoes the colour that a refused day may have left from an earlier showing.
        _textMsg.SetColor("secondary");
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    static constexpr int kLongestRangeDays = 30;

    void Awake() override {
        _buttonClose.OnClick(this, &CalendarPopup::ClosePopup);
        // _month is always the first of a month, so stepping by months or years never has to
        // shorten a day such as the 31st.
        _buttonYearPrev.OnClick(this, [this] { ShowMonth(_month.addYears(-1)); });
        _buttonYearNext.OnClick(this, [this] { ShowMonth(_month.addYears(1)); });
        _buttonMonthPrev.OnClick(this, [this] { ShowMonth(_month.addMonths(-1)); });
        _buttonMonthNext.OnClick(this, [this] { ShowMonth(_month.addMonths(1)); });
        // The slot is captured, not a date, so the same handler stays right after paging.
        for (int slot = 0; slot < std::ssize(_toggleDay); ++slot)
            _toggleDay[slot].OnClick(this, [this, slot] { OnClickDayButton(DateInSlot(slot)); });
        const QDate today = GlobalFunction::GetCurrentTime().date();
        // Steps back to the first: on the 17th this adds 1 - 17 = -16 days.
        ShowMonth(today.addDays(1 - today.day()));
    }

    // Weeks start on Sunday, which Qt numbers 7.
    QDate DateInSlot(int slot) const { return _month.addDays(slot - _month.dayOfWeek() % 7); }

    // Needs the first day of a month. If that is a Wednesday (3), slot 0 lies three days earlier
    // and slot 3 shows the 1st; days of the neighbouring months are hidden.
    void ShowMonth(QDate firstDay) {
        _month = firstDay;
        _textYear.SetText(QString::number(_month.year()));
        _textMonth.SetText(QString::number(_month.month()));
        _toggleGroup.Select(-1);
        for (int slot = 0; slot < std::ssize(_toggleDay); ++slot) {
            const QDate date = DateInSlot(slot);
            _toggleDay[slot].SetActive(date.month() == _month.month());
            _toggleDay[slot].Caption().SetText(QString::number(date.day()));
        }
    }

    void OnClickDayButton(QDate day) {
        UIUtil::PlayClick();
        if (_fromDateTime.isValid()) {
            JQDebug::Log("Calender Popup", "{0} / {1}", _fromDateTime.toString(Qt::ISODate), day.toString(Qt::ISODate));
            // Counts in both directions: 30 days before or after passes, 31 does not. A refusal
            // leaves the popup open, with its callback kept, for another try.
            if (std::abs(_fromDateTime.date().daysTo(day)) > kLongestRangeDays) {
                _textMsg.SetTerm("serch_error_days");
                _textMsg.SetColor("negative");
                return;
            }
        }
        ClosePopup();
        // A copy: a range's second step opens this popup again from inside the callback.
        if (const OnDateChosen callback = _onConfirmTimeSelect)
            callback(day.startOfDay());
    }

    UI_FIELD(Label, _textYear);
    UI_FIELD(Label, _textMonth);
    UI_FIELD(Label, _textMsg);
    UI_FIELD(ToggleGroup, _toggleGroup);
    UI_FIELDS(Toggle, _toggleDay);
    UI_FIELD(Button, _buttonYearPrev);
    UI_FIELD(Button, _buttonYearNext);
    UI_FIELD(Button, _buttonMonthPrev);
    UI_FIELD(Button, _buttonMonthNext);
    UI_FIELD(Button, _buttonClose);

    QDate _month;
    QDateTime _fromDateTime;
    OnDateChosen _onConfirmTimeSelect;
};
REGISTER_BEHAVIOUR(CalendarPopup);
