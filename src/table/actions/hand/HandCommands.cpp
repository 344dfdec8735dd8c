/*
 * Receives the server's messages about a hand being played and brings each to the table that its
 * key names. Most are pushed to that table's effect controller together with the state that plays
 * them, so the seats change when the effect runs and not on arrival. Some commands also write to
 * the records at once, because prompts or leaving the table depend on them before the playback
 * gets there. Buy-in and turn time take a direct path at an Open-face table, which Queue does not
 * serve. RegisterHandRows binds every command to the packet rows.
 */
#include "table/actions/hand/HandCommands.h"

#include "boot/device/TrackingManager.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/playback/BuyinResult.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/ofc/OFCPlayerSeat.h"

namespace {

// Gives the view that will play the message; null at an Open-face table, or when the table is gone.
template <class M>
NHPLOGameTable* Queue(const M& info, FXState state, int64_t gcKey) {
    // The typed lookup gives a view only for this kind of table, so callers can use the result
    // both as the view and as the sign that the message was queued.
    NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
    if (view) {
        view->GetNHPLOResultFXController()->Push(info);
        // The last argument is true for ShowCard alone.
        view->GetNHPLOResultFXController()->SetFXState(state, gcKey, state == FXState::ShowCard);
    }
    return view;
}

// A command that does nothing but queue its message.
template <class M, FXState state>
struct Queued {
    // The message type and the state are template arguments, so each alias below gets its own Run
    // with the signature that the rows take. The result of Queue is dropped: without a view the
    // message is simply lost.
    static void Run(const M& info, int64_t gcKey, Command*) { Queue(info, state, gcKey); }
};

using Cmd_P_Blind_INFO = Queued<P_Blind_INFO, FXState::BlindAndPostChips>;
using Cmd_P_BCard_INFO = Queued<P_BCard_INFO, FXState::CommunityCardDealing>;
using Cmd_P_ChipTable_INFO = Queued<P_ChipTable_INFO, FXState::BettingChipsMoveToPot>;
using Cmd_P_Show_PCard_Open_INFO = Queued<P_Show_PCard_Open_INFO, FXState::ShowCard>;
using Cmd_P_Win_Prob_INFO = Queued<P_Win_Prob_INFO, FXState::WinProb>;

// Needs the view before queueing, since the antes have to be stored first; that is why it does not
// use Queued.
struct Cmd_P_Ante_INFO {
    static void Run(const P_Ante_INFO& info, int64_t gcKey, Command*) {
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        if (!view)
            return;
        // The stacks are the seats' before the effect plays them. A seat that has gone since does not cost the
        // others their antes, nor the pot its effect.
        StoreAntes(*view, info);
        Queue(info, FXState::AnteChipsMoveToPot, gcKey);
    }
};

struct Cmd_P_Table_State_INFO {
    static void Run(const P_Table_State_INFO& info, int64_t gcKey, Command*) {
        // The state is a set of bits, so both tests below can hold for one message. The message is
        // queued whatever the bits say.
        const NHPLOGameTable* view = Queue(info, FXState::TableState, gcKey);
        // Prompts do not wait for the playback, and a box ticked for the last hand must not answer this one's first.
        if (view && info._uint_tableState & CO_STATE_START_TIME)
            view->GetNHPLOInputController()->DropPreselection();
        // The hand is decided, however long its result still plays: no seat has cards left to fold, so leaving or
        // sitting out no longer costs a hand.
        if (const auto table = view ? view->GetTableInfo() : nullptr; table && info._uint_tableState & CO_STATE_END)
            for (const auto& seat : table->GetSeatInfoList())
                if (seat)
                    seat->inPlay = false;
    }
};

struct Cmd_P_PCard_INFO {
    static void Run(const P_PCard_INFO& info, int64_t gcKey, Command*) {
        // A deal that no view will play must not count as a hand, so the tracking depends on
        // Queue's result.
        if (!Queue(info, FXState::HoleCardDealing, gcKey))
            return;
        // The exchange sets the counter to 1 and gives its old value. The counter is shared by all
        // tables, so Tracking_Game_Hand is reported for the first deal after it stood at 0, and
        // later deals report only the line below.
        if (std::exchange(GlobalFunction::count_RingGameRound, 1) == 0)
            TrackingManager::Instance().Tracking_Game_Hand({});
        TrackingManager::Instance().Tracking_Ringgame_play3({});
    }
};

struct Cmd_P_PCard_Show_INFO {
    static void Run(const P_PCard_Show_INFO& info, int64_t gcKey, Command*) {
        // The effect is queued even when the seat is empty; only storing the cards needs an
        // occupied seat with a hole card view.
        const NHPLOGameTable* view = Queue(info, FXState::CardOpenShowdown, gcKey);
        // A run-it or insurance prompt shows these cards, and may open before their effect has played.
        if (const OccupiedSeat seat = view ? FindOccupiedSeat(*view, info.seatIdx) : OccupiedSeat{};
            seat && seat.view->GetHoleCards())
            StoreHoleCards(*view, *seat.record, info.pcard._list_cardVal);
    }
};

struct Cmd_P_Result_INFO {
    static void Run(const P_Result_INFO& info, int64_t gcKey, Command*) {
        // The notice closes as the result arrives, without waiting for the effect that plays it.
        if (const NHPLOGameTable* view = Queue(info, FXState::Rusult, gcKey))
            view->GetTablePopupController()->ClosePopup(PopupType::NoticeMessage);
    }
};

struct Cmd_P_Buyin_INFO {
    static void Run(const P_Buyin_INFO& info, int64_t gcKey, Command*) {
        // This lookup accepts either kind of table. An Open-face table gets the buy-in at once;
        // without a view the message goes on to Queue, which finds none either and drops it.
        const auto [table, view] = FindOpenTable(gcKey);
        if (view && table->IsOpenFace())
            ApplyBuyinResult(*table, *view, info);
        else
            Queue(info, FXState::BuyIn, gcKey);
    }
};

struct Cmd_P_Time_INFO {
    static void Run(const P_Time_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (view && table->IsOpenFace())
            StartOpenFaceTurn(*view, info._rTD);
        else
            Queue(info, FXState::ActionTime, gcKey);
    }

    // Starts the turn at an Open-face seat. The record is set first, then each display that
    // exists; a seat without a bar button or a status panel just skips that step.
    static void StartOpenFaceTurn(const GameTable& view, const P_Time_Data& time) {
        const OccupiedSeat seat = FindOccupiedSeat(view, time._byte_seatIdx);
        if (!seat)
            return;
        seat.record->SetTime(time._ushort_timeCount, time._e_timeTy);
        seat.record->selectFlag = 0;
        // The bar button counts down only for the player's own turn, so turns of other seats leave
        // it alone.
        if (MultiTableButton* barButton = view.GetMultiTableButton(); barButton && seat.record->isMySeat)
            barButton->SetTime(time._ushort_timeCount);
        if (PlayerStatusPanel* panel = seat.view->GetPlayerStatusPanel())
            panel->DisplayActionText(0, 0, 0);
        TimeBank* timer = seat.view->GetTimeBank();
        // Returning here also skips the Open-face steps at the end, so those run only for a seat
        // that has a time bank.
        if (!timer)
            return;
        timer->Play(view.GetGCKey(), seat.record->isMySeat, time._ushort_timeCount, Clock::Time(), time._e_timeTy);
        if (auto* openFaceSeat = dynamic_cast<OFCPlayerSeat*>(seat.view)) {
            openFaceSeat->SetMyTurn();
            // Called on every turn, not only for a lost connection: any other time type passes
            // false.
            openFaceSeat->ShowDisconnectUI(time._e_timeTy == _e_time::turnLockWaitTime);
        }
    }
};

struct Cmd_P_Show_INFO {
    static void Run(const P_Show_INFO& info, int64_t gcKey, Command*) {
        constexpr double kFlipSpeed = 1000;
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        if (!view)
            return;
        for (const auto& shown : info.showDataList) {
            // The flags are bits, and an entry without this one is passed over, so its seat keeps
            // its cards as they are.
            if (!(shown._uint_btnFlag & CO_BTN_SHOWCARDS))
                continue;
            // A seat that has gone since keeps no one else's cards hidden.
            const OccupiedSeat seat = FindOccupiedSeat(*view, shown._byte_seatIdx);
            if (!seat || !seat.view->GetHoleCards())
                continue;
            // The message is const, so the blanks are erased from a copy. A list of four with two
            // blanks stores two cards, and a list of blanks stores none.
            std::vector<uint16_t> cards = shown._rPCard._list_cardVal;
            std::erase(cards, _e_card::CARD_BLANK);
            StoreHoleCards(*view, *seat.record, cards);
            // The cards must be in the record before the flip starts, and the flip starts now and
            // not through the queue.
            seat.view->GetHoleCards()->PlayOpenCardAnimation(0, false, kFlipSpeed);
        }
    }
};

struct Cmd_P_Table_WinnerPos_INFO {
    static void Run(const P_Table_WinnerPos_INFO& info, int64_t gcKey, Command*) {
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        if (!view)
            return;
        // Each winner is marked on arrival, and one whose seat is empty or has no panel does not
        // stop the others.
        for (const auto& winner : info._list_winnerPos)
            if (const OccupiedSeat seat = FindOccupiedSeat(*view, winner._byte_seatIdx);
                seat && seat.view->GetPlayerStatusPanel())
                seat.view->GetPlayerStatusPanel()->DisplayWin();
    }
};

struct Cmd_P_Stage_Number_INFO {
    static void Run(const P_Stage_Number_INFO& info, int64_t gcKey, Command*) {
        using enum P_Stage_Number_INFO::StageNo_t;
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        // The number is kept in the record even when there is no view to show it, so this comes
        // before the view check.
        if (table)
            table->handNumber = info._long_stageNo;
        if (!view)
            return;
        // A view is taken to imply a table here. The board is cleared for every stage type,
        // including those that match neither branch below.
        table->ClearCommunityCards();
        if (info._byte_stageNoTy == StageNo_HandEnd)
            EndHand(*table, *view);
        else if (info._byte_stageNoTy == StageNo_HandStart)
            HideHandForHand();
        view->DisplayHandNumber(info._long_stageNo);
    }

    // Only an app-wide banner goes as a hand starts; the table's own stays up until hand-for-hand ends.
    static void HideHandForHand() { PopupManager::Instance().ClosePopup(PopupType::TournamentHandForHand); }

    // Hand-for-hand goes before a break: when both are set, only the hand-for-hand popup is asked
    // for. The seats' action displays are reset in either case, and also when neither is set.
    static void EndHand(const TableInfo& table, NHPLOGameTable& view) {
        if (table.handForHand) {
            if (TablePopupController* popups = view.GetTablePopupController())
                popups->ShowTournamentHandForHandPopup(table.gcKey);
        } else if (table.breakTime) {
            view.DisplayInfo(table);
            view.ShowBreakTimePopup(table.breakStartTime, table.breakTimeSeconds);
        }
        view.ResetSeatActionDisplay();
    }
};

struct Cmd_P_LEVEL_UP_INFO {
    static void Run(const P_LEVEL_UP_INFO& info, int64_t gcKey, Command*) {
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        if (!view)
            return;
        view->GetNHPLOResultFXController()->SetLevelUpInfo(info.data_list);
        // One message can hold several levels, and each is reported: two entries give two tracking
        // calls.
        for (const auto& levelUp : info.data_list)
            TrackingManager::Instance().Tracking_levelup(levelUp.afterLevel);
    }
};

// The fold over the comma calls rows.Add once for each command, from left to right. Every type in
// the list needs a static Run.
template <class... Commands>
void AddPushes(Veltrane_PacketProcess& rows) {
    (rows.Add(Commands::Run, OverlayRule::Keep), ...);
}

} // namespace

// A new hand command takes effect only once its name is in this list.
void RegisterHandRows(Veltrane_PacketProcess& rows) {
    AddPushes<Cmd_P_Table_State_INFO, Cmd_P_Ante_INFO, Cmd_P_Blind_INFO, Cmd_P_PCard_INFO, Cmd_P_BCard_INFO,
              Cmd_P_ChipTable_INFO, Cmd_P_PCard_Show_INFO, Cmd_P_Show_PCard_Open_INFO, Cmd_P_Win_Prob_INFO,
              Cmd_P_Result_INFO, Cmd_P_Buyin_INFO, Cmd_P_Time_INFO, Cmd_P_Show_INFO, Cmd_P_Table_WinnerPos_INFO,
              Cmd_P_Stage_Number_INFO, Cmd_P_LEVEL_UP_INFO>(rows);
}
