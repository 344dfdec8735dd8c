#pragma once

#include "table/core/cards/CardBase.h"

// A card of an Open-face Chinese seat. It lies on a slot, a marker whose place and scale it takes, or is carried.
class OFCCard final : public CardBase {
public:
    void Reset() override;
    // Shows the view with that value, face down for a hidden card.
    void ShowCard(uint16_t cardValue);
    void ShowSelectEffect(bool show) const { _imageSelectEffect.SetActive(show); }

    // The card jumps there with the slot's scale. One that is on its way there goes on.
    void LayOn(const Node& slot, int depth);
    // Sends a card that has just been laid back to `origin`, from where it flies to its slot after the delay.
    void FlyFrom(QPointF origin, double scale, double delay);
    // Takes the card off its slot, above all others, until it is laid again.
    void Lift(int depth);
    int GetDepthIndex() const { return _depthIndex; }

private:
    void SetDepth(int depth);

    Node _slot;
    int _depthIndex = 0;
};
