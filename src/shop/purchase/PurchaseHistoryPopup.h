#pragma once

// The player's purchases with reward points, newest first as the server lists them.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "protocol/lobby/LobbyRecords.h"

class PurchaseHistoryPopup final : public InstantiatePopup {
public:
    static PurchaseHistoryPopup* Open();

    bool ShowPopup() override;
    void UpdateInfo(const std::vector<_s_shop_rp_history>& list);

private:
    void Awake() override;
    Node OnFillItem(int index);

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoDataText);
    UI_FIELD(Button, _buttonContact);
    UI_FIELD(Button, _buttonClose);

    std::vector<_s_shop_rp_history> _listdate;
};
