#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/table/TableRecords.h"

class NHPLOInputController;

// The row of buttons for the player's turn: one for each action on offer, as far as the template has slots.
class ActionControls final : public Behaviour {
public:
    void SetInputController(NHPLOInputController* owner);
    void Set(const P_Select& offer, DataManager::MoneyType moneyType);
    void ShowButtons(bool show);

private:
    void OnClick(_e_select_flag action, int64_t betChip, const Node& slot);

    UI_FIELDS(Button, _actionButton);

    Weak<NHPLOInputController> _inputController;
};
