#pragma once

// The item rows that both shops show, and the rows of two items that the lobby shop's grids are made of. A row may
// have shown any other item before, so filling it sets everything.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/WireEnums.h"
#include "shop/catalogue/ShopCatalogue.h"

class gridItem_Shop_DiamondItem final : public Behaviour {
public:
    // A web-shop row shows only the way to the web shop; a store row, which the grids and the featured slot show,
    // shows the item.
    void UpdateInfo(const DiamondItemInfo& item, bool isWebShop = false);
    void ChangeSuccess();

private:
    void Awake() override;
    void OnClickPurchase();

    UI_FIELD(Node, _goXsolla);
    UI_FIELD(Node, _goMarket);
    UI_OPTIONAL(Image, _imageIngameJewel);
    UI_FIELD(Image, _imageLobbyJewel);
    UI_FIELD(Label, _textJewelCount);
    UI_FIELD(Label, _textJewelPrice);
    UI_FIELD(Node, _goBest);
    UI_FIELD(Button, _buttonBuy);
    UI_FIELD(Button, _buttonWebShop);

    DiamondItemInfo _info;
    QString _imageName;
    bool _isXsolla = false;
    bool _isClick = false;
    RoutineHandle _release;
};

class gridItem_Shop_GoldItem final : public Behaviour {
public:
    void UpdateInfo(const GoldItemInfo& item);

private:
    void Awake() override;
    void OnClickPurchase();

    UI_OPTIONAL(Image, _imageIngameGold);
    UI_FIELD(Image, _imageLobbyGold);
    UI_FIELD(Label, _textGoldCount);
    UI_FIELD(Label, _textGoldPrice);
    UI_FIELD(Node, _goBest);
    UI_FIELD(Button, _buttonBuy);

    GoldItemInfo _info;
    QString _imageName;
};

class gridItem_Shop_RPItem final : public Behaviour {
public:
    void UpdateInfo(const RPItemInfo& item);

private:
    void Awake() override;
    void OnClickPurchase();

    UI_FIELD(Image, _imageRPItem);
    UI_FIELD(Label, _textItemname);
    UI_FIELD(Label, _textRPPrice);
    UI_FIELD(Node, _goSoldOut);
    UI_FIELD(Button, _buttonBuy);

    RPItemInfo _info;
    QString _imageName;
};

// Two items side by side; a lone last item hides the right one.
template <class Item, class Info>
class GridRow : public Behaviour {
public:
    void UpdateInfo(const Info& left, const Info* right) {
        _goLeft->UpdateInfo(left);
        _goRight->SetActive(right != nullptr);
        if (right)
            _goRight->UpdateInfo(*right);
    }

private:
    UI_FIELD(Item, _goLeft);
    UI_FIELD(Item, _goRight);
};

class gridItem_Shop_GridDiamond final : public GridRow<gridItem_Shop_DiamondItem, DiamondItemInfo> {};
class gridItem_Shop_GridGold final : public GridRow<gridItem_Shop_GoldItem, GoldItemInfo> {};
class gridItem_Shop_GridRP final : public GridRow<gridItem_Shop_RPItem, RPItemInfo> {};
