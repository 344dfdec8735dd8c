#include "table/ofc/OFCMoveCardController.h"

#include "engine/Input.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "table/ofc/OFCCard.h"
#include "table/ofc/OFCPlayerSeat.h"

REGISTER_BEHAVIOUR(OFCMoveCardController);

namespace {

constexpr double kHoldTime = 1;
constexpr double kFanStep = 0.6; // of a card's width

} // namespace

void OFCMoveCardController::Awake() {
    _touchArea.OnDown(this, &OFCMoveCardController::OnCardPress);
    _touchArea.OnDrag(this, &OFCMoveCardController::OnDrag);
    _touchArea.OnUp(this, &OFCMoveCardController::OnCardPointerUp);
}

void OFCMoveCardController::Reset() {
    _pressedCard.reset();
    _holdStart.reset();
    _isTap = false;
    _cardlist.clear();
    _goMoveCardDeckSelect.SetActive(false);
    _goMoveHandSelect.SetActive(false);
    _goMoveHandAreaSelect.SetActive(false);
}

void OFCMoveCardController::OnCardPress() {
    const std::optional<OFCPlacement> deal = _playerSeat->GetOpenDeal();
    if (!deal)
        return;
    _isTap = true;
    _pressedCard = _playerSeat->GetCards().DealtCardAt(Input::PointerPosition());
    if (_pressedCard && deal->isFantasyLand)
        _holdStart = Clock::RealSeconds();
    else if (_pressedCard)
        PickUp({*_pressedCard});
}

// A paused game picks nothing up, however long the card is held; it does once the game runs again.
void OFCMoveCardController::LateUpdate() {
    if (_holdStart && Clock::TimeScale() != 0 && Clock::RealSeconds() - *_holdStart > kHoldTime)
        OnHeld();
}

void OFCMoveCardController::OnHeld() {
    _holdStart.reset();
    _isTap = false;
    const std::vector<int> choice = _playerSeat->GetChoice();
    if (std::ranges::count(choice, *_pressedCard) == 0)
        PickUp({*_pressedCard});
    else if (choice.size() <= gcs_gmOF::max_line_card_count)
        PickUp(choice);
    else
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("ofc_game_5cards_over"));
}

void OFCMoveCardController::PickUp(const std::vector<int>& cards) {
    const OFCSeatCards& views = _playerSeat->GetCards();
    _cardlist = cards;
    _playerSeat->SetCarried(cards);
    for (int i = 0; i < std::ssize(cards); ++i)
        views.DealtCard(cards[i]).Lift(i);
    Follow();
}

void OFCMoveCardController::OnDrag() {
    // A finger that wobbles on a fantasy-land card is still tapping or holding it.
    if (_holdStart && _playerSeat->GetCards().DealtCard(*_pressedCard).Root().Contains(Input::PointerPosition()))
        return;
    _holdStart.reset();
    _isTap = false;
    if (!_cardlist.empty())
        Follow();
}

void OFCMoveCardController::Follow() {
    const OFCSeatCards& views = _playerSeat->GetCards();
    // The carried cards take five places in a row about the pointer, wherever the card was pressed: one card the
    // middle place, under the pointer; two cards the middle one and the one left of it; three the middle three; four
    // all but the rightmost; five all of them.
    constexpr int kFirstPlace[gcs_gmOF::max_line_card_count] = {2, 1, 1, 0, 0};
    const QPointF middle = Input::PointerPosition();
    for (size_t i = 0; i < _cardlist.size(); ++i) {
        const OFCCard& card = views.DealtCard(_cardlist[i]);
        const int fromMiddle = kFirstPlace[_cardlist.size() - 1] + static_cast<int>(i) - 2;
        card.Root().SetPosition(middle + QPointF(fromMiddle * kFanStep * card.GetCardWidth(), 0));
    }
    // The slots are judged where the pointer is, as the drop is.
    const QPointF pointer = Input::PointerPosition();
    const std::optional<int> slot = views.BoardSlotAt(pointer);
    _goMoveCardDeckSelect.SetActive(slot.has_value());
    if (slot)
        _goMoveCardDeckSelect.SetPosition(views.BoardSlot(*slot).Position());
    const std::optional<OFCPlacement> deal = _playerSeat->GetOpenDeal();
    const bool isFantasyLand = deal && deal->isFantasyLand;
    const std::optional<int> handSlot =
        slot || !deal || isFantasyLand ? std::nullopt : views.HandSlotAt(pointer, deal->DealCount());
    _goMoveHandSelect.SetActive(handSlot.has_value());
    if (handSlot)
        _goMoveHandSelect.SetPosition(views.HandSlot(*handSlot).Position());
    _goMoveHandAreaSelect.SetActive(!_isTap && isFantasyLand && _handArea.Contains(pointer));
}

void OFCMoveCardController::OnCardPointerUp() {
    const std::vector<int> carried = _cardlist;
    const std::optional<int> pressed = _pressedCard;
    const bool isTap = _isTap;
    Reset();
    if (isTap)
        OnTap(pressed);
    else
        Drop(carried, Input::PointerPosition());
    _playerSeat->SetCarried({});
}

void OFCMoveCardController::OnTap(std::optional<int> card) {
    if (card)
        _playerSeat->ToggleChoice(*card);
    else
        Drop(_playerSeat->GetChoice(), Input::PointerPosition());
}

void OFCMoveCardController::Drop(const std::vector<int>& cards, QPointF point) {
    const std::optional<OFCPlacement> deal = _playerSeat->GetOpenDeal();
    const std::optional<int> slot = _playerSeat->GetCards().BoardSlotAt(point);
    if (!deal || cards.empty())
        return;
    if (slot && deal->IsFree(*slot))
        _playerSeat->PlaceOnSlot(cards, *slot);
    else if (deal->isFantasyLand && _handArea.Contains(point))
        _playerSeat->ReturnToHand(cards);
    else if (!deal->isFantasyLand)
        _playerSeat->ReturnToHandSlot(cards.front(), point);
}
