#include "table/core/playback/BuyinResult.h"

#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/view/GameTable.h"

namespace {

void ShowRefusal(const TableInfo& table, const GameTable& view, _e_gcs_err_t code) {
    if (code == _e_gcs_err_t::buyin_overflow_chip || code == _e_gcs_err_t::buyin_cant_add)
        view.GetTablePopupController()->ShowNoticeMessage(Terms::Get("addchip_cancel_more"), 2,
                                                          NoticeMessageType::Simple);
    else if (code == _e_gcs_err_t::db_insufficient_currency)
        TableCommonFuction::ShowShortOfChips(table);
    else
        GlobalFunction::ShowError(code, "Cmd_P_Buyin_INFO");
}

} // namespace

void ApplyBuyinResult(const TableInfo& table, const GameTable& view, const P_Buyin_INFO& info) {
    // A refusal that is only logged is a refusal all the same: the stack that comes with it need not be the seat's.
    if (!IsSuccess(info.errCd))
        return ShowRefusal(table, view, info.errCd);
    const auto player = FindSeatedPlayer(table, info.seat);
    if (!player)
        return;
    player->SetChip(info.userChip);
    if (const OccupiedSeat seat = FindOccupiedSeat(view, info.seat))
        seat.view->Refresh(0);
    // A table process's request goes through the lobby process, whose answer every table gets.
    const _e_currency currency = table.clubNumber != 0 ? _e_currency::vt_chip : _e_currency::none;
    NetworkManager::Instance().lcs_P_Get_Balance_REQ(currency, table.clubNumber, false);
}
