/*
 * Handles the server's messages by which two players agree on running a hand more than once. One
 * player is asked to propose, then another to confirm; the outcome is announced and the result is
 * stored on the table. Each handler finds the open table by gcKey and leaves the screen alone when
 * there is none. Address splits the prompts: the player asked gets the popup, the others a waiting
 * notice, which the following INFO message takes down.
 */
#include "table/actions/runit/RunItCommands.h"

#include "boot/AccountManager.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/Saturating.h"
#include "framework/SignalManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/actions/runit/RunItMultiTimePopup.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

namespace {

// In seconds.
constexpr double kAgreedTime = 3.5;
constexpr double kDeclinedTime = 2.5;

// Null when there is no seat at that index or nobody sits in it.
std::shared_ptr<UserInfo> PlayerAt(const TableInfo& table, int realSeatIndex) {
    const auto seat = table.GetSeatInfoByRealSeatIndex(realSeatIndex);
    return seat ? seat->userInfo : nullptr;
}

// Gives the table's popups when the prompt is for the player. Everyone else is told whom they are waiting for.
TablePopupController* Address(int64_t gcKey, int askedSeat, const char* waitingTerm, uint16_t seconds) {
    // The view is tested for both: where there is one, the table is taken to be there too.
    const auto [table, view] = FindOpenTable(gcKey);
    const auto asked = view ? PlayerAt(*table, askedSeat) : nullptr;
    if (!asked)
        return nullptr;
    TablePopupController* popups = view->GetTablePopupController();
    // Players are compared by user number, not by seat. The popups may themselves be null here, so
    // callers test the result once and need no other check.
    if (!popups || asked->userNumber == AccountManager::Instance().userNumber)
        return popups;
    // The notice lasts as long as the prompt's countdown. With 0 seconds it would stay until
    // something closes it.
    popups->ShowNoticeMessage(Terms::Format(waitingTerm, asked->nickName), seconds, NoticeMessageType::Normal);
    return nullptr;
}

struct Cmd_P_RIT_PROPOSE_CMD {
    static void Run(const P_RIT_PROPOSE_CMD& info, int64_t gcKey, Command*) {
        JQDebug::Log("Cmd_P_RIT_PROPOSE_CMD", "proposeSeatIdx [{0}], confirmSeatIdx [{1}]", int{info.proposeSeatIdx},
                     int{info.confirmSeatIdx});
        // Nothing has been agreed yet, hence _e_rit::none. The last two values are the price and
        // the length of extra time.
        if (auto* popups = Address(gcKey, info.proposeSeatIdx, "rit_otherplayer_info", info.timeCount))
            popups->ShowRunItMultiPopup(gcKey, info.proposeSeatIdx, info.proposeProb10k, info.confirmSeatIdx,
                                        info.confirmProb10k, info.timeCount, _e_rit::none, E_PANEL_TYPE::Panel_Propose,
                                        info.jewelForAddTime, info.addTimeCount);
    }
};

struct Cmd_P_RIT_PROPOSE_RES {
    static void Run(const P_RIT_PROPOSE_RES& info, int64_t gcKey, Command*) {
        // An error for a table that is no longer open is not shown.
        if (FindOpenTable(gcKey).table)
            GlobalFunction::ShowError(info.errCd, "Cmd_P_RIT_PROPOSE_RES");
    }
};

struct Cmd_P_RIT_PROPOSE_INFO {
    static void Run(const P_RIT_PROPOSE_INFO&, int64_t gcKey, Command*) {
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        // The proposer has been heard, so the waiting notice goes. For the proposer, who got the
        // popup instead, there may be no such notice, and ClosePopup then does nothing.
        if (TablePopupController* popups = view ? view->GetTablePopupController() : nullptr)
            popups->ClosePopup(PopupType::NoticeMessage);
    }
};

struct Cmd_P_RIT_CONFIRM_CMD {
    static void Run(const P_RIT_CONFIRM_CMD& info, int64_t gcKey, Command*) {
        // The confirming panel gets the proposed ritTy, and 0 for both the price and the length of
        // extra time.
        if (auto* popups = Address(gcKey, info.confirmSeatIdx, "rit_request_info", info.timeCount))
            popups->ShowRunItMultiPopup(gcKey, info.proposeSeatIdx, info.proposeProb10k, info.confirmSeatIdx,
                                        info.confirmProb10k, info.timeCount, info.ritTy, E_PANEL_TYPE::Panel_Confirm, 0,
                                        0);
    }
};

struct Cmd_P_RIT_CONFIRM_RES {
    static void Run(const P_RIT_CONFIRM_RES& info, int64_t gcKey, Command*) {
        if (FindOpenTable(gcKey).table)
            GlobalFunction::ShowError(info.errCd, "Cmd_P_RIT_CONFIRM_RES");
    }
};

struct Cmd_P_RIT_CONFIRM_INFO {
    static void Run(const P_RIT_CONFIRM_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (!view || !view->GetTablePopupController())
            return;
        TablePopupController& popups = *view->GetTablePopupController();
        // This must come first: NoticeMessage does not replace itself, so a waiting notice still
        // open would swallow the refusal shown below.
        popups.ClosePopup(PopupType::NoticeMessage);
        // The end of these two notices starts the playback of the runs.
        if (info.ritTy == _e_rit::two_times)
            return popups.ShowTableNoticePopup(gcKey, {}, kAgreedTime, E_NOTICE_TYPE::Notice_RIT_Twice);
        if (info.ritTy == _e_rit::three_times)
            return popups.ShowTableNoticePopup(gcKey, {}, kAgreedTime, E_NOTICE_TYPE::Notice_RIT_3Times);
        // Any value other than two or three runs counts as a refusal. If the confirmer's seat is
        // empty by now, the notice still appears, with an empty name.
        const auto confirmer = PlayerAt(*table, info.confirmSeatIdx);
        popups.ShowNoticeMessage(Terms::Format("rit_reject_info", confirmer ? confirmer->nickName : QString()),
                                 kDeclinedTime, NoticeMessageType::Normal);
    }
};

struct Cmd_P_RIT_Buy_Add_Time_RES {
    static void Run(const P_RIT_Buy_Add_Time_RES& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        // ShowError comes before IsSuccess so that it gets to see the code first. A code that is
        // no success ends the handler even when ShowError answers false, so nothing is charged.
        if (!view || GlobalFunction::ShowError(info.errCd, "Cmd_P_RIT_Buy_Add_Time_RES") || !IsSuccess(info.errCd))
            return;
        // The jewels are spent even if the popup has closed meanwhile.
        AccountManager::Instance().AddChangeCurrency(_e_currency::jewel, SaturatingSub<int64_t>(0, info.decreaseJewel));
        // The price went in as a negative change, 5 jewels as 0 - 5 = -5. The signal comes after
        // it, so listeners find the new balance.
        SignalManager::Emit(stringSignalUpdateGold);
        TablePopupController* popups = view->GetTablePopupController();
        // Null when the popup has closed or is of another class; the added time is then not shown
        // anywhere.
        if (auto* popup = popups ? popups->GetPopup<RunItMultiTimePopup>(PopupType::RunItMultiTime) : nullptr)
            popup->AddTimeCount(info.addTimeCount, info.remainTimeCount);
    }
};

struct Cmd_P_RIT_Result_INFO {
    static void Run(const P_RIT_Result_INFO& info, int64_t gcKey, Command*) {
        // Only stores the result, overwriting an earlier one; nothing is started from here.
        if (const auto table = FindOpenTable(gcKey).table)
            table->ritResultInfo = info;
    }
};

} // namespace

// A message handled here also needs its row. The RES rows hide the overlay, while the CMD and INFO
// rows leave it as it is.
void RegisterRunItRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_RIT_PROPOSE_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_RIT_PROPOSE_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RIT_PROPOSE_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_RIT_CONFIRM_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_RIT_CONFIRM_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RIT_CONFIRM_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_RIT_Buy_Add_Time_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RIT_Result_INFO::Run, OverlayRule::Keep);
}
