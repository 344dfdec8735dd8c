#pragma once

// The confirm popup after a registration: registered, with the time left to the start, or waiting for the club host.
// A start of 0 or -1 closes the popup at once.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <chrono>

class Confirm_CompletePanel final : public Behaviour {
public:
    void UpdateInfo(int32_t tourNo, const QString& tourName, int32_t time);
    void UpdateAuthInfo(int32_t tourNo, const QString& tourName, int32_t time);

    // The time left as the message says it: under an hour in minutes and seconds, else in hours and minutes, each in
    // whole units; a start passed by any fraction of a second reads as running.
    struct StartMessage {
        const char* term;
        int64_t first = 0, second = 0;
    };
    static StartMessage MessageFor(std::chrono::milliseconds left);

private:
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textTourName);
    UI_FIELD(Label, _textMessage);
};
