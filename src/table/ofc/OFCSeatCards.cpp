/*
 * Lays one seat's cards on their slots and answers which card or slot lies under a point. Draw
 * rebuilds everything from the record and the look: confirmed cards and discards first, then the
 * cards of the open deal, then the row labels. Deal and Confirm both go through Draw and only add
 * flights that end where it put the cards. The hit tests read the nodes' current positions, so
 * they follow what was drawn last.
 */
#include "table/ofc/OFCSeatCards.h"

#include "boot/DataConstants.h"

#include <QLineF>
#include <algorithm>
#include <map>

using namespace OFCRules;

REGISTER_BEHAVIOUR(OFCSeatCards);

namespace {

constexpr double kDealInterval = DataConstants::OFC_CARD_ANIMATION_TIME;
constexpr double kSnapDistance = 49;

template <class Range, class Value>
bool Holds(const Range& range, Value value) {
    return std::ranges::find(range, value) != range.end();
}

// An empty value resets the card, so one left from an earlier draw does not stay on a slot that is
// now empty.
void Lay(OFCCard& card, uint16_t value, const Node& slot, int depth) {
    if (value == kEmpty)
        return card.Reset();
    card.ShowCard(value);
    card.LayOn(slot, depth);
}

} // namespace

void OFCSeatCards::Reset() {
    Draw({}, {});
}

void OFCSeatCards::Draw(const OFCCardRecord& record, const Look& look) {
    const OFCPlacement placement(record);
    DrawConfirmed(record, placement, look);
    DrawDeal(placement, look);
    // A board list that is cut short is laid out but not labelled.
    const bool isWhole = record._rPCard.CardAry.size() >= kSlotCount;
    DrawLabels(placement.isFantasyLand && look.isMySeat ? placement.CurrentBoard()
               : isWhole                                ? placement.ConfirmedBoard()
                                                        : ToBoard());
}

// Confirmed cards and discards lie at depth 0, beneath the cards of the open deal, which start at
// depth 1.
void OFCSeatCards::DrawConfirmed(const OFCCardRecord& record, const OFCPlacement& placement, const Look& look) {
    const bool isMySeat = look.isMySeat;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const uint16_t value = placement.ConfirmedBoard()[slot];
        Lay(*_boardCard[slot], value, _cardDeckPos[slot], 0);
        _boardCard[slot]->ShowSelectEffect(!isMySeat && !look.isHandOver && !record.isFoul &&
                                           Holds(record.prevConfirmCardList, value));
    }
    // Every discard card is visited, not just those in the list, so the rest are reset. Other
    // seats' discards are never laid out.
    for (size_t i = 0; i < _discardCard.size(); ++i) {
        const bool shown = isMySeat && i < record.discardCardList.size();
        Lay(*_discardCard[i], shown ? record.discardCardList[i] : kEmpty, _goDiscardPos[i], 0);
        _discardCard[i]->SetGrayColor(shown);
    }
}

void OFCSeatCards::DrawDeal(const OFCPlacement& placement, const Look& look) {
    // Another player's fantasy land is shown as a board of backs.
    const bool isCovered = placement.isFantasyLand && !look.isMySeat;
    // A covered deal puts card i on board slot i, so the count is capped at the number of slots to
    // keep that index in range.
    const int count = isCovered ? std::min(placement.DealCount(), kSlotCount) : placement.DealCount();
    // A covered deal has no card in the hand, hence 0.
    _hand.Set("count", isCovered ? 0 : count);

    const std::vector<int> hand = placement.Hand(look.order);
    for (int index = 0; index < std::ssize(_ofcCard); ++index) {
        OFCCard& card = *_ofcCard[index];
        if (index >= count) {
            card.Reset();
            continue;
        }
        // The pointer moves a carried card, and laying it out here would pull it back to its slot
        // during the drag.
        if (Holds(look.carried, index))
            continue;
        const bool isChosen = Holds(look.chosen, index);
        const int slot = isCovered ? index : placement.SlotOf(index);
        const auto dropped = look.handSlot.find(index);
        // In fantasy land the place is the card's position in the sorted hand, so the hand closes
        // up as cards leave: with a hand of 7, 2, 9, card 2 lies at place 1. Otherwise cards keep
        // their deal index or the slot they were dropped on, and gaps stay. For a card on the
        // board the place is not used.
        const int place = placement.isFantasyLand          ? std::ranges::find(hand, index) - hand.begin()
                          : dropped != look.handSlot.end() ? dropped->second
                                                           : index;
        // A chosen card stands raised. The frame marks only what another player placed last.
        if (slot != OFCPlacement::kInHand)
            Lay(card, placement.ValueOf(index), isChosen ? _cardDeckPos[slot].Find("Raised") : _cardDeckPos[slot], 1);
        else
            Lay(card, placement.ValueOf(index), isChosen ? _choicePos[place] : _dealCardDeckPos[place], 1 + place);
        card.ShowSelectEffect(false);
    }
}

void OFCSeatCards::DrawLabels(const Board& board) {
    for (int row = 0; row < kRowCount; ++row)
        _rowScore[row]->SetScore(_handCaculator.CheckLindHand(Row(board, row), static_cast<gcs_gmOF::_e_line>(row)),
                                 _handCaculator.GetLindHand(Row(board, row)));
}

// Starts from reset cards, so that none keeps its place from the previous deal.
void OFCSeatCards::Deal(const OFCCardRecord& record, const Look& look, QPointF origin) {
    for (OFCCard* card : _ofcCard)
        card->Reset();
    Draw(record, look);
    std::vector<OFCCard*> cards(_ofcCard.begin(), _ofcCard.end());
    std::erase_if(cards, [](const OFCCard* card) { return !card->Root().IsActiveSelf(); });
    // Cards fly in by depth, which in the hand is the order of their places. The card at position
    // i gets i times the interval: the first 0, the third two intervals.
    std::ranges::stable_sort(cards, {}, &OFCCard::GetDepthIndex);
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i]->FlyFrom(origin, cards[i]->Root().Scale(), kDealInterval * i); // at its slot's size
}

// Confirming hands a card over from one object to another: the deal's card gives way to a board or
// discard card. The value is what links the two, so face-down cards, which cannot be told apart by
// it, are left out.
void OFCSeatCards::Confirm(const OFCCardRecord& record, const Look& look) {
    std::map<uint16_t, std::pair<QPointF, double>> before;
    for (const OFCCard* card : _ofcCard)
        if (card->Root().IsActiveSelf() && IsFaceUp(card->GetCardValue()))
            before[card->GetCardValue()] = {card->Root().Position(), card->Root().Scale()};
    // Must come after the positions are noted, since drawing lays the cards out anew.
    Draw(record, look);
    for (const auto* cards : {&_boardCard, &_discardCard})
        for (OFCCard* card : *cards)
            if (const auto from = before.find(card->GetCardValue()); from != before.end())
                card->FlyFrom(from->second.first, from->second.second, 0);
}

void OFCSeatCards::RefreshCardImage() const {
    for (const OFCCard* card : Root().GetBehavioursInChildren<OFCCard>())
        card->RefreshImage();
}

// Of two cards at equal depth the higher deal index wins, because the comparison accepts a tie.
std::optional<int> OFCSeatCards::DealtCardAt(QPointF point) const {
    std::optional<int> found;
    for (int index = 0; index < std::ssize(_ofcCard); ++index)
        if (const OFCCard& card = DealtCard(index);
            card.Root().IsActiveSelf() && card.Root().Contains(point) &&
            (!found || card.GetDepthIndex() >= DealtCard(*found).GetDepthIndex()))
            found = index;
    return found;
}

namespace {

double Distance(const Node& slot, QPointF point) {
    return QLineF(slot.Position(), point).length();
}

// Among the first count slots.
template <class Slots>
std::optional<int> NearestSlot(const Slots& slots, QPointF point, int count) {
    std::optional<int> nearest;
    // The count is also held to the number of slots there are, so a larger deal cannot index past
    // the list.
    for (int slot = 0; slot < std::min<int>(count, std::ssize(slots)); ++slot)
        if (Distance(slots[slot], point) < kSnapDistance &&
            (!nearest || Distance(slots[slot], point) < Distance(slots[*nearest], point)))
            nearest = slot;
    return nearest;
}

} // namespace

std::optional<int> OFCSeatCards::BoardSlotAt(QPointF point) const {
    return NearestSlot(_cardDeckPos, point, kSlotCount);
}

std::optional<int> OFCSeatCards::HandSlotAt(QPointF point, int count) const {
    return NearestSlot(_dealCardDeckPos, point, count);
}

// Takes the first free slot in reach, not the nearest: with slots 0 and 1 at distances 40 and 10
// and both free, this gives 0 where HandSlotAt gives 1.
std::optional<int> OFCSeatCards::FreeHandSlotAt(QPointF point, int count, const std::vector<int>& taken) const {
    for (int slot = 0; slot < std::min<int>(count, std::ssize(_dealCardDeckPos)); ++slot)
        if (Distance(_dealCardDeckPos[slot], point) < kSnapDistance && !Holds(taken, slot))
            return slot;
    return std::nullopt;
}
