/*
 * Builds a start time from three wheels and hands it to the opener's callback. ShowPopup reads the
 * bag, refuses to open on an invalid start time, and fills the wheels from the start. From then on
 * a turn of a wheel runs the check again and shows or hides the warning together with the confirm
 * button's state. What counts as too early depends on the type: before the given start, before the
 * present minute, or nothing at all.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/TimeText.h"

namespace {

constexpr int kDaysOffered = 30;

QStringList TwoDigitNumbers(int count) {
    QStringList numbers;
    for (int number = 0; number < count; ++number)
        numbers += Format("{0:D2}", number);
    return numbers;
}

// Seconds are dropped because the wheels cannot express them: with a start of 20:15:40, a choice
// of 20:15:00 falls in the same minute and is accepted.
int64_t WholeMinutes(const QDateTime& time) {
    return time.toSecsSinceEpoch() / 60;
}

} // namespace

// Wheels for a day, an hour and a minute, for a tournament's start.
class TimeSelectPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _startTime = bag.Get<QDateTime>("startTime").toLocalTime();
        if (!_startTime.isValid()) {
            JQDebug::LogErr("TimeSelectPopup", "ShowPopup - _vParam is null");
            return false;
        }
        _onConfirmTimeSelect = bag.Get<OnDateChosen>("callback");
        _type = bag.Get<TimeSelectPopupType>("type");
        FillWheels();
        // Clears what an earlier showing may have left, without checking the new selection.
        ShowInvalid(false);
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _wheelHour.SetOptions(TwoDigitNumbers(24));
        _wheelMinute.SetOptions(TwoDigitNumbers(60));
        for (const WheelPicker& wheel : {_wheelDay, _wheelHour, _wheelMinute})
            wheel.OnChanged(this, [this] { ShowInvalid(!CheckVaildTime()); });
        _buttonConfirm.OnClick(this, &TimeSelectPopup::OnClickConfirm);
        _buttonClose.OnClick(this, &TimeSelectPopup::ClosePopup);
    }

    void FillWheels() {
        QStringList days;
        for (int offset = 0; offset < kDaysOffered; ++offset) {
            // The wheel's index is the offset in days, which GetSelectDateTime adds back: index 29
            // from 10 March is 8 April.
            const QDate day = _startTime.date().addDays(offset);
            // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0.
            days += Format("{0:D2}/{1:D2} {2}", day.month(), day.day(),
                           GlobalFunction::GetDayOfWeekstring(day.dayOfWeek() % 7));
        }
        _wheelDay.SetOptions(days);
        // The hour after the start's, on the start's own day: late in the evening that is 00 of the same day, before
        // the start, which the player then moves on.
        _wheelDay.Select(0);
        _wheelHour.Select((_startTime.time().hour() + 1) % 24);
    }

    QDateTime GetSelectDateTime() const {
        return {_startTime.date().addDays(_wheelDay.Selected()), QTime(_wheelHour.Selected(), _wheelMinute.Selected())};
    }

    bool CheckVaildTime() const {
        const int64_t chosen = WholeMinutes(GetSelectDateTime());
        switch (_type) {
        case TimeSelectPopupType::SetTournamentStartTime: return chosen >= WholeMinutes(_startTime);
        case TimeSelectPopupType::EditTournamentStartTime:
            return chosen >= WholeMinutes(GlobalFunction::GetCurrentTime());
        default: return true;
        }
    }

    void ShowInvalid(bool invalid) {
        _goInvalidTime.SetActive(invalid);
        _buttonConfirm.SetDisable(invalid);
    }

    void OnClickConfirm() {
        // Checked again here, as opening enables the button unchecked and the present minute moves
        // on while the popup is open.
        if (!CheckVaildTime())
            return;
        // The local copy keeps the function alive should the callback show this popup again and
        // replace the field.
        if (const OnDateChosen callback = _onConfirmTimeSelect)
            callback(GetSelectDateTime());
        ClosePopup();
    }

    UI_FIELD(WheelPicker, _wheelDay);
    UI_FIELD(WheelPicker, _wheelHour);
    UI_FIELD(WheelPicker, _wheelMinute);
    UI_FIELD(Node, _goInvalidTime);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);

    QDateTime _startTime;
    TimeSelectPopupType _type = TimeSelectPopupType::EditTournamentStartTime;
    OnDateChosen _onConfirmTimeSelect;
};
REGISTER_BEHAVIOUR(TimeSelectPopup);
