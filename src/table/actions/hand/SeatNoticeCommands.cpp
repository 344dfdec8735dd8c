/*
 * Applies messages about seat options, notices, winnings and call time directly to the open table,
 * without the effect queue that hand messages pass through. Each command finds the table by its
 * key and leaves quietly when what it needs is gone. Option changes meet in SetToggle, which
 * serves both kinds of table. The call time commands share StartCallTime and keep their state in
 * the player's UserInfo, which the seat views are refreshed from. Answers to the player's own
 * requests pass a refusal to ShowError and change nothing else.
 */
#include "table/actions/hand/HandCommands.h"

#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/table/GameMessages.h"
#include "table/actions/menu/TableMenuPopupBase.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "table/ofc/OFCGameTable.h"
#include "table/ofc/OFCPlayerSeat.h"
#include "table/ofc/OFCUIController.h"

namespace {

// The two typed lookups are tried in turn, as each kind of table keeps its toggles in a different
// controller. If neither finds a view, the option is dropped.
void SetToggle(int64_t gcKey, P_Change_User_Option_REQ::ChangeType_t option, bool on) {
    if (const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view)
        view->GetNHPLOInputController()->SetToggle(option, on);
    else if (const OFCGameTable* openFace = FindOpenTable<OFCGameTable>(gcKey).view)
        openFace->GetUIController()->SetToggle(option, on);
}

// Null when there is no table, the player has no seat there, or the seat holds no user. The shared
// pointer keeps the player alive while the caller writes to it.
std::shared_ptr<UserInfo> OwnPlayer(const std::shared_ptr<TableInfo>& table) {
    const auto seat = table ? table->GetMySeatInfo() : nullptr;
    return seat ? seat->userInfo : nullptr;
}

struct Cmd_P_Change_User_Option_Data_INFO {
    static void Run(const P_Change_User_Option_Data_INFO& info, int64_t gcKey, Command*) {
        for (const auto& option : info.data_list)
            SetToggle(gcKey, option.changeTy, option.flag);
    }
};

struct Cmd_P_Change_User_Option_RES {
    static void Run(const P_Change_User_Option_RES& info, int64_t gcKey, Command*) {
        // A refusal that is only logged is a refusal all the same: the toggle keeps the server's state.
        if (!FindOpenTable(gcKey).table)
            return;
        // Both the option and its value come from the answer, so the toggle shows what the server
        // accepted.
        if (IsSuccess(info._errCd))
            SetToggle(gcKey, info._changeTy, info._flag);
        else
            GlobalFunction::ShowError(info._errCd, "Cmd_P_Change_User_Option_RES");
    }
};

struct Cmd_P_Wait_for_BB_INFO {
    static void Run(const P_Wait_for_BB_INFO& info, int64_t gcKey, Command*) {
        // At an Open-face table the typed lookup gives no view, and the message is ignored.
        if (const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view)
            view->GetNHPLOInputController()->ShowWaitForBBButton(info.isShow, info.isCheck);
    }
};

struct Cmd_P_NOTICE_INFO {
    static void Run(const P_NOTICE_INFO& info, int64_t gcKey, Command*) {
        using enum P_NOTICE_INFO::_e_notice;
        const auto [table, view] = FindOpenTable(gcKey);
        if (!view)
            return;
        // The meaning of param1 depends on the notice: the reason for a kick-out, but a seat index
        // for the two rebuy notices.
        switch (info.noticeTy) {
        case notice_kick_out:
            return ShowKickOut(*view->GetTablePopupController(), static_cast<_e_kick_out>(info.param1), gcKey);
        case sitout_timeout: return ShowSatOut(*view);
        case rebuy_start:
        case rebuy_end:
            // The cast gives null both for an empty seat and for a seat of another kind, so one
            // test covers both.
            if (auto* seat = dynamic_cast<OFCPlayerSeat*>(FindOccupiedSeat(*view, static_cast<int>(info.param1)).view))
                seat->ShowRebuyUI(info.noticeTy == rebuy_start);
            return;
        case standup_minPlayMoney: return ShowStoodUp(*table);
        case none: return;
        }
    }

    static void ShowKickOut(TablePopupController& popups, _e_kick_out reason, int64_t gcKey) {
        PopupManager::Instance().CloseAllPopup(PopupType::UserMessageDetail);
        // These popups already lead away from a tournament table that has been broken up.
        const bool isLeaving = popups.IsShowPopup(PopupType::TournamentFinish) ||
                               popups.IsShowPopup(PopupType::TournamentPrize) ||
                               popups.IsShowPopup(PopupType::Tournament_ConfirmInGame);
        // Only the reason mtt_delete_table is silenced here; with any other reason the message box
        // appears even over those popups.
        if (reason == _e_kick_out::mtt_delete_table && isLeaving)
            return;
        // A table keeps one message box, and an open one would keep this box, and the way out, from showing.
        popups.ClosePopup(PopupType::TableMessageBox);
        // One reason has its own text, and all others share the general one.
        const char* term = reason == _e_kick_out::mtt_crash ? "mtt_stop_notice" : "common_block_table";
        // The table is left in the callback, once the player answers Ok, and not when the notice
        // arrives. The key goes along so that the callback knows which table to leave.
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, LeaveTable, Terms::Get(term), gcKey);
    }

    static void LeaveTable(E_BUTTON_TYPE answer, int64_t gcKey) {
        if (answer == E_BUTTON_TYPE::Ok)
            TableCommonFuction::LeaveClosedTable(gcKey);
    }

    static void ShowStoodUp(const TableInfo& table) {
        // A club number of 0 skips this check. For any other number the club must still be known,
        // or nothing is shown.
        if (table.clubNumber != 0 && !ClubManager::Instance().GetClub(table.clubNumber))
            return;
        // A balance equal to the minimum is enough: with a minimum of 100, a balance of 100 shows
        // nothing and 99 shows the notice.
        if (TableCommonFuction::GetAvailableBalance(table.clubNumber) < table.minimumBuyin)
            TableCommonFuction::ShowShortOfChips(table);
    }

    static void ShowSatOut(const GameTable& view) {
        view.GetTablePopupController()->ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("auto_sitout_msg"),
                                                       view.GetGCKey());
        // The message box is raised on a table in the background too, but the sound plays only for
        // the table in view.
        if (view.IsShow())
            SoundManager::Instance().PlaySound(Sound::SitOut);
    }
};

struct Cmd_P_Win_Loss_Update_INFO {
    static void Run(const P_Win_Loss_Update_INFO& info, int64_t gcKey, Command*) {
        const auto player = OwnPlayer(FindOpenTable(gcKey).table);
        if (!player)
            return;
        // The totals are set, not added, so a message that comes twice leaves the same figures.
        player->totalBuyIn = info.sumBuyinChip;
        player->winLoss = info.winLossChip;
        if (info.winLossChip > 0)
            TableMenuPopupBase::RefreshOpenMenu(gcKey);
    }
};

// Does not touch callTimeComplete; a caller whose message carries that state sets it afterwards.
void StartCallTime(UserInfo& player, uint16_t seconds) {
    player.SetRemainCallTime(seconds);
    player.callTimeExcuted = true;
}

void ShowCallTimeNotice(const GameTable& view, const char* term) {
    view.GetTablePopupController()->ShowTableNoticePopup(view.GetGCKey(), Terms::Get(term), 2,
                                                         E_NOTICE_TYPE::Notice_Normal);
}

struct Cmd_P_Call_Time_Data_INFO {
    static void Run(const P_Call_Time_Data_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (!view)
            return;
        // With an empty seat list the message concerns the player's own completed state alone.
        // Otherwise the flag is applied seat by seat in the loop.
        if (const auto player = OwnPlayer(table); player && info.seatDataList.empty())
            player->callTimeComplete = info.is_call_time_end;
        for (const auto& entry : info.seatDataList) {
            const OccupiedSeat seat = FindOccupiedSeat(*view, entry.seatIdx);
            if (!seat)
                continue;
            // The two flags differ: isEnd stops the countdown of the listed seats, while
            // is_call_time_end is only copied to a seat whose countdown goes on.
            if (info.isEnd) {
                End(*view, seat);
            } else {
                StartCallTime(*seat.player, entry.remainTime);
                seat.player->callTimeComplete = info.is_call_time_end;
            }
            // Comes after both branches, so that the seat is drawn from the changed values.
            seat.view->Refresh(0);
        }
    }

    // Stops the countdown for any seat, but marks call time as complete and tells the player only
    // at their own seat.
    static void End(const GameTable& view, const OccupiedSeat& seat) {
        seat.player->SetRemainCallTime(0);
        seat.player->callTimeExcuted = false;
        if (seat.record->isMySeat) {
            seat.player->callTimeComplete = true;
            ShowCallTimeNotice(view, "game_noti_calltime_end");
        }
    }
};

struct Cmd_P_Call_Time_Start_INFO {
    static void Run(const P_Call_Time_Start_INFO& info, int64_t gcKey, Command*) {
        const GameTable* view = FindOpenTable(gcKey).view;
        // A missing table and an empty seat both end in a seat that tests false, so nothing is
        // started for either.
        if (const OccupiedSeat seat = view ? FindOccupiedSeat(*view, info.seatIdx) : OccupiedSeat{}) {
            StartCallTime(*seat.player, info.remainTime);
            seat.view->Refresh(0);
        }
    }
};

struct Cmd_P_Call_Time_Start_RES {
    static void Run(const P_Call_Time_Start_RES& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        // Only the table is required at this point, so a refusal is still reported when there is
        // no view. Starting the countdown asks for the view as well.
        if (!table)
            return;
        // A refusal that is only logged starts no countdown either: the call time runs only as the server starts it.
        if (!IsSuccess(info.errCd)) {
            GlobalFunction::ShowError(info.errCd, "Cmd_P_Call_Time_Start_RES");
            return;
        }
        if (const auto player = OwnPlayer(table); player && view) {
            StartCallTime(*player, info.remainTime);
            ShowCallTimeNotice(*view, "game_noti_calltime_start");
        }
    }
};

} // namespace

// The two option messages and the answer to the call time request use Hide; the other rows leave
// the overlay as it is.
void RegisterSeatNoticeRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Change_User_Option_Data_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Change_User_Option_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Wait_for_BB_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_NOTICE_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Win_Loss_Update_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Call_Time_Data_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Call_Time_Start_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Call_Time_Start_RES::Run, OverlayRule::Hide);
}
