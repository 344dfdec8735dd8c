/*
 * Shows the player's reward-item purchases. ShowPopup sends the request, and UpdateInfo takes the
 * resulting list, keeps it and sets the row count. OnFillItem then builds each row from the kept
 * list, so the popup has no rows of its own to show before UpdateInfo has run.
 */
#include "shop/purchase/PurchaseHistoryPopup.h"

#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "shop/catalogue/ShopCatalogue.h"

namespace {

// One purchase. Its texts come from the server and are shown as plain text.
class gridItem_RPHistoryItem final : public Behaviour {
public:
    void UpdateInfo(const _s_shop_rp_history& entry) {
        if (const QString sprite = ShopCatalogue::Picture("rp_", entry.image_idx); !sprite.isEmpty())
            _imageItem.SetSprite(sprite);
        QString text;
        // Adds one line made of the translated term, a space and the value. The values are already
        // text, price and time included, so nothing is converted or formatted here.
        const auto line = [&](const char* term, const QString& value) {
            text += Terms::Get(term) + ' ' + value + '\n';
        };
        line("rp_shop_item", entry.product_name);
        line("rp_shop_price", entry.price);
        line("rp_shop_order_date", entry.time);
        line("rp_shop_email", entry.email);
        _textItemExplain.SetText(text);
        // State 1 shows _goApplying and hides _goComplete; state 2 does the reverse.
        if (entry.state == 2 || entry.state == 1) {
            _goApplying.SetActive(entry.state == 1);
            _goComplete.SetActive(entry.state == 2);
        }
        SetActive(true);
    }

private:
    UI_FIELD(Image, _imageItem);
    UI_FIELD(Label, _textItemExplain);
    UI_FIELD(Node, _goApplying);
    UI_FIELD(Node, _goComplete);
};

} // namespace

REGISTER_BEHAVIOUR(gridItem_RPHistoryItem);
REGISTER_BEHAVIOUR(PurchaseHistoryPopup);

PurchaseHistoryPopup* PurchaseHistoryPopup::Open() {
    auto* popup = PopupManager::Instance().GetInstantiatePopup<PurchaseHistoryPopup>(PopupType::PurchaseHistory);
    return popup && !popup->IsClose() ? popup : nullptr;
}

void PurchaseHistoryPopup::Awake() {
    _scroll.OnFillRow(this, &PurchaseHistoryPopup::OnFillItem);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _buttonContact.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Billing, ContactUsPopupType::Shop,
                                                    AccountManager::Instance().userName, 0);
    });
}

bool PurchaseHistoryPopup::ShowPopup() {
    // Hidden while the request is under way, because only UpdateInfo can tell an empty history
    // from one that has not arrived.
    _goNoDataText.SetActive(false);
    NetworkManager::Instance().lcs_P_RP_History_REQ();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

void PurchaseHistoryPopup::UpdateInfo(const std::vector<_s_shop_rp_history>& list) {
    // The list is copied because rows are built from it after this call, and it is replaced before
    // the count so that both agree.
    _listdate = list;
    _scroll.SetCount(static_cast<int>(_listdate.size()));
    _goNoDataText.SetActive(_listdate.empty());
}

Node PurchaseHistoryPopup::OnFillItem(int index) {
    // The index is compared as a signed number, and one outside the list gets an empty node
    // instead of a row.
    if (index < 0 || index >= std::ssize(_listdate))
        return {};
    const Node row = _scroll.NewRow("Popup/Shop/rows/HistoryRow");
    if (auto* item = row.GetBehaviour<gridItem_RPHistoryItem>())
        item->UpdateInfo(_listdate[index]);
    return row;
}
