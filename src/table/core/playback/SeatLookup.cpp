#include "table/core/playback/SeatLookup.h"

#include "framework/JQDebug.h"
#include "protocol/table/GameMessages.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/GameTable.h"

OccupiedSeat FindOccupiedSeat(const GameTable& tableView, int realSeatIndex) {
    const auto table = tableView.GetTableInfo();
    if (!table || !tableView.GetSeatRing())
        return {};
    if (!table->HasSeat(realSeatIndex)) {
        JQDebug::LogErr("Playback", "Table {0} has no seat {1}", table->number, realSeatIndex);
        return {};
    }
    const auto record = table->GetSeatInfoByRealSeatIndex(realSeatIndex);
    if (!record || record->IsEmpty())
        return {};
    const int displayIndex = tableView.ToDisplaySeat(realSeatIndex);
    PlayerSeat* view = tableView.GetSeatRing()->GetPlayerSeat(displayIndex);
    return view ? OccupiedSeat{record, record->userInfo, view, displayIndex} : OccupiedSeat{};
}

void StoreHoleCards(const GameTable& tableView, SeatInfo& seat, const std::vector<uint16_t>& cardValues) {
    const auto table = tableView.GetTableInfo();
    if (!table)
        return;
    seat.holeCards.clear();
    for (const uint16_t value : cardValues)
        seat.AddHoleCards(value, CardDefine::GetHoleCardCount(table->gameType));
}

void StoreAntes(const GameTable& tableView, const P_Ante_INFO& info) {
    for (const auto& ante : info.seatDataList) {
        if (const OccupiedSeat seat = FindOccupiedSeat(tableView, ante.seatIdx)) {
            seat.record->postedAnte = ante.postedAnteChip;
            seat.player->SetChip(ante.userChip);
        }
    }
}
