/*
 * Converts the player's clubs between the map of ClubInfo that a process works with and the flat
 * records that message 40 carries. From copies each club into a record on the sending side, and
 * Clubs rebuilds the map from those records on the receiving side. The two must stay mirror
 * images: a field copied in only one of them reaches the table with its default value.
 */
#include "desktop/control/ControlMessages.h"

#include "club/core/ClubInfo.h"

#include <ranges>

namespace control {

// The map's keys are not sent, as Clubs takes them from each record's number. _gcKey stays 0 here,
// so a message for one table needs its key set afterwards.
P_Club_Data_ToTable_INFO_PC P_Club_Data_ToTable_INFO_PC::From(const std::map<int32_t, ClubInfo>& clubs) {
    P_Club_Data_ToTable_INFO_PC message;
    for (const ClubInfo& club : clubs | std::views::values)
        message._clubList.push_back({
            ._number = club.number,
            ._id = club.id,
            ._name = club.name,
            ._country = club.country,
            ._notice = club.notice,
            ._image1 = club.image1,
            ._image2 = club.image2,
            ._applyJoinOnOff = club.applyJoinOnOff,
            ._tableCount = club.tableCount,
            ._memberType = static_cast<uint8_t>(club.memberType),
            ._minRakeback = club.minRakeback,
            ._maxRakeback = club.maxRakeback,
            ._basicRakeback = club.basicRakeback,
            ._commission = club.commission,
            ._clubChips = club.GetClubChips(),
            ._clubChipsSeq = club.GetClubChipsSeq(),
            ._myChips = club.GetMyChips(),
            ._myChipsSeq = club.GetMyChipsSeq(),
            ._agentChips = club.GetAgentChips(),
            ._agentChipsSeq = club.GetAgentChipsSeq(),
            ._unreadNotificationCount = club.unreadNotificationCount,
            ._memberCount = club.memberCount,
            ._unionNumber = club.unionNumber,
            ._unionMaster = club.unionMaster,
            ._unionReq = club.unionReq,
        });
    return message;
}

std::map<int32_t, ClubInfo> P_Club_Data_ToTable_INFO_PC::Clubs() const {
    std::map<int32_t, ClubInfo> clubs;
    for (const ClubRecord& record : _clubList) {
        ClubInfo& club = clubs[record._number];
        // Clears what an earlier record with the same number left, so with two records for club 7
        // the later one counts whole.
        club = {};
        club.number = record._number;
        club.id = record._id;
        club.name = record._name;
        club.country = record._country;
        club.notice = record._notice;
        club.image1 = record._image1;
        club.image2 = record._image2;
        club.applyJoinOnOff = record._applyJoinOnOff;
        club.tableCount = record._tableCount;
        // The byte comes from the wire and may match no enumerator, so anything above Member
        // becomes None. Member has to stay the highest value: a type added after it would arrive
        // as None.
        club.memberType = record._memberType <= static_cast<uint8_t>(ClubMemberType::Member)
                              ? static_cast<ClubMemberType>(record._memberType)
                              : ClubMemberType::None;
        club.minRakeback = record._minRakeback;
        club.maxRakeback = record._maxRakeback;
        club.basicRakeback = record._basicRakeback;
        club.commission = record._commission;
        // Each amount is set together with its own sequence number, so the pair read in From stays
        // a pair here.
        club.SetClubChips(record._clubChips, record._clubChipsSeq);
        club.SetMyChips(record._myChips, record._myChipsSeq);
        club.SetAgentChips(record._agentChips, record._agentChipsSeq);
        club.unreadNotificationCount = record._unreadNotificationCount;
        club.memberCount = record._memberCount;
        club.unionNumber = record._unionNumber;
        club.unionMaster = record._unionMaster;
        club.unionReq = record._unionReq;
    }
    return clubs;
}

} // namespace control
