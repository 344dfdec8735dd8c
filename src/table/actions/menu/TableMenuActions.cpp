/*
 * Decides when the entries of the table menu may be used and carries them out by sending requests,
 * opening popups or changing the table record. The tests only read, so a menu can call them freely
 * to enable and caption its entries. Questions go through Ask, which hands the view to the chosen
 * action once the player says yes. Sitting out takes one of two routes, a seat request at once or
 * an option for the next hand, depending on whether a hand is in play.
 */
#include "table/actions/menu/TableMenuActions.h"

#include "boot/device/TrackingManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/Saturating.h"
#include "framework/UIUtil.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/EnumName.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/ofc/OFCGameTable.h"
#include "table/ofc/OFCUIController.h"

namespace TableMenuActions {
namespace {

using OpenFaceState = gcs_gmOF::_e_state;

// A null view and a view of another game both give none, because dynamic_cast yields null for
// either. Callers can therefore pass what they have without testing it first.
OpenFaceState OpenFaceStateOf(const GameTable* view) {
    const auto* openFace = dynamic_cast<const OFCGameTable*>(view);
    return openFace ? openFace->GetState() : OpenFaceState::none;
}

// The tick lives in the input panel of the view and not in the table record, so each kind of view
// is asked in its own way. A view of neither kind counts as unticked.
bool IsCheckedSitout(const GameTable& view) {
    if (const auto* holdem = dynamic_cast<const NHPLOGameTable*>(&view))
        return holdem->GetNHPLOInputController()->IsCheckedSitout();
    if (const auto* openFace = dynamic_cast<const OFCGameTable*>(&view))
        return openFace->GetUIController()->IsCheckedSitout();
    return false;
}

// Sends the opposite of what the panel shows now: a ticked box sends false, which takes the
// request back. The box itself is not changed here.
void ToggleSitoutNextHand(const GameTable& view) {
    NetworkManager::Instance().game_Change_User_Option_REQ(
        view.GetGCKey(), P_Change_User_Option_REQ::ChangeType_t::SitoutNextHand, !IsCheckedSitout(view));
}

// The view owns the answer: by then its slot may belong to another table.
void Ask(const QString& question, GameTable& view, void (*onYes)(GameTable&)) {
    // onYes is a plain function pointer, so an action can capture nothing: it gets the view and
    // must fetch anything else when the answer comes. Answers other than Yes do nothing.
    const auto onAnswer = view.Guarded([&view, onYes](E_BUTTON_TYPE answer) {
        if (answer == E_BUTTON_TYPE::Yes)
            onYes(view);
    });
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, onAnswer, question);
}

// One request serves both directions: out is true to sit out and false to come back.
void RequestSitout(const SeatInfo& seat, int64_t gcKey, bool out) {
    NetworkManager::Instance().game_P_Seat_REQ(gcKey, out, static_cast<int8_t>(seat.realSeatIndex), SD_SITOUT,
                                               _e_gps::none, 0, 0);
}

// During a hand the player can only ask to sit out after it, or take that back.
void SendSitout(GameTable& view) {
    // The record is fetched from the view because this may run as the answer to an earlier
    // question. If the player has meanwhile left the seat or is already sitting out, nothing is
    // sent.
    const auto table = view.GetTableInfo();
    const auto seat = table ? table->GetMySeatInfo() : nullptr;
    if (!seat || seat->IsSitout())
        return;
    const OpenFaceState state = OpenFaceStateOf(&view);
    // An Open-face table is judged by the state of its view, other tables by the seat's flag.
    // start_time counts as being in a hand here, whereas ExitQuestion does not count it as dealt.
    const bool isInHand =
        table->IsOpenFace() ? state != OpenFaceState::none && state != OpenFaceState::end : seat->inPlay;
    if (isInHand) {
        // As the panel's own sit-out button does, which clicks again at a Hold'em or Omaha table.
        if (!table->IsOpenFace())
            UIUtil::PlayClick();
        ToggleSitoutNextHand(view);
    } else
        RequestSitout(*seat, view.GetGCKey(), true);
}

} // namespace

std::shared_ptr<UserInfo> MyPlayer(const TableInfo& table) {
    const auto seat = table.GetMySeatInfo();
    return seat ? seat->userInfo : nullptr;
}

bool IsHoldemOrOmahaRing(const TableInfo& table) {
    return table.siNumber == _e_si_no::HO_NORMAL || table.siNumber == _e_si_no::OM_NORMAL;
}

bool CheckCallTime(const TableInfo& table) {
    const auto me = MyPlayer(table);
    // A callTime of 0 switches the rule off, and a player who is level or down is free to go. One
    // who is up by 500 is held until callTimeComplete is set, and also while callTimeExcuted is
    // still set.
    return table.callTime != 0 && me && me->winLoss > 0 && (!me->callTimeComplete || me->callTimeExcuted);
}

bool CanAddChips(const TableInfo& table) {
    const auto me = MyPlayer(table);
    // A player is found only through the seat, so once me is not null the seat can be
    // dereferenced.
    if (!me || table.GetMySeatInfo()->IsReserve())
        return false;
    // With a maximum of 10,000 and a stack of 9,950, the room is 50, too little for a big blind of
    // 100. With a stack of 4,000 and a balance of 2,500, the smaller figure, 2,500, decides and is
    // enough. Testing for room above zero still matters if the big blind is 0.
    const int64_t room = SaturatingSub(table.maximumBuyin, me->GetChip());
    return room > 0 && std::min(room, TableCommonFuction::GetAvailableBalance(table.myClubNumber)) >= table.bigBlind;
}

bool CanSitOut(const TableInfo& table, const GameTable& view) {
    if (!table.IsMyPlayerInTable())
        return false;
    if (!TableCommonFuction::IsTounamentGame(table.siNumber))
        return true;
    // In a tournament, sitting out is open only while play is on, the player is still in it and
    // the prize popup is not up. Other tables need no more than a seat.
    return table.tournamentStart && !table.tournamentEnd && !table.tournamentMyPlayEnd &&
           !view.IsPopupOpened(PopupType::TournamentPrize);
}

bool IsSittingOut(const TableInfo& table, const GameTable& view) {
    const auto seat = table.GetMySeatInfo();
    return seat && (seat->IsSitout() || IsCheckedSitout(view));
}

bool CanExitNextRound(const TableInfo& table, const GameTable& view) {
    // none also stands for tables of other games, so this is false for them.
    return table.IsMyPlayerInTable() && OpenFaceStateOf(&view) != OpenFaceState::none;
}

Outcome SitOutOrReturn(TableInfo& table, GameTable& view) {
    const auto seat = table.GetMySeatInfo();
    // Coming back is tested first, so it never leads to the call-time question. The seat is used
    // without a null test, which is why the caller must have checked that the player is seated.
    if (seat->IsSitout()) {
        RequestSitout(*seat, table.gcKey, false);
    } else if (CheckCallTime(table)) {
        const bool isRunning = seat->userInfo->callTimeExcuted;
        Ask(Terms::Get(isRunning ? "game_menu_sitout_noti1" : "game_menu_sitout_noti2"), view, SendSitout);
        // Nothing has been sent yet at this point: SendSitout runs only if the answer is Yes, and
        // Asking lets the caller tell the difference.
        return Outcome::Asking;
    } else {
        SendSitout(view);
    }
    return Outcome::Sent;
}

void AddChips(TableInfo& table, GameTable& view) {
    // The stack is compared again at the tap, as it may have grown since the menu was laid out.
    if (const auto me = MyPlayer(table); me && me->GetChip() < table.maximumBuyin)
        view.GetTablePopupController()->ShowBuyinPopup(table.gcKey, BuyInPopupType::AddChips, table.myClubNumber,
                                                       me->GetChip(), 0, 0);
}

void OpenSettings(TableInfo&, GameTable&) {
    PopupManager::Instance().ShowGameSettingInGamePopup();
}

void ToggleExitNextRound(TableInfo& table, GameTable&) {
    // Only the flag in the record changes; this function sends no request.
    table.exitNextRound = !table.exitNextRound;
}

void OpenHostSetting(TableInfo& table, GameTable& view) {
    view.GetTablePopupController()->ShowClubHomeGameHostSettingPopup(
        table.gcKey, table.clubNumber, TableCommonFuction::IsTounamentGame(table.siNumber));
}

void OpenCounter(TableInfo& table, GameTable&) {
    // The counter is the lobby window's.
    if (DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess())
        return desktop->OpenLobbyCounter(table.clubNumber);
    // Reached in the lobby's own process, and where there is no desktop link at all.
    PopupManager::Instance().ShowClubCounterPopup(table.clubNumber);
}

bool StartCallTime(TableInfo& table, GameTable& view) {
    const auto me = MyPlayer(table);
    if (!me || table.GetMySeatInfo()->IsSitout() || me->GetCurrentCallTime() >= 1)
        return false;
    // Whole-number division: a callTime of 1800 is told as 30, and 90 as 1. The request goes out
    // only after a Yes.
    Ask(Terms::Format("game_menu_calltime_noti", table.callTime / 60), view,
        [](GameTable& asked) { NetworkManager::Instance().game_P_Call_Time_Start_REQ(asked.GetGCKey()); });
    // True means that the question was asked, not that the call time has started.
    return true;
}

bool CanTellExitCost(const TableInfo& table, const GameTable* view) {
    // The view matters only for OFC_NORMAL. A null view fails the cast, so it counts as missing.
    return table.siNumber != _e_si_no::OFC_NORMAL || dynamic_cast<const OFCGameTable*>(view);
}

const char* ExitQuestion(const TableInfo& table, const GameTable* view) {
    const auto seat = table.GetMySeatInfo();
    if (!seat)
        return nullptr;
    if (IsHoldemOrOmahaRing(table))
        return seat->inPlay ? "table_leave" : nullptr;
    if (TableCommonFuction::IsTounamentGame(table.siNumber))
        return table.tournamentStart ? "exit_main" : nullptr;
    const OpenFaceState state = OpenFaceStateOf(view);
    // An Open-face hand that is waiting to start or has ended costs nothing to leave, so
    // start_time and end lead to no question.
    const bool isDealt =
        state != OpenFaceState::none && state != OpenFaceState::start_time && state != OpenFaceState::end;
    return table.siNumber == _e_si_no::OFC_NORMAL && isDealt ? "exit_game_ofc" : nullptr;
}

void Exit(TableInfo& table, GameTable& view) {
    if (!CanTellExitCost(table, &view))
        return;
    // With a question to ask, the table stays open until the player says yes, and the callback
    // closes the view it is given.
    if (const char* question = ExitQuestion(table, &view))
        return Ask(Terms::Get(question), view, [](GameTable& asked) { asked.CloseTable(); });
    view.CloseTable();
    // The record is read after the table has closed, so the caller has to keep it alive until this
    // function returns.
    TrackingManager::Instance().Tracking_Play_first(EnumName(table.siNumber));
}

} // namespace TableMenuActions
