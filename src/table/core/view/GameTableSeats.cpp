// A table's seats: who sits where, the dealer button, and the marks on the players.

#include "table/core/view/GameTable.h"

#include "boot/WebApi.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/DealerButton.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/seats/TimeBank.h"

namespace {

// The form number that DoGetUserTagInfo sends with its call to the profile endpoint.
constexpr int kGetUserTags = 1006;

} // namespace

// The record changes before the ring is arranged, so that the rotation is worked out from the
// table as it now stands.
void GameTable::AddSeat(const std::shared_ptr<SeatInfo>& seatInfo) {
    const auto table = GetTableInfo();
    if (!table)
        return;
    table->AddSeatInfo(seatInfo);
    ArrangeByDisplaySeat();
}

// Takes a place on the screen, not a real seat. If nobody sits there, the ring is left as it is.
void GameTable::RemoveSeat(int displaySeatIndex) {
    const auto table = GetTableInfo();
    if (!table || !table->GetSeatInfoDisplaySeatIndex(displaySeatIndex))
        return;
    table->RemoveSeatInfo(displaySeatIndex);
    ArrangeByDisplaySeat();
}

// The records are shifted before the ring arranges its seats. The dealer button comes last,
// because its slot is asked of the ring.
void GameTable::ArrangeByDisplaySeat() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    // The place of real seat 0 is the rotation of the whole ring.
    table->ShiftSeat(ToDisplaySeat(0));
    _seatRing->ArrangeSeat();
    RefrshOFCResultScore();
    RefreshDealerButton();
}

// Without a table record there is no rotation to apply, so the real index comes back unchanged.
// Open-face tables have a conversion of their own.
int GameTable::ToDisplaySeat(int realSeatIndex) const {
    const auto table = GetTableInfo();
    if (!table)
        return realSeatIndex;
    return table->IsOpenFace() ? TableCommonFuction::ConvertToDisplaySeatIndex_OFC(realSeatIndex, *table)
                               : TableCommonFuction::ConvertToDisplaySeatIndex(realSeatIndex, *table);
}

void GameTable::RefreshDealerButton() {
    const auto table = GetTableInfo();
    SetDealerButton(table ? ToDisplaySeat(table->dealerButtonSeatIndex) : -1);
}

void GameTable::SetDealerButton(int displaySeatIndex) {
    _dealerButton->SetPosition(_seatRing->GetDealerButtonSlotTransform(displaySeatIndex));
}

// The record's flag is cleared even where the seat has no status panel to redraw.
void GameTable::ResetSeatActionDisplay() {
    for (const PlayerSeat* seat : _seatRing->GetPlayerSeatList()) {
        if (const auto record = seat->GetSeatInfo())
            record->selectFlag = 0;
        if (PlayerStatusPanel* panel = seat->GetPlayerStatusPanel())
            panel->DisplayActionText(0, 0, 0);
    }
}

// A player with less than 1 of call time left gets false even when `show` is true, so an old mark
// is taken off. Seats without a player are passed over.
void GameTable::ShowCallTime(bool show) {
    for (const PlayerSeat* seat : _seatRing->GetPlayerSeatList()) {
        const auto record = seat->GetSeatInfo();
        const auto user = record ? record->userInfo : nullptr;
        if (PlayerStatusPanel* panel = seat->GetPlayerStatusPanel(); panel && user)
            panel->ShowCallTime(show && user->GetCurrentCallTime() >= 1, _gcKey, user->userNumber);
    }
}

void GameTable::StopAllTimeBank() {
    for (const PlayerSeat* seat : _seatRing->GetPlayerSeatList()) {
        const auto record = seat->GetSeatInfo();
        // A fantasy-land hand is set in its own time, across the others' turns.
        if (record && record->timeInfoType == _e_time::turnWaitTimeFantasyland)
            continue;
        // A seat with no record still has its timer stopped below.
        if (record)
            record->SetTime(0, _e_time::none);
        if (TimeBank* timer = seat->GetTimeBank())
            timer->Stop();
    }
}

void GameTable::GetUserTagInfo() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    // Players 12 and 34 give "12,34,", with the comma left at the end. Empty seats add nothing,
    // and the walk ends at the first display index that the table does not have.
    QString userNumbers;
    for (int display = 0; table->HasSeat(display); ++display)
        if (const auto seat = table->GetSeatInfoDisplaySeatIndex(display); seat && seat->userInfo)
            userNumbers += QString::number(seat->userInfo->userNumber) + ',';
    StartRoutine(DoGetUserTagInfo(userNumbers));
}

void GameTable::GetUserTagInfo(int64_t userNumber) {
    StartRoutine(DoGetUserTagInfo(QString::number(userNumber)));
}

// The text is taken by value, so that the coroutine owns it however long it is suspended.
Routine GameTable::DoGetUserTagInfo(QString userNumbers) {
    const WebApi::Fields fields{{"unostr", userNumbers}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Profile, kGetUserTags, fields);
    if (!answer.Succeeded())
        co_return;

    struct Tag {
        int64_t userNumber;
        int32_t color;
        bool hasNote;
    };
    // The rows are gathered first and shown only if the reader is still usable after the last one.
    // An answer that cannot be read to its end therefore changes no player's tag.
    std::vector<Tag> tags;
    const JsonReader reader = answer.Reader();
    for (const JsonReader& row : reader.List())
        tags.push_back({row.Text("u").toLongLong(), row.Int("c"), row.Int("n") != 0});
    if (reader.IsUsable())
        for (const Tag& tag : tags)
            ShowTag(tag.userNumber, tag.color, tag.hasNote);
}

// The answer comes after a wait, in which the player or the table may have gone, so both are
// looked up again. The tag is kept on the user's record even when no seat shows that user.
void GameTable::ShowTag(int64_t userNumber, int32_t tag, bool hasNote) {
    const auto table = GetTableInfo();
    const auto user = table ? table->GetUserInfo(userNumber) : nullptr;
    if (!user)
        return;
    user->tag = tag;
    user->isHaveNote = hasNote;
    if (const PlayerSeat* seat = _seatRing->GetPlayerSeatByUser(userNumber))
        seat->DisplayTag(tag, seat->IsMySeat(), hasNote);
}
