/*
 * Runs one purchase dialogue from question to outcome inside a single popup. ShowPopup reads the
 * parameter bag, fills the view of the requested type and shows it; a question view then sends its
 * request and calls WaitForAnswer, which queues the popup and starts a timeout. The outcome
 * methods fill a result view and go through Show, which ends the wait and swaps the views. Queue
 * order therefore has to match the order of the requests, and a view has to be filled before it is
 * shown.
 */
#include "shop/purchase/PurchasePopup.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/widgets/Deferred.h"
#include "net/NetworkManager.h"
#include "protocol/WireEnums.h"
#include "shop/catalogue/ShopCatalogue.h"
#include "shop/lobby/LobbyShopPopup.h"

#include <deque>

namespace {

using Type = PurchasePopup::E_POPUP_TYPE;

// As long as the loading overlay waits for an answer.
constexpr double kAnswerSeconds = 20;

// Popups in the order they sent their requests, oldest at the front, shared by all purchase
// popups. The entries are weak, so an entry can outlive its popup and has to be tested before use.
std::deque<Weak<PurchasePopup>>& Waiting() {
    static std::deque<Weak<PurchasePopup>> waiting;
    return waiting;
}

// The sprite name of the item being bought lives in DataManager, not in the popup's parameters, so
// it is read at the moment a view is filled.
QString ItemPicture() {
    return DataManager::Instance().purchaseItemName;
}

// An empty sprite name leaves the image with the sprite it already has.
void ShowPicture(const Image& image, const QString& sprite) {
    if (!sprite.isEmpty())
        image.SetSprite(sprite);
}

// Only printable ASCII fits the server's field.
bool IsSendableEmail(const QString& email) {
    // The empty test is needed because all_of is true for an empty string. Codes 33 to 126 pass,
    // so a space (32) inside the address fails, as does any accented letter. Only the characters
    // are checked, not the form of the address.
    return !email.isEmpty() &&
           std::ranges::all_of(email, [](QChar c) { return c.unicode() > 32 && c.unicode() < 127; });
}

// --- The views

class DiamondPurchaseSuccess final : public PurchaseView {
public:
    void UpdateInfo(const QString& productId, int64_t diamonds) {
        ShowPicture(_imagePurchaseItem, ShopCatalogue::DiamondPictureOf(productId));
        const QString count = GlobalFunction::GroupDigits(diamonds);
        _textDiamondCount.SetText(count);
        _textDiamondCountString.SetTerm("shop_diamond_success", count);
    }

private:
    void Awake() override { _buttonOK.OnClick(this, &DiamondPurchaseSuccess::CloseBought); }

    UI_FIELD(Image, _imagePurchaseItem);
    UI_FIELD(Label, _textDiamondCount);
    UI_FIELD(Label, _textDiamondCountString);
    UI_FIELD(Button, _buttonOK);
};

class DiamondPurchaseFail final : public PurchaseView {
    void OnEnable() override { _textDiamondFailString.SetTerm("shop_diamond_fail"); }
    void Awake() override {
        // Leads the player back to the diamond tab: a shop that Open returns is switched to it,
        // otherwise PopupManager shows the shop on that tab.
        _buttonOK.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (LobbyShopPopup* shop = LobbyShopPopup::Open())
                shop->SwitchTab(LobbyShopPopup::E_TAB_TYPE::DIAMOND);
            else
                PopupManager::Instance().ShowLobbyShopPopup(LobbyShopTab::DIAMOND);
            // ClosePopup is called directly because Close would play the click a second time.
            if (Popup())
                Popup()->ClosePopup();
        });
        _buttonCancel.OnClick(this, &DiamondPurchaseFail::Close);
    }

    UI_FIELD(Label, _textDiamondFailString);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonCancel);
};

class AskGoldPurchase final : public PurchaseView {
public:
    // The item number is kept for the request that OK sends; the remaining values are just
    // displayed.
    void UpdateInfo(int32_t itemNum, int32_t diamonds, int64_t gold) {
        _itemNum = itemNum;
        ShowPicture(_imagePurchaseItem, ItemPicture());
        _textGold.SetText(GlobalFunction::DisplayChipText(gold));
        _textPurchaseString.SetTerm("shop_gold_question", GlobalFunction::GroupDigits(diamonds),
                                    GlobalFunction::DisplayChipText(gold));
    }

private:
    // The request goes out before AwaitAnswer hides this view. With the view hidden, OK can't be
    // pressed again for the same question.
    void Awake() override {
        _buttonOK.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_P_Gold_Shop_REQ(_itemNum);
            AwaitAnswer();
        });
        _buttonClose.OnClick(this, &AskGoldPurchase::Close);
    }

    UI_FIELD(Image, _imagePurchaseItem);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Label, _textPurchaseString);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonClose);
    int32_t _itemNum = 0;
};

class GoldPurchaseSuccess final : public PurchaseView {
public:
    void UpdateInfo(int64_t gold) {
        ShowPicture(_imagePurchaseItem, ItemPicture());
        _textGold.SetText(GlobalFunction::DisplayChipText(gold));
        _textPurchaseString.SetTerm("shop_gold_success", GlobalFunction::DisplayChipText(gold));
    }

private:
    void Awake() override { _buttonOK.OnClick(this, &GoldPurchaseSuccess::CloseBought); }

    UI_FIELD(Image, _imagePurchaseItem);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Label, _textPurchaseString);
    UI_FIELD(Button, _buttonOK);
};

class AskRPPurchase final : public PurchaseView {
public:
    // The points arrive here as whole points, since ShowPopup has already divided them by 100. The
    // currency is kept because it decides what OK does.
    void UpdateInfo(int32_t itemNum, int32_t points, const QString& name, const QString& description,
                    int32_t currency) {
        _itemNum = itemNum;
        _currency = currency;
        ShowPicture(_imagePurchaseItem, ItemPicture());
        const QString localName = ShopCatalogue::GetLocalizeItemName(name);
        _textItemName.SetText(localName);
        _textItemDesc.SetText(ShopCatalogue::GetLocalizeItemName(description));
        _textItemPurchaseString.SetTerm("shop_email_msg0", GlobalFunction::GroupDigits(points), localName);
    }

private:
    void Awake() override {
        _buttonOK.OnClick(this, [this] {
            UIUtil::PlayClick();
            // Tested before either branch, so no request leaves without a popup to receive its
            // answer.
            if (!Popup())
                return;
            // Merchandise needs an e-mail address, so nothing is sent yet: the dialogue goes on to
            // RPInputEmail and RPConfirmEmail, and the latter sends the request. Other currencies
            // are requested at once with an empty address.
            if (_currency == static_cast<int32_t>(_e_currency::merchandise))
                return Popup()->ShowInputEmail();
            NetworkManager::Instance().lcs_P_RP_Shop_REQ(_itemNum, {});
            Popup()->WaitForAnswer();
        });
        _buttonClose.OnClick(this, &AskRPPurchase::Close);
    }

    UI_FIELD(Image, _imagePurchaseItem);
    UI_FIELD(Label, _textItemName);
    UI_FIELD(Label, _textItemDesc);
    UI_FIELD(Label, _textItemPurchaseString);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonClose);
    int32_t _itemNum = 0;
    int32_t _currency = 0;
};

class RPPurchaseSuccess final : public PurchaseView {
public:
    // The address is empty unless the purchase went through the e-mail steps, and its label is
    // then hidden.
    void UpdateInfo(const QString& email) {
        _textEmail.SetText(email);
        _textEmail.SetActive(!email.isEmpty());
        _textSuccessMsg.SetTerm("shop_email_msg4");
    }

private:
    void Awake() override { _buttonOK.OnClick(this, &RPPurchaseSuccess::Close); }

    UI_FIELD(Label, _textEmail);
    UI_FIELD(Label, _textSuccessMsg);
    UI_FIELD(Button, _buttonOK);
};

class RPPurchaseFail final : public PurchaseView {
    void OnEnable() override { _textFailMsg.SetTerm("shop_reward_fail"); }
    void Awake() override { _buttonOK.OnClick(this, &RPPurchaseFail::Close); }

    UI_FIELD(Label, _textFailMsg);
    UI_FIELD(Button, _buttonOK);
};

// The address is sent into an ASCII field, so it is checked before it can be confirmed.
class RPInputEmail final : public PurchaseView {
    // Resets the error alone. The typed text is not touched here when the player comes back from
    // the confirmation step.
    void OnEnable() override { _textEmailError.SetActive(false); }
    void Awake() override {
        _inputEmail.OnChanged(this, [this] { _textEmailError.SetActive(false); });
        _inputEmail.OnSubmit(this, &RPInputEmail::Confirm);
        _buttonConfirm.OnClick(this, &RPInputEmail::Confirm);
        _buttonClose.OnClick(this, &RPInputEmail::Close);
    }

    void Confirm() {
        UIUtil::PlayClick();
        const QString email = _inputEmail.Text().trimmed();
        if (!IsSendableEmail(email)) {
            _textEmailError.SetActive(true);
            return;
        }
        if (Popup())
            Popup()->ShowConfirmEmail(email);
    }

    UI_FIELD(InputField, _inputEmail);
    UI_FIELD(Label, _textEmailError);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);
};

// Last step before a merchandise request. It holds the item number and the address that
// ShowConfirmEmail gave it and sends both, so what the player sees is what is sent.
class RPConfirmEmail final : public PurchaseView {
public:
    void UpdateInfo(int32_t itemNum, const QString& email) {
        _itemNum = itemNum;
        _email = email;
        _textEmail.SetText(email);
    }

private:
    void Awake() override {
        _buttonOK.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_P_RP_Shop_REQ(_itemNum, _email);
            AwaitAnswer();
        });
        // Going back swaps the view within the same popup. No request has been sent at this point,
        // so there is no wait to end.
        _buttonBack.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (Popup())
                Popup()->ShowInputEmail();
        });
    }

    UI_FIELD(Label, _textEmail);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonBack);
    int32_t _itemNum = 0;
    QString _email;
};

// No screen asks this question; a ticket bought with reward points is sent as every reward item is.
class AskTicketPurchase final : public PurchaseView {
public:
    void UpdateInfo(int32_t itemNum, int32_t points, const QString& name, int32_t /*quantity*/) {
        _itemNum = itemNum;
        ShowPicture(_imageTicket, ItemPicture());
        // The catalogue's names hold every language; the raw text is never shown.
        const QString localName = ShopCatalogue::GetLocalizeItemName(name);
        _textTicket.SetText(localName);
        _textPurchaseString.SetTerm("shop_email_msg0", GlobalFunction::GroupDigits(points), localName);
    }

private:
    void Awake() override {
        _buttonOK.OnClick(this, [this] {
            UIUtil::PlayClick();
            // A ticket needs no e-mail address, so that argument is empty.
            NetworkManager::Instance().lcs_P_RP_Shop_REQ(_itemNum, {});
            AwaitAnswer();
        });
        _buttonClose.OnClick(this, &AskTicketPurchase::Close);
    }

    UI_FIELD(Image, _imageTicket);
    UI_FIELD(Label, _textTicket);
    UI_FIELD(Label, _textPurchaseString);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonClose);
    int32_t _itemNum = 0;
};

class TicketPurchaseSuccess final : public PurchaseView {
public:
    // Takes the catalogue's raw name, as ShowPopup stored it, and localises it here.
    void UpdateInfo(const QString& name) {
        ShowPicture(_imageTicket, ItemPicture());
        const QString localName = ShopCatalogue::GetLocalizeItemName(name);
        _textTicket.SetText(localName);
        _textPurchaseString.SetTerm("shop_ticket_success", localName);
    }

private:
    void Awake() override { _buttonOK.OnClick(this, &TicketPurchaseSuccess::CloseBought); }

    UI_FIELD(Image, _imageTicket);
    UI_FIELD(Label, _textTicket);
    UI_FIELD(Label, _textPurchaseString);
    UI_FIELD(Button, _buttonOK);
};

class PurchaseFail final : public PurchaseView {
public:
    // The code is appended to the translated text as a plain argument: 7 gives "(Error Code:7)".
    void UpdateInfo(int32_t errorCode) {
        _textPurchaseFail.SetTerm("shop_fail_msg1", "(Error Code:" + QString::number(errorCode) + ")");
        _textPurchaseFailMsg.SetTerm("shop_fail_msg2");
    }

private:
    void Awake() override {
        _buttonOK.OnClick(this, &PurchaseFail::Close);
        // Closes this popup before the contact form opens, so the form does not stack on top of
        // it. The lambda touches none of the view's members after Close.
        _buttonContact.OnClick(this, [this] {
            Close();
            PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Billing, ContactUsPopupType::Shop,
                                                        AccountManager::Instance().userName, 0);
        });
    }

    UI_FIELD(Label, _textPurchaseFail);
    UI_FIELD(Label, _textPurchaseFailMsg);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonContact);
};

// Null when the view is of another class, so View has to be the class that belongs to the type
// passed to ViewOf.
template <class View>
View* As(PurchaseView* view) {
    return dynamic_cast<View*>(view);
}

} // namespace

REGISTER_BEHAVIOUR(DiamondPurchaseSuccess);
REGISTER_BEHAVIOUR(DiamondPurchaseFail);
REGISTER_BEHAVIOUR(AskGoldPurchase);
REGISTER_BEHAVIOUR(GoldPurchaseSuccess);
REGISTER_BEHAVIOUR(AskRPPurchase);
REGISTER_BEHAVIOUR(RPPurchaseSuccess);
REGISTER_BEHAVIOUR(RPPurchaseFail);
REGISTER_BEHAVIOUR(RPInputEmail);
REGISTER_BEHAVIOUR(RPConfirmEmail);
REGISTER_BEHAVIOUR(AskTicketPurchase);
REGISTER_BEHAVIOUR(TicketPurchaseSuccess);
REGISTER_BEHAVIOUR(PurchaseFail);
REGISTER_BEHAVIOUR(PurchasePopup);

// The popup is held weakly, so it is tested first; without one, just the click is heard.
void PurchaseView::Close() const {
    UIUtil::PlayClick();
    if (_popup)
        _popup->ClosePopup();
}

// Close plays the click first, and the purchase sound follows it.
void PurchaseView::CloseBought() const {
    Close();
    SoundManager::Instance().PlaySound(Sound::Purchase);
}

void PurchaseView::AwaitAnswer() const {
    if (_popup)
        _popup->WaitForAnswer();
}

// Drops destroyed and closed popups from the front until a live one is found. The popup returned
// stays queued until its StopWaiting runs, so two calls with no result shown between them give the
// same popup. With A closed and B and C waiting, A is removed and B returned; once B shows its
// result, C is next.
PurchasePopup* PurchasePopup::OldestWaiting() {
    std::deque<Weak<PurchasePopup>>& waiting = Waiting();
    while (!waiting.empty() && (!waiting.front() || waiting.front()->IsClose()))
        waiting.pop_front();
    return waiting.empty() ? nullptr : waiting.front().Get();
}

// Hides the holders of all types, 0 up to MAX - 1. Later code hides just the holder of _type, so
// at most one view is visible only if they all start hidden.
void PurchasePopup::Awake() {
    for (int32_t n = 0; n < static_cast<int32_t>(Type::MAX); ++n)
        HolderOf(static_cast<Type>(n)).SetActive(false);
}

// Covers a popup that is destroyed without passing through ClosePopup.
void PurchasePopup::OnDestroy() {
    StopWaiting();
}

Node PurchasePopup::HolderOf(Type type) const {
    // Indexed by type, so the order must follow E_POPUP_TYPE exactly. A new type needs its holder
    // at the same position; one missing at the end would still compile and yield an empty Node.
    const std::array<Node, static_cast<size_t>(Type::MAX)> holders{
        _diapurchaseSuccess, _diapurchaseFail,   _askGoldPurchase,       _goldPurchaseSuccess,
        _askRPPurchase,      _rPPurchaseSuccess, _rPPurchaseFail,        _rPInputEmail,
        _rPConfirmEmail,     _askTicketPurchase, _ticketPurchaseSuccess, _purchaseFail};
    // Unknown is -1, which becomes the largest size_t and fails the range check. It gives an empty
    // Node instead of reading outside the array.
    const auto index = static_cast<size_t>(type);
    return index < holders.size() ? holders[index] : Node();
}

// Attaches the popup on each call, before the view is shown. The views look it up when a button is
// pressed, not in Awake.
PurchaseView* PurchasePopup::ViewOf(Type type) {
    PurchaseView* view = Deferred::Content<PurchaseView>(HolderOf(type));
    if (view)
        view->SetPopup(this);
    return view;
}

bool PurchasePopup::ShowPopup() {
    // Must run before _type is overwritten, because it hides the view of the current _type.
    HidePopupType();
    const JQVariant& bag = GetParam();
    // A missing popupType gives -1, which is Unknown.
    _type = static_cast<Type>(bag.Get<int32_t>("popupType", -1));
    switch (_type) {
    case Type::DIAMOND_PURCHASE_SUCCESS:
        As<::DiamondPurchaseSuccess>(ViewOf(_type))
            ->UpdateInfo(bag.GetString("productID"), bag.Get<int32_t>("DiaCount"));
        break;
    case Type::ASK_GOLD_PURCHASE:
        _itemNum = bag.Get<int32_t>("itemNum");
        As<AskGoldPurchase>(ViewOf(_type))->UpdateInfo(_itemNum, bag.Get<int32_t>("diamond"), bag.Get<int64_t>("gold"));
        break;
    case Type::ASK_RP_PURCHASE:
        // The item number outlives this view: ShowConfirmEmail passes it on when the purchase
        // needs an address.
        _itemNum = bag.Get<int32_t>("itemNum");
        if (bag.Get<int32_t>("currency") == static_cast<int32_t>(_e_currency::ticket))
            _ticket = bag.GetString("itemName");
        // Kept for the success methods without an amount, which report this quantity when the
        // answer arrives.
        _quantity = bag.Get<int32_t>("quantity");
        // The bag holds reward points in hundredths. 500 is shown as 5, and integer division drops
        // a remainder, so 550 is also shown as 5.
        As<AskRPPurchase>(ViewOf(_type))
            ->UpdateInfo(_itemNum, bag.Get<int32_t>("rp") / 100, bag.GetString("itemName"), bag.GetString("desc"),
                         bag.Get<int32_t>("currency"));
        break;
    case Type::ASK_TICKET_PURCHASE:
        _itemNum = bag.Get<int32_t>("itemNum");
        _ticket = bag.GetString("itemName");
        _quantity = bag.Get<int32_t>("quantity");
        As<AskTicketPurchase>(ViewOf(_type))->UpdateInfo(_itemNum, bag.Get<int32_t>("rp") / 100, _ticket, _quantity);
        break;
    // Types without a case get no data from the bag. DIAMOND_PURCHASE_FAIL, for one, sets its text
    // itself in OnEnable.
    default: break;
    }
    // Comes after the switch so that the view already has its contents when it appears.
    ShowPopupType();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

// Leaves the queue and stops the timeout first, so a closed popup is no longer offered an answer.
void PurchasePopup::ClosePopup() {
    StopWaiting();
    InstantiatePopup::ClosePopup();
}

void PurchasePopup::OnClickClose() {
    UIUtil::PlayClick();
    ClosePopup();
}

// Hides the view but leaves _type as it is; callers set the new type afterwards.
void PurchasePopup::HidePopupType() {
    HolderOf(_type).SetActive(false);
}

// The error code matters for PURCHASE_FAIL alone. A type without a view shows nothing. Activating
// the holder comes last, after the text is set.
void PurchasePopup::ShowPopupType(int32_t errorCode) {
    PurchaseView* view = ViewOf(_type);
    if (!view)
        return;
    if (_type == Type::PURCHASE_FAIL)
        As<PurchaseFail>(view)->UpdateInfo(errorCode);
    HolderOf(_type).SetActive(true);
}

// The one way from view to view after ShowPopup. The old view has to be hidden before _type
// changes, or it would stay visible behind the new one. Ending the wait first keeps the timeout
// from closing the popup while the player reads the result.
void PurchasePopup::Show(Type type, int32_t errorCode) {
    StopWaiting();
    HidePopupType();
    _type = type;
    ShowPopupType(errorCode);
}

// For an answer that carries no amount: the quantity stored by ShowPopup is shown.
void PurchasePopup::DiamondPurchaseSuccess() {
    DiamondPurchaseSuccess(_quantity);
}

void PurchasePopup::DiamondPurchaseSuccess(int64_t diamonds) {
    // The leading :: names the view class, because inside PurchasePopup the plain name finds this
    // method. The view is filled before Show makes it visible.
    As<::DiamondPurchaseSuccess>(ViewOf(Type::DIAMOND_PURCHASE_SUCCESS))->UpdateInfo({}, diamonds);
    Show(Type::DIAMOND_PURCHASE_SUCCESS);
}

void PurchasePopup::GoldPurchaseSuccess() {
    GoldPurchaseSuccess(_quantity);
}

void PurchasePopup::GoldPurchaseSuccess(int64_t gold) {
    As<::GoldPurchaseSuccess>(ViewOf(Type::GOLD_PURCHASE_SUCCESS))->UpdateInfo(gold);
    Show(Type::GOLD_PURCHASE_SUCCESS);
}

// Shares the PURCHASE_FAIL view with RPPurchaseFail; the code tells the cases apart.
void PurchasePopup::GoldPurchaseFail(int32_t errorCode) {
    Show(Type::PURCHASE_FAIL, errorCode);
}

// Passes the address kept by ShowConfirmEmail, which is empty if that step was not taken.
void PurchasePopup::RPPurchaseSuccess() {
    As<::RPPurchaseSuccess>(ViewOf(Type::RP_PURCHASE_SUCCESS))->UpdateInfo(_email);
    Show(Type::RP_PURCHASE_SUCCESS);
}

void PurchasePopup::RPPurchaseFail(int32_t errorCode) {
    Show(Type::PURCHASE_FAIL, errorCode);
}

void PurchasePopup::TicketPurchaseSuccess() {
    As<::TicketPurchaseSuccess>(ViewOf(Type::TICKET_PURCHASE_SUCCESS))->UpdateInfo(_ticket);
    Show(Type::TICKET_PURCHASE_SUCCESS);
}

void PurchasePopup::ShowInputEmail() {
    Show(Type::RP_INPUT_EMAIL);
}

// The address is stored twice: in the view, which sends it, and here, so that RPPurchaseSuccess
// can show it after the answer.
void PurchasePopup::ShowConfirmEmail(const QString& email) {
    _email = email;
    As<RPConfirmEmail>(ViewOf(Type::RP_CONFIRM_EMAIL))->UpdateInfo(_itemNum, email);
    Show(Type::RP_CONFIRM_EMAIL);
}

void PurchasePopup::WaitForAnswer() {
    HidePopupType();
    // With no current type, the HidePopupType in the later Show has no view to hide.
    _type = Type::Unknown;
    Waiting().push_back(this);
    // The handle is kept so that StopWaiting can cancel the timeout. Without that, an answer after
    // 3 seconds would show its result and the popup would still close at 20.
    _waiting = After(kAnswerSeconds, [this] { ClosePopup(); });
}

// Can be called when nothing is waiting, as Show and ClosePopup do. It removes this popup wherever
// it stands in the queue, along with entries whose popup is gone; the others keep their order.
void PurchasePopup::StopWaiting() {
    _waiting.Stop();
    std::erase_if(Waiting(), [this](const Weak<PurchasePopup>& popup) { return !popup || popup.Get() == this; });
}
