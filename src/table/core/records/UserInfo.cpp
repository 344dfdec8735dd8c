/*
 * Holds a seated player's identity, stack and call time, with amounts kept within range on entry.
 */
#include "table/core/records/UserInfo.h"

#include "engine/Clock.h"
#include "protocol/table/TableRecords.h"

#include <algorithm>
#include <limits>

UserInfo::UserInfo(const P_User_Data& data)
    : userNumber(data.userNo), userID(data.userID), nickName(data.nickName), avatarImageName(data.img_name),
      country(data.flag), userLabel(data.label), clubNum(data.clubNo) {
    SetChip(data.userChip);
}

void UserInfo::SetChip(int64_t chips) {
    _chips = std::max<int64_t>(chips, 0);
}

void UserInfo::SetAddChip(int64_t chips) {
    // The stack is never negative, so the upper bound cannot overflow; a sum beyond the largest
    // value stops there.
    _chips += std::clamp<int64_t>(chips, 0, std::numeric_limits<int64_t>::max() - _chips);
}

void UserInfo::SetRemainCallTime(int64_t seconds) {
    _remainCallTime = seconds;
    _callTimeCountStartTime = Clock::Time();
}

int64_t UserInfo::GetCurrentCallTime() const {
    // Whole seconds only: 30 set 12.7 seconds ago leaves 18.
    const auto elapsed = static_cast<int64_t>(Clock::Time() - _callTimeCountStartTime);
    return std::max<int64_t>(_remainCallTime - elapsed, 0);
}
