/*
 * Keeps the seats, boards, blind positions and hand history of one table in step with each other.
 * Seat lookups walk _seatInfoList, and AddSeatInfo admits one record for each real seat. Display
 * positions are derived from real ones by GetShiftSeat. ShiftSeat also turns the stored blind
 * positions, for which it needs the _ringOffset of the rotation before. Reset forgets the hand but
 * keeps the seats, while Clear empties the seats and drops them.
 */
#include "table/core/records/TableInfo.h"

#include "boot/GameConfig.h"
#include "framework/JQDebug.h"
#include "framework/text/TimeText.h"
#include "table/core/records/TableCommonFuction.h"

#include <algorithm>

namespace {

template <class Predicate>
std::shared_ptr<SeatInfo> FindSeat(const std::vector<std::shared_ptr<SeatInfo>>& seats, Predicate matches) {
    // The entries need no null test, because AddSeatInfo turns null records away.
    for (const auto& seat : seats)
        if (matches(*seat))
            return seat;
    return nullptr;
}

} // namespace

std::shared_ptr<SeatInfo> TableInfo::GetMySeatInfo() const {
    return FindSeat(_seatInfoList, [](const SeatInfo& seat) { return seat.isMySeat; });
}

std::shared_ptr<SeatInfo> TableInfo::GetSeatInfoByRealSeatIndex(int realSeatIndex) const {
    return FindSeat(_seatInfoList, [=](const SeatInfo& seat) { return seat.realSeatIndex == realSeatIndex; });
}

std::shared_ptr<SeatInfo> TableInfo::GetSeatInfoDisplaySeatIndex(int displaySeatIndex) const {
    return FindSeat(_seatInfoList, [=](const SeatInfo& seat) { return seat.displaySeatIndex == displaySeatIndex; });
}

std::shared_ptr<UserInfo> TableInfo::GetUserInfo(int64_t userNumber) const {
    // A seat whose player has been cleared may still be listed, so userInfo is tested before it is
    // read.
    for (const auto& seat : _seatInfoList)
        if (seat->userInfo && seat->userInfo->userNumber == userNumber)
            return seat->userInfo;
    return nullptr;
}

void TableInfo::AddSeatInfo(std::shared_ptr<SeatInfo> seatInfo) {
    if (!seatInfo)
        return;
    if (!HasSeat(seatInfo->realSeatIndex)) {
        // IsFull only chooses the wording of the log; what rejects the record is an index outside
        // the ring.
        JQDebug::Log("TableInfo", IsFull(ringType) ? "Player Count is full" : "No such seat [{0}]",
                     seatInfo->realSeatIndex);
        return;
    }
    // A seat holds one player: a newer record of the seat takes the place of the one before, where a second entry
    // would leave two players at one seat.
    std::erase(_seatInfoList, GetSeatInfoByRealSeatIndex(seatInfo->realSeatIndex));
    _seatInfoList.push_back(std::move(seatInfo));
}

void TableInfo::RemoveSeatInfo(int displaySeatIndex) {
    // With no seat at that position the lookup gives null, which matches no entry, so nothing is
    // erased.
    std::erase(_seatInfoList, GetSeatInfoDisplaySeatIndex(displaySeatIndex));
}

bool TableInfo::IsFull(DataManager::SeatRingType ring) const {
    return GetPlayerCount() >= TableCommonFuction::GetSeatCount(ring);
}

bool TableInfo::HasSeat(int seatIndex) const {
    return seatIndex >= 0 && seatIndex < TableCommonFuction::GetSeatCount(ringType);
}

int TableInfo::GetShiftSeat(int offset, int seatIndex) const {
    const int seatCount = TableCommonFuction::GetSeatCount(ringType);
    // The seat count is added because % keeps the sign of a negative number: offset -2 on seat 1
    // of 6 gives (1 - 2 + 6) % 6 = 5.
    return seatCount ? (seatIndex + offset + seatCount) % seatCount : seatIndex;
}

void TableInfo::ShiftSeat(int offset) {
    // Counted from the real index each time, so repeated calls do not add up.
    for (const auto& seat : _seatInfoList)
        seat->displaySeatIndex = GetShiftSeat(offset, seat->realSeatIndex);

    // The blinds are kept as display positions, and the player may sit down before they are posted.
    const int turn = GetShiftSeat(-_ringOffset, GetShiftSeat(offset, 0));
    // Stored only after turn has used the old value. In a ring of six, going from offset 1 to 4
    // makes turn 3: a blind at position 5 moves to 2, and both stand for real seat 4.
    _ringOffset = GetShiftSeat(offset, 0);
    smallBlindSeatIndex = GetShiftSeat(turn, smallBlindSeatIndex);
    bigBlindSeatIndex = GetShiftSeat(turn, bigBlindSeatIndex);
    for (int& position : postSeatIndexList)
        position = GetShiftSeat(turn, position);
}

void TableInfo::RestoreSeat() {
    // Offset 0 makes each display index equal to the real one, and takes the blind positions back
    // with them.
    ShiftSeat(0);
}

const std::vector<Card>* TableInfo::GetCommunityCards(int boardIndex) const {
    return boardIndex >= 0 && boardIndex < kBoardCount ? &_communityCards[boardIndex] : nullptr;
}

void TableInfo::AddCommunityCards(int boardIndex, const Card& card) {
    const std::vector<Card>* board = GetCommunityCards(boardIndex);
    if (!board || !card.IsVaild() || board->size() >= CardDefine::_CommunityCardCount)
        return;
    if (std::ranges::none_of(*board, [&](const Card& dealt) { return dealt.Value() == card.Value(); }))
        _communityCards[boardIndex].push_back(card);
}

void TableInfo::ClearCommunityCards() {
    _communityCards = {};
}

bool TableInfo::IsPostSeat(int displaySeatIndex) const {
    return std::ranges::count(postSeatIndexList, displaySeatIndex) > 0;
}

void TableInfo::RemoveAIISeatList(int seatIndex) {
    if (const auto found = std::ranges::find(aiiSeatList, seatIndex); found != aiiSeatList.end())
        aiiSeatList.erase(found);
}

void TableInfo::AddHandHistoryList(const P_Hnd_Hst_Data& record) {
    // The list is sorted by stage_no, so one binary search finds both the place and a duplicate.
    // With 5, 7 and 9 held, another 7 is dropped, and 8 goes in before 9. A stage_no of 0 is
    // ignored.
    const auto place = std::ranges::lower_bound(_handHstList, record.stage_no, {}, &P_Hnd_Hst_Data::stage_no);
    if (record.stage_no == 0 || (place != _handHstList.end() && place->stage_no == record.stage_no))
        return;
    // A record older than all the others goes to the front, so in a full list it is the one erased
    // again below.
    _handHstList.insert(place, record);

    // One hand goes for each hand that comes, so a lowered capacity is reached a hand at a time.
    if (std::ssize(_handHstList) > GameConfig::handHistoryMaxCount)
        _handHstList.erase(_handHstList.begin());
}

bool TableInfo::IsHandPlaying() const {
    return state & (CO_STATE_ANTE | CO_STATE_BLIND | COG_STATE_SELECT);
}

bool TableInfo::IsHighStakes() const {
    // Open-face Chinese goes by the game option alone; its big blind is not looked at.
    return IsOpenFace() ? gameOptionType == _e_game_option::progressive : bigBlind >= 2'000'00;
}

bool TableInfo::IsClubHomeRingGame() const {
    return clubNumber != 0 && !TableCommonFuction::IsTounamentGame(siNumber);
}

int64_t TableInfo::GetClubGameRemainSeconds() const {
    // The division cuts towards zero, so the result turns negative only a full second after
    // expiry. An unset time gives 0, as msecsTo does for an invalid date.
    return GlobalFunction::GetCurrentUTCTime().msecsTo(clubGameExpireTime) / 1000;
}

// The blind positions, the hand number and the table state are not touched here.
void TableInfo::Reset() {
    dealerButtonSeatIndex = -1;
    exitNextRound = false;
    ResetSeatInfo();
    ResetHoldemOmahaInfo();
}

void TableInfo::ResetSeatInfo() {
    for (const auto& seat : _seatInfoList)
        seat->Reset();
}

void TableInfo::ResetHoldemOmahaInfo() {
    postSeatIndexList.clear();
    totalPot = totalDeadBlind = 0;
    sidePot.clear();
    ClearCommunityCards();
    isShowdown = false;
    aiiSeatList.clear();
}

void TableInfo::ResetBettingInfo() {
    // Only the bets of the street go; totalBettings runs on through the hand.
    for (const auto& seat : _seatInfoList)
        seat->bettings = 0;
}

void TableInfo::ResetOFCSeatCardInfo() {
    for (const auto& seat : _seatInfoList)
        seat->ClearOFCDealCards();
}

void TableInfo::Clear() {
    // Emptied before they are dropped, so that whoever still holds a seat's shared_ptr finds no
    // player in it.
    for (const auto& seat : _seatInfoList)
        seat->Clear();
    _seatInfoList.clear();
}
