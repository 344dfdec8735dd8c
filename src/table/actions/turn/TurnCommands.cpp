/*
 * Handles the server's messages about turns, blinds and shown cards, mostly by finding the open
 * table for gcKey and dropping the message when there is none. A turn prompt opens the input panel
 * and may queue the table for focus; the answer either ends both through EndTurn or reopens the
 * panel. Seat actions go through the queue of result effects, so that they show in order. The
 * panel and the focus queue in TableInfoManager are the state that the prompt, the answer, the
 * seat action and the time-out share.
 */
#include "table/actions/turn/TurnCommands.h"

#include "boot/GameSettingManager.h"
#include "boot/device/SoundManager.h"
#include "boot/device/Vibrator.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"
#include "table/core/view/NHPLOGameTable.h"

namespace {

// A table that waits for the player is never taken away from them: the next one queues behind it.
void AskForFocus(const TableInfo& table) {
    // With a desktop link the table is focused there, and the queue is not used here.
    if (DesktopLink* desktop = DesktopLink::Current())
        return desktop->FocusTable(table.gcKey);
    // Queued before the check, so the table keeps its place when the one shown is still waiting
    // for the player.
    TableInfoManager::Instance().AddAutoFocusTable(table.index);
    if (const GameTable* shown = GameTableController::Current()->GetActiveTable(); shown && !shown->IsAction())
        TableInfoManager::Instance().ProcessAutoFocusTable();
}

// A table whose turn is over leaves the focus queue however it ended, or the automatic switch would bring it back.
void EndTurn(const TableInfo& table, NHPLOGameTable& view) {
    view.GetNHPLOInputController()->EndTurn();
    TableInfoManager::Instance().RemoveAutoFocusTable(table.index);
}

// Picks one flag from those offered, in the order of the list: CO_BTN_POST with CO_BTN_BIG gives
// CO_BTN_POST. With none of the three it gives 0.
uint32_t BlindToPost(uint32_t offered) {
    for (const uint32_t blind : {CO_BTN_POST, CO_BTN_SMALL, CO_BTN_BIG})
        if (offered & blind)
            return blind;
    return 0;
}

} // namespace

// The answers to a select, a blind, a time-out and a card show hide the overlay; the prompts and
// notices keep it, as does the stage-end answer.
void RegisterTurnRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Select_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Select_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Select_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Select_Reserve_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Blind_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Blind_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Timeout_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Show_PCard_Open_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Show_PCard_Open_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Show_Rabbit_Card_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_CardHand_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Stage_End_Complete_RES::Run, OverlayRule::Keep);
}

void Cmd_P_Select_CMD::Run(const P_Select_CMD& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    // A player sitting out gets no panel, sound or focus for the prompt.
    if (const auto seat = table->GetMySeatInfo(); seat && seat->IsSitout())
        return;

    // BeginTurn tells whether the turn is answered already; the effects state still changes then,
    // but nothing calls the player.
    const bool isAnswered = view->GetNHPLOInputController()->BeginTurn(info);
    view->GetNHPLOResultFXController()->SetFXState(FXState::PlayerAction, gcKey);
    if (isAnswered)
        return;

    // Only a table in sight vibrates, while the sound plays for a hidden one too.
    if (view->IsShow() && GameSettingManager::Instance().IsVibration())
        Vibrator::Current()->Vibrate(std::chrono::milliseconds(400));
    SoundManager::Instance().PlaySound(Sound::YourTurn);
    if (GameSettingManager::Instance().IsAutoSwitchTable())
        AskForFocus(*table);
}

void Cmd_P_Select_INFO::Run(const P_Select_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    const auto seat = table->GetSeatInfoByRealSeatIndex(info.seatIdx);
    if (!seat || seat->IsEmpty())
        return JQDebug::LogErr("Cmd_P_Select_INFO", "Nobody in seat [{0}] / GC Key [{1}]", int{info.seatIdx}, gcKey);

    // Compared as a whole, not bit by bit: fold must be the only flag. The record changes at once,
    // though the action is shown later.
    if (info.rSelect._int_btnFlags == CO_BTN_FOLD)
        seat->inPlay = false;
    // Shown in its turn among the effects: drawn now, the stack, bet and pot would be undone by an older one still due.
    NHPLOResultFXController& sequencer = *view->GetNHPLOResultFXController();
    sequencer.Push(info);
    sequencer.SetFXState(FXState::SeatAction, gcKey, !sequencer.WouldUndoAnAction());
    // The server may have acted for the player, who then gets no answer of their own.
    if (seat->isMySeat && view->GetNHPLOInputController()->IsMyTurn())
        EndTurn(*table, *view);
}

void Cmd_P_Select_RES::Run(const P_Select_RES& info, int64_t gcKey, Command*) {
    // This refusal is passed over without a message, and the panel stays as it is.
    if (info._errCd == _e_gcs_err_t::not_your_turn)
        return;
    GlobalFunction::ShowError(info._errCd, "Cmd_P_Select_RES");
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    // After a refusal the player may choose again, and the table keeps any place it has in the
    // focus queue.
    if (!IsSuccess(info._errCd))
        return view->GetNHPLOInputController()->ReopenTurn();

    // The table leaves the queue first, or the switch below could pick the one just answered.
    EndTurn(*table, *view);
    if (GameSettingManager::Instance().IsAutoSwitchTable())
        TableInfoManager::Instance().ProcessAutoFocusTable();
}

void Cmd_P_Select_Reserve_INFO::Run(const P_Select_Reserve_INFO& info, int64_t gcKey, Command*) {
    if (const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view) {
        NHPLOInputController& panel = *view->GetNHPLOInputController();
        panel.SetControls(InputController::Reserve);
        panel.GetReserveControls()->SetReserve(info.revBtnFlags, info.isShow);
    }
}

void Cmd_P_Blind_CMD::Run(const P_Blind_CMD& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    // A copy, since the message is const: its other fields go back as they came, with the flags
    // cut down to one.
    P_Blind blind = info._rBlind;
    blind._uint_btnFlags = BlindToPost(blind._uint_btnFlags);
    NetworkManager::Instance().game_P_Blind_REQ(gcKey, _e_bet_action::ReserveBtn, table->state, blind);
}

void Cmd_P_Blind_RES::Run(const P_Blind_RES& info, int64_t, Command*) {
    GlobalFunction::ShowError(info._enum_errCd, "Cmd_P_Blind_RES");
}

void Cmd_P_Timeout_RES::Run(const P_Timeout_RES& info, int64_t gcKey, Command*) {
    GlobalFunction::ShowError(info._errCd, "Cmd_P_Timeout_RES");
    // After a failed time-out request the turn stays open.
    if (const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey); view && IsSuccess(info._errCd))
        EndTurn(*table, *view);
}

void Cmd_P_Show_PCard_Open_CMD::Run(const P_Show_PCard_Open_CMD& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    // At showdown the message waits its turn among the effects; otherwise the panel offers the
    // player the choice.
    if (table->isShowdown)
        view->GetNHPLOResultFXController()->Push(info);
    else
        view->GetNHPLOInputController()->OfferShowCards();
}

void Cmd_P_Show_PCard_Open_RES::Run(const P_Show_PCard_Open_RES& info, int64_t, Command*) {
    if (IsSuccess(info._enum_errCd))
        SoundManager::Instance().PlaySound(Sound::ShowCards);
    else if (info._enum_errCd != _e_gcs_err_t::invalid_table_state) // the next hand began first
        GlobalFunction::ShowError(info._enum_errCd, "Cmd_P_Show_PCard_Open_RES");
}

void Cmd_P_Show_Rabbit_Card_INFO::Run(const P_Show_Rabbit_Card_INFO& info, int64_t gcKey, Command*) {
    const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
    // With the setting off neither the button nor the cards appear.
    if (!view || !GameSettingManager::Instance().IsRabbitHunting())
        return;
    view->GetNHPLOInputController()->ShowRabbitHuntingButton(true);
    view->GetCardDealingController()->ShowRabbitCommunityCard(info.cardList);
}

void Cmd_P_CardHand_INFO::Run(const P_CardHand_INFO& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_CardHand_INFO", "GC Key [{0}] / Hand [{1}]", gcKey, info._rCardHand._uint_handResultHi);
}

void Cmd_P_Stage_End_Complete_RES::Run(const P_Stage_End_Complete_RES& info, int64_t, Command*) {
    GlobalFunction::ShowError(info._errCd, "Cmd_P_Stage_End_Complete_RES");
}
