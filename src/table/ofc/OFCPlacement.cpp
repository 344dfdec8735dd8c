/*
 * Derives every view of a seat's cards from two things copied out of its record: the confirmed
 * board and the open deal. SlotOf turns a card's position number into a slot, and the hand, row,
 * board and pending-move queries all build on it. Nothing is cached, so each call works the answer
 * out afresh.
 */
#include "table/ofc/OFCPlacement.h"

#include <numeric>

#include <algorithm>

using namespace OFCRules;

OFCPlacement::OFCPlacement(const OFCCardRecord& record)
    : isFantasyLand(record._isFantland), _confirmed(ToBoard(record._rPCard.CardAry)), _deal(record._dealCardList) {
    _deal.resize(std::min<size_t>(_deal.size(), gcs_gmOF::max_deal_card_count));
    for (gcs_gmOF::P_Deal_Card& card : _deal)
        if (!IsFaceUp(card._cardVal))
            card._cardVal = kHidden;
}

int OFCPlacement::SlotOf(int dealIndex) const {
    // Position numbers count from 1: number 1 is slot 0, and kSlotCount is the last slot. Zero or
    // anything larger means the hand, so a slot from here is a valid board index.
    const int number = _deal[dealIndex]._toPCardPosNum;
    return number >= 1 && number <= kSlotCount ? number - 1 : kInHand;
}

std::vector<int> OFCPlacement::InOrder(E_SORT_TYPE order) const {
    std::vector<int> cards(DealCount());
    std::iota(cards.begin(), cards.end(), 0);
    if (isFantasyLand)
        std::ranges::sort(cards, {}, [&](int index) {
            const int value = ValueOf(index);
            // By number, cards of equal remainder fall back on the full value; by suits the first
            // key is 0 throughout and the value alone decides.
            return std::pair(order == E_SORT_TYPE::Sort_Number ? value % _e_card::CARD_ONE_SUIT_CARD_CNT : 0, value);
        });
    return cards;
}

std::vector<int> OFCPlacement::Hand(E_SORT_TYPE order) const {
    std::vector<int> hand = InOrder(order);
    std::erase_if(hand, [this](int index) { return SlotOf(index) != kInHand; });
    return hand;
}

std::vector<int> OFCPlacement::InRow(int row) const {
    std::vector<int> cards;
    for (int index = 0; index < DealCount(); ++index)
        if (SlotOf(index) != kInHand && RowOf(SlotOf(index)) == row)
            cards.push_back(index);
    std::ranges::sort(cards, {}, [this](int index) { return SlotOf(index); });
    return cards;
}

Board OFCPlacement::CurrentBoard() const {
    Board board = _confirmed;
    for (int index = 0; index < DealCount(); ++index)
        if (SlotOf(index) != kInHand)
            board[SlotOf(index)] = ValueOf(index);
    return board;
}

std::vector<int> OFCPlacement::FreeSlots(int row) const {
    std::vector<int> slots;
    for (int slot = FirstSlot(row); slot < FirstSlot(row) + RowSize(row); ++slot)
        if (IsFree(slot))
            slots.push_back(slot);
    return slots;
}

std::vector<gcs_gmOF::P_Change_Card> OFCPlacement::Pending(const std::vector<int>& order) const {
    std::vector<gcs_gmOF::P_Change_Card> moves;
    const auto add = [&](int index) {
        const bool isNamed =
            std::ranges::any_of(moves, [&](const auto& move) { return move._fromDealCardIdx == index; });
        // The order may hold stale or repeated indexes: those outside the deal, in the hand or
        // already listed are passed over.
        if (index >= 0 && index < DealCount() && SlotOf(index) != kInHand && !isNamed)
            moves.push_back({static_cast<uint8_t>(index), _deal[index]._toPCardPosNum});
    };
    for (const int index : order)
        add(index);
    for (int index = 0; index < DealCount(); ++index)
        add(index);
    return moves;
}

bool OFCPlacement::IsComplete() const {
    // An empty deal is never complete, whatever count the rules give for it.
    return !_deal.empty() && std::ssize(Pending()) >= CardsToPlace(DealCount(), isFantasyLand);
}
