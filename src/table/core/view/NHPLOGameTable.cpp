/*
 * Wires a table view to the parts of its template, fills it from a table record and wipes it
 * again. Awake looks up the parts that the other methods use. Initialize builds the seats on its
 * first run only, and resets the view before it draws the texts and the felt. Reset clears what
 * belongs to a hand, while Clear also empties the table's own lines. The main pot appears through
 * a delayed call that Reset can cancel, and the blinds countdown is a routine that DisplayInfo
 * stops before it starts another.
 */
#include "table/core/view/NHPLOGameTable.h"

#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/DesktopLink.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/tournament/TounamentRankingButton.h"
#include "table/core/tournament/TournamentBreakTimePopup.h"
#include "table/core/view/TableTexts.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(NHPLOGameTable);

namespace {

// DisplayMainPotText queues its call under this name, and Reset cancels it by the same name.
constexpr auto kShowPot = "ShowPot";

// The first match wins. A club table is blue even when it is a tournament or has high stakes, and
// the stakes count only at a ring game outside a club.
GameTable::FeltColor FeltOf(const TableInfo& table) {
    using enum GameTable::FeltColor;
    if (table.clubNumber != 0)
        return Blue;
    if (TableCommonFuction::IsTounamentGame(table.siNumber))
        return table.finalTable ? Black : Magenta;
    return table.IsHighStakes() ? Red : Green;
}

} // namespace

void NHPLOGameTable::Awake() {
    GameTable::Awake();
    _resultFXController = FindPart<NHPLOResultFXController>();
    _cardDealingController = FindPart<CardDealingController>();
    _chipsController = FindPart<ChipsController>();
    _inputController = FindPart<NHPLOInputController>();
    _tounamentButton = FindPart<TounamentRankingButton>();
    _breakPopup = FindPart<TournamentBreakTimePopup>();
    // The parts have to be found before this line, which reaches through the ranking button to its
    // root.
    _tounamentButton->Root().As<Button>().OnClick(this, &NHPLOGameTable::OnClickTounamentButton);
    _goRebuyButton.OnClick(this, &NHPLOGameTable::OnClickRebuyButton);
    _goAddOnButton.OnClick(this, &NHPLOGameTable::OnClickAddOnButton);
    _goRegisterButton.OnClick(this, &NHPLOGameTable::OnClickSNGRegisterButton);
}

void NHPLOGameTable::Initialize(const std::shared_ptr<TableInfo>& tableInfo) {
    if (!tableInfo)
        return JQDebug::LogErr("NHPLOGameTable", "TableInfo is null!!");
    GameTable::Initialize(tableInfo);

    // The exchange gives the old flag and sets it in one step, so only the first record builds
    // seats. Later records reuse them, and so must have the same game and ring type.
    if (!std::exchange(_isInit, true))
        BuildSeats(*tableInfo);

    ShowTounamentButton(TableCommonFuction::IsTounamentGame(tableInfo->siNumber));
    const TournamentManager& events = TournamentManager::Instance();
    const bool isPublic = tableInfo->clubNumber == 0;
    // The rake race is offered only at public no-limit ring tables, the live event at any public
    // table, tournaments included.
    const bool isHoldemRing =
        tableInfo->gameType == _e_game_limit::no_limit && tableInfo->tourType == _e_tour_type::none;
    _inputController->ShowLiveEventButton(isPublic && events.IsExistLiveEvent());
    _inputController->ShowRakeRaceButton(isPublic && isHoldemRing && events.IsExistRakeRace());

    Reset();
    DisplayInfo(*tableInfo);
    SetTableImage(*tableInfo);
}

// The ring is set up first, because the chips controller is given an object that the ring returns
// for this ring type.
void NHPLOGameTable::BuildSeats(const TableInfo& table) {
    const int seatCount = TableCommonFuction::GetSeatCount(table.ringType);
    _seatRing->Initialized(this, _gcKey, table.gameType, table.ringType, _transformFoldCardDest);
    _cardDealingController->Initialized(_seatRing, CardDefine::GetHoleCardCount(table.gameType), seatCount);
    _chipsController->Initialized(_seatRing->GetSeatRingObject(table.ringType), seatCount, table.clubNumber);
}

bool NHPLOGameTable::IsAction() const {
    const InputController shown = _inputController->GetInputController();
    return shown == InputController::Action || shown == InputController::Betting;
}

void NHPLOGameTable::Clear() {
    Reset();
    GameTable::Clear();
    ResetTableInfo();
}

void NHPLOGameTable::Reset() {
    GameTable::Reset();
    _inputController->Reset();
    _chipsController->Reset();
    _cardDealingController->Reset();
    _seatRing->Reset();
    if (MultiTableButton* button = GetMultiTableButton())
        button->ShowCard(false);
    // A pot may still be waiting for its delay. Left in the queue, it would turn the line on again
    // after it is hidden here.
    CancelInvoke(kShowPot);
    _textMainPot.SetActive(false);
    DisplayResultHand(false, {});
}

// Follows every change of the settings, and so of the language too: the table's line in the middle is made of terms.
void NHPLOGameTable::RefreshCardImage() {
    GameTable::RefreshCardImage();
    _cardDealingController->RefreshCardImage();
    // An empty line means that no table is shown yet, or that it was cleared. Drawing it then
    // would bring back texts that ResetTableInfo took away.
    if (const auto table = GetTableInfo(); table && !_textInfo.Text().isEmpty())
        DisplayInfo(*table);
}

void NHPLOGameTable::DisplayInfo(const TableInfo& table) {
    // Stopped before the ring game's early return, so that a countdown from an earlier record
    // cannot go on writing to the line emptied below.
    _blindsUpCountdown.Stop();
    _textBlindsUpTimeInfo.SetText({});
    if (!TableCommonFuction::IsTounamentGame(table.siNumber))
        return _textInfo.SetText(TableTexts::RingGameInfo(table));
    _textInfo.SetText(TableTexts::TournamentInfo(table));
    _blindsUpCountdown =
        StartRoutine(DoBlindsUpCountdown(table.currentBlindsTime, table.tournamentBlindCountingStartTime));
}

void NHPLOGameTable::SetTableImage(const TableInfo& table) {
    const FeltColor color = FeltOf(table);
    SetFelt(color);
    SetTextInfoColor(color, _textInfo);
}

void NHPLOGameTable::ResetTableInfo() {
    _blindsUpCountdown.Stop();
    _textMainPot.SetActive(false);
    _textInfo.SetText({});
    _textBlindsUpTimeInfo.SetText({});
}

// The pot and its money type are copied into the call, since this method has returned by the time
// a delayed one runs.
void NHPLOGameTable::DisplayMainPotText(int64_t pot, DataManager::MoneyType moneyType, double delay) {
    Invoke(kShowPot, delay, [=, this] {
        _textMainPot.SetTerm("rit_pot", GlobalFunction::DisplayChipText(pot, moneyType));
        _textMainPot.SetActive(pot != 0);
    });
}

// An empty text hides the line even when `show` is true.
void NHPLOGameTable::DisplayResultHand(bool show, const QString& text) {
    _textHands.SetText(text);
    _textHands.SetActive(show && !text.isEmpty());
}

void NHPLOGameTable::OnClickRabbitHunting() {
    UIUtil::PlayClick();
    _cardDealingController->PlayRabbitCardAniamation();
}

void NHPLOGameTable::OnClickIngameShopButton() {
    // While the in-game table list is open the click is dropped, without its sound.
    if (PopupManager::Instance().GetInstantiatePopup(PopupType::InGameTableList))
        return;
    UIUtil::PlayClick();
    PopupManager::Instance().ShowIngameShopPopup();
}

void NHPLOGameTable::OnClickLiveEvent() {
    UIUtil::PlayClick();
    // With a desktop link the request goes over it, and no popup opens here.
    if (DesktopLink* desktop = DesktopLink::Current())
        return desktop->RequestLiveEvents();
    PopupManager::Instance().ShowTournamentLiveEventPopup();
}

void NHPLOGameTable::OnClickRakeRace() {
    UIUtil::PlayClick();
    // Asked again at the click, because the race may have ended since Initialize showed the
    // button.
    if (const auto table = GetTableInfo(); table && TournamentManager::Instance().IsExistRakeRace())
        PopupManager::Instance().ShowRakeRacePopup(static_cast<int32_t>(table->smallBlind));
}

bool NHPLOGameTable::CloseControlsOnBack() {
    return _inputController && _inputController->CloseBettingOnBack();
}

// An open bet counts as interacting, on top of whatever the base class counts.
bool NHPLOGameTable::IsInteracting() const {
    return GameTable::IsInteracting() || (_inputController && _inputController->IsBetting());
}
