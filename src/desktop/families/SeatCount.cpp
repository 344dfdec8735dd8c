/*
 * Works out from a single message whether the player is seated, trying the seat answer first and
 * then the two kinds of table snapshot. It keeps no state.
 */
#include "desktop/families/SeatCount.h"

#include "desktop/families/MessageCast.h"
#include "protocol/TableEnums.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"

#include <algorithm>

namespace families {

std::optional<bool> SeatedAfter(MessageView message, int64_t userNumber) {
    if (const auto* answer = As<P_Seat_RES>(message)) {
        // A refused request, or an answer without the SD_SITDOWN bit, says nothing about the seat,
        // so the caller's earlier knowledge stands.
        if (answer->_enum_errCd != _e_gcs_err_t::no_error || !(answer->_uint_actSeatState & SD_SITDOWN))
            return std::nullopt;
        return answer->_byte_isAddAction == 1;
    }
    // A snapshot lists the occupied seats; no player has the number 0.
    const auto holds = [&](const auto& seats, auto user) {
        return userNumber != 0 &&
               std::ranges::any_of(seats, [&](const auto& seat) { return (seat.*user).userNo == userNumber; });
    };
    // A snapshot gives a definite answer: an empty seat list means false, not nullopt.
    if (const auto* snapshot = As<P_Table_Data_INFO>(message))
        return holds(snapshot->seatDataList, &P_Table_Data_INFO::SEAT_DATA::userData);
    if (const auto* snapshot = As<gcs_gmOF::P_Table_Data_INFO>(message))
        return holds(snapshot->_seatDataList, &gcs_gmOF::P_Table_Data_INFO::SeatData::_userData);
    return std::nullopt;
}

} // namespace families
