/*
 * Builds the ids of group 31, kept apart from the table's own groups although the messages travel
 * through the same tunnel. One-way messages end in Info, INFO or NOTI, so their suffix is no
 * reliable key for a search. The rebuy and add-on ids from 1301 up add CMD, REQ and RES.
 */
#pragma once

#include "net/zq_network/Macro.h"

// The in-table tournament channel, through a table's tunnel.
namespace gcs_tgm {

inline constexpr uint32_t TGM_State_Info = Macro::PTYPE_DECLARE(31, 1001);
inline constexpr uint32_t TGM_GameStart_NOTI = Macro::PTYPE_DECLARE(31, 1011);
inline constexpr uint32_t TGM_Notice_NOTI = Macro::PTYPE_DECLARE(31, 1012);
inline constexpr uint32_t TGM_Level_NOTI = Macro::PTYPE_DECLARE(31, 1013);
inline constexpr uint32_t TGM_BreakTime_NOTI = Macro::PTYPE_DECLARE(31, 1014);
inline constexpr uint32_t TGM_Player_Info = Macro::PTYPE_DECLARE(31, 1021);
inline constexpr uint32_t TGM_Tour_Data_Info = Macro::PTYPE_DECLARE(31, 1031);
inline constexpr uint32_t TGM_Reward_NOTI = Macro::PTYPE_DECLARE(31, 1091);
inline constexpr uint32_t TGM_Rank_INFO = Macro::PTYPE_DECLARE(31, 1092);
inline constexpr uint32_t TGM_Enter_Final_Table_INFO = Macro::PTYPE_DECLARE(31, 1101);
inline constexpr uint32_t TGM_Rebuy_CMD = Macro::PTYPE_DECLARE(31, 1301);
// The request is 1304, three above its CMD, and 1302 and 1303 have no constant here.
inline constexpr uint32_t TGM_Rebuy_REQ = Macro::PTYPE_DECLARE(31, 1304);
inline constexpr uint32_t TGM_Rebuy_RES = Macro::PTYPE_DECLARE(31, 1305);
inline constexpr uint32_t TGM_Rebuy_INFO = Macro::PTYPE_DECLARE(31, 1306);
inline constexpr uint32_t TGM_Addon_CMD = Macro::PTYPE_DECLARE(31, 1311);
// The add-on has two request pairs under one CMD: the check is 1312 and 1313, the add-on itself
// 1314 and 1315. Take care not to pair AddonCheck_REQ with Addon_RES.
inline constexpr uint32_t TGM_AddonCheck_REQ = Macro::PTYPE_DECLARE(31, 1312);
inline constexpr uint32_t TGM_AddonCheck_RES = Macro::PTYPE_DECLARE(31, 1313);
inline constexpr uint32_t TGM_Addon_REQ = Macro::PTYPE_DECLARE(31, 1314);
inline constexpr uint32_t TGM_Addon_RES = Macro::PTYPE_DECLARE(31, 1315);
inline constexpr uint32_t TGM_Addon_INFO = Macro::PTYPE_DECLARE(31, 1316);

} // namespace gcs_tgm
