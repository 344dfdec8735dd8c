/*
 * Builds the ids of group 102 for ring-game lists. Tables, table details and groups each get a run
 * of five ids with one layout: start request and reply, change INFO, end request and reply. A
 * change INFO therefore sits between the start and end pairs of its own run.
 */
#pragma once

// Message ids of the login server's ring-game channel.

#include "net/zq_network/Macro.h"

namespace lcs_ring {

inline constexpr uint32_t Game_Option_List_INFO = Macro::PTYPE_DECLARE(102, 1001);
inline constexpr uint32_t RingGame_Table_Info_Start_REQ = Macro::PTYPE_DECLARE(102, 1101);
inline constexpr uint32_t RingGame_Table_Info_Start_RES = Macro::PTYPE_DECLARE(102, 1102);
// The last digit gives the role in all three runs: 3 is the change, as in 1103, 1113 and 1203, and
// 4 is the end request, as in 1104, 1114 and 1204.
inline constexpr uint32_t RingGame_Table_Change_INFO = Macro::PTYPE_DECLARE(102, 1103);
inline constexpr uint32_t RingGame_Table_Info_End_REQ = Macro::PTYPE_DECLARE(102, 1104);
inline constexpr uint32_t RingGame_Table_Info_End_RES = Macro::PTYPE_DECLARE(102, 1105);
inline constexpr uint32_t RingGame_Table_detail_Info_Start_REQ = Macro::PTYPE_DECLARE(102, 1111);
inline constexpr uint32_t RingGame_Table_detail_Info_Start_RES = Macro::PTYPE_DECLARE(102, 1112);
inline constexpr uint32_t RingGame_Table_detail_Change_INFO = Macro::PTYPE_DECLARE(102, 1113);
inline constexpr uint32_t RingGame_Table_detail_Info_End_REQ = Macro::PTYPE_DECLARE(102, 1114);
inline constexpr uint32_t RingGame_Table_detail_Info_End_RES = Macro::PTYPE_DECLARE(102, 1115);
inline constexpr uint32_t RingGame_Group_Info_Start_REQ = Macro::PTYPE_DECLARE(102, 1201);
inline constexpr uint32_t RingGame_Group_Info_Start_RES = Macro::PTYPE_DECLARE(102, 1202);
inline constexpr uint32_t RingGame_Group_Change_INFO = Macro::PTYPE_DECLARE(102, 1203);
inline constexpr uint32_t RingGame_Group_Info_End_REQ = Macro::PTYPE_DECLARE(102, 1204);
inline constexpr uint32_t RingGame_Group_Info_End_RES = Macro::PTYPE_DECLARE(102, 1205);
// Not the same id as lcs_system::GS_Info_REQ, which is number 1031 in group 100.
inline constexpr uint32_t RingGame_GS_Info_REQ = Macro::PTYPE_DECLARE(102, 1211);
inline constexpr uint32_t RingGame_GS_Info_RES = Macro::PTYPE_DECLARE(102, 1212);

} // namespace lcs_ring
