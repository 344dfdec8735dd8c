/*
 * Drives the buttons of a fantasy-land deal and passes their clicks on to the seat. Show sets
 * which buttons are visible and has the possible hands searched; a click on a class then picks one
 * of the hands found. Initialize has to come before any click, as the handlers use the seat
 * without a check.
 */
#include "table/ofc/FantasyLandController.h"

#include "framework/UIUtil.h"
#include "table/ofc/OFCPlayerSeat.h"

REGISTER_BEHAVIOUR(FantasyLandController);

void FantasyLandController::Awake() {
    const auto onClick = [this](const Button& button, auto action) {
        // The action is copied into the handler, because the lambda passed in is gone by the time
        // of a click.
        button.OnClick(this, [action] {
            UIUtil::PlayClick();
            action();
        });
    };
    for (int row = 0; row < OFCRules::kRowCount; ++row) {
        onClick(_imageConfirmBtn[row], [this, row] { _ofcSeat->ConfirmRow(row); });
        onClick(_imageCancelBtn[row], [this, row] { _ofcSeat->CancelRow(row); });
    }
    onClick(_goSuitsBtn, [this] { _ofcSeat->SetSortType(E_SORT_TYPE::Sort_Number); });
    onClick(_goRankBtn, [this] { _ofcSeat->SetSortType(E_SORT_TYPE::Sort_Suits); });
    for (int kind = 0; kind < std::ssize(_hands); ++kind)
        _imageJokboBtn[kind].OnClick(this, [this, kind] { OnClickHandClass(static_cast<E_OFCHand>(kind)); });
}

void FantasyLandController::Show(const std::optional<OFCPlacement>& deal, size_t chosenCount, E_SORT_TYPE order) {
    SetActive(deal && deal->isFantasyLand);
    if (!deal || !deal->isFantasyLand)
        return;
    for (int row = 0; row < OFCRules::kRowCount; ++row) {
        // The whole choice must fit: three chosen cards hide the button of a row with two free
        // slots.
        _imageConfirmBtn[row].SetActive(chosenCount > 0 && chosenCount <= deal->FreeSlots(row).size());
        _imageCancelBtn[row].SetActive(!deal->InRow(row).empty());
    }
    _goSuitsBtn.SetActive(order == E_SORT_TYPE::Sort_Suits);
    _goRankBtn.SetActive(order == E_SORT_TYPE::Sort_Number);
    CaculatorFantasyLandHand(*deal, order);
}

// The search runs again, and the class buttons start from their first hand, whenever the hand changes or is sorted
// again; choosing cards keeps their places.
void FantasyLandController::CaculatorFantasyLandHand(const OFCPlacement& deal, E_SORT_TYPE order) {
    std::vector<uint16_t> hand;
    // Read in suit order whatever the player sorts by, so that comparing it with the last hand
    // reveals changed cards and not a changed order.
    for (const int card : deal.Hand(E_SORT_TYPE::Sort_Suits))
        hand.push_back(deal.ValueOf(card));
    // Exchanged on a line of its own, since within the condition below a changed hand would
    // short-circuit it and leave the old order stored.
    const bool isResorted = std::exchange(_searchedOrder, order) != order;
    if (std::exchange(_searched, hand) != hand || isResorted) {
        _hands = FindFantasyLandHands(hand);
        _nextOfClass = {};
    }
    for (size_t kind = 0; kind < _hands.size(); ++kind)
        _imageJokboBtn[kind].SetActive(!_hands[kind].empty());
}

void FantasyLandController::OnClickHandClass(E_OFCHand kind) {
    if (kind != OFCHAND_ROYALFLUSH)
        UIUtil::PlayClick();
    const std::optional<OFCPlacement> deal = _ofcSeat->GetOpenDeal();
    if (!deal || _hands[kind].empty())
        return;
    std::vector<int> cards;
    // The counter wraps round: with three hands, successive clicks take 0, 1, 2 and 0 again. The
    // finder works with card values, so each is turned back into the deal's own card numbers for
    // the seat.
    for (const uint16_t value : _hands[kind][_nextOfClass[kind]++ % _hands[kind].size()])
        for (const int card : deal->Hand(E_SORT_TYPE::Sort_Suits))
            if (deal->ValueOf(card) == value)
                cards.push_back(card);
    _ofcSeat->ChangeChoiceCard(cards);
}
