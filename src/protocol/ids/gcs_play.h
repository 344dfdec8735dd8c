/*
 * Builds the ids of group 12, which cover entering a table, seats, buy-in, timing, chat, hand
 * history and club games. Ids of one exchange mostly sit side by side, with the RES one above its
 * REQ and an INFO, where there is one, after them. Numbers from 3001 up belong to the Club ids.
 * Since the namespace does not enter the value, the group is what keeps these ids distinct from
 * those of the other channels.
 */
#pragma once

// Message ids of the game server's table-session channel.

#include "net/zq_network/Macro.h"

namespace gcs_play {

inline constexpr uint32_t Table_Enter_Start_INFO = Macro::PTYPE_DECLARE(12, 1101);
inline constexpr uint32_t Table_Enter_Complete_INFO = Macro::PTYPE_DECLARE(12, 1102);
// The leave id is 1112; 1111 has no constant here, so the numbers are not a dense range to loop
// over or index by.
inline constexpr uint32_t Table_Leave_Complete_INFO = Macro::PTYPE_DECLARE(12, 1112);
inline constexpr uint32_t Play_Option_INFO = Macro::PTYPE_DECLARE(12, 1121);
inline constexpr uint32_t Seat_REQ = Macro::PTYPE_DECLARE(12, 1201);
inline constexpr uint32_t Seat_RES = Macro::PTYPE_DECLARE(12, 1202);
inline constexpr uint32_t Seat_INFO = Macro::PTYPE_DECLARE(12, 1203);
inline constexpr uint32_t Buyin_CMD = Macro::PTYPE_DECLARE(12, 1301);
inline constexpr uint32_t Buyin_REQ = Macro::PTYPE_DECLARE(12, 1302);
inline constexpr uint32_t Buyin_RES = Macro::PTYPE_DECLARE(12, 1303);
inline constexpr uint32_t Buyin_INFO = Macro::PTYPE_DECLARE(12, 1304);
// Registration continues the buy-in run at 1305 instead of starting its own, so a range test on
// 130x catches both exchanges.
inline constexpr uint32_t Registration_CMD = Macro::PTYPE_DECLARE(12, 1305);
inline constexpr uint32_t Registration_REQ = Macro::PTYPE_DECLARE(12, 1306);
inline constexpr uint32_t Registration_RES = Macro::PTYPE_DECLARE(12, 1307);
inline constexpr uint32_t Time_INFO = Macro::PTYPE_DECLARE(12, 1401);
inline constexpr uint32_t Timeout_REQ = Macro::PTYPE_DECLARE(12, 1411);
inline constexpr uint32_t Timeout_RES = Macro::PTYPE_DECLARE(12, 1412);
inline constexpr uint32_t Stage_Number_INFO = Macro::PTYPE_DECLARE(12, 1511);
inline constexpr uint32_t Sit_Play_INFO = Macro::PTYPE_DECLARE(12, 1601);
inline constexpr uint32_t Stage_End_Complete_REQ = Macro::PTYPE_DECLARE(12, 1611);
inline constexpr uint32_t Stage_End_Complete_RES = Macro::PTYPE_DECLARE(12, 1612);
inline constexpr uint32_t Change_User_Option_REQ = Macro::PTYPE_DECLARE(12, 1701);
inline constexpr uint32_t Change_User_Option_RES = Macro::PTYPE_DECLARE(12, 1702);
// This INFO is numbered 1711, away from its REQ and RES at 1701 and 1702.
inline constexpr uint32_t Change_User_Option_Data_INFO = Macro::PTYPE_DECLARE(12, 1711);
inline constexpr uint32_t App_GS_BackGround_REQ = Macro::PTYPE_DECLARE(12, 1801);
inline constexpr uint32_t App_GS_BackGround_RES = Macro::PTYPE_DECLARE(12, 1802);
inline constexpr uint32_t App_GS_Front_REQ = Macro::PTYPE_DECLARE(12, 1803);
inline constexpr uint32_t App_GS_Front_RES = Macro::PTYPE_DECLARE(12, 1804);
inline constexpr uint32_t User_Currency_INFO = Macro::PTYPE_DECLARE(12, 2001);
// Chat has no INFO constant, while Emoji has one at 2123, so the two exchanges cannot share a
// handler table that expects three ids each.
inline constexpr uint32_t Chat_REQ = Macro::PTYPE_DECLARE(12, 2101);
inline constexpr uint32_t Chat_RES = Macro::PTYPE_DECLARE(12, 2102);
inline constexpr uint32_t Emoji_REQ = Macro::PTYPE_DECLARE(12, 2121);
inline constexpr uint32_t Emoji_RES = Macro::PTYPE_DECLARE(12, 2122);
inline constexpr uint32_t Emoji_INFO = Macro::PTYPE_DECLARE(12, 2123);
inline constexpr uint32_t Win_Loss_Update_INFO = Macro::PTYPE_DECLARE(12, 2131);
inline constexpr uint32_t NOTICE_INFO = Macro::PTYPE_DECLARE(12, 2201);
inline constexpr uint32_t LEVEL_UP_INFO = Macro::PTYPE_DECLARE(12, 2211);
inline constexpr uint32_t Hnd_Hst_List_REQ = Macro::PTYPE_DECLARE(12, 2301);
inline constexpr uint32_t Hnd_Hst_List_RES = Macro::PTYPE_DECLARE(12, 2302);
inline constexpr uint32_t Hnd_Hst_List_INFO = Macro::PTYPE_DECLARE(12, 2303);
// The suffix is spelled Info, not INFO, so a case-sensitive search for _INFO misses this id.
inline constexpr uint32_t Hnd_Hst_Stage_End_Info = Macro::PTYPE_DECLARE(12, 2311);
inline constexpr uint32_t Club_Game_Start_REQ = Macro::PTYPE_DECLARE(12, 3001);
inline constexpr uint32_t Club_Game_Start_RES = Macro::PTYPE_DECLARE(12, 3002);
inline constexpr uint32_t Club_Game_Start_INFO = Macro::PTYPE_DECLARE(12, 3003);
// Start and update share the run 3001 to 3004, and the update has an INFO only.
inline constexpr uint32_t Club_Game_Update_INFO = Macro::PTYPE_DECLARE(12, 3004);
inline constexpr uint32_t Club_Data_INFO = Macro::PTYPE_DECLARE(12, 3011);
inline constexpr uint32_t Club_Game_Result_INFO = Macro::PTYPE_DECLARE(12, 3021);
inline constexpr uint32_t Club_Option_Change_REQ = Macro::PTYPE_DECLARE(12, 3031);
inline constexpr uint32_t Club_Option_Change_RES = Macro::PTYPE_DECLARE(12, 3032);
inline constexpr uint32_t Club_Option_Change_INFO = Macro::PTYPE_DECLARE(12, 3033);
// The list and process exchanges are separate: 3041 and 3042 for the list, 3051 to 3053 for the
// processing, of which only the latter has an INFO.
inline constexpr uint32_t Club_Auth_Buyin_List_REQ = Macro::PTYPE_DECLARE(12, 3041);
inline constexpr uint32_t Club_Auth_Buyin_List_RES = Macro::PTYPE_DECLARE(12, 3042);
inline constexpr uint32_t Club_Auth_Buyin_Process_REQ = Macro::PTYPE_DECLARE(12, 3051);
inline constexpr uint32_t Club_Auth_Buyin_Process_RES = Macro::PTYPE_DECLARE(12, 3052);
inline constexpr uint32_t Club_Auth_Buyin_Process_INFO = Macro::PTYPE_DECLARE(12, 3053);

} // namespace gcs_play
