#pragma once

#include "table/actions/popups/TablePopup.h"

// A banner while every table plays one hand at a time, so that the places at the bubble are fair, and while the
// tournament is paused. It lets the table be played under it; the back key leaves it up.
class TournamentHandForHandPopup final : public TablePopup {
public:
    bool ShowPopup() override;
    // Plays the banner's way out, then closes. A second call while it plays changes nothing.
    void HidePopup();

private:
    bool _isHiding = false;
};
