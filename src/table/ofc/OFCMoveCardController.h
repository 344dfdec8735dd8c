#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <optional>

class OFCPlayerSeat;

// Turns the pointer into the player's moves; it is active while a deal is open. One touch area holds the grab for all
// the cards, so a press has exactly one release whatever happens to its card meanwhile.
//
// A street's card is picked up as it is pressed. A fantasy-land card, which lies in a tight fan, is picked up once it
// has been held for a second, along with the rest of the choice. A tap chooses a card, and a tap on a slot places it.
class OFCMoveCardController final : public Behaviour {
public:
    void Initialize(OFCPlayerSeat& seat) { _playerSeat = &seat; }
    // Lets go without a drop. The seat puts the cards back.
    void Reset();

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { Reset(); }

    void OnCardPress();
    void OnDrag();
    void OnCardPointerUp();
    void OnTap(std::optional<int> card);
    void OnHeld();
    void PickUp(const std::vector<int>& cards);
    void Follow();
    void Drop(const std::vector<int>& cards, QPointF point);

    UI_FIELD(TouchArea, _touchArea);
    UI_FIELD(Node, _handArea);
    UI_FIELD(Node, _goMoveCardDeckSelect);
    UI_FIELD(Node, _goMoveHandSelect);
    UI_FIELD(Node, _goMoveHandAreaSelect); // a fantasy land's hand is one target

    OFCPlayerSeat* _playerSeat = nullptr; // holds this controller
    std::optional<int> _pressedCard;
    std::optional<double> _holdStart; // in real seconds, while a hold may still pick cards up
    bool _isTap = false;              // the press has neither moved nor been held
    std::vector<int> _cardlist;       // carried, by deal index
};
