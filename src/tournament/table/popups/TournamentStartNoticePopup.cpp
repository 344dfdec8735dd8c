#include "boot/device/SoundManager.h"
#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/text/TimeText.h"
#include "net/DesktopLink.h"
#include "table/actions/popups/TablePopup.h"
#include "tournament/table/popups/DigitImages.h"

// The countdown to a multi-table tournament's start, in the result's digit pictures. Time spent in the background
// counts, though the frame clock stands still then.
class TournamentStartNoticePopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void OnApplicationPause(bool paused) override;
    Routine DoUpdateTime();
    void SetTimer(int seconds);
    void OnAnimationEnd();

    UI_FIELDS(Image, _imageRemainTimeSec);
    UI_FIELD(Label, _textRemainTime);

    int64_t _gcKey = 0;
    int _remainTime = 0;
    double _startTime = 0;
    double _timeGap = 0;
    QDateTime _gapTime;
    bool _isShow = false;
    bool _isEnding = false;
};

REGISTER_BEHAVIOUR(TournamentStartNoticePopup);

namespace {
constexpr double kFirstTick = 0.01;
constexpr double kTick = 0.1;
constexpr const char* kOpenClip = "TounamentStart";
constexpr const char* kCloseClip = "TounamentEnd";
} // namespace

bool TournamentStartNoticePopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (bag.Count() == 0) {
        JQDebug::LogErr("TournamentStartNoticePopup", "ShowPopup - no bag");
        return false;
    }
    if (!TablePopup::ShowPopup())
        return false;
    _gcKey = bag.Get<int64_t>("gcKey");
    _remainTime = bag.Get<int>("RemainTime");
    if (const DesktopLink* desktop = DesktopLink::Current())
        _remainTime -= static_cast<int>(desktop->GetTableOpenDelay());
    _startTime = Clock::Time();
    _isEnding = false;
    NoUseOnAosBack();
    SetTimer(std::max(_remainTime, 0));
    StartRoutine(DoUpdateTime());
    if (!_isShow) {
        _isShow = true;
        Root().PlayClip(kOpenClip, this);
    }
    return true;
}

Routine TournamentStartNoticePopup::DoUpdateTime() {
    co_await Seconds(kFirstTick);
    while (_textRemainTime) {
        const double elapsed = Clock::Time() - _startTime + _timeGap;
        if (elapsed <= 0 || elapsed > _remainTime) {
            // The popup goes once its closing clip has played.
            if (!_isEnding) {
                _isEnding = true;
                Root().StopClip(kOpenClip);
                Root().PlayClip(kCloseClip, this, [this] { OnAnimationEnd(); });
            }
            co_return;
        }
        // The seconds still to go, truncated: 20 s read 19 from the first tick and 0 in the last second.
        const int left = static_cast<int>(_remainTime - elapsed);
        SetTimer(left);
        co_await Seconds(kTick);
    }
}

// Hundreds, tens and units: the hundreds only from 100 on, the tens always, so that 7 s read 07. A countdown of 1,000 s
// or more gets a digit of its own in front: read as hundreds, 1,200 s would ask for a picture "12" that does not exist.
void TournamentStartNoticePopup::SetTimer(int seconds) {
    const int shown = std::clamp(seconds, 0, 9999);
    const int digits[] = {shown / 1000, shown % 1000 / 100, shown % 100 / 10, shown % 10};
    const int from[] = {1000, 100, 0, 0}; // the least value at which each picture shows
    for (size_t i = 0; i < _imageRemainTimeSec.size(); ++i) {
        const bool isShown = i < std::size(digits) && shown >= from[i];
        _imageRemainTimeSec[i].SetActive(isShown);
        if (isShown)
            _imageRemainTimeSec[i].SetSprite(DigitImages::kAtlas, DigitImages::kPrefix + QString::number(digits[i]));
    }
}

void TournamentStartNoticePopup::OnAnimationEnd() {
    ClosePopup();
}

void TournamentStartNoticePopup::OnApplicationPause(bool paused) {
    if (paused) {
        _gapTime = GlobalFunction::GetCurrentTime();
    } else if (_gapTime.isValid()) {
        _timeGap += static_cast<double>(_gapTime.msecsTo(GlobalFunction::GetCurrentTime())) / 1000;
        _gapTime = {};
    }
}
