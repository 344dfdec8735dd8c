/*
 * Shows the shop over a table as a popup with a diamond and a gold panel. ShowTab is the single
 * path for switching between them: the tab bar calls it on a change and ShowPopup calls it for the
 * first tab. A panel reads its catalogue again when it is enabled, sets the row count, and then
 * fills rows as the list asks for them by index. The web-shop button goes through IAPManager,
 * which may have to change the market before the shop can open.
 */
#include "shop/table/IngameShopPopup.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "boot/device/SoundManager.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "shop/catalogue/ShopRows.h"
#include "shop/store/IAPManager.h"

namespace {

// The diamonds: on a phone the store's items, after a web-shop row when the web shop is offered; on a desktop the
// web shop alone. The row count follows the catalogue each time the panel is shown.
class IngameDiamondPanel final : public Behaviour {
    void Awake() override {
        _list.OnFillRow(this, &IngameDiamondPanel::OnFillItem);
        _buttonWebShop.OnClick(this, &IngameDiamondPanel::OnClickWebPurchase);
    }

    void OnEnable() override {
        _itemList.clear();
        // A guard still set from the last showing must not block the first tap of this one.
        _isClick = false;
        if (IAPManager::IsDesktopOrOther()) {
            _goXsolla.SetActive(true);
            _goMarket.SetActive(false);
            return;
        }
        _goXsolla.SetActive(false);
        _goMarket.SetActive(true);
        const std::optional<QJsonArray> catalogue = ShopCatalogue::Read(GameConfig::KEY_DIASHOP_INFO);
        if (!catalogue) {
            _list.SetCount(0);
            return;
        }
        for (const QJsonValue value : *catalogue)
            _itemList.push_back(ShopCatalogue::ReadDiamond(value.toObject()));
        // Settled before the count is set, since both the count and the index shift in OnFillItem
        // depend on it: 6 items with a web row make 7 rows.
        _webRow = GameConfig::isUseXsolla && !GlobalFunction::isBlock;
        _list.SetCount(static_cast<int>(_itemList.size()) + (_webRow ? 1 : 0));
    }

    Node OnFillItem(int index) {
        // With a web row, index 0 becomes item -1, the web shop, and index 1 becomes item 0.
        // Without one the index is the item, and -1 is out of range.
        const int item = index - (_webRow ? 1 : 0);
        if (item < -1 || item >= std::ssize(_itemList) || (item == -1 && !_webRow))
            return {};
        const Node node = _list.NewRow("Popup/Shop/rows/Dia1");
        auto* row = node.GetBehaviour<gridItem_Shop_DiamondItem>();
        if (!row)
            return {};
        row->UpdateInfo(item < 0 ? DiamondItemInfo() : _itemList[item], item < 0);
        return node;
    }

    // On Android already in the web market the shop opens directly; if that market has not
    // initialised, the tap starts its initialisation instead. In any other case the market is
    // switched first and the shop opens from the callback.
    void OnClickWebPurchase() {
        UIUtil::PlayClick();
        if (_isClick)
            return;
        _isClick = true;
        After(IAPManager::kClickGuardSeconds, [this] { _isClick = false; });
        IAPManager& store = IAPManager::Instance();
        const bool android = GlobalFunction::GetPlatform() == _e_platform::android;
        if (android && IAPManager::IsWebMarket()) {
            if (!store.Purchase({}))
                store.reInitialize(_e_platform::android);
            return;
        }
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(IAPManager::kChangeMarketSeconds);
        store.ChangeMarket(android ? _e_platform::android_apk : _e_platform::ios_enterprise, Guarded([] {
                               PopupManager::Instance().HideLoadingUI();
                               IAPManager& market = IAPManager::Instance();
                               // The market is read again because this runs after the switch, and
                               // an empty product id only makes sense for the web shop.
                               if (IAPManager::IsWebMarket() && !market.Purchase({}))
                                   market.reInitialize(_e_platform::android_apk);
                           }));
    }

    UI_FIELD(Node, _goXsolla);
    UI_FIELD(Node, _goMarket);
    UI_FIELD(ListView, _list);
    UI_FIELD(Button, _buttonWebShop);
    std::vector<DiamondItemInfo> _itemList;
    bool _webRow = false;
    bool _isClick = false;
};

class IngameGoldPanel final : public Behaviour {
    void Awake() override { _list.OnFillRow(this, &IngameGoldPanel::OnFillItem); }

    void OnEnable() override {
        _itemList.clear();
        const std::optional<QJsonArray> catalogue = ShopCatalogue::Read(GameConfig::KEY_GOLDSHOP_INFO);
        // A missing catalogue counts as an empty one, so the count becomes 0 and no earlier rows
        // remain.
        for (const QJsonValue value : catalogue.value_or(QJsonArray()))
            _itemList.push_back(ShopCatalogue::ReadGold(value.toObject()));
        _list.SetCount(static_cast<int>(_itemList.size()));
    }

    Node OnFillItem(int index) {
        if (index < 0 || index >= std::ssize(_itemList))
            return {};
        const Node node = _list.NewRow("Popup/Shop/rows/Gold1");
        if (auto* row = node.GetBehaviour<gridItem_Shop_GoldItem>())
            row->UpdateInfo(_itemList[index]);
        return node;
    }

    UI_FIELD(ListView, _list);
    std::vector<GoldItemInfo> _itemList;
};

} // namespace

REGISTER_BEHAVIOUR(IngameShopPopup);
REGISTER_BEHAVIOUR(IngameDiamondPanel);
REGISTER_BEHAVIOUR(IngameGoldPanel);

IngameShopPopup* IngameShopPopup::Open() {
    auto* shop = PopupManager::Instance().GetInstantiatePopup<IngameShopPopup>(PopupType::IngameShop);
    // A shop that the manager returns but that is closed counts as not open.
    return shop && !shop->IsClose() ? shop : nullptr;
}

void IngameShopPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    // The bar tells of a change made from code too; a tap on a tab, the chosen one's too, plays the click.
    _tabs.OnChanged(this, [this](int index) {
        // Without this check, the change that ShowTab itself makes to the bar would call ShowTab
        // again.
        if (static_cast<E_TAB_TYPE>(index) != _tabType)
            ShowTab(static_cast<E_TAB_TYPE>(index));
    });
    for (const Toggle& tab : {_tabDiamond, _tabGold})
        tab.OnClick(this, [] { UIUtil::PlayClick(); });
}

bool IngameShopPopup::ShowPopup() {
    UpdateCurrency();
    ShowTab(E_TAB_TYPE::DIAMOND);
    SoundManager::Instance().PlaySound(Sound::Popup);
    IAPManager::Instance().GetRemainTransactions();
    return InstantiatePopup::ShowPopup();
}

// Reads the balances anew and keeps no copy, so it has to be called again when one changes.
void IngameShopPopup::UpdateCurrency() {
    const AccountManager& account = AccountManager::Instance();
    _textGold.SetText(GlobalFunction::DisplayChipText(account.GetCurrency(_e_currency::gold)));
    _textDiamond.SetText(GlobalFunction::GroupDigits(account.GetCurrency(_e_currency::jewel)));
}

void IngameShopPopup::ShowTab(E_TAB_TYPE tab) {
    // Set before Select, whose change notice compares against it and then finds nothing to do.
    _tabType = tab;
    if (_tabs.Selected() != static_cast<int>(tab))
        _tabs.Select(static_cast<int>(tab));
    _goDiamondPanel.SetActive(tab == E_TAB_TYPE::DIAMOND);
    _goGoldPanel.SetActive(tab == E_TAB_TYPE::GOLD);
}
