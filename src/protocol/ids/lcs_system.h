/*
 * Builds the ids of group 100, the widest of the login server's lists, from login and registration
 * through balances, profile, inbox and shops to settings and app state. The message structs take
 * these constants as template arguments, as P_GS_Info_REQ does with
 * Message<lcs_system::GS_Info_REQ>, so an id ties a struct to its number at compile time. Numbers
 * rise down the list, but a topic can be split over distant places, and REQ ids may be odd or
 * even. Look ids up by name and do not derive one from another.
 */
#pragma once

// Message ids of the login server's system channel.

#include "net/zq_network/Macro.h"

namespace lcs_system {

inline constexpr uint32_t CONN_Login_REQ = Macro::PTYPE_DECLARE(100, 1001);
inline constexpr uint32_t CONN_Login_RES = Macro::PTYPE_DECLARE(100, 1002);
inline constexpr uint32_t CONN_ReLogin_REQ = Macro::PTYPE_DECLARE(100, 1003);
inline constexpr uint32_t CONN_ReLogin_RES = Macro::PTYPE_DECLARE(100, 1004);
// An INFO in the middle of the CONN run shifts what follows: login requests are odd, 1001 and
// 1003, but the register requests are even, 1006 and 1008.
inline constexpr uint32_t CONN_TourList_INFO = Macro::PTYPE_DECLARE(100, 1005);
inline constexpr uint32_t CONN_Register_REQ = Macro::PTYPE_DECLARE(100, 1006);
inline constexpr uint32_t CONN_Register_RES = Macro::PTYPE_DECLARE(100, 1007);
// The Before pair is a separate exchange with its own ids, not a variant of 1006, and the same
// pattern returns for nicknames and email validation.
inline constexpr uint32_t CONN_Register_Before_REQ = Macro::PTYPE_DECLARE(100, 1008);
inline constexpr uint32_t CONN_Register_Before_RES = Macro::PTYPE_DECLARE(100, 1009);
inline constexpr uint32_t Messenger_New_Chat_INFO = Macro::PTYPE_DECLARE(100, 1021);
// The request and reply structs for this pair are P_GS_Info_REQ and P_GS_Info_RES; both hold
// lists, so one exchange can cover several tables.
inline constexpr uint32_t GS_Info_REQ = Macro::PTYPE_DECLARE(100, 1031);
inline constexpr uint32_t GS_Info_RES = Macro::PTYPE_DECLARE(100, 1032);
inline constexpr uint32_t Get_Balance_REQ = Macro::PTYPE_DECLARE(100, 1041);
inline constexpr uint32_t Get_Balance_RES = Macro::PTYPE_DECLARE(100, 1042);
// Numbered 1045, leaving a gap after the balance pair at 1041 and 1042.
inline constexpr uint32_t Balance_Update_Event_INFO = Macro::PTYPE_DECLARE(100, 1045);
inline constexpr uint32_t Gold_Transfer_REQ = Macro::PTYPE_DECLARE(100, 1051);
inline constexpr uint32_t Gold_Transfer_RES = Macro::PTYPE_DECLARE(100, 1052);
// The INFO goes with the transfer at 1051 and 1052; the nickname check and the limits that follow
// have pairs of their own.
inline constexpr uint32_t Gold_Transfer_INFO = Macro::PTYPE_DECLARE(100, 1053);
inline constexpr uint32_t Gold_Transfer_NickName_Check_REQ = Macro::PTYPE_DECLARE(100, 1054);
inline constexpr uint32_t Gold_Transfer_NickName_Check_RES = Macro::PTYPE_DECLARE(100, 1055);
inline constexpr uint32_t Gold_Transfer_MinMax_REQ = Macro::PTYPE_DECLARE(100, 1056);
inline constexpr uint32_t Gold_Transfer_MinMax_RES = Macro::PTYPE_DECLARE(100, 1057);
inline constexpr uint32_t Edit_Avatar_REQ = Macro::PTYPE_DECLARE(100, 1061);
inline constexpr uint32_t Edit_Avatar_RES = Macro::PTYPE_DECLARE(100, 1062);
inline constexpr uint32_t Edit_NickName_REQ = Macro::PTYPE_DECLARE(100, 1063);
inline constexpr uint32_t Edit_NickName_RES = Macro::PTYPE_DECLARE(100, 1064);
// This pair splits the nickname ids: the edit is 1063 and 1064, and its Before pair is 1067 and
// 1068.
inline constexpr uint32_t PupUpList_REQ = Macro::PTYPE_DECLARE(100, 1065);
inline constexpr uint32_t PupUpList_RES = Macro::PTYPE_DECLARE(100, 1066);
inline constexpr uint32_t Edit_NickName_Before_REQ = Macro::PTYPE_DECLARE(100, 1067);
inline constexpr uint32_t Edit_NickName_Before_RES = Macro::PTYPE_DECLARE(100, 1068);
inline constexpr uint32_t InBox_Cnt_REQ = Macro::PTYPE_DECLARE(100, 1071);
inline constexpr uint32_t InBox_Cnt_RES = Macro::PTYPE_DECLARE(100, 1072);
inline constexpr uint32_t InBox_List_REQ = Macro::PTYPE_DECLARE(100, 1073);
inline constexpr uint32_t InBox_List_RES = Macro::PTYPE_DECLARE(100, 1074);
inline constexpr uint32_t InBox_Gift_Collect_REQ = Macro::PTYPE_DECLARE(100, 1075);
inline constexpr uint32_t InBox_Gift_Collect_RES = Macro::PTYPE_DECLARE(100, 1076);
inline constexpr uint32_t Dailybonus_Collect_REQ = Macro::PTYPE_DECLARE(100, 1081);
inline constexpr uint32_t Dailybonus_Collect_RES = Macro::PTYPE_DECLARE(100, 1082);
inline constexpr uint32_t Gold_Shop_REQ = Macro::PTYPE_DECLARE(100, 1091);
inline constexpr uint32_t Gold_Shop_RES = Macro::PTYPE_DECLARE(100, 1092);
inline constexpr uint32_t RP_Shop_REQ = Macro::PTYPE_DECLARE(100, 1093);
inline constexpr uint32_t RP_Shop_RES = Macro::PTYPE_DECLARE(100, 1094);
// The jewel shop ids are not contiguous. AOS is at 1095, Fail at 1103, IOS at 1105 and Xsolla at
// 1107, with RP history and two SYS pushes in between, so a range test cannot select them.
inline constexpr uint32_t Jewel_Shop_AOS_REQ = Macro::PTYPE_DECLARE(100, 1095);
inline constexpr uint32_t Jewel_Shop_AOS_RES = Macro::PTYPE_DECLARE(100, 1096);
inline constexpr uint32_t RP_History_REQ = Macro::PTYPE_DECLARE(100, 1097);
inline constexpr uint32_t RP_History_RES = Macro::PTYPE_DECLARE(100, 1098);
// This and the next id have no REQ or RES: they are one-way messages within a stretch of shop
// pairs.
inline constexpr uint32_t SYS_Release_Lock_INFO = Macro::PTYPE_DECLARE(100, 1101);
inline constexpr uint32_t SYS_Block_INFO = Macro::PTYPE_DECLARE(100, 1102);
inline constexpr uint32_t Jewel_Shop_Fail_REQ = Macro::PTYPE_DECLARE(100, 1103);
inline constexpr uint32_t Jewel_Shop_Fail_RES = Macro::PTYPE_DECLARE(100, 1104);
inline constexpr uint32_t Jewel_Shop_IOS_REQ = Macro::PTYPE_DECLARE(100, 1105);
inline constexpr uint32_t Jewel_Shop_IOS_RES = Macro::PTYPE_DECLARE(100, 1106);
inline constexpr uint32_t Jewel_Shop_Xsolla_REQ = Macro::PTYPE_DECLARE(100, 1107);
inline constexpr uint32_t Jewel_Shop_Xsolla_RES = Macro::PTYPE_DECLARE(100, 1108);
inline constexpr uint32_t SYS_Coupon_REQ = Macro::PTYPE_DECLARE(100, 1111);
inline constexpr uint32_t SYS_Coupon_RES = Macro::PTYPE_DECLARE(100, 1112);
inline constexpr uint32_t Email_Validation_REQ = Macro::PTYPE_DECLARE(100, 1121);
inline constexpr uint32_t Email_Validation_RES = Macro::PTYPE_DECLARE(100, 1122);
inline constexpr uint32_t Email_Confirm_REQ = Macro::PTYPE_DECLARE(100, 1123);
inline constexpr uint32_t Email_Confirm_RES = Macro::PTYPE_DECLARE(100, 1124);
inline constexpr uint32_t Email_Unlinked_REQ = Macro::PTYPE_DECLARE(100, 1125);
inline constexpr uint32_t Email_Unlinked_RES = Macro::PTYPE_DECLARE(100, 1126);
inline constexpr uint32_t Email_PW_Reset_REQ = Macro::PTYPE_DECLARE(100, 1127);
inline constexpr uint32_t Email_PW_Reset_RES = Macro::PTYPE_DECLARE(100, 1128);
// The check pair asks under its own ids; Email_Confirm_INFO at 1131 is a further message on the
// same subject, so a client may have to handle both.
inline constexpr uint32_t Email_Confirm_Check_REQ = Macro::PTYPE_DECLARE(100, 1129);
inline constexpr uint32_t Email_Confirm_Check_RES = Macro::PTYPE_DECLARE(100, 1130);
inline constexpr uint32_t Email_Confirm_INFO = Macro::PTYPE_DECLARE(100, 1131);
// Comes after the single INFO at 1131, so its request is even, 1132, while the requests from 1121
// to 1129 are odd.
inline constexpr uint32_t Email_Validation_Before_REQ = Macro::PTYPE_DECLARE(100, 1132);
inline constexpr uint32_t Email_Validation_Before_RES = Macro::PTYPE_DECLARE(100, 1133);
// Numbers jump to 2001 here, and to 9001 at Error_INFO.
inline constexpr uint32_t Setting_Data_INFO = Macro::PTYPE_DECLARE(100, 2001);
inline constexpr uint32_t Setting_Change_REQ = Macro::PTYPE_DECLARE(100, 2011);
inline constexpr uint32_t Setting_Change_RES = Macro::PTYPE_DECLARE(100, 2012);
// Kept far from the login pair: CONN_Login_REQ and CONN_Login_RES are 1001 and 1002, and this INFO
// is 2021.
inline constexpr uint32_t CONN_Login_INFO = Macro::PTYPE_DECLARE(100, 2021);
inline constexpr uint32_t Error_INFO = Macro::PTYPE_DECLARE(100, 9001);
inline constexpr uint32_t Server_Error_INFO = Macro::PTYPE_DECLARE(100, 9002); // has no class and is ignored
inline constexpr uint32_t Server_Time_REQ = Macro::PTYPE_DECLARE(100, 9011);
inline constexpr uint32_t Server_Time_RES = Macro::PTYPE_DECLARE(100, 9012);
inline constexpr uint32_t Check_Version_REQ = Macro::PTYPE_DECLARE(100, 9021);
inline constexpr uint32_t Check_Version_RES = Macro::PTYPE_DECLARE(100, 9022);
inline constexpr uint32_t Live_Event_REQ = Macro::PTYPE_DECLARE(100, 9023);
inline constexpr uint32_t Live_Event_RES = Macro::PTYPE_DECLARE(100, 9024);
// Differs from Live_Event_REQ by one word only. The replies carry different record types,
// _s_live_event for 9024 and _s_live_event_info for 9026, so mixing up the ids selects the wrong
// struct.
inline constexpr uint32_t Live_Event_Info_REQ = Macro::PTYPE_DECLARE(100, 9025);
inline constexpr uint32_t Live_Event_Info_RES = Macro::PTYPE_DECLARE(100, 9026);
inline constexpr uint32_t Maintenance_INFO = Macro::PTYPE_DECLARE(100, 9031);
inline constexpr uint32_t Gift_Reload_INFO = Macro::PTYPE_DECLARE(100, 9032);
inline constexpr uint32_t New_Connect_INFO = Macro::PTYPE_DECLARE(100, 9033);
// App_BackGround and App_Front are mirrored in gcs_play by App_GS_BackGround and App_GS_Front, in
// group 12 with numbers 1801 to 1804.
inline constexpr uint32_t App_BackGround_REQ = Macro::PTYPE_DECLARE(100, 9041);
inline constexpr uint32_t App_BackGround_RES = Macro::PTYPE_DECLARE(100, 9042);
inline constexpr uint32_t App_Front_REQ = Macro::PTYPE_DECLARE(100, 9043);
inline constexpr uint32_t App_Front_RES = Macro::PTYPE_DECLARE(100, 9044);
// The tournament list INFO is 1005, this update 9045.
inline constexpr uint32_t CONN_Tour_Update_INFO = Macro::PTYPE_DECLARE(100, 9045);

} // namespace lcs_system
