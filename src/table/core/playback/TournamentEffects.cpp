// The effects of reaching the final table and of being moved.
#include "table/core/playback/NHPLOResultFXController.h"

#include "engine/services/Terms.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"

namespace {

// In seconds.
constexpr double kFinalTableTime = 3.5;
constexpr double kNoticeTime = 1.5;
// Shorter than kNoticeTime, so the seats begin to be taken 0.5 seconds before the notice's time is
// up.
constexpr double kShuffleDelay = 1;

} // namespace

Routine NHPLOResultFXController::DoFinalTableNotice(Table at, P_TGM_Enter_Final_Table_INFO info) {
    // The flag and the bar button are set for every event, while the popup and the hiding of the
    // seats belong to stage_start alone.
    at.table->finalTable = true;
    if (MultiTableButton* barButton = at.view->GetMultiTableButton())
        barButton->SetTournyFinalTable(true);
    if (info.event_ty == P_TGM_Enter_Final_Table_INFO::Event_t::stage_start) {
        TablePopupController* popups = at.view->GetTablePopupController();
        if (!popups)
            co_return;
        if (at.table->GetPlayerCount() != 0)
            popups->ShowTableNoticePopup(_gcKey, {}, kFinalTableTime, E_NOTICE_TYPE::Notice_FinalTable, {});
        // The shuffle notice that follows brings them back.
        if (SeatRing* ring = at.view->GetSeatRing(); ring && info.is_seat_shuffle)
            ring->ShowPlayerSeat(false);
    }
    at.view->SetTableImage(*at.table);
    // As long as the popup's own time, so a queued shuffle notice does not start on top of it.
    // Other events wait just as long.
    co_await Seconds(kFinalTableTime);
}

Routine NHPLOResultFXController::DoFinalTableShuffleSeat(Table at, P_TGM_Notice_NOTI info) {
    TablePopupController* popups = at.view->GetTablePopupController();
    if (!popups)
        co_return;
    // A move only shows its message and ends without a wait, so the next effect can follow at
    // once. Codes other than these two show nothing.
    if (info._code == e_notice_type::table_move) {
        popups->ShowNoticeMessage(Terms::Get("game_move_table"), kNoticeTime, NoticeMessageType::Normal);
    } else if (info._code == e_notice_type::final_table_shuffle) {
        popups->ShowNoticeMessage(Terms::Get("final_table_shuffle"), kNoticeTime, NoticeMessageType::Normal);
        co_await Seconds(kShuffleDelay);
        // The ring is fetched after the wait, since one fetched before it could be out of date by
        // now.
        if (SeatRing* ring = at.view->GetSeatRing())
            ring->PlayTakeSeatAnimation();
    }
}
