/*
 * Runs the lobby shop: the popup shows the balances and at most one of three panels, and a panel
 * turns its catalogue into a featured item and rows of two. Tab changes, SwitchTab and ShowPopup
 * all go through ShowTab, which hides the panels, shows the chosen one and calls its Load. Load
 * clears the old items, sorts the new ones into list and featured slot, and sets the row count;
 * OnFillItem then builds a row from its number. The reward balance comes by a signal that is
 * connected from ShowPopup to ClosePopup.
 */
#include "shop/lobby/LobbyShopPopup.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "shop/catalogue/ShopRows.h"
#include "shop/store/IAPManager.h"

namespace {

using Tab = LobbyShopPopup::E_TAB_TYPE;

// Rows of two: five items make three rows.
int RowCount(size_t items) {
    return static_cast<int>(items / 2 + items % 2);
}

// The list rows of a panel, two to a row, and the featured item outside the list.
template <class Grid, class Item, class Info>
class ItemPanel : public ShopPanel {
protected:
    void Fill(std::vector<Info> items, std::optional<Info> best) {
        // OnFillItem reads _itemList, so the new items have to be in place before the count is
        // set.
        _itemList = std::move(items);
        _bestItem->SetActive(best.has_value());
        if (best)
            _bestItem->UpdateInfo(*best);
        _scroll.SetCount(RowCount(_itemList.size()));
    }

    void Clear() {
        _itemList.clear();
        _bestItem->SetActive(false);
        // A Load that reads a catalogue calls Clear first, so the filler is known before the count
        // is set.
        _scroll.OnFillRow(this, &ItemPanel::OnFillItem);
    }

    virtual const char* RowTemplate() const = 0;

    Node OnFillItem(int row) {
        // Row 2 of five items starts at item 4 and has no right neighbour, so null is passed and
        // the right half is hidden. Row 3 would start at item 6 and gets no node. The pointers
        // into _itemList are needed only during this call, because the rows copy their items.
        const size_t first = static_cast<size_t>(row) * 2;
        if (first >= _itemList.size())
            return {};
        const Node node = _scroll.NewRow(RowTemplate());
        Grid* grid = node.GetBehaviour<Grid>();
        if (!grid)
            return {};
        grid->UpdateInfo(_itemList[first], first + 1 < _itemList.size() ? &_itemList[first + 1] : nullptr);
        return node;
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Item, _bestItem);
    std::vector<Info> _itemList;
};

class DiamondShop final : public ItemPanel<gridItem_Shop_GridDiamond, gridItem_Shop_DiamondItem, DiamondItemInfo> {
public:
    void Load() override {
        Clear();
        _isClick = false;
        // A timer left from the last showing would otherwise release the guard of a new tap too
        // early.
        _release.Stop();
        // A computer shows the web shop's notice alone, whatever the catalogue holds.
        if (IAPManager::IsDesktopOrOther()) {
            _goWebPurchase.SetActive(true);
            _goMobilePurchase.SetActive(false);
            return;
        }
        _goWebPurchase.SetActive(false);
        _goMobilePurchase.SetActive(true);
        _goXsollaPurchase.SetActive(false);
        const std::optional<QJsonArray> catalogue = ShopCatalogue::Read(GameConfig::KEY_DIASHOP_INFO);
        if (!catalogue) {
            // Clear has already emptied the list and hidden the featured item, so only the count
            // is left to set.
            _scroll.SetCount(0);
            return;
        }
        std::vector<DiamondItemInfo> items;
        std::optional<DiamondItemInfo> best;
        const bool webShopOffered = GameConfig::isUseXsolla && !GlobalFunction::isBlock;
        for (const QJsonValue value : *catalogue) {
            const DiamondItemInfo item = ShopCatalogue::ReadDiamond(value.toObject());
            // With the web shop offered, each item becomes a list row and best stays empty, so
            // Fill hides the featured slot. Otherwise an item whose "vt" is not 0 takes that slot,
            // and the last of several wins.
            if (webShopOffered || item._viewType == 0)
                items.push_back(item);
            else
                best = item;
        }
        // Either switch offers the web shop, even when the store sells nothing now.
        _goXsollaPurchase.SetActive(GameConfig::isUseXsolla || !GlobalFunction::isBlock);
        Fill(std::move(items), best);
    }

private:
    const char* RowTemplate() const override { return "Popup/Shop/rows/GridDiamond"; }

    void Awake() override { _goXsollaPurchase.OnClick(this, &DiamondShop::OnClickWebPurchase); }

    void OnClickWebPurchase() {
        UIUtil::PlayClick();
        if (_isClick)
            return;
        _isClick = true;
        _release = After(IAPManager::kClickGuardSeconds, [this] { _isClick = false; });
        IAPManager& store = IAPManager::Instance();
        // On the web market the web shop is asked for at once, with an empty product id because no
        // single item was chosen. From another market the change comes first and ChangeSuccess
        // goes on from there.
        if (!IAPManager::IsWebMarket()) {
            PopupManager::Instance().ShowLoadingUIWaitingForResponse(IAPManager::kChangeMarketSeconds);
            store.ChangeMarket(_e_platform::android_apk, Guarded([this] { ChangeSuccess(); }));
        } else if (!store.Purchase({})) {
            store.reInitialize(GlobalFunction::GetPlatform());
        }
    }

    void ChangeSuccess() {
        PopupManager::Instance().HideLoadingUI();
        IAPManager& store = IAPManager::Instance();
        // The market is checked again, so a change that did not end on the web market starts no
        // purchase.
        if (IAPManager::IsWebMarket() && !store.Purchase({}))
            store.reInitialize(GlobalFunction::GetPlatform());
    }

    UI_FIELD(Node, _goWebPurchase);
    UI_FIELD(Node, _goMobilePurchase);
    UI_FIELD(Button, _goXsollaPurchase);
    bool _isClick = false;
    RoutineHandle _release;
};

// Gold and reward items: every item whose "vt" is not 0 is the featured one, the last such winning.
template <class Grid, class Item, class Info, Info (*Read)(const QJsonObject&)>
class CataloguePanel : public ItemPanel<Grid, Item, Info> {
protected:
    void LoadFrom(const char* key) {
        this->Clear();
        const std::optional<QJsonArray> catalogue = ShopCatalogue::Read(key);
        if (!catalogue) {
            this->_scroll.SetCount(0);
            return;
        }
        std::vector<Info> items;
        std::optional<Info> best;
        for (const QJsonValue value : *catalogue) {
            // This Read is the template argument that converts one object, while
            // ShopCatalogue::Read above fetches the whole array. An entry that is no object
            // converts to zeros and empty texts, and so becomes a list row.
            const Info item = Read(value.toObject());
            if (item._viewType != 0)
                best = item;
            else
                items.push_back(item);
        }
        this->Fill(std::move(items), best);
    }
};

class GoldShop final
    : public CataloguePanel<gridItem_Shop_GridGold, gridItem_Shop_GoldItem, GoldItemInfo, ShopCatalogue::ReadGold> {
public:
    void Load() override { LoadFrom(GameConfig::KEY_GOLDSHOP_INFO); }

private:
    const char* RowTemplate() const override { return "Popup/Shop/rows/GridGold"; }
};

class RPShop final
    : public CataloguePanel<gridItem_Shop_GridRP, gridItem_Shop_RPItem, RPItemInfo, ShopCatalogue::ReadRP> {
public:
    void Load() override { LoadFrom(GameConfig::KEY_RPSHOP_INFO); }

private:
    const char* RowTemplate() const override { return "Popup/Shop/rows/GridRP"; }
};

} // namespace

REGISTER_BEHAVIOUR(LobbyShopPopup);
REGISTER_BEHAVIOUR(DiamondShop);
REGISTER_BEHAVIOUR(GoldShop);
REGISTER_BEHAVIOUR(RPShop);

LobbyShopPopup* LobbyShopPopup::Open() {
    auto* shop = PopupManager::Instance().GetInstantiatePopup<LobbyShopPopup>(PopupType::LobbyShop);
    return shop && !shop->IsClose() ? shop : nullptr;
}

void LobbyShopPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _tabs.OnChanged(this, [this](int index) { OnClickTab(static_cast<Tab>(index)); });
    // Every tap on a tab clicks, the chosen tab's too; only another tab switches.
    for (const Toggle& tab : {_tabDiamond, _tabGold, _tabReward})
        tab.OnClick(this, [] { UIUtil::PlayClick(); });
    _goPurchaseHistoryButton.As<Button>().OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowPurchaseHistoryPopup();
    });
}

bool LobbyShopPopup::ShowPopup() {
    UpdateInfo();
    _textRP.SetText("0");
    const JQVariant& bag = GetParam();
    // Without a "Type" the shop opens with no tab chosen and no panel shown.
    ShowTab(bag.IsExistKey("Type") ? static_cast<Tab>(bag.Get<int32_t>("Type")) : Tab::Unknown);
    // Connected before the balance is requested, so that the answer finds its receiver.
    SignalManager::Connect(stringSignalGetRPCount, this, &LobbyShopPopup::slot_OnUpdateRP);
    NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::reword_point, 0, true);
    IAPManager::Instance().GetRemainTransactions();
    return InstantiatePopup::ShowPopup();
}

void LobbyShopPopup::ClosePopup() {
    InstantiatePopup::ClosePopup();
    SignalManager::Disconnect(stringSignalGetRPCount, this, &LobbyShopPopup::slot_OnUpdateRP);
}

void LobbyShopPopup::UpdateInfo() {
    const AccountManager& account = AccountManager::Instance();
    // Only gold and diamonds are read from the account here; the reward points reach their label
    // through slot_OnUpdateRP.
    _textGold.SetText(GlobalFunction::DisplayChipText(account.GetCurrency(_e_currency::gold)));
    _textDiamond.SetText(GlobalFunction::GroupDigits(account.GetCurrency(_e_currency::jewel)));
}

void LobbyShopPopup::slot_OnUpdateRP(const JQVariant& bag) {
    // Kept in hundredths, because the reward rows compare it with prices in hundredths. Only the
    // label drops the fraction: 12345 shows as 123.
    _rpCount = bag.GetLong("rewardPoint");
    _textRP.SetText(GlobalFunction::GroupDigits(_rpCount / 100));
}

void LobbyShopPopup::ReloadRPShopData() {
    // On another tab there is nothing to do, since switching to the reward tab loads its panel
    // anyway.
    if (_tabType == Tab::REWARD)
        _rpShop->Load();
}

void LobbyShopPopup::SwitchTab(Tab tab) {
    if (tab != _tabType)
        ShowTab(tab);
}

// The tab bar tells of a change made from code too; the tab's own tap plays the click.
void LobbyShopPopup::OnClickTab(Tab tab) {
    if (tab != _tabType)
        ShowTab(tab);
}

void LobbyShopPopup::ShowTab(Tab tab) {
    // This has to be set before the tab bar is touched. Select reports back through OnClickTab,
    // which then finds the same tab and stops; set later, the report would run ShowTab a second
    // time.
    _tabType = tab;
    // The number may come from the popup's parameter, so it is checked before it serves as an
    // index. A value such as 7 is treated like Unknown: no tab is selected and the panels stay
    // hidden.
    const bool known = tab > Tab::Unknown && tab < Tab::MAX;
    if (_tabs.Selected() != (known ? static_cast<int>(tab) : -1))
        _tabs.Select(known ? static_cast<int>(tab) : -1);
    _goPurchaseHistoryButton.SetActive(tab == Tab::REWARD);
    // The order must be that of E_TAB_TYPE, whose values are the indices: GOLD is 1 and picks
    // _goldShop.
    ShopPanel* panels[] = {_diaShop.Get(), _goldShop.Get(), _rpShop.Get()};
    for (ShopPanel* panel : panels)
        panel->SetActive(false);
    if (known) {
        panels[static_cast<int>(tab)]->SetActive(true);
        panels[static_cast<int>(tab)]->Load();
    }
}
