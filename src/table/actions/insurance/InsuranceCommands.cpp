/*
 * Applies the server's all-in insurance messages to the table record and, where a view is drawn,
 * to what the player sees. The offer goes into aiiProposeInfo and the seats still choosing into
 * aiiSeatList. Each choice then takes its seat off that list, and an empty list together with the
 * server's completion flag closes the popups. Premiums are drawn at the pots as they arrive and
 * cleared when the payout comes, which also sets the stacks. RegisterInsuranceRows hands the
 * handlers to the packet process.
 */
#include "table/actions/insurance/InsuranceCommands.h"

#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/text/MoneyText.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

#include <QtNumeric>

namespace {

// In seconds.
constexpr double kNoticeTime = 3.5;
constexpr double kMandatoryTime = 1.5;

// The end of this notice opens the popup for those who choose, and the waiting message for everyone else.
void Announce(const GameTable& view, int64_t gcKey) {
    if (TablePopupController* popups = view.GetTablePopupController())
        popups->ShowTableNoticePopup(gcKey, {}, kNoticeTime, E_NOTICE_TYPE::Notice_Insurance);
}

// The premiums at the pots, where the table draws them.
void ShowPremium(const NHPLOGameTable& view, int potIdx, int64_t totalPremium) {
    if (ChipsController* chips = view.GetChipsController())
        chips->DisplayInsurancePremium(potIdx, totalPremium);
}

struct Cmd_P_AII_Propose_CMD {
    static void Run(const P_AII_Propose_CMD& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        if (!table)
            return;
        // Stored ahead of the notice, whether or not a view is drawn, so the record already holds
        // the offer when the notice ends.
        table->aiiProposeInfo = info;
        if (view)
            Announce(*view, gcKey);
    }
};

struct Cmd_P_AII_Propose_CMD_INFO {
    static void Run(const P_AII_Propose_CMD_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        if (!table)
            return;
        // The list is replaced as a whole, so seats left over from an earlier offer drop out.
        table->aiiSeatList = info.selectingSeatList;
        // Whoever chooses gets the notice with their offer.
        const auto mySeat = table->GetMySeatInfo();
        // An observer has no seat and passes the test. With seats 2 and 5 choosing, a player at
        // seat 3 gets the notice here, while one at seat 2 is skipped and so is not shown it
        // twice.
        if (view && (!mySeat || std::ranges::count(table->aiiSeatList, mySeat->realSeatIndex) == 0))
            Announce(*view, gcKey);
    }
};

struct Cmd_P_AII_Propose_INFO {
    static void Run(const P_AII_Propose_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        // Testing the view alone relies on FindOpenTable giving no view without its table, since
        // the table is dereferenced below.
        if (!view)
            return;
        ShowPremium(*view, info.potIdx, info.totalPremium);
        // The seat comes off before the list is tested below, so the message of the last chooser
        // can itself close the popups.
        table->RemoveAIISeatList(info.seatIdx);
        TablePopupController* popups = view->GetTablePopupController();
        // Both conditions must hold: if the flag is set while seat 4 is still listed, the popups
        // stay open.
        if (popups && info.isCompletionSelect && table->aiiSeatList.empty()) {
            popups->ClosePopup(PopupType::AllinInsurance);
            popups->ClosePopup(PopupType::NoticeMessage);
        }
    }
};

struct Cmd_P_AII_Propose_RES {
    static void Run(const P_AII_Propose_RES& info, int64_t gcKey, Command*) {
        // The lookup only keeps an answer for a table that is gone from raising a message; nothing
        // in the record changes.
        if (FindOpenTable(gcKey).table)
            GlobalFunction::ShowError(info.errCd, "Cmd_P_AII_Propose_RES");
    }
};

struct Cmd_P_AII_Premium_INFO {
    static void Run(const P_AII_Premium_INFO& info, int64_t gcKey, Command*) {
        const NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view;
        if (!view || !view->GetChipsController())
            return;
        for (const auto& pot : info.premiumDataList)
            ShowPremium(*view, pot.potIdx, pot.totalPremium);
    }
};

struct Cmd_P_AII_Mandatory_INFO {
    static void Run(const P_AII_Mandatory_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        if (!view || !view->GetChipsController())
            return;
        const auto mySeat = table->GetMySeatInfo();
        // Adds up my own share over the pots: entries of 300 and 200 for my seat give one notice
        // of 500. For an observer it stays at zero and no notice appears.
        int64_t owed = 0;
        for (const auto& entry : info.mandatoryDataList) {
            ShowPremium(*view, entry.potIdx, entry.totalPremium);
            // qAddOverflow returns true when the sum does not fit in 64 bits. The handler then
            // leaves without a notice, so a wrapped amount is never shown.
            if (mySeat && entry.seat == mySeat->realSeatIndex && qAddOverflow(owed, entry.mandatoryPremium, &owed))
                return;
        }
        if (TablePopupController* popups = view->GetTablePopupController(); popups && owed > 0)
            popups->ShowNoticeMessage(Terms::Format("insurance_mandatory", GlobalFunction::DisplayChipText(owed)),
                                      kMandatoryTime, NoticeMessageType::Normal);
    }
};

struct Cmd_P_AII_Payout_INFO {
    static void Run(const P_AII_Payout_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
        // Tested once here because the loop uses the card dealing controller without a check when
        // it reaches my own seat.
        if (!view || !view->GetCardDealingController())
            return;
        // Done once for the whole message, before any seat's payout is shown.
        if (ChipsController* chips = view->GetChipsController())
            chips->ResetInsurancePremium();
        // A seat that is missing or empty spoils only its own entry: the payouts after it are the other players',
        // and each is a stack that the server has already changed. A seat that is not drawn still keeps its stack.
        for (const auto& payout : info.payoutDataList) {
            const OccupiedSeat seat = FindOccupiedSeat(*view, payout.seatIdx);
            if (!seat) {
                // HasSeat is asked first, so FindSeatedPlayer is called only with an index that
                // the table has.
                if (const auto player =
                        table->HasSeat(payout.seatIdx) ? FindSeatedPlayer(*table, payout.seatIdx) : nullptr)
                    player->SetChip(payout.userChip);
                continue;
            }
            // The effect is given the change, the record the resulting stack. Because the stack is
            // set and not added to, the loop needs no knowledge of what the player held before.
            if (AcquiredChipsFX* effect = seat.view->GetAcquiredPayOutChipsFX())
                effect->Play(payout.changeChip, table->moneyType, seat.record->isMySeat);
            // Set ahead of the Refresh that ends the loop body, so that the redraw finds the new
            // stack in the record.
            seat.player->SetChip(payout.userChip);
            if (seat.record->isMySeat)
                view->GetCardDealingController()->ShowAIIOutsCard(info.isTurnCard);
            // On the river too: the result redraws only the winners, and an insured loser keeps chips behind.
            seat.view->Refresh();
        }
    }
};

} // namespace

void RegisterInsuranceRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_AII_Propose_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_AII_Propose_CMD_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_AII_Propose_INFO::Run, OverlayRule::Keep);
    // The result of a proposal is the one row with OverlayRule::Hide; the rows around it use Keep,
    // so their arrival leaves the overlay alone.
    rows.Add(Cmd_P_AII_Propose_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_AII_Premium_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_AII_Mandatory_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_AII_Payout_INFO::Run, OverlayRule::Keep);
}
