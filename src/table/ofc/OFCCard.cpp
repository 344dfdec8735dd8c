/*
 * Places a card on slots, at once or in flight, and lifts it off while it is carried. The stored
 * slot is where the card lies or is heading, and it is empty while the card is carried. FlyFrom
 * needs that target, so LayOn has to come first.
 */
#include "table/ofc/OFCCard.h"

#include "boot/DataConstants.h"
#include "engine/Tween.h"
#include "poker/OFCRules.h"

REGISTER_BEHAVIOUR(OFCCard);

namespace {

constexpr double kFlightTime = DataConstants::OFC_CARD_ANIMATION_TIME;
constexpr double kSnapTime = 0.1;
constexpr double kLiftedScale = 1.08;
constexpr int kLiftedDepth = 100; // above the row labels

} // namespace

void OFCCard::Reset() {
    CardBase::Reset();
    Root().StopTweens();
    Root().SetName({});
    _slot = {};
}

void OFCCard::ShowCard(uint16_t cardValue) {
    SetCard(cardValue);
    const bool faceUp = OFCRules::IsFaceUp(cardValue);
    SetCardFace(faceUp ? Face::Front : Face::Back);
    Root().SetName("Card_" + (faceUp ? Card::FromValue(cardValue).ToString() : "back"));
}

void OFCCard::LayOn(const Node& slot, int depth) {
    SetDepth(depth);
    // Stores the new slot and compares the old one. On a match only the depth changes, so a
    // repeated layout doesn't cut a flight short.
    if (std::exchange(_slot, slot) == slot)
        return;
    Root().StopTweens();
    Root().SetPosition(slot.Position());
    Root().SetScale(slot.Scale());
    Show(true);
}

void OFCCard::FlyFrom(QPointF origin, double scale, double delay) {
    if (!_slot)
        return;
    Root().SetPosition(origin);
    Root().SetScale(scale);
    Animate(Root()).Delay(delay).Then().MoveTo(_slot.Position(), kFlightTime).ScaleTo(_slot.Scale(), kFlightTime);
}

void OFCCard::Lift(int depth) {
    // Forgetting the slot makes a return to the same one count as new, so LayOn restores the place
    // and scale.
    _slot = {};
    SetDepth(kLiftedDepth + depth);
    Animate(Root()).ScaleTo(kLiftedScale, kSnapTime);
}

void OFCCard::SetDepth(int depth) {
    _depthIndex = depth;
    Root().Set("z", depth);
}
