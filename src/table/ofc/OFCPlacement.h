#pragma once

#include "poker/OFCRules.h"
#include "protocol/table/OfcMessages.h"

using OFCCardRecord = gcs_gmOF::P_Table_Data_INFO::SeatData;

enum class E_SORT_TYPE { Sort_Suits, Sort_Number };

// Where one seat's cards are, read from its record. The record is the only store of that: the slots that are taken,
// the pending moves and the hand all follow from it, so they cannot disagree.
//
// A card of the open deal is named by its deal index, and a slot by its index from 0.
class OFCPlacement {
public:
    static constexpr int kInHand = -1;

    explicit OFCPlacement(const OFCCardRecord& record);

    int DealCount() const { return static_cast<int>(_deal.size()); }
    uint16_t ValueOf(int dealIndex) const { return _deal[dealIndex]._cardVal; }
    int SlotOf(int dealIndex) const;
    // The whole deal, in deal order, or for fantasy land in that order.
    std::vector<int> InOrder(E_SORT_TYPE order) const;
    // The same, of the cards in the hand.
    std::vector<int> Hand(E_SORT_TYPE order) const;
    // The deal's cards in that row, from the left.
    std::vector<int> InRow(int row) const;

    const OFCRules::Board& ConfirmedBoard() const { return _confirmed; }
    // With the deal's cards where they lie now.
    OFCRules::Board CurrentBoard() const;
    bool IsFree(int slot) const { return CurrentBoard()[slot] == OFCRules::kEmpty; }
    std::vector<int> FreeSlots(int row) const;

    // One move for each card of the deal that lies on the board: first those of the order given, in that order, then
    // the others in deal order.
    std::vector<gcs_gmOF::P_Change_Card> Pending(const std::vector<int>& order = {}) const;
    // The deal has put as many cards on the board as it may.
    bool IsComplete() const;

    const bool isFantasyLand;

private:
    OFCRules::Board _confirmed;
    std::vector<gcs_gmOF::P_Deal_Card> _deal;
};
