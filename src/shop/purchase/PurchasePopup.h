#pragma once

// The small popup that confirms a purchase and shows its outcome. Its twelve views are the steps of the shop's
// dialogues; at most one is visible. A question view sends its request and hides itself, and the answer then shows a
// result view. Purchase popups stack: each one's buttons close that popup, and an answer goes to the oldest one that
// is still waiting, since the login server answers in order.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

#include <array>

class PurchasePopup;

// One view: a part of the template with a behaviour of its own.
class PurchaseView : public Behaviour {
public:
    void SetPopup(PurchasePopup* popup) { _popup = popup; }

protected:
    PurchasePopup* Popup() const { return _popup.Get(); }
    // Plays the click and closes this view's popup.
    void Close() const;
    // Closes it as Close does, to the sound of a purchase made.
    void CloseBought() const;
    // A request has gone: the popup waits for its answer.
    void AwaitAnswer() const;

private:
    Weak<PurchasePopup> _popup;
};

class PurchasePopup final : public InstantiatePopup {
public:
    enum class E_POPUP_TYPE : int32_t {
        Unknown = -1,
        DIAMOND_PURCHASE_SUCCESS,
        DIAMOND_PURCHASE_FAIL,
        ASK_GOLD_PURCHASE,
        GOLD_PURCHASE_SUCCESS,
        ASK_RP_PURCHASE,
        RP_PURCHASE_SUCCESS,
        RP_PURCHASE_FAIL,
        RP_INPUT_EMAIL,
        RP_CONFIRM_EMAIL,
        ASK_TICKET_PURCHASE,
        TICKET_PURCHASE_SUCCESS,
        PURCHASE_FAIL,
        MAX
    };

    // The oldest popup whose request is still unanswered, or null.
    static PurchasePopup* OldestWaiting();

    bool ShowPopup() override;
    void ClosePopup() override;
    void OnClickClose();

    void HidePopupType();
    void ShowPopupType(int32_t errorCode = 0);

    void DiamondPurchaseSuccess();
    void DiamondPurchaseSuccess(int64_t diamonds);
    void GoldPurchaseSuccess();
    void GoldPurchaseSuccess(int64_t gold);
    void GoldPurchaseFail(int32_t errorCode);
    void RPPurchaseSuccess();
    void RPPurchaseFail(int32_t errorCode);
    void TicketPurchaseSuccess();
    void ShowInputEmail();
    void ShowConfirmEmail(const QString& email);

    // A question view has sent its request: no view shows until the answer. Closes if none comes in time.
    void WaitForAnswer();

    const QString& Email() const { return _email; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Show(E_POPUP_TYPE type, int32_t errorCode = 0);
    void StopWaiting();
    // What holds the view of a type, hidden while another shows.
    Node HolderOf(E_POPUP_TYPE type) const;
    // The view of a type, made now if it was not yet; hidden until shown.
    PurchaseView* ViewOf(E_POPUP_TYPE type);

    // A view is made when it is first needed: each of these holds one (Deferred).
    UI_FIELD(Node, _diapurchaseSuccess);
    UI_FIELD(Node, _diapurchaseFail);
    UI_FIELD(Node, _askGoldPurchase);
    UI_FIELD(Node, _goldPurchaseSuccess);
    UI_FIELD(Node, _askRPPurchase);
    UI_FIELD(Node, _rPPurchaseSuccess);
    UI_FIELD(Node, _rPPurchaseFail);
    UI_FIELD(Node, _rPInputEmail);
    UI_FIELD(Node, _rPConfirmEmail);
    UI_FIELD(Node, _askTicketPurchase);
    UI_FIELD(Node, _ticketPurchaseSuccess);
    UI_FIELD(Node, _purchaseFail);

    E_POPUP_TYPE _type = E_POPUP_TYPE::Unknown;
    int32_t _itemNum = 0;
    QString _email;
    QString _ticket;
    int32_t _quantity = 0;
    RoutineHandle _waiting;
};
