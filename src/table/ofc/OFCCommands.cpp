/*
 * Applies the server's Open-face Chinese packets to a table's record and its view. Each packet has
 * a static Run that receives the table's key; those that need the record or the view look them up
 * when they run, and return if something required is missing. Options and the table data set the
 * scene, the start, deal, arrange and confirm packets drive the hand, and the result closes it.
 * The record's fantasy-land flags are brought up to date before the multi-table bar is refreshed,
 * as its icon depends on them.
 */
#include "table/ofc/OFCCommands.h"

#include "boot/AccountManager.h"
#include "boot/GameSettingManager.h"
#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/commands/TableSessionCommands.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/view/TableLookup.h"
#include "table/ofc/CardCountController.h"
#include "table/ofc/OFCGameTable.h"
#include "table/ofc/OFCPlayerSeat.h"
#include "table/ofc/OFCUIController.h"

namespace {

void RefreshBar(const OFCGameTable& view) {
    if (MultiTableButton* button = view.GetMultiTableButton())
        button->RefreshMultiButton();
}

struct Cmd_P_Option_OFC_INFO {
    static void Run(const gcs_gmOF::P_Option_INFO& info, int64_t gcKey, Command*) {
        // Only the record is needed here, so the options are stored even if the table has no view
        // yet.
        const auto table = FindOpenTable(gcKey).table;
        if (!table)
            return;
        table->siNumber = info.si_no;
        table->gameType = info._gameLimitTy;
        table->gameOptionType = info._gameOptionTy;
        table->tourType = info.tour_type;
        table->stake = info._stake;
        table->minimumBuyin = info._minBuyinChip;
        table->maximumBuyin = info._maxBuyinChip;
        // Comes last, so that the table is presented with all its options filled in.
        PresentEnteredTable(table);
    }
};

// A full snapshot: the record and the view are emptied first, so no seat or card from before mixes
// with the new ones.
struct Cmd_P_Table_Data_OFC_INFO {
    static void Run(const gcs_gmOF::P_Table_Data_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<OFCGameTable>(gcKey);
        if (!view)
            return;
        table->Clear();
        view->Reset();
        view->SetState(info._tableState);
        // Checked after the state is set and before any seat is filled, as a view on its way out
        // or without a seat ring can't take them.
        if (view->IsBeingDestroyed() || !view->GetSeatRing())
            return;
        // A dealer index that isn't one of the table's seats is stored as -1, for no dealer.
        table->dealerButtonSeatIndex = table->HasSeat(info._dealerSeatIdx) ? info._dealerSeatIdx : -1;
        TablePopupController* popups = view->GetTablePopupController();
        if (!popups)
            return;
        // Brings the card counter up to date for someone who joins in the middle of a hand, when
        // cards are already open.
        if (const OFCUIController* ui = view->GetUIController())
            ui->SetSeenCards(info._enterOpenCardBitSet);

        for (const OFCCardRecord& data : info._seatDataList) {
            // User number 0 marks an empty seat, which gets no record.
            if (data._userData.userNo == 0)
                continue;
            // One seat in fantasy land is enough to mark the whole table.
            table->isFantasyLand |= data._isFantland;
            table->AddSeatInfo(MakeSeat(data, info.curTimeDataList, gcKey));
        }
        // Every occupied seat has its record by now, which the arrangement and the search for the
        // player's own seat rely on.
        view->ArrangeByDisplaySeat();
        ShowOwnSeat(*table, *view);
        view->GetUserTagInfo();

        ClubManager& clubs = ClubManager::Instance();
        // Shown while a club's ring game waits to be started, and only for a club that the manager
        // knows; the host gets a different popup from the other players.
        if (table->IsClubHomeRingGame() && !table->isClubGameStarted && clubs.GetClub(table->clubNumber))
            popups->ShowClubHomeGameStartPopup(
                clubs.IsHost(table->clubNumber) ? ClubHomeGameStartType::Host : ClubHomeGameStartType::Player, gcKey);
        // Only for someone without a seat here, and only if the table has a call time.
        if (table->callTime != 0 && !table->IsMyPlayerInTable())
            popups->ShowClubHomeGameCallTimePopup(gcKey, table->callTime);
    }

    // Builds a seat's record from its card data and the table's list of timers. The user data is
    // created before the session's buy-in and result are written into it.
    static std::shared_ptr<SeatInfo> MakeSeat(const OFCCardRecord& data, const std::vector<P_Time_Data>& timers,
                                              int64_t gcKey) {
        auto seat = std::make_shared<SeatInfo>();
        seat->gcKey = gcKey;
        seat->realSeatIndex = data._seatIdx;
        seat->isMySeat = data._userData.userNo == AccountManager::Instance().userNumber;
        seat->state = data._seatState;
        seat->userInfo = std::make_shared<UserInfo>(data._userData);
        seat->userInfo->totalBuyIn = data.sumBuyin_of_tableSession;
        seat->userInfo->winLoss = data.winLoss_of_tableSession;
        seat->ofcCardInfo = data;
        seat->isTimeout = data.isTimeoutHand;
        // A timer for this seat is what tells that it is in its turn. The list is searched to the
        // end, and several seats can be in their turn at once, so isMyTurn speaks of the seat and
        // not of the player at this device.
        for (const P_Time_Data& timer : timers)
            if (timer._byte_seatIdx == data._seatIdx) {
                seat->SetTime(timer._ushort_timeCount, timer._e_timeTy);
                seat->isMyTurn = true;
            }
        return seat;
    }

    // Without a seat of their own the player gets no fantasy-land flag and the seated buttons are
    // told so. The bar's clock is set only if the own seat is in its turn, so a player who returns
    // in mid-turn sees the time left.
    static void ShowOwnSeat(TableInfo& table, OFCGameTable& view) {
        const auto seat = table.GetMySeatInfo();
        table.isMyFantasyLand = seat && seat->ofcCardInfo._isFantland;
        view.ShowSeatedButtons(seat != nullptr);
        RefreshBar(view);
        if (MultiTableButton* button = view.GetMultiTableButton(); button && seat && seat->isMyTurn)
            button->SetTime(seat->timeCount);
    }
};

struct Cmd_P_Table_State_OFC_INFO {
    static void Run(const gcs_gmOF::P_Table_State_INFO& info, int64_t gcKey, Command*) {
        OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        if (!view)
            return;
        JQDebug::Log("Cmd_P_Table_State_OFC_INFO", "State [{0}]", static_cast<int>(info._tableState));
        // The record is asked for after the change of state, so if it is gone by then, nothing is
        // cleared.
        view->SetState(info._tableState);
        // The boards on show stay until the next hand resets the table.
        if (const auto table = view->GetTableInfo(); table && info._tableState == OFCGameTable::State::none)
            table->ResetOFCSeatCardInfo();
    }
};

struct Cmd_P_Dealer_Seat_OFC_INFO {
    static void Run(const gcs_gmOF::P_Dealer_Seat_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<OFCGameTable>(gcKey);
        // An index without a seat on this view leaves the button and the stored dealer as they
        // were.
        if (!view || !view->GetSeat(info._dealerSeatIdx))
            return;
        table->dealerButtonSeatIndex = info._dealerSeatIdx;
        view->RefreshDealerButton();
    }
};

struct Cmd_P_Start_INFO {
    static void Run(const gcs_gmOF::P_Start_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<OFCGameTable>(gcKey);
        if (!view)
            return;
        view->ShowStartUI();
        // The list holds the server's seat indexes; one without a seat on this view is skipped.
        for (const int realSeat : info._fantlandSeatIdxList)
            if (OFCPlayerSeat* seat = view->GetSeat(realSeat))
                seat->ShowFantasyLandUI(true);
        // Left to the next street, the bar would show the hand before's icon all through a fantasy-land deal, which
        // comes first.
        const auto own = table->GetMySeatInfo();
        // Computed anew from the own seat's record, so it is false for an onlooker and doesn't
        // carry over from an earlier hand.
        table->isMyFantasyLand = own && own->ofcCardInfo._isFantland;
        RefreshBar(*view);
    }
};

struct Cmd_P_Deal_Card_INFO {
    static void Run(const gcs_gmOF::P_Deal_Card_INFO& info, int64_t gcKey, Command*) {
        const OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        OFCPlayerSeat* seat = view ? view->GetSeat(info._seatIdx) : nullptr;
        if (!seat)
            return;
        seat->DealCardDealing(info._dealCardList);
        // Each seat's deal goes to the counter, not just the player's own. The values are gathered
        // first, because the packet wraps each in a struct.
        if (const OFCUIController* ui = view->GetUIController()) {
            std::vector<uint16_t> dealt;
            for (const gcs_gmOF::P_Deal_Card& card : info._dealCardList)
                dealt.push_back(card._cardVal);
            ui->CountCards(dealt);
        }
        if (TablePopupController* popups = view->GetTablePopupController())
            popups->ClosePopup(PopupType::NoticeMessage);
    }
};

// The packet's content isn't read: its arrival is the signal that starts the own seat's turn, and
// an onlooker has no seat to start.
struct Cmd_P_Arrange_Card_Confirm_CMD {
    static void Run(const gcs_gmOF::P_Arrange_Card_Confirm_CMD&, int64_t gcKey, Command*) {
        const OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        if (OFCPlayerSeat* seat = view ? view->GetMySeat() : nullptr)
            seat->SetMyTurn();
    }
};

// A refusal leaves the seat in its turn, so the player can confirm again.
struct Cmd_P_Arrange_Card_Confirm_RES {
    static void Run(const gcs_gmOF::P_Arrange_Card_Confirm_RES& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_Arrange_Card_Confirm_RES", "[{0}]", ErrorName(info._errCd));
        const OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        OFCPlayerSeat* seat = view ? view->GetMySeat() : nullptr;
        if (!seat || !IsSuccess(info._errCd))
            return;
        seat->SetConfirmOk();
        if (GameSettingManager::Instance().IsAutoSwitchTable()) {
            // The table leaves the auto-focus list before the list is processed; the other way
            // round it would still be a candidate, although its turn is done.
            TableInfoManager::Instance().RemoveAutoFocusTable(view->GetIndex());
            TableInfoManager::Instance().ProcessAutoFocusTable();
        }
    }
};

// Sets any seat's confirmed board, another player's included. The whole board goes to the counter,
// and cards already counted at the deal do no harm, as a card counts once.
struct Cmd_P_Arrange_Card_Confirm_INFO {
    static void Run(const gcs_gmOF::P_Arrange_Card_Confirm_INFO& info, int64_t gcKey, Command*) {
        const OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        OFCPlayerSeat* seat = view ? view->GetSeat(info.seatIdx) : nullptr;
        if (!seat)
            return;
        seat->SetConfirmCard(info);
        if (const OFCUIController* ui = view->GetUIController())
            ui->CountCards(OFCRules::ToBoard(info.pcard.CardAry));
    }
};

// Only the confirmation counts, so a refused move needs no undoing.
struct Cmd_P_Arrange_Card_Change_RES {
    static void Run(const gcs_gmOF::P_Arrange_Card_Change_RES&, int64_t, Command*) {
        JQDebug::Log("Cmd_P_Arrange_Card_Change_RES", "RunCommand");
    }
};

// Passes a move on to the seat that made it. Nothing is counted here; the counter gets the board
// with the confirmation.
struct Cmd_P_Arrange_Card_Change_INFO {
    static void Run(const gcs_gmOF::P_Arrange_Card_Change_INFO& info, int64_t gcKey, Command*) {
        const OFCGameTable* view = FindOpenTable<OFCGameTable>(gcKey).view;
        if (OFCPlayerSeat* seat = view ? view->GetSeat(info._seatIdx) : nullptr)
            seat->SetMoveCard(info._changeCard);
    }
};

struct Cmd_P_Result_OFC_INFO {
    static void Run(const gcs_gmOF::P_Result_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<OFCGameTable>(gcKey);
        // The UI controller is required from the start, because the score board at the end uses it
        // without another check.
        if (!view || !view->GetUIController())
            return;
        // Both flags are cleared before the loop, and ShowResult then gathers them for the next
        // hand. If one opponent of three earns fantasy land, the table's flag ends up true and the
        // player's own stays false.
        table->isFantasyLand = table->isMyFantasyLand = false;
        for (const gcs_gmOF::P_Result_INFO::SeatData& result : info.seatDataList) {
            // A seat that has lost its player spoils only its own entry: the other seats' results, the fantasy-land
            // flag and the score board are the server's all the same, and stopping would leave them showing the hand
            // before.
            const auto record = table->GetSeatInfoByRealSeatIndex(result.seatIdx);
            if (!record || record->IsEmpty())
                continue;
            // The stack is the record's, whether or not the seat is drawn.
            record->userInfo->SetChip(result.userChip);
            // The view may lack this seat; then its display and its share in the fantasy-land
            // flags are left out, but the stack above is already set.
            if (OFCPlayerSeat* seat = view->GetSeat(result.seatIdx))
                ShowResult(result, *table, *record, *seat);
        }
        view->GetUIController()->SetResultInfo(info.pointResultList, *table);
        // The bar's icon follows the flag just read, and would otherwise tell of the hand that is over.
        RefreshBar(*view);
        // Comes after the results are on show, so an exit that the player has reserved doesn't get
        // ahead of them.
        view->ScheduleReservedExit();
    }

    static void ShowResult(const gcs_gmOF::P_Result_INFO::SeatData& result, TableInfo& table, const SeatInfo& record,
                           OFCPlayerSeat& seat) {
        seat.SetResult(result);
        // A gain of 250 shows the win and plays the effect with 250; at 0 or below the seat just
        // shows its result.
        if (result.changeChip > 0) {
            if (PlayerStatusPanel* panel = seat.GetPlayerStatusPanel())
                panel->DisplayWin();
            if (AcquiredChipsFX* effect = seat.GetAcquiredChipsFX())
                effect->Play(result.changeChip, table.moneyType, record.isMySeat);
        }
        // Or-ed in, so a later seat without fantasy land doesn't wipe out an earlier one's.
        table.isFantasyLand |= result.isFantlandNextHand;
        table.isMyFantasyLand |= result.isFantlandNextHand && record.isMySeat;
    }
};

} // namespace

// The handlers are local to this source, so a new one takes effect only once it is added here. The
// two answers to the player's own requests are registered with Hide, and all the others with Keep.
void RegisterOpenFaceRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Option_OFC_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_Data_OFC_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_State_OFC_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Dealer_Seat_OFC_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Start_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Deal_Card_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Arrange_Card_Confirm_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Arrange_Card_Confirm_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Arrange_Card_Confirm_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Arrange_Card_Change_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Arrange_Card_Change_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Result_OFC_INFO::Run, OverlayRule::Keep);
}
