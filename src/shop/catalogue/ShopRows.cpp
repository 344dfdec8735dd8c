/*
 * Fills the shops' item rows and starts a purchase when one is tapped. UpdateInfo keeps a copy of
 * the item and the tap handler works from that copy, so a row must be filled before it can sell.
 * Gold and reward items are checked against the balance and handed to a confirming popup, while
 * diamonds go to the store, after a change of market when the row belongs to the other one. A
 * purchase that goes ahead first leaves its picture's name in DataManager.
 */
#include "shop/catalogue/ShopRows.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "shop/lobby/LobbyShopPopup.h"
#include "shop/purchase/PurchasePopup.h"
#include "shop/store/IAPManager.h"

REGISTER_BEHAVIOUR(gridItem_Shop_DiamondItem);
REGISTER_BEHAVIOUR(gridItem_Shop_GoldItem);
REGISTER_BEHAVIOUR(gridItem_Shop_RPItem);
REGISTER_BEHAVIOUR(gridItem_Shop_GridDiamond);
REGISTER_BEHAVIOUR(gridItem_Shop_GridGold);
REGISTER_BEHAVIOUR(gridItem_Shop_GridRP);

namespace {

using Type = PurchasePopup::E_POPUP_TYPE;
using sarveth::StoreOption;

// Sets the picture when the drawing exists, and answers the name of the one set last.
QString SetPictures(const Image& ingame, const Image& lobby, const QString& prefix, int32_t index, QString name) {
    // With the prefix "jewel_" and index 3 this looks for "shop/jewel_ingame_3" and then for
    // "shop/jewel_3". When both are set the second name is answered; when neither is, the caller's
    // name comes back unchanged. The in-game image is an optional field, hence the test of it.
    if (const QString sprite = ShopCatalogue::Picture(prefix + "ingame_", index); !sprite.isEmpty() && ingame) {
        ingame.SetSprite(sprite);
        name = sprite;
    }
    if (const QString sprite = ShopCatalogue::Picture(prefix, index); !sprite.isEmpty()) {
        lobby.SetSprite(sprite);
        name = sprite;
    }
    return name;
}

void StorePictureName(const QString& name) {
    DataManager::Instance().purchaseItemName = name;
}

// What a sold-out reward item is multiplied by.
constexpr auto kSoldOutColor = "#878787";
constexpr auto kNoTint = "transparent";

bool IsStoreMarket(StoreOption option) {
    return option == StoreOption::GooglePlayStore || option == StoreOption::AppleInAppStore;
}

} // namespace

// --- Diamonds

void gridItem_Shop_DiamondItem::Awake() {
    _buttonBuy.OnClick(this, &gridItem_Shop_DiamondItem::OnClickPurchase);
    _buttonWebShop.OnClick(this, &gridItem_Shop_DiamondItem::OnClickPurchase);
}

void gridItem_Shop_DiamondItem::UpdateInfo(const DiamondItemInfo& item, bool isWebShop) {
    _info = item;
    _isXsolla = isWebShop;
    _goXsolla.SetActive(isWebShop);
    _goMarket.SetActive(!isWebShop);
    // A web row has no item to draw. A store row also drops the click guard left by its previous
    // item, and stops the timer so that it cannot release a later tap's guard early.
    if (!isWebShop) {
        _imageName = SetPictures(_imageIngameJewel, _imageLobbyJewel, "jewel_", item._imageIndex, _imageName);
        _textJewelCount.SetText(GlobalFunction::GroupDigits(item._quantity));
        _textJewelPrice.SetText(GlobalFunction::GetMoneyUnit(item._price));
        _goBest.SetActive(item._viewType == 1);
        _isClick = false;
        _release.Stop();
    }
    SetActive(true);
}

void gridItem_Shop_DiamondItem::OnClickPurchase() {
    UIUtil::PlayClick();
    if (_isClick)
        return;
    // The guard closes before anything is started, so a second tap cannot begin a second purchase.
    // The timer at the end opens it again, whether or not the purchase went through.
    _isClick = true;
    StorePictureName(_imageName);

    IAPManager& store = IAPManager::Instance();
    const auto change = [this, &store](_e_platform platform) {
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(IAPManager::kChangeMarketSeconds);
        store.ChangeMarket(platform, Guarded([this] { ChangeSuccess(); }));
    };
    const bool webRow = _isXsolla;
    // Two things decide: which market is active and which one the row belongs to. When they agree
    // the purchase starts at once; otherwise the market changes first and ChangeSuccess makes the
    // purchase. The web shop is asked for with an empty product id, a store item with its own.
    // When Purchase answers false the store is initialised again, and the purchase is not repeated
    // here.
    if (!IAPManager::IsWebMarket()) {
        if (webRow)
            change(_e_platform::android_apk);
        else if (!store.Purchase(_info._itemId))
            store.reInitialize(GlobalFunction::GetPlatform());
    } else {
        // Back from the web shop to the store of the device's own platform: an Android store only on Android, so that
        // an iPhone returns to its App Store and not to one it cannot open.
        if (!webRow)
            change(GlobalFunction::GetPlatform());
        else if (!store.Purchase({}))
            store.reInitialize(GlobalFunction::GetPlatform());
    }
    _release = After(IAPManager::kClickGuardSeconds, [this] { _isClick = false; });
}

void gridItem_Shop_DiamondItem::ChangeSuccess() {
    PopupManager::Instance().HideLoadingUI();
    IAPManager& store = IAPManager::Instance();
    // The market is read afresh, because the one now active decides which product id is passed. A
    // market that is neither a store nor the web shop starts nothing.
    const StoreOption market = sarveth::IAP::GetMarketStore();
    if (IsStoreMarket(market)) {
        if (!store.Purchase(_info._itemId))
            store.reInitialize(GlobalFunction::GetPlatform());
    } else if (IAPManager::IsWebMarket(market)) {
        if (!store.Purchase({}))
            store.reInitialize(_e_platform::android_apk);
    }
}

// --- Gold

void gridItem_Shop_GoldItem::Awake() {
    _buttonBuy.OnClick(this, &gridItem_Shop_GoldItem::OnClickPurchase);
}

void gridItem_Shop_GoldItem::UpdateInfo(const GoldItemInfo& item) {
    _info = item;
    _imageName = SetPictures(_imageIngameGold, _imageLobbyGold, "gold_", item._imageIndex, _imageName);
    _textGoldCount.SetText(GlobalFunction::DisplayChipText(item._quantity));
    _textGoldPrice.SetText(GlobalFunction::GroupDigits(item._price));
    _goBest.SetActive(item._viewType == 1);
    SetActive(true);
}

void gridItem_Shop_GoldItem::OnClickPurchase() {
    UIUtil::PlayClick();
    PopupManager& popups = PopupManager::Instance();
    // Both numbers are diamonds, and exactly enough passes: with 500 diamonds an item at 500
    // reaches the question, while one at 501 brings the failure popup.
    if (AccountManager::Instance().GetCurrency(_e_currency::jewel) < _info._price)
        return popups.ShowPurchasePopup(static_cast<int32_t>(Type::DIAMOND_PURCHASE_FAIL));
    StorePictureName(_imageName);
    popups.ShowAskGoldPurchasePopup(static_cast<int32_t>(Type::ASK_GOLD_PURCHASE), _info._itemNum, _info._price,
                                    _info._quantity);
}

// --- Reward items

void gridItem_Shop_RPItem::Awake() {
    _buttonBuy.OnClick(this, &gridItem_Shop_RPItem::OnClickPurchase);
}

// A sold-out item is greyed; an item on sale takes the template's look again, whatever the row showed before.
void gridItem_Shop_RPItem::UpdateInfo(const RPItemInfo& item) {
    _info = item;
    if (const QString sprite = ShopCatalogue::Picture("rp_", item._imageIndex); !sprite.isEmpty()) {
        _imageRPItem.SetSprite(sprite);
        _imageName = sprite;
    }
    _textItemname.SetText(ShopCatalogue::GetLocalizeItemName(item._itemName));
    // The division drops the fraction: a price of 12550 hundredths shows as 125.
    _textRPPrice.SetText(GlobalFunction::GroupDigits(item._price / 100));
    // Sold out: the picture, the button and the button's mark are drawn in grey.
    const bool onSale = item._isSale != 0;
    _goSoldOut.SetActive(!onSale);
    _imageRPItem.Set("tint", onSale ? kNoTint : kSoldOutColor);
    _buttonBuy.Set("tint", onSale ? kNoTint : kSoldOutColor);
    _buttonBuy.SetDisable(!onSale);
    SetActive(true);
}

void gridItem_Shop_RPItem::OnClickPurchase() {
    UIUtil::PlayClick();
    const LobbyShopPopup* shop = LobbyShopPopup::Open();
    // Without an open lobby shop the balance counts as 0, so an item with a price above 0 is
    // refused. Balance and price are both in hundredths and compare without conversion.
    const int64_t points = shop ? shop->GetRPCount() : 0;
    PopupManager& popups = PopupManager::Instance();
    if (points < _info._price)
        return popups.ShowPurchasePopup(static_cast<int32_t>(Type::RP_PURCHASE_FAIL));
    StorePictureName(_imageName);
    // The name and the description are passed on with all their languages, unlike the label of the
    // row, which holds one.
    popups.ShowAskRPPurchasePopup(static_cast<int32_t>(Type::ASK_RP_PURCHASE), _info._itemNum, _info._price,
                                  _info._itemName, _info._desc, _info._itemType, _info._quantity);
}
