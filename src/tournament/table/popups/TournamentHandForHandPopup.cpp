#include "engine/Widgets.h"
#include "table/actions/popups/TablePopup.h"

// A banner while every table plays one hand at a time, so that the places at the bubble are fair. It lets the table be
// played under it.
class TournamentHandForHandPopup final : public TablePopup {
public:
    bool ShowPopup() override { return TablePopup::ShowPopup(); }
};

REGISTER_BEHAVIOUR(TournamentHandForHandPopup);
