#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "protocol/TableEnums.h"

#include <memory>

class SeatInfo;

// A seat's turn timer (ui/Table/seats/TurnTimer.qml), shown only while it counts. The player's own warns in its last
// ten seconds and sends the time-out request, once, just after it has run out. Times are on the frame clock.
class TimeBank final : public Behaviour {
public:
    // Does nothing for no time, or when the table is gone or in its showdown. Key 0 is a timer without a table.
    void Play(int64_t gcKey, bool isMySeat, uint16_t seconds, double startTime, _e_time type);
    // Counts the record's time, less the lapse time; stops when the record has none.
    void Refresh(const std::shared_ptr<SeatInfo>& seatInfo);
    void Stop();
    // Shows the time left now, when it counts.
    void Redraw();
    // Green over two thirds of the time left, yellow over a third, red below, and red throughout a held turn.
    static const char* GaugeColor(double fill, _e_time type);

    double GetLapseTime() const { return _lapseTime; }
    void SetLapseTime(double seconds) { _lapseTime = seconds; }
    void ResetLapseTime() { _lapseTime = 0; }
    double GetRemainTime() const { return _remainTime; }
    void SetRemainTime(double seconds) { _remainTime = seconds; }
    double GetStartTime() const { return _startTime; }
    void SetStartTime(double time) { _startTime = time; }

private:
    void FixedUpdate() override;
    void OnDisable() override { StopWarning(); }
    void Draw();
    bool IsSeen() const;
    void TimeOut();
    void StopWarning();

    UI_FIELD(Gauge, _imageRadialSlider);
    UI_FIELD(Label, _textLeftTime);
    UI_OPTIONAL(Node, _goDisconnect);
    std::weak_ptr<SeatInfo> _seatInfo;
    int64_t _gcKey = 0;
    double _startTime = 0;
    double _remainTime = 0; // as granted at the start
    double _lapseTime = 0;
    _e_time _type = _e_time::turnWaitTime;
    // What the ring shows, so that a step that changes nothing on screen writes nothing.
    double _shownFill = -1;
    const char* _shownColor = nullptr;
    int64_t _shownSeconds = -1;
    // Found behind another table, or in the game room behind the lobby, since the last redraw.
    bool _outOfSight = false;
    bool _isMySeat = false;
    bool _isPlaySound = false;
};
