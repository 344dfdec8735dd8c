/*
 * Switches one panel between the action row, the bet sizing, the pre-selection boxes and nothing,
 * and turns taps into requests to the server. The stored prompt stands for the turn: BeginTurn
 * sets it and lets a ticked box answer, ShowTurn puts up the buttons, and EndTurn clears it.
 * SetControls alone changes _controlType, together with the parts it stands for. Requests about
 * options, sitting out and showing cards go out only while the player has a seat at the table.
 */
#include "table/actions/panel/NHPLOInputController.h"

#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/widgets/Deferred.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/view/GameTableController.h"
#include "table/core/view/NHPLOGameTable.h"

REGISTER_BEHAVIOUR(NHPLOInputController);

namespace {

std::shared_ptr<SeatInfo> MySeat(const GameTable& view) {
    const auto table = view.GetTableInfo();
    return table ? table->GetMySeatInfo() : nullptr;
}

// Leaves out invalid and face-down cards, so the result can be shorter than the hand, or empty.
std::vector<uint16_t> KnownCards(const SeatInfo& seat) {
    std::vector<uint16_t> values;
    for (const Card& card : seat.holeCards)
        if (card.IsVaild() && !card.IsBack())
            values.push_back(card.Value());
    return values;
}

} // namespace

void NHPLOInputController::Awake() {
    _actionControls->SetInputController(this);
    // The request asks for the opposite of what the toggle shows now; the tap itself does not move
    // the toggle.
    _buttonSitout.OnClick(this, [this] { RequestOption(ChangeType_t::SitoutNextHand, !IsCheckedSitout()); });
    _buttonWaitForBB.OnClick(this, [this] { RequestOption(ChangeType_t::WaitForBB, !IsCheckedWaitForBB()); });
    _toggleSitout.OnChanged(this, &NHPLOInputController::OnValueChangeSitout);
    _buttonComeback.OnClick(this, &NHPLOInputController::OnClickComeback);
    _buttonShowCard.OnClick(this, &NHPLOInputController::OnClickShowCard);
    _buttonRabbitHunting.OnClick(this, [this] { View()->OnClickRabbitHunting(); });
    _buttonShop.OnClick(this, [this] { View()->OnClickIngameShopButton(); });
    _buttonLiveEvent.OnClick(this, [this] { View()->OnClickLiveEvent(); });
    _buttonRakeRace.OnClick(this, [this] { View()->OnClickRakeRace(); });
}

void NHPLOInputController::OnApplicationPause(bool paused) {
    if (paused)
        _buttonWaitForBB.SetActive(false);
}

NHPLOGameTable* NHPLOInputController::View() const {
    if (!_view)
        _view = Root().GetBehaviourInParents<NHPLOGameTable>();
    return _view;
}

BettingControls* NHPLOInputController::Betting() {
    if (_bettingControls)
        return _bettingControls;
    // Without content the pointer stays null, and the next call tries again, so callers have to
    // check the result.
    _bettingControls = Deferred::Content<BettingControls>(_bettingPart);
    if (!_bettingControls)
        return nullptr;
    // Shown only once it is set, as before it was made.
    _bettingControls->SetActive(false);
    _bettingPart.SetActive(true);
    _bettingControls->SetInputController(this);
    return _bettingControls;
}

void NHPLOInputController::SetControls(InputController type) {
    _controlType = type;
    _actionControls->SetActive(type == InputController::Action || type == InputController::Betting);
    // Controls that were never made need no hiding. The second test keeps a mere switch to another
    // mode from making them.
    if (type == InputController::Betting || _bettingControls)
        if (BettingControls* betting = Betting())
            betting->SetActive(type == InputController::Betting);
    _reserveControls->SetActive(type == InputController::Reserve);
}

// The prompt stays: when playback lags, a hand's reset is played after its first prompt has arrived.
void NHPLOInputController::Reset() {
    // The answered-ahead flag is left alone, like the prompt: a turn that a box has answered stays
    // answered through the reset.
    _actionControls->ShowButtons(false);
    _reserveControls->Reset();
    SetControls(InputController::None);
    ShowRabbitHuntingButton(false);
    ShowShowCardButton(false);
    _toggleSitout.SetOn(false);
    _isPlayShowCard = false;
}

void NHPLOInputController::DropPreselection() {
    _reserveControls->Reset();
    if (_controlType == InputController::Reserve)
        SetControls(InputController::None);
}

// With the check box ticked and no bet to face, the answer is CO_BTN_CHECK with amount 0: it is
// sent as ReserveBtn, the flag is set, and ShowTurn then shows nothing. With no answer the flag is
// false, and the prompt waits for ShowTurn.
bool NHPLOInputController::BeginTurn(const P_Select_CMD& prompt) {
    _prompt = prompt;
    const std::optional<ReserveControls::Answer> answer = _reserveControls->DoReserveAction(prompt._rSelect);
    _isAnsweredAhead = answer.has_value();
    // The boxes go at once, since a tick from here on would answer the next turn instead of this one.
    SetControls(InputController::None);
    if (answer)
        SendActionSelect(_e_bet_action::ReserveBtn, answer->action, answer->betChip);
    return _isAnsweredAhead;
}

// An open sizing panel is left as it is, so a call in the middle of sizing does not throw the
// player back to the row.
void NHPLOInputController::ShowTurn() {
    const auto seat = MySeat(*View());
    if (!seat || seat->IsSitout())
        return;
    // A turn that a box has answered leaves nothing to choose: the row would still hold the last turn's buttons, whose
    // taps would answer this turn a second time.
    if (_prompt && !_isAnsweredAhead && _controlType != InputController::Betting)
        ShowActions(*_prompt);
}

void NHPLOInputController::ReopenTurn() {
    // Clearing the flag is what lets ShowTurn through. For a turn answered by hand nothing happens
    // here, since sending did not take the buttons away.
    if (std::exchange(_isAnsweredAhead, false))
        ShowTurn();
}

void NHPLOInputController::EndTurn() {
    _prompt.reset();
    SetControls(InputController::None);
}

void NHPLOInputController::OfferShowCards() {
    // This offer is not kept in _prompt, so IsMyTurn does not count it as a turn and ShowTurn
    // cannot bring it back.
    P_Select_CMD offer;
    offer._rSelect._int_btnFlags = CO_BTN_SHOWCARDS | CO_BTN_YOUWONDONTSHOW;
    ShowActions(offer);
}

// The offer to show one's cards comes also to a seat that is sitting out the next hands.
void NHPLOInputController::ShowActions(const P_Select_CMD& prompt) {
    const auto table = View()->GetTableInfo();
    if (const auto seat = table ? table->GetMySeatInfo() : nullptr) {
        // The seat's record takes the same flags as the row, so the two describe one offer.
        seat->selectFlag = prompt._rSelect._int_btnFlags;
        _actionControls->Set(prompt._rSelect, table->moneyType);
        if (prompt._rSelect._int_btnFlags & CO_BTN_SHOWCARDS)
            ShowShowCardButton(true);
    }
    SetControls(InputController::Action);
}

void NHPLOInputController::SendActionSelect(_e_bet_action kind, _e_select_flag action, int64_t betChip) const {
    if (const auto table = View()->GetTableInfo())
        NetworkManager::Instance().game_P_Select_REQ(View()->GetGCKey(), table->state, kind, action, betChip);
}

void NHPLOInputController::ShowBettingControll(_e_select_flag action, const Node& opener) {
    const auto table = View()->GetTableInfo();
    // Betting() comes last in the test, so the controls are not made when there is no table or
    // prompt, or when sizing is already open.
    BettingControls* betting = table && _prompt && _controlType != InputController::Betting ? Betting() : nullptr;
    if (!betting)
        return;
    betting->Set(*table, *_prompt, action, opener);
    SetControls(InputController::Betting);
}

void NHPLOInputController::Muck() {
    SetControls(InputController::None);
}

bool NHPLOInputController::TakesKeys() const {
    const PopupManager& popups = PopupManager::Instance();
    return View()->IsShow() && GameTableController::Current()->IsShow() && !View()->IsPopupOpened() &&
           !popups.IsPopupUp() && !popups.IsShowLoadingUI();
}

// Coming back shows the player's own boxes again, which sitting out hid.
void NHPLOInputController::SetSitout(bool sitout) {
    ShowComebackButton(sitout);
    _reserveControls->ShowButtons(!sitout);
    if (!sitout)
        return;
    _actionControls->ShowButtons(false);
    _buttonWaitForBB.SetActive(false);
    // Drops the prompt too, so a later ShowTurn cannot put up the buttons of a turn that sitting
    // out has ended.
    EndTurn();
}

void NHPLOInputController::ShowComebackButton(bool show) {
    const auto table = View()->GetTableInfo();
    if (!table)
        return;
    const auto seat = table->GetMySeatInfo();
    // The seat is tested for being empty before its user is read. At 0 chips a tournament player
    // gets no button, while a ring game player still does.
    const bool isKnockedOut = TableCommonFuction::IsTounamentGame(table->siNumber) && seat && !seat->IsEmpty() &&
                              seat->userInfo->GetChip() < 1;
    _buttonComeback.SetActive(show && !isKnockedOut);
}

void NHPLOInputController::ShowWaitForBBButton(bool show, bool check) {
    _buttonWaitForBB.SetActive(show);
    // Hiding the button leaves the tick as it was.
    if (show)
        _toggleWaitForBB.SetOn(check);
}

void NHPLOInputController::SetToggle(ChangeType_t option, bool on) {
    if (option == ChangeType_t::SitoutNextHand)
        _toggleSitout.SetOn(on);
    else if (option == ChangeType_t::WaitForBB)
        _toggleWaitForBB.SetOn(on);
}

// A seat that already sits out has nothing to ask for the next hand.
void NHPLOInputController::RequestOption(ChangeType_t option, bool on) const {
    UIUtil::PlayClick();
    const auto seat = MySeat(*View());
    if (seat && !(option == ChangeType_t::SitoutNextHand && seat->IsSitout()))
        NetworkManager::Instance().game_Change_User_Option_REQ(View()->GetGCKey(), option, on);
}

void NHPLOInputController::RequestSitout(bool sitout) const {
    if (const auto seat = MySeat(*View()))
        NetworkManager::Instance().game_P_Seat_REQ(View()->GetGCKey(), sitout, static_cast<int8_t>(seat->realSeatIndex),
                                                   SD_SITOUT, _e_gps::none, 0, 0);
}

// A player who is not in this hand need not wait for its end.
void NHPLOInputController::OnValueChangeSitout(bool on) {
    // Only a tick acts at once, and only for a seat that is neither in the hand nor sitting out
    // already; clearing the box sends nothing from here.
    if (const auto seat = MySeat(*View()); on && seat && !seat->inPlay && !seat->IsSitout())
        RequestSitout(true);
}

void NHPLOInputController::OnClickComeback() {
    if (!MySeat(*View()))
        return;
    UIUtil::PlayClick();
    RequestSitout(false);
}

void NHPLOInputController::OnClickShowCard() {
    const auto seat = MySeat(*View());
    if (!seat || _isPlayShowCard)
        return;
    UIUtil::PlayClick();
    const std::vector<uint16_t> cards = KnownCards(*seat);
    // Where the game deals 4 hole cards, 1 to 4 known cards are sent, while none or 5 send
    // nothing.
    if (cards.empty() || std::ssize(cards) > CardDefine::GetHoleCardCount(View()->GetTableInfo()->gameType))
        return;
    NetworkManager::Instance().game_P_Show_PCard_Open_REQ(View()->GetGCKey(), cards);
    // Set only after a request has gone out, so a tap that found no cards can be repeated. Reset
    // clears it for the next hand.
    _isPlayShowCard = true;
}
