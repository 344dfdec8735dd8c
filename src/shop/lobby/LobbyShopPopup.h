#pragma once

// The lobby's full-screen shop: diamonds for real money, gold for diamonds, reward items for reward points. Each tab
// is a panel that builds its rows from a cached catalogue each time it is shown.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"

// What the three panels share: they fill themselves each time they are shown.
class ShopPanel : public Behaviour {
public:
    virtual void Load() = 0;
};

class LobbyShopPopup final : public InstantiatePopup {
public:
    enum class E_TAB_TYPE : int32_t { Unknown = -1, DIAMOND, GOLD, REWARD, MAX };

    // The open lobby shop, or null.
    static LobbyShopPopup* Open();

    bool ShowPopup() override;
    void ClosePopup() override;
    void UpdateInfo();
    // Hundredths of a point; 0 until the balance has arrived.
    int64_t GetRPCount() const { return _rpCount; }
    void ReloadRPShopData();
    void SwitchTab(E_TAB_TYPE tab);

private:
    void Awake() override;
    void ShowTab(E_TAB_TYPE tab);
    void slot_OnUpdateRP(const JQVariant& bag);
    void OnClickTab(E_TAB_TYPE tab);

    UI_FIELD(ShopPanel, _diaShop);
    UI_FIELD(ShopPanel, _goldShop);
    UI_FIELD(ShopPanel, _rpShop);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Toggle, _tabDiamond);
    UI_FIELD(Toggle, _tabGold);
    UI_FIELD(Toggle, _tabReward);
    UI_FIELD(Node, _goPurchaseHistoryButton);
    UI_FIELD(Label, _textDiamond);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Label, _textRP);
    UI_FIELD(Button, _buttonClose);

    E_TAB_TYPE _tabType = E_TAB_TYPE::Unknown;
    int64_t _rpCount = 0;
};
