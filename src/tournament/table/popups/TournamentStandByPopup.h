#pragma once

#include "engine/Widgets.h"
#include "table/actions/popups/TablePopup.h"

// A sit-and-go that waits for its seats to fill. It closes once they have.
class TournamentStandByPopup final : public TablePopup {
public:
    bool ShowPopup() override;
    void UpdateUserCount(int count);

private:
    UI_FIELD(Label, _textStartDate);

    int64_t _gcKey = 0;
    int _maxUserCount = 0;
};
