#pragma once

#include "engine/Behaviour.h"
#include "table/ofc/OFCCard.h"
#include "table/ofc/OFCHandCaculator.h"
#include "table/ofc/OFCPlacement.h"
#include "table/ofc/OFCScore.h"

#include <map>
#include <optional>

// Draws one seat's cards and row labels from its record (ui/Table/Ofc/SeatCards.qml). It keeps no state of the game:
// Draw may be called at any time, and moves only the cards that are not yet where they belong.
class OFCSeatCards final : public Behaviour {
public:
    struct Look {
        bool isMySeat = false;
        E_SORT_TYPE order{};
        std::vector<int> chosen;     // by deal index
        std::vector<int> carried;    // left to the pointer
        std::map<int, int> handSlot; // of a card dropped back into the hand; the others lie at their deal index
        bool isHandOver = false;     // what the others placed last is no longer marked
    };

    void Reset();
    void Draw(const OFCCardRecord& record, const Look& look);
    // Draws a record whose deal is new, with the cards flying in one by one.
    void Deal(const OFCCardRecord& record, const Look& look, QPointF origin);
    // Draws a record whose deal has been confirmed. Cards that were elsewhere fly to their places.
    void Confirm(const OFCCardRecord& record, const Look& look);
    void RefreshCardImage() const;

    OFCCard& DealtCard(int dealIndex) const { return *_ofcCard[dealIndex]; }
    // The deal index of the topmost card of the deal at that point.
    std::optional<int> DealtCardAt(QPointF point) const;
    // The nearest slot closer to the point than the snap distance; of two as near, the first.
    std::optional<int> BoardSlotAt(QPointF point) const;
    // Among the first count hand slots.
    std::optional<int> HandSlotAt(QPointF point, int count) const;
    // The first of the first count hand slots closer than the snap distance that is not taken.
    std::optional<int> FreeHandSlotAt(QPointF point, int count, const std::vector<int>& taken) const;
    const Node& BoardSlot(int slot) const { return _cardDeckPos[slot]; }
    const Node& HandSlot(int slot) const { return _dealCardDeckPos[slot]; }

private:
    void DrawConfirmed(const OFCCardRecord& record, const OFCPlacement& placement, const Look& look);
    void DrawDeal(const OFCPlacement& placement, const Look& look);
    void DrawLabels(const OFCRules::Board& board);

    UI_FIELDS(Node, _cardDeckPos);
    UI_FIELD(Node, _hand);
    UI_FIELDS(Node, _dealCardDeckPos);
    UI_FIELDS(Node, _choicePos);
    UI_FIELDS(Node, _goDiscardPos);
    UI_FIELDS(OFCCard, _ofcCard); // by deal index
    UI_FIELDS(OFCCard, _boardCard);
    UI_FIELDS(OFCCard, _discardCard);
    UI_FIELDS(OFCScore, _rowScore);
    OFCHandCaculator _handCaculator;
};
