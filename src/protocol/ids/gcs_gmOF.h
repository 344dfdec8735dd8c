/*
 * Builds ids from group 22 in the same way as gcs_game does from group 21. Several names exist in
 * both namespaces, so qualify them, since pulling both in with using-directives makes a bare
 * Option_INFO ambiguous.
 */
#pragma once

// Message ids of the game server's Open-face Chinese channel.

#include "net/zq_network/Macro.h"

namespace gcs_gmOF {

inline constexpr uint32_t Option_INFO = Macro::PTYPE_DECLARE(22, 1101);
inline constexpr uint32_t Table_Data_INFO = Macro::PTYPE_DECLARE(22, 1111);
inline constexpr uint32_t Start_INFO = Macro::PTYPE_DECLARE(22, 1201);
inline constexpr uint32_t Deal_Card_INFO = Macro::PTYPE_DECLARE(22, 1211);
inline constexpr uint32_t Arrange_Card_Confirm_CMD = Macro::PTYPE_DECLARE(22, 1301);
// The confirm CMD stands apart at 1301; the REQ, RES and INFO for confirm are 1311 to 1313, and
// those for change are 1321 to 1323.
inline constexpr uint32_t Arrange_Card_Confirm_REQ = Macro::PTYPE_DECLARE(22, 1311);
inline constexpr uint32_t Arrange_Card_Confirm_RES = Macro::PTYPE_DECLARE(22, 1312);
inline constexpr uint32_t Arrange_Card_Confirm_INFO = Macro::PTYPE_DECLARE(22, 1313);
inline constexpr uint32_t Arrange_Card_Change_REQ = Macro::PTYPE_DECLARE(22, 1321);
inline constexpr uint32_t Arrange_Card_Change_RES = Macro::PTYPE_DECLARE(22, 1322);
inline constexpr uint32_t Arrange_Card_Change_INFO = Macro::PTYPE_DECLARE(22, 1323);
// 1901 is also the number of Result_INFO in group 21.
inline constexpr uint32_t Result_INFO = Macro::PTYPE_DECLARE(22, 1901);
inline constexpr uint32_t Table_State_INFO = Macro::PTYPE_DECLARE(22, 2001);
inline constexpr uint32_t Dealer_Seat_INFO = Macro::PTYPE_DECLARE(22, 2011);

} // namespace gcs_gmOF
