#pragma once

// The shop as a layer over a table: diamonds and gold, from the same catalogues and rows as the lobby shop, one item
// to a row. It opens on the diamond tab.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

class IngameShopPopup final : public InstantiatePopup {
public:
    enum class E_TAB_TYPE : int32_t { Unknown = -1, DIAMOND, GOLD, MAX };

    // The open one, or null.
    static IngameShopPopup* Open();

    bool ShowPopup() override;
    void UpdateCurrency();

private:
    void Awake() override;
    void ShowTab(E_TAB_TYPE tab);

    UI_FIELD(Label, _textDiamond);
    UI_FIELD(Label, _textGold);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Toggle, _tabDiamond);
    UI_FIELD(Toggle, _tabGold);
    UI_FIELD(Node, _goDiamondPanel);
    UI_FIELD(Node, _goGoldPanel);
    UI_FIELD(Button, _buttonClose);

    E_TAB_TYPE _tabType = E_TAB_TYPE::Unknown;
};
