#pragma once

#include "table/core/seats/PlayerSeat.h"
#include "table/ofc/FantasyLandController.h"
#include "table/ofc/OFCMoveCardController.h"
#include "table/ofc/OFCSeatCards.h"
#include "table/ofc/OFCSeatUIController.h"

class OFCGameTable;

// A seat of an Open-face Chinese table (ui/Table/Ofc/BoardSeat.qml). Messages and the player's moves change the seat's
// record, and the view is then drawn from that. Only the seat nearest the player has the controls (NearSeat.qml).
class OFCPlayerSeat final : public PlayerSeat {
public:
    void Initialize(int64_t gcKey, int displaySeatIndex, _e_game_limit gameLimit, DataManager::SeatRingType ringType,
                    const Node& foldCardDest) override;
    void Reset() override;
    void Refresh(double delay = 0) override;
    // The row labels too.
    void RefreshCardImage();

    // What the server says: OFCPlayerSeat.cpp. Without a record these do nothing.
    void ShowFantasyLandUI(bool show);
    void DealCardDealing(const std::vector<gcs_gmOF::P_Deal_Card>& dealCardList);
    void SetMyTurn();
    bool IsMyTurn() const;
    // Another player's move.
    void SetMoveCard(const gcs_gmOF::P_Change_Card& move);
    void SetConfirmOk();
    void SetConfirmCard(const gcs_gmOF::P_Arrange_Card_Confirm_INFO& info);
    void SetResult(const gcs_gmOF::P_Result_INFO::SeatData& result);
    void ShowRebuyUI(bool show);
    // From the timer: the marker stays until a timer of another kind or the seat's reset, whatever ends the turn.
    void ShowDisconnectUI(bool show);

    // What the player does: OFCPlayerSeatPlacing.cpp. Cards are deal indexes, and every move is sent at once.
    // The placement is empty unless the player has a deal here that is not yet confirmed.
    std::optional<OFCPlacement> GetOpenDeal() const;
    OFCSeatCards& GetCards() const { return *_cards; }
    const std::vector<int>& GetChoice() const { return _look.chosen; }
    void ChangeChoiceCard(const std::vector<int>& cards);
    // A street's cards are chosen one at a time, a fantasy land's in any number.
    void ToggleChoice(int card);
    // The cards that the pointer holds; the others lie where the record has them.
    void SetCarried(const std::vector<int>& cards);
    // Several cards fill the free slots of that slot's row. What cannot be done moves nothing.
    void PlaceOnSlot(std::vector<int> cards, int slot);
    void ReturnToHand(std::vector<int> cards);
    // A street's card dropped at that point takes the first free hand slot near it; with none it stays.
    void ReturnToHandSlot(int card, QPointF point);
    bool CanReturnToHand() const;
    void ConfirmRow(int row);
    void CancelRow(int row);
    void SetSortType(E_SORT_TYPE order);

private:
    void Awake() override;
    OFCGameTable* GetTable() const;
    void Forget();
    void EndTurn(SeatInfo& seat);
    OFCSeatCards::Look LookNow() const;
    void DrawCards();
    void DrawControls();
    void DrawMarkers();

    void Move(int card, int slot);
    // The deal's cards in that row, in the order they came to it.
    std::vector<int> RowInJoinOrder(const OFCPlacement& deal, int row) const;
    std::vector<int> TakenHandSlots(const OFCPlacement& deal) const;
    void ShowNotice(const QString& term) const;
    void OnClickCardConfirm();
    void OnClickEmptySeat() override;
    void OnClickImBack();

    UI_FIELD(OFCSeatCards, _cards);
    UI_FIELD(OFCSeatUIController, _SeatUIController);
    UI_FIELD(Node, _goEmptyUI);
    UI_FIELD(Node, _transformCardDealingOrigin);
    UI_OPTIONAL(OFCMoveCardController, _moveCardController);
    UI_OPTIONAL(FantasyLandController, _FantasyLandController);
    UI_OPTIONAL(Button, _goConfirmButton);
    UI_OPTIONAL(Button, _goImBackButton);

    std::weak_ptr<SeatInfo> _drawnSeat;
    OFCSeatCards::Look _look;
    std::vector<int> _placingOrder; // the deal's cards on the board, by deal index, as the server was told of them
    std::vector<int> _joinOrder;    // the same cards in the order each last came to its slot
    // The server has accepted the deal, and its board has yet to come. The cards stay still meanwhile: a move now
    // would show a board that the server no longer takes.
    bool _isConfirmed = false;
    bool _isRebuy = false;
    bool _isDisconnect = false;
    bool _hasResult = false;
};
