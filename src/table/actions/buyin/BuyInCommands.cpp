#include "table/actions/buyin/BuyInCommands.h"

#include "boot/device/SoundManager.h"
#include "boot/device/TrackingManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/TableLookup.h"

namespace {

constexpr double kRefusalNoticeSeconds = 2;

void ShowNotice(const GameTable& view, const char* term, double seconds) {
    view.GetTablePopupController()->ShowNoticeMessage(Terms::Get(term), seconds, NoticeMessageType::Simple);
}

void ReportRefusal(const GameTable& view, _e_gcs_err_t code) {
    if (code == _e_gcs_err_t::buyin_cant_add || code == _e_gcs_err_t::buyin_overflow_chip)
        ShowNotice(view, "addchip_cancel_more", kRefusalNoticeSeconds);
    else
        GlobalFunction::ShowError(code, "Cmd_P_Buyin_RES");
}

// At a union's table the chips come from the player's own club, which need not be the host.
void RefreshClubChips(const TableInfo& table, const GameTable& view, bool awaitsHost) {
    ClubManager& clubs = ClubManager::Instance();
    if (!clubs.GetClub(table.myClubNumber))
        return;
    NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(table.myClubNumber);
    if (awaitsHost && !clubs.IsHost(table.clubNumber))
        ShowNotice(view, "clubgame_ingame_host_request", 0);
}

} // namespace

void RegisterBuyInRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Buyin_CMD::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Buyin_RES::Run, OverlayRule::Hide);
}

void Cmd_P_Buyin_CMD::Run(const P_Buyin_CMD& info, int64_t gcKey, Command*) {
    if (const auto table = FindOpenTable(gcKey).table) {
        // Kept on the table rather than lost: a prompt that cannot be answered yet (the club's chips not known, no
        // popup host) is answered when the next hand starts.
        table->buyinInfo = info;
        table->ShowBuyInPopup();
    }
}

void Cmd_P_Buyin_RES::Run(const P_Buyin_RES& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable(gcKey);
    if (!view)
        return;
    if (!IsSuccess(info._enum_errCd))
        return ReportRefusal(*view, info._enum_errCd);
    // Giving up the seat is answered here too: no chips came, so nothing tells of a buy-in.
    if (info._enum_buyinTy == _e_buyin_t::cancel)
        return;

    SoundManager::Instance().PlaySound(Sound::BuyIn);
    // The stack is set below also while the club is not known yet, or the seat would show the chips it had before.
    if (table->clubNumber != 0)
        RefreshClubChips(*table, *view, info.isClubAuthorizedBuyin);
    else
        TableCommonFuction::RefreshGoldBalances();

    const auto seat = table->GetMySeatInfo();
    if (!seat || seat->IsEmpty())
        return;
    seat->userInfo->SetChip(info._long_userChip);
    if (PlayerSeat* seatView = view->GetSeatRing()->GetMyPlayerSeat())
        seatView->Refresh();
    if (GlobalFunction::count_RingGameRound == 0)
        TrackingManager::Instance().Tracking_Game_Sit({});
}
