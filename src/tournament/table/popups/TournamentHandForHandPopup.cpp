#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "table/actions/popups/TablePopup.h"

// A banner while every table plays one hand at a time, so that the places at the bubble are fair, and while the
// tournament is paused. It lets the table be played under it; the back key leaves it up.
class TournamentHandForHandPopup final : public TablePopup {
public:
    bool ShowPopup() override {
        if (GetParam().Count() == 0) {
            JQDebug::LogErr("TournamentHandForHandPopup", "ShowPopup - _vParam is null");
            return false;
        }
        if (!TablePopup::ShowPopup())
            return false;
        NoUseOnAosBack();
        return true;
    }
};

REGISTER_BEHAVIOUR(TournamentHandForHandPopup);
