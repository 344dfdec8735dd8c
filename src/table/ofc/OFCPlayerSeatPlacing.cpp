// The player's own moves. The client only keeps them within the deal's limits; the server judges the board.

#include "framework/UIUtil.h"
#include "table/ofc/OFCPlayerSeat.h"

#include "engine/services/Terms.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/SeatInfo.h"
#include "table/ofc/OFCGameTable.h"

using namespace OFCRules;

namespace {

constexpr double kNoticeTime = 3;

} // namespace

std::optional<OFCPlacement> OFCPlayerSeat::GetOpenDeal() const {
    const auto seat = GetSeatInfo();
    if (!seat || !seat->isMySeat || _isConfirmed || seat->ofcCardInfo._dealCardList.empty())
        return std::nullopt;
    return OFCPlacement(seat->ofcCardInfo);
}

void OFCPlayerSeat::ChangeChoiceCard(const std::vector<int>& cards) {
    _look.chosen = cards;
    DrawCards();
}

void OFCPlayerSeat::ToggleChoice(int card) {
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    if (!deal || (deal->isFantasyLand && deal->SlotOf(card) != OFCPlacement::kInHand))
        return;
    if (std::erase(_look.chosen, card) == 0) {
        if (!deal->isFantasyLand)
            _look.chosen.clear();
        _look.chosen.push_back(card);
    }
    DrawCards();
}

void OFCPlayerSeat::SetCarried(const std::vector<int>& cards) {
    _look.carried = cards;
    DrawCards();
}

// A card that moves on keeps its place in the order; one that comes back leaves it.
void OFCPlayerSeat::Move(int card, int slot) {
    const gcs_gmOF::P_Change_Card move{static_cast<uint8_t>(card), static_cast<uint8_t>(slot + 1)};
    OFCCardRecord& record = GetSeatInfo()->ofcCardInfo;
    std::vector<int> order;
    for (const gcs_gmOF::P_Change_Card& pending : OFCPlacement(record).Pending(_placingOrder))
        order.push_back(pending._fromDealCardIdx);
    if (slot == OFCPlacement::kInHand)
        std::erase(order, card);
    else if (std::ranges::count(order, card) == 0)
        order.push_back(card);
    _placingOrder = std::move(order);
    std::erase(_joinOrder, card);
    if (slot != OFCPlacement::kInHand) {
        _joinOrder.push_back(card);
        _look.handSlot.erase(card);
    }
    record._dealCardList[card]._toPCardPosNum = move._pcardPosNum;
    NetworkManager::Instance().gameofc_Arrange_Card_Change_REQ(GetGCKey(), move);
}

void OFCPlayerSeat::PlaceOnSlot(std::vector<int> cards, int slot) {
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    if (!deal || cards.empty() || !deal->IsFree(slot))
        return;
    // One card goes where it is dropped, in fantasy land too. Several fill the row from its left end: its free slots,
    // not only those from its first slot on, so that a drop that has room for every card leaves none in the hand.
    const std::vector<int> slots = cards.size() == 1 ? std::vector{slot} : deal->FreeSlots(RowOf(slot));
    if (cards.size() > slots.size())
        return ShowNotice("ofc_game_cards_over_placed");
    if (deal->IsComplete() && deal->SlotOf(cards.front()) == OFCPlacement::kInHand)
        return ShowNotice("ofc_game_2cards_over");
    for (size_t i = 0; i < cards.size(); ++i)
        Move(cards[i], slots[i]);
    ChangeChoiceCard({});
}

bool OFCPlayerSeat::CanReturnToHand() const {
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    return deal && (deal->isFantasyLand || GetTable()->GetState() != gcs_gmOF::_e_state::deal_1st);
}

void OFCPlayerSeat::ReturnToHand(std::vector<int> cards) {
    if (!CanReturnToHand())
        return;
    const OFCPlacement deal = *GetOpenDeal();
    std::erase_if(cards, [&](int card) { return deal.SlotOf(card) == OFCPlacement::kInHand; });
    for (const int card : cards)
        Move(card, OFCPlacement::kInHand);
    if (!cards.empty())
        ChangeChoiceCard({});
}

std::vector<int> OFCPlayerSeat::TakenHandSlots(const OFCPlacement& deal) const {
    std::vector<int> taken;
    for (const int card : deal.Hand(_look.order)) {
        const auto dropped = _look.handSlot.find(card);
        taken.push_back(dropped != _look.handSlot.end() ? dropped->second : card);
    }
    return taken;
}

// A card of the hand may change its slot too, which the server is told like any move.
void OFCPlayerSeat::ReturnToHandSlot(int card, QPointF point) {
    if (!CanReturnToHand())
        return;
    const OFCPlacement deal = *GetOpenDeal();
    const std::optional<int> slot = _cards->FreeHandSlotAt(point, deal.DealCount(), TakenHandSlots(deal));
    if (!slot)
        return;
    Move(card, OFCPlacement::kInHand);
    _look.handSlot[card] = *slot;
    ChangeChoiceCard({});
}

// The cards in the order they came to the row: those restored with their deal first, in the order the hand is sorted
// in as they are restored, then those placed since.
std::vector<int> OFCPlayerSeat::RowInJoinOrder(const OFCPlacement& deal, int row) const {
    std::vector<int> cards = deal.InRow(row);
    const std::vector<int> sorted = deal.InOrder(_look.order);
    std::ranges::sort(cards, {}, [&](int card) {
        const auto joined = std::ranges::find(_joinOrder, card);
        if (joined != _joinOrder.end())
            return std::pair(1, joined - _joinOrder.begin());
        return std::pair(0, std::ranges::find(sorted, card) - sorted.begin());
    });
    return cards;
}

// Lays the row out again from its left end, in the order its cards came to it and with the chosen cards after them.
void OFCPlayerSeat::ConfirmRow(int row) {
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    if (!deal || _look.chosen.size() > deal->FreeSlots(row).size())
        return;
    std::vector<int> cards = RowInJoinOrder(*deal, row);
    cards.insert(cards.end(), _look.chosen.begin(), _look.chosen.end());
    for (int i = 0; i < std::ssize(cards); ++i)
        Move(cards[i], FirstSlot(row) + i);
    ChangeChoiceCard({});
}

void OFCPlayerSeat::CancelRow(int row) {
    if (const std::optional<OFCPlacement> deal = GetOpenDeal())
        ReturnToHand(RowInJoinOrder(*deal, row));
}

void OFCPlayerSeat::SetSortType(E_SORT_TYPE order) {
    _look.order = order;
    ChangeChoiceCard({});
}

void OFCPlayerSeat::ShowNotice(const QString& term) const {
    const OFCGameTable* table = GetTable();
    if (TablePopupController* popups = table ? table->GetTablePopupController() : nullptr)
        popups->ShowNoticeMessage(Terms::Get(term), kNoticeTime, NoticeMessageType::Simple);
}

void OFCPlayerSeat::OnClickCardConfirm() {
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    if (!deal)
        return;
    UIUtil::PlayClick();
    NetworkManager::Instance().gameofc_Arrange_Card_Confirm_REQ(GetGCKey(), deal->Pending(_placingOrder));
}
