#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"

// The markers of an Open-face Chinese seat (ui/Table/Ofc/SeatMarkers.qml). The states share the place of the stack,
// one a line.
class OFCSeatUIController final : public Behaviour {
public:
    struct Markers {
        bool isDisconnect = false;
        bool isRebuy = false;
        bool isSitOut = false;
        bool isTimeOut = false;
        bool isFoul = false;
        bool isAlreadyFoul = false; // before the board is full
        bool isFantasyLand = false;
        bool isNextFantasyLand = false;

        // The terms that replace the stack, in their order; none leaves the stack on show.
        QStringList States() const;
    };

    void Show(const Markers& markers) const;

private:
    UI_FIELD(Label, _textState);
    UI_FIELD(Node, _goFoulUI);
    UI_FIELD(Node, _goAlreadyFoulUI);
    UI_FIELD(Node, _goFantasyLandUI);
    UI_FIELD(Node, _goNextFantasyLandUI);
};
