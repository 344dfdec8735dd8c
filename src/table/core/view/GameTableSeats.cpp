// A table's seats: who sits where, the dealer button, and the marks on the players.

#include "table/core/view/GameTable.h"

#include "boot/WebApi.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"

namespace {

constexpr int kGetUserTags = 1006;

} // namespace

void GameTable::AddSeat(const std::shared_ptr<SeatInfo>& seatInfo) {
    const auto table = GetTableInfo();
    if (!table)
        return;
    table->AddSeatInfo(seatInfo);
    ArrangeByDisplaySeat();
}

void GameTable::RemoveSeat(int displaySeatIndex) {
    const auto table = GetTableInfo();
    if (!table || !table->GetSeatInfoDisplaySeatIndex(displaySeatIndex))
        return;
    // TODO(wire-up): PlayerSeat::SetSeatInfo(null) of that seat
    table->RemoveSeatInfo(displaySeatIndex);
    ArrangeByDisplaySeat();
}

void GameTable::ArrangeByDisplaySeat() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    // The place of real seat 0 is the rotation of the whole ring.
    table->ShiftSeat(ToDisplaySeat(0));
    // TODO(wire-up): SeatRing::ArrangeSeat()
    RefrshOFCResultScore();
    RefreshDealerButton();
}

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

void GameTable::SetDealerButton(int) {
    // TODO(wire-up): DealerButton::SetPosition(SeatRing::GetDealerButtonSlotTransform(displaySeatIndex))
}

void GameTable::ResetSeatActionDisplay() {
    // TODO(wire-up): clear selectFlag and PlayerStatusPanel::DisplayActionText(0, 0, 0) of every seat
}

void GameTable::ShowCallTime(bool) {
    // TODO(wire-up): PlayerStatusPanel::ShowCallTime of every seat
}

void GameTable::StopAllTimeBank() {
    // TODO(wire-up): TimeBank::Stop of every seat
}

void GameTable::GetUserTagInfo() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    QString userNumbers;
    for (int display = 0; table->HasSeat(display); ++display)
        if (const auto seat = table->GetSeatInfoDisplaySeatIndex(display); seat && seat->userInfo)
            userNumbers += QString::number(seat->userInfo->userNumber) + ',';
    StartRoutine(DoGetUserTagInfo(userNumbers));
}

void GameTable::GetUserTagInfo(int64_t userNumber) {
    StartRoutine(DoGetUserTagInfo(QString::number(userNumber)));
}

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
    std::vector<Tag> tags;
    const JsonReader reader = answer.Reader();
    for (const JsonReader& row : reader.List())
        tags.push_back({row.Text("u").toLongLong(), row.Int("c"), row.Int("n") != 0});
    if (reader.IsUsable())
        for (const Tag& tag : tags)
            ShowTag(tag.userNumber, tag.color, tag.hasNote);
}

void GameTable::ShowTag(int64_t userNumber, int32_t tag, bool hasNote) {
    const auto table = GetTableInfo();
    const auto user = table ? table->GetUserInfo(userNumber) : nullptr;
    if (!user)
        return;
    user->tag = tag;
    user->isHaveNote = hasNote;
    // TODO(wire-up): PlayerSeat::DisplayTag(tag, IsMySeat(), hasNote)
}
