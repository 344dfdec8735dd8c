#include "table/core/seats/TimeBank.h"

#include "boot/device/SoundManager.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"

#include <cmath>

REGISTER_BEHAVIOUR(TimeBank);

namespace {

constexpr double kWarningSeconds = 10;
constexpr double kPi = 3.14159265358979323846;

} // namespace

const char* TimeBank::GaugeColor(double fill, _e_time type) {
    if (type != _e_time::turnLockWaitTime && fill > 0.66)
        return "#00FF00";
    // 0.66 itself is red.
    if (type != _e_time::turnLockWaitTime && fill > 0.33 && fill < 0.66)
        return "#FFEB04";
    return "#FF0000";
}

void TimeBank::Play(int64_t gcKey, bool isMySeat, uint16_t seconds, double startTime, _e_time type) {
    if (seconds == 0)
        return;
    if (gcKey != 0) {
        const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
        if (!table || table->isShowdown)
            return;
    }
    _gcKey = gcKey;
    _isMySeat = isMySeat;
    _remainTime = seconds;
    _startTime = startTime;
    _type = type;
    _goDisconnect.SetActive(type == _e_time::turnLockWaitTime);
    _shownFill = -1;
    _shownColor = nullptr;
    _shownSeconds = -1;
    _outOfSight = false;
    SetActive(true);
    // The time left at once, rather than the time granted until the first step: a countdown that goes on from
    // time already counted would show its whole grant for a moment.
    Draw();
}

void TimeBank::Refresh(const std::shared_ptr<SeatInfo>& seatInfo) {
    if (!seatInfo)
        return;
    if (seatInfo->timeInfoType == _e_time::none || seatInfo->timeCount == 0) {
        seatInfo->SetTime(0, _e_time::none);
        return Stop();
    }
    _seatInfo = seatInfo;
    Play(seatInfo->gcKey, seatInfo->isMySeat, seatInfo->timeCount, Clock::Time() - _lapseTime, seatInfo->timeInfoType);
}

void TimeBank::Stop() {
    StopWarning();
    _seatInfo.reset();
    _remainTime = 0;
    _isMySeat = false;
    _goDisconnect.SetActive(false);
    _textLeftTime.SetText(GlobalFunction::GetTimeStringMinute(0, false));
    _shownSeconds = 0;
    SetActive(false);
}

void TimeBank::FixedUpdate() {
    Draw();
    const double left = _remainTime - _lapseTime;
    if (std::nearbyint(left) < 0)
        return TimeOut();
    if (_isMySeat && left < kWarningSeconds && !std::exchange(_isPlaySound, true))
        SoundManager::Instance().PlayIngameLoopSound(Sound::TimeWarning, _gcKey);
}

void TimeBank::Redraw() {
    _outOfSight = false;
    if (IsActive())
        Draw();
}

// Not on a table behind another, nor in a game room behind the lobby.
bool TimeBank::IsSeen() const {
    for (Node node = Root(); node; node = node.Parent())
        if (!node.IsDrawn())
            return false;
    return true;
}

// A timer out of sight counts on but leaves its ring and text alone: the table's showing redraws them, so once found
// out of sight it looks no more until then.
void TimeBank::Draw() {
    _lapseTime = Clock::Time() - _startTime;
    if (_outOfSight)
        return;
    const double left = std::max(0.0, _remainTime - _lapseTime);
    const double fill = _remainTime > 0 ? left / _remainTime : 0;
    // The ring's end moves a pixel at a time: a finer fill looks the same, and would draw the ring at every step.
    const double pixels = std::max(1.0, std::ceil(kPi * _imageRadialSlider.Size().width()));
    const double shown = std::ceil(fill * pixels) / pixels;
    const char* color = GaugeColor(fill, _type);
    const int64_t seconds = std::lrint(left);
    if (shown == _shownFill && color == _shownColor && seconds == _shownSeconds)
        return;
    if (!IsSeen()) {
        _outOfSight = true;
        return;
    }
    if (shown != _shownFill) {
        _shownFill = shown;
        _imageRadialSlider.SetValue(shown);
    }
    if (color != _shownColor) {
        _shownColor = color;
        _imageRadialSlider.SetColor(color);
    }
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _textLeftTime.SetText(GlobalFunction::GetTimeStringMinute(seconds, false));
    }
}

void TimeBank::TimeOut() {
    // Or the next change of seats would restart the timer from the record, and it would run out again.
    if (const auto seat = _seatInfo.lock())
        seat->SetTime(0, _e_time::none);
    const bool wasMine = _isMySeat;
    Stop();
    if (wasMine)
        NetworkManager::Instance().game_P_Timeout_REQ(_gcKey);
}

// The seats of a table share one loop channel, so only the timer that started the warning ends it.
void TimeBank::StopWarning() {
    if (std::exchange(_isPlaySound, false))
        SoundManager::Instance().Stop(SoundManager::Channel::Loop, _gcKey - 1);
}
