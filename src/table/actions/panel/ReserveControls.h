#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/table/TableRecords.h"

#include <optional>

// The boxes that answer the player's next turn in advance. Of check, fold, check/fold and all-in one can be ticked;
// the server's own box, fold to any bet, combines with them and wins. Ticks outlast the panel being hidden.
class ReserveControls final : public Behaviour {
public:
    // Also the bits of an offer.
    enum RevBtn_t : uint32_t { RevBtn_NONE, RevBtn_FOLD, RevBtn_FoldToAnyBet };

    struct Answer {
        _e_select_flag action{};
        int64_t betChip = 0;
    };

    // Shows the server's box as it is offered.
    void SetReserve(uint32_t revBtnFlags, bool show);
    // The other four.
    void ShowButtons(bool show);
    // What the ticked box says to this offer, which unticks them all. Nothing when the player has to decide.
    std::optional<Answer> DoReserveAction(const P_Select& offer);
    void Reset();

private:
    void Awake() override;
    std::optional<Answer> Decide(const P_Select& offer) const;

    UI_FIELD(Toggle, _toggleFoldToAnyBet);
    UI_FIELD(Toggle, _toggleCheck);
    UI_FIELD(Toggle, _toggleFold);
    UI_FIELD(Toggle, _toggleCheckFold);
    UI_FIELD(Toggle, _toggleAllin);
};
