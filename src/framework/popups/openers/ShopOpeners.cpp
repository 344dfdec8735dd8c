/*
 * Opens the shop, purchase, mini game and daily bonus popups, mostly by handing Open a type, a
 * template and a bag. The in-game shop may instead pass the request to the lobby through
 * DesktopLink. The five purchase openers share one type and one template, and are told apart by
 * popupType and the keys in the bag.
 */
#include "framework/popups/PopupOpeners.h"

#include "net/DesktopLink.h"

// The link can be null, so it is tested before it is asked about the process. With no link, or
// outside a table process, control falls through to Open; in a table process the method returns
// first and no popup opens here.
void PopupOpeners::ShowIngameShopPopup() {
    // A table window has no shop of its own: the lobby's comes to the front on its diamond tab.
    if (DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess())
        return desktop->OpenLobbyShop(0);
    // Its own type in store review too: under the lobby shop's, it would get the lobby shop's refreshes.
    Open(PopupType::IngameShop, "Shop/popup_instantiate_layer_IngameShop");
}

void PopupOpeners::ShowLobbyShopPopup(LobbyShopTab type) {
    Open(PopupType::LobbyShop, "Shop/popup_instantiate_fullscreen_Shop", {{"Type", type}});
}

// The barest purchase bag, with popupType alone. The openers below add their own keys, and none
// checks that popupType fits them, so the caller must pair number and method.
void PopupOpeners::ShowPurchasePopup(int32_t popupType) {
    Open(PopupType::Purchase, "Shop/popup_instantiate_layer_Purchase", {{"popupType", popupType}});
}

void PopupOpeners::ShowDiaSuccessPurchasePopup(int32_t popupType, const QString& productId, int32_t diaCount) {
    Open(PopupType::Purchase, "Shop/popup_instantiate_layer_Purchase",
         {{"popupType", popupType}, {"productID", productId}, {"DiaCount", diaCount}});
}

// gold is 64 bits wide while diamond is 32; keep that width if the amounts are passed through
// other code.
void PopupOpeners::ShowAskGoldPurchasePopup(int32_t popupType, int32_t itemNum, int32_t diamond, int64_t gold) {
    Open(PopupType::Purchase, "Shop/popup_instantiate_layer_Purchase",
         {{"popupType", popupType}, {"itemNum", itemNum}, {"diamond", diamond}, {"gold", gold}});
}

// The description is stored under desc.
void PopupOpeners::ShowAskRPPurchasePopup(int32_t popupType, int32_t itemNum, int32_t rp, const QString& itemName,
                                          const QString& description, int32_t currency, int32_t quantity) {
    Open(PopupType::Purchase, "Shop/popup_instantiate_layer_Purchase",
         {{"popupType", popupType},
          {"itemNum", itemNum},
          {"rp", rp},
          {"itemName", itemName},
          {"desc", description},
          {"currency", currency},
          {"quantity", quantity}});
}

// Like ShowAskRPPurchasePopup but without desc and currency, so code that reads a purchase bag
// can't count on those two keys being there.
void PopupOpeners::ShowAskTicketPurchasePopup(int32_t popupType, int32_t itemNum, int32_t rp, const QString& itemName,
                                              int32_t quantity) {
    Open(PopupType::Purchase, "Shop/popup_instantiate_layer_Purchase",
         {{"popupType", popupType}, {"itemNum", itemNum}, {"rp", rp}, {"itemName", itemName}, {"quantity", quantity}});
}

void PopupOpeners::ShowMiniGamePopup() {
    Open(PopupType::MiniGame, "popup_instantiate_fullscreen_minigame");
}

void PopupOpeners::ShowPurchaseHistoryPopup() {
    Open(PopupType::PurchaseHistory, "Shop/popup_instantiate_layer_PurchaseHistory");
}

void PopupOpeners::ShowDailyBonusPopup(int32_t dayCount) {
    Open(PopupType::DailyBonus, "popup_instantiate_layer_DailyBonus", {{"daycount", dayCount}});
}

// The amount is stored under currency_cnt, beside the currency it is counted in.
void PopupOpeners::ShowDailyBonusResultPopup(int32_t currency, int32_t amount) {
    Open(PopupType::DailyBonusResult, "popup_instantiate_layer_DailyBonus_result",
         {{"currency", currency}, {"currency_cnt", amount}});
}
