/*
 * Applies the server's messages to the seat's record and redraws the seat from it. A deal opens
 * with DealCardDealing, other players' moves arrive through SetMoveCard, SetConfirmOk freezes the
 * cards, SetConfirmCard replaces the deal with the confirmed board, and SetResult closes the hand.
 * What the record does not hold, such as the choice, the carried cards and the marker flags, lives
 * in this view and is dropped by Forget. Handlers change the record and flags first and draw last,
 * since drawing reads both.
 */
#include "table/ofc/OFCPlayerSeat.h"

#include "boot/device/SoundManager.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/records/SeatInfo.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/TimeBank.h"
#include "table/ofc/OFCGameTable.h"

REGISTER_BEHAVIOUR(OFCPlayerSeat);

using State = gcs_gmOF::_e_state;

void OFCPlayerSeat::Awake() {
    PlayerSeat::Awake();
    _goConfirmButton.OnClick(this, &OFCPlayerSeat::OnClickCardConfirm);
    _goImBackButton.OnClick(this, &OFCPlayerSeat::OnClickImBack);
    if (_moveCardController)
        _moveCardController->Initialize(*this);
    if (_FantasyLandController)
        _FantasyLandController->Initialize(*this);
}

void OFCPlayerSeat::Initialize(int64_t gcKey, int displaySeatIndex, _e_game_limit gameLimit,
                               DataManager::SeatRingType ringType, const Node&) {
    Root().SetName(QString("Board_%1").arg(displaySeatIndex));
    PlayerSeat::Initialize(gcKey, displaySeatIndex, gameLimit, ringType, {});
}

// Looked up on each call and null when the seat is not under a table, so callers check it.
OFCGameTable* OFCPlayerSeat::GetTable() const {
    return Root().GetBehaviourInParents<OFCGameTable>();
}

void OFCPlayerSeat::Reset() {
    PlayerSeat::Reset();
    Forget();
    DrawMarkers();
}

// Drops what the view knows beyond the record.
void OFCPlayerSeat::Forget() {
    // The sort order is the one part of the look that outlives a change of record; the rest goes
    // back to its defaults.
    _look = {.isMySeat = IsMySeat(), .order = _look.order};
    _isConfirmed = _isRebuy = _isDisconnect = _hasResult = false;
    _placingOrder.clear();
    _joinOrder.clear();
    if (_moveCardController)
        _moveCardController->Reset();
    _cards->Reset();
    DrawControls();
}

// The same record keeps its choice and its drag, so somebody else's sitting down does not disturb the player.
void OFCPlayerSeat::Refresh(double) {
    if (!GetTable())
        return;
    PlayerSeat::Refresh(0);
    const auto seat = GetSeatInfo();
    // The exchange stores the new record while comparing the old one. A record that has gone locks
    // to null and so counts as a change, while an empty seat needs the second test, because null
    // equals null. Forgetting comes before the drawing below, so one player's choice or flags
    // never show on another's record.
    if (std::exchange(_drawnSeat, seat).lock() != seat || !seat)
        Forget();
    _goEmptyUI.SetActive(!seat && !_goEmptyState.IsActiveSelf());
    // This table shows the badges at club tables too.
    if (const auto player = seat && !seat->IsEmpty() ? seat->userInfo : nullptr) {
        _goAmbassador.SetActive(player->userLabel == _e_client_label::_e_client_labelAmbassador);
        _goTeamPro.SetActive(player->userLabel == _e_client_label::_e_client_labelTeamPro);
    }
    DrawCards();
    DrawMarkers();
}

OFCSeatCards::Look OFCPlayerSeat::LookNow() const {
    // A copy, so that the end of the hand is read from the table at each draw and never goes stale
    // in _look.
    OFCSeatCards::Look look = _look;
    const OFCGameTable* table = GetTable();
    look.isHandOver = table && table->GetState() == State::end;
    return look;
}

void OFCPlayerSeat::RefreshCardImage() {
    _cards->RefreshCardImage();
    DrawCards();
}

void OFCPlayerSeat::DrawCards() {
    if (const auto seat = GetSeatInfo())
        _cards->Draw(seat->ofcCardInfo, LookNow());
    DrawControls();
}

void OFCPlayerSeat::DrawControls() {
    // Everything here hangs on the open deal: with none, the confirm button hides and the move
    // controller goes inactive. Call this after any change to the deal, the choice or
    // _isConfirmed.
    const std::optional<OFCPlacement> deal = GetOpenDeal();
    _goConfirmButton.SetActive(deal && deal->IsComplete());
    if (_moveCardController)
        _moveCardController->SetActive(deal.has_value());
    if (_FantasyLandController)
        _FantasyLandController->Show(deal, _look.chosen.size(), _look.order);
    if (const OFCGameTable* table = GetTable())
        table->RefreshSitoutButton();
}

void OFCPlayerSeat::DrawMarkers() {
    const auto seat = GetSeatInfo();
    _goImBackButton.SetActive(seat && seat->isMySeat && seat->IsSitout());
    const OFCGameTable* table = GetTable();
    // Only an occupied seat goes further, as the chips below are read through userInfo. The button
    // above is set first, so it follows the sit-out state even when the markers are cleared.
    if (!seat || seat->IsEmpty() || seat->IsReserve() || !table)
        return _SeatUIController->Show({});

    const State state = table->GetState();
    // A result tells the final foul, also when it comes before the hand's end.
    const bool isDealing = state > State::intro && state != State::end && !_hasResult;
    const OFCCardRecord& record = seat->ofcCardInfo;
    // One record flag feeds two foul markers. With isFoul set between intro and end, the seat
    // shows isAlreadyFoul; once SetResult has run, the same flag shows as isFoul. The player's own
    // seat gets no fantasy-land marker.
    const OFCSeatUIController::Markers markers{.isDisconnect = _isDisconnect,
                                               .isRebuy = _isRebuy,
                                               .isSitOut = seat->IsSitout(),
                                               .isTimeOut = seat->isTimeout,
                                               .isFoul = record.isFoul && !isDealing,
                                               .isAlreadyFoul = record.isFoul && isDealing,
                                               .isFantasyLand = record._isFantland && !seat->isMySeat,
                                               .isNextFantasyLand = seat->isNextFantasyLand};
    _SeatUIController->Show(markers);
    if (PlayerStatusPanel* panel = GetPlayerStatusPanel()) {
        panel->DisplayChips(GetGCKey(), seat->userInfo->GetChip());
        // The chips give way whenever a state marker is on show.
        panel->ShowChips(markers.States().isEmpty());
    }
}

void OFCPlayerSeat::ShowRebuyUI(bool show) {
    _isRebuy = show;
    DrawMarkers();
}

void OFCPlayerSeat::ShowDisconnectUI(bool show) {
    _isDisconnect = show;
    DrawMarkers();
}

void OFCPlayerSeat::ShowFantasyLandUI(bool show) {
    const OFCGameTable* table = GetTable();
    if (const auto seat = GetSeatInfo(); seat && table)
        seat->ofcCardInfo._isFantland = show && table->GetState() != State::end;
    DrawMarkers();
}

void OFCPlayerSeat::DealCardDealing(const std::vector<gcs_gmOF::P_Deal_Card>& dealCardList) {
    const auto seat = GetSeatInfo();
    if (!seat)
        return;
    // An oversized deal is refused before the record is touched, so the earlier deal stays as it
    // was.
    if (dealCardList.size() > gcs_gmOF::max_deal_card_count)
        return JQDebug::LogErr("OFCPlayerSeat", "A deal of {0} cards", dealCardList.size());
    seat->ofcCardInfo._dealCardList = dealCardList;
    seat->isMyTurn = true;
    _isConfirmed = false;
    // These lists, the choice and the pointer's drag all name cards by deal index. Left over from
    // the last deal, they would point at different cards in this one, so they are emptied before
    // anything is drawn.
    _placingOrder.clear();
    _joinOrder.clear();
    _look.chosen.clear();
    _look.carried.clear();
    _look.handSlot.clear();
    if (_moveCardController)
        _moveCardController->Reset();
    _cards->Deal(seat->ofcCardInfo, LookNow(), _transformCardDealingOrigin.Position());
    DrawControls();
    // Every card after the first has a sound of its own, all of them as the deal arrives. Another player's fantasy
    // land is laid as a board of 13.
    const bool isCovered = seat->ofcCardInfo._isFantland && !seat->isMySeat;
    const size_t cards = isCovered ? std::min<size_t>(dealCardList.size(), OFCRules::kSlotCount) : dealCardList.size();
    if (const OFCGameTable* table = GetTable(); table && table->IsShow())
        for (size_t i = 1; i < cards; ++i)
            SoundManager::Instance().PlaySound(Sound::Deal);
}

void OFCPlayerSeat::SetMyTurn() {
    if (const auto seat = GetSeatInfo())
        seat->isMyTurn = true;
    DrawMarkers();
}

bool OFCPlayerSeat::IsMyTurn() const {
    const auto seat = GetSeatInfo();
    return seat && seat->isMyTurn;
}

void OFCPlayerSeat::SetMoveCard(const gcs_gmOF::P_Change_Card& move) {
    const auto seat = GetSeatInfo();
    // The player's own move can come back after a later one the player made, and writing it into the record would
    // put the card back where it was, in the view and in the confirm.
    if (!seat || seat->isMySeat)
        return;
    std::vector<gcs_gmOF::P_Deal_Card>& deal = seat->ofcCardInfo._dealCardList;
    // Position 0 is allowed and takes the card back to the hand. Positions count from 1, so
    // kSlotCount itself is still a slot, while a card index must be below the deal's size.
    if (move._fromDealCardIdx >= deal.size() || move._pcardPosNum > OFCRules::kSlotCount)
        return JQDebug::LogErr("OFCPlayerSeat", "No such move: card [{0}] to slot [{1}]", int{move._fromDealCardIdx},
                               int{move._pcardPosNum});
    deal[move._fromDealCardIdx]._toPCardPosNum = move._pcardPosNum;
    DrawCards();
}

// Shared by both confirms and the result. It changes the record and the look without drawing the
// cards, so the caller has to draw afterwards. The button's timer belongs to the whole table, so
// only the player's own seat may hide it.
void OFCPlayerSeat::EndTurn(SeatInfo& seat) {
    seat.isMyTurn = false;
    seat.SetTime(0, _e_time::none);
    if (TimeBank* timer = GetTimeBank())
        timer->Stop();
    _look.chosen.clear();
    _look.carried.clear();
    const OFCGameTable* table = GetTable();
    if (MultiTableButton* button = table ? table->GetMultiTableButton() : nullptr; button && seat.isMySeat)
        button->ShowTimer(false);
}

void OFCPlayerSeat::SetConfirmOk() {
    const auto seat = GetSeatInfo();
    if (!seat)
        return;
    EndTurn(*seat);
    // The deal stays in the record so its cards remain visible; this flag alone closes it to the
    // player until SetConfirmCard brings the board.
    _isConfirmed = true;
    DrawCards();
}

void OFCPlayerSeat::SetConfirmCard(const gcs_gmOF::P_Arrange_Card_Confirm_INFO& info) {
    const auto seat = GetSeatInfo();
    if (!seat)
        return;
    // A card still held when the time runs out is let go where it was, not dropped: a move sent now would name a
    // card by its index in a deal that the server has closed, and a server already waiting on this seat's next deal
    // would take it for a card of that one.
    EndTurn(*seat);
    OFCCardRecord& record = seat->ofcCardInfo;
    // The exchange empties the deal while its old cards are walked. On the player's own seat, a
    // dealt card missing from the confirmed board is a discard: of three dealt with two on the
    // board, the third is added. For other seats nothing is noted.
    for (const gcs_gmOF::P_Deal_Card& card : std::exchange(record._dealCardList, {}))
        if (seat->isMySeat && std::ranges::count(info.pcard.CardAry, card._cardVal) == 0)
            record.discardCardList.push_back(card._cardVal);
    record._rPCard = info.pcard;
    record.isFoul = info.isFoul;
    record.prevConfirmCardList = info.prevConfirmCardList;
    seat->isTimeout = info.isTimeout;
    _cards->Confirm(record, LookNow());
    DrawControls();
    DrawMarkers();
}

void OFCPlayerSeat::SetResult(const gcs_gmOF::P_Result_INFO::SeatData& result) {
    const auto seat = GetSeatInfo();
    if (!seat)
        return;
    EndTurn(*seat);
    OFCCardRecord& record = seat->ofcCardInfo;
    record._rPCard = result.pcard;
    record._dealCardList.clear();
    record.prevConfirmCardList.clear();
    record._isFantland = false;
    record.isFoul = result.isFoul;
    seat->isNextFantasyLand = result.isFantlandNextHand;
    // Set before the markers are drawn, so a foul shows as final even if the table has not reached
    // its end state. It lasts until Forget.
    _hasResult = true;
    DrawCards();
    DrawMarkers();
}

void OFCPlayerSeat::OnClickEmptySeat() {
    UIUtil::PlayClick();
    PlayerSeat::OnClickEmptySeat();
}

void OFCPlayerSeat::OnClickImBack() {
    const auto seat = GetSeatInfo();
    if (!seat || !IsMySeat())
        return;
    UIUtil::PlayClick();
    // Only a request: the seat's record is not changed here, so the button stays until a later
    // redraw finds the seat no longer sitting out.
    NetworkManager::Instance().game_P_Seat_REQ(GetGCKey(), 0, static_cast<int8_t>(seat->realSeatIndex), SD_SITOUT,
                                               _e_gps::none, 0, 0);
}
