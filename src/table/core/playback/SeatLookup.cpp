/*
 * Resolves the real seat indexes that messages carry into records, players and drawn seats.
 * FindSeatRecord checks the index and filters out empty seats for the lookups and for StoreAntes,
 * while FindOccupiedSeat also asks for a view in the ring. The Store functions write to the
 * records alone and do nothing when the view has no table.
 */
#include "table/core/playback/SeatLookup.h"

#include "framework/JQDebug.h"
#include "protocol/table/GameMessages.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/GameTable.h"

namespace {

std::shared_ptr<SeatInfo> FindSeatRecord(const TableInfo& table, int realSeatIndex) {
    if (!table.HasSeat(realSeatIndex)) {
        JQDebug::LogErr("Playback", "Table {0} has no seat {1}", table.number, realSeatIndex);
        return {};
    }
    auto record = table.GetSeatInfoByRealSeatIndex(realSeatIndex);
    // A vacated seat is an ordinary case and gives null without a log entry, unlike an index that
    // the table does not have.
    return record && !record->IsEmpty() ? record : nullptr;
}

} // namespace

std::shared_ptr<UserInfo> FindSeatedPlayer(const TableInfo& table, int realSeatIndex) {
    const auto record = FindSeatRecord(table, realSeatIndex);
    return record ? record->userInfo : nullptr;
}

OccupiedSeat FindOccupiedSeat(const GameTable& tableView, int realSeatIndex) {
    const auto table = tableView.GetTableInfo();
    if (!table || !tableView.GetSeatRing())
        return {};
    const auto record = FindSeatRecord(*table, realSeatIndex);
    if (!record)
        return {};
    // The ring is addressed by display index, while the message and the record use the real one.
    const int displayIndex = tableView.ToDisplaySeat(realSeatIndex);
    PlayerSeat* view = tableView.GetSeatRing()->GetPlayerSeat(displayIndex);
    // A record without a view gives an empty result, as the bool of OccupiedSeat tests the view.
    return view ? OccupiedSeat{record, record->userInfo, view, displayIndex} : OccupiedSeat{};
}

void StoreHoleCards(const GameTable& tableView, SeatInfo& seat, const std::vector<uint16_t>& cardValues) {
    const auto table = tableView.GetTableInfo();
    if (!table)
        return;
    // Cleared first, because the loop adds card by card and would otherwise extend the old hand.
    seat.holeCards.clear();
    for (const uint16_t value : cardValues)
        seat.AddHoleCards(value, CardDefine::GetHoleCardCount(table->gameType));
}

void StoreAntes(const GameTable& tableView, const P_Ante_INFO& info) {
    const auto table = tableView.GetTableInfo();
    if (!table)
        return;
    for (const auto& ante : info.seatDataList) {
        if (const auto record = FindSeatRecord(*table, ante.seatIdx)) {
            record->postedAnte = ante.postedAnteChip;
            record->userInfo->SetChip(ante.userChip);
        }
    }
}
