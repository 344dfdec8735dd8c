/*
 * Turns messages into relay bodies and back, driven by a constant table that gives each id its
 * name, its kind and, where a copy travels, a factory and sometimes a layout. Encode is handed a
 * row, while Decode gets an id and finds the row itself. Both then make the same choice: the row's
 * layout if it has one, otherwise the bare key for a KeyOnly row, otherwise the message's own
 * fields. Sender and receiver have to agree on the rows, since a body written under one layout
 * cannot be read under another.
 */
#include "desktop/relay/RelayCatalogue.h"

#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCodec.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/club/ClubMessages.h"
#include "protocol/club/ClubRakebackMessages.h"
#include "protocol/club/ClubUnionMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/RingMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"

#include <algorithm>

namespace relay {
namespace {

// Builds an empty T behind a type-erased holder, so that a row can store the factory as a plain
// function pointer and Decode can create the right type from nothing but an id. The caller gets
// the message unfilled and unnamed; Decode supplies both.
template <class T>
AnyMessage Make() {
    // On the heap because the holder is moved out of Decode later: the object stays at its
    // address, so the reference made from it on the next line remains valid after the move.
    T* message = new T;
    // Three parts: the name, a reference that describes the object's fields, and the owner. The
    // owner knows the object just as a void pointer, so its deleter has to cast back to T; without
    // the cast T's destructor would not run and its lists and strings would leak.
    return {"", *message, {message, [](void* owned) { delete static_cast<T*>(owned); }}};
}

// The pair of functions for a message whose relay body differs from its own field list. The first
// writes and the second reads, and both go through a temporary Body, whose WIRE_FIELDS order is
// the order in the bytes. Reordering those fields changes the format for both directions at once.
// There is one such constant per Body type, with static storage, so a row can point to it.
template <class Body>
constexpr Layout kLayout = {
    [](int64_t gcKey, MessageView message, QByteArray& out) {
        // The cast is unchecked: the message must really be a Body::Server, which holds when the
        // caller picked the row that belongs to the message. Set may drop or convert values. For
        // P_Blind_REQ a 64-bit table state of 0x20 goes out as the 32-bit 0x20, but a bit above
        // the low 32 would be lost. For P_TGM_Rebuy_REQ it calls tableClubNumber with gcKey, or
        // takes 0 where that pointer is not set, so the pointer has to be set before the first
        // encode in a table process.
        Body body = Body::Set(*static_cast<const typename Body::Server*>(message.body.value), gcKey);
        // Describes the local body, not the server message, so the writer sees the relay's fields.
        // The body has to outlive the call below.
        wire::Field fields(body);
        return relay::Write(gcKey, &fields, out);
    },
    [](QByteArrayView bytes, MessageRef message) -> std::optional<int64_t> {
        // Starts from a default body, which Read fills through the field description. The server
        // message stays untouched until the whole read has succeeded, so bytes that fail to read
        // leave no half-converted values in it.
        Body body;
        wire::Field fields(body);
        // The key comes out of the same read as the fields, and Convert needs it: for
        // P_MTT_Registration_REQ it becomes relay_gc_key, which is not among the fields in the
        // bytes. Convert therefore has to follow Read. It sets just the fields it names and leaves
        // the rest of the message as the factory made it. For P_Close_REQ it sets none, so the
        // _isDirectClose flag is not visible in the decoded message; code that needs it must read
        // the P_Close_REQ_PC itself.
        const std::optional<int64_t> gcKey = relay::Read(bytes, &fields);
        if (gcKey)
            body.Convert(*static_cast<typename Body::Server*>(message.body.value), *gcKey);
        // An empty result means the read failed and Convert did not run; Decode passes that on as
        // its own failure.
        return gcKey;
    },
};

// Makes the row for a message with its own relay body. The factory builds Body::Server, not Body,
// because a receiver is given the server message: decoding 6016 yields a P_Blind_REQ, and the
// P_Blind_REQ_PC exists just while the bytes are read.
template <class Body>
constexpr Entry Own(int16_t id, const char* name) {
    // The kind stays Mirror so that CarriesCopy accepts the row; the layout pointer is what sets
    // it apart from a plain Mirror row. Encode and Decode test that pointer before they look at
    // the kind.
    return {id, name, Kind::Mirror, &Make<typename Body::Server>, &kLayout<Body>};
}

// In id order.
const Entry kEntries[] = {
    {32, "Table_Connect", Kind::Connection},
    {33, "Table_Disconnect", Kind::Connection},
    {34, "Table_Connect_Complete", Kind::Handshake},
    {35, "P_Account_Data_INFO", Kind::Control},
    {36, "P_Lobby_Focus", Kind::Reserved},
    {37, "P_Table_Sort_REQ", Kind::Control},
    {38, "P_Table_Sort_RES", Kind::Control},
    {39, "P_MTT_Enter_Fail_NOTI", Kind::Control},
    {40, "P_Club_Data_ToTable_INFO", Kind::Control},
    {41, "P_Chat_Bubble_String_INFO", Kind::Control},
    {42, "P_Tournament_Data_INFO", Kind::Control},
    {43, "P_Live_Event_Info_RES", Kind::Mirror, &Make<P_Live_Event_Info_RES>},
    {44, "P_Config_INFO", Kind::Control},
    {45, "P_MTT_InGame_Info_RES", Kind::Mirror, &Make<P_MTT_InGame_Info_RES>},
    {46, "P_MTT_Open_Table_REQ", Kind::Control},
    {47, "P_Shop_Open_REQ", Kind::Control},
    {48, "P_Club_Counter_Open_REQ", Kind::Control},
    {49, "P_Table_Focus_REQ", Kind::Control},
    {50, "P_Table_Count_INFO", Kind::Control},
    {51, "P_Live_Event_Popup_REQ", Kind::Control},
    {52, "P_Table_Open_Delay_INFO", Kind::Control},
    {53, "P_MTT_ReEntry_RES", Kind::Control},
    {54, "P_Force_Table_Close_REQ", Kind::Control},
    {55, "P_Force_Table_Close_RES", Kind::Control},
    {2001, "P_Option_INFO", Kind::Mirror, &Make<P_Option_INFO>},
    {2002, "P_Table_Data_INFO", Kind::Mirror, &Make<P_Table_Data_INFO>},
    {2003, "P_AII_Mandatory_INFO", Kind::Mirror, &Make<P_AII_Mandatory_INFO>},
    {2004, "P_AII_Payout_INFO", Kind::Mirror, &Make<P_AII_Payout_INFO>},
    {2005, "P_AII_Premium_INFO", Kind::Mirror, &Make<P_AII_Premium_INFO>},
    {2006, "P_AII_Propose_CMD", Kind::Mirror, &Make<P_AII_Propose_CMD>},
    {2007, "P_AII_Propose_CMD_INFO", Kind::Mirror, &Make<P_AII_Propose_CMD_INFO>},
    {2008, "P_AII_Propose_INFO", Kind::Mirror, &Make<P_AII_Propose_INFO>},
    {2009, "P_AII_Propose_RES", Kind::Mirror, &Make<P_AII_Propose_RES>},
    {2010, "P_Ante_INFO", Kind::Mirror, &Make<P_Ante_INFO>},
    {2011, "P_BCard_INFO", Kind::Mirror, &Make<P_BCard_INFO>},
    {2012, "P_Blind_CMD", Kind::Mirror, &Make<P_Blind_CMD>},
    {2013, "P_Blind_INFO", Kind::Mirror, &Make<P_Blind_INFO>},
    {2014, "P_Blind_RES", Kind::Mirror, &Make<P_Blind_RES>},
    {2015, "P_Blind_Seat_INFO", Kind::Mirror, &Make<P_Blind_Seat_INFO>},
    {2016, "P_CardHand_INFO", Kind::Mirror, &Make<P_CardHand_INFO>},
    {2017, "P_Change_User_Option_Data_INFO", Kind::Mirror, &Make<P_Change_User_Option_Data_INFO>},
    {2018, "P_Change_User_Option_RES", Kind::Mirror, &Make<P_Change_User_Option_RES>},
    {2019, "P_ChipTable_INFO", Kind::Mirror, &Make<P_ChipTable_INFO>},
    {2020, "P_DeadBlind_Seat_INFO", Kind::Mirror, &Make<P_DeadBlind_Seat_INFO>},
    {2021, "P_Dealer_Seat_INFO", Kind::Mirror, &Make<P_Dealer_Seat_INFO>},
    {2022, "P_PCard_INFO", Kind::Mirror, &Make<P_PCard_INFO>},
    {2023, "P_PCard_Show_INFO", Kind::Mirror, &Make<P_PCard_Show_INFO>},
    Own<P_Result_INFO_PC>(2024, "P_Result_INFO"),
    {2025, "P_RIT_Buy_Add_Time_RES", Kind::Mirror, &Make<P_RIT_Buy_Add_Time_RES>},
    {2026, "P_RIT_CONFIRM_CMD", Kind::Mirror, &Make<P_RIT_CONFIRM_CMD>},
    {2027, "P_RIT_CONFIRM_INFO", Kind::Mirror, &Make<P_RIT_CONFIRM_INFO>},
    {2028, "P_RIT_CONFIRM_RES", Kind::Mirror, &Make<P_RIT_CONFIRM_RES>},
    {2029, "P_RIT_PROPOSE_CMD", Kind::Mirror, &Make<P_RIT_PROPOSE_CMD>},
    {2030, "P_RIT_PROPOSE_INFO", Kind::Mirror, &Make<P_RIT_PROPOSE_INFO>},
    {2031, "P_RIT_PROPOSE_RES", Kind::Mirror, &Make<P_RIT_PROPOSE_RES>},
    {2032, "P_RIT_Result_INFO", Kind::Mirror, &Make<P_RIT_Result_INFO>},
    {2033, "P_Select_CMD", Kind::Mirror, &Make<P_Select_CMD>},
    {2034, "P_Select_INFO", Kind::Mirror, &Make<P_Select_INFO>},
    {2035, "P_Select_RES", Kind::Mirror, &Make<P_Select_RES>},
    {2036, "P_Select_Reserve_INFO", Kind::Mirror, &Make<P_Select_Reserve_INFO>},
    {2037, "P_Show_INFO", Kind::Mirror, &Make<P_Show_INFO>},
    {2038, "P_Show_PCard_Open_CMD", Kind::Mirror, &Make<P_Show_PCard_Open_CMD>},
    {2039, "P_Show_PCard_Open_INFO", Kind::Mirror, &Make<P_Show_PCard_Open_INFO>},
    {2040, "P_Show_PCard_Open_RES", Kind::Mirror, &Make<P_Show_PCard_Open_RES>},
    {2041, "P_Show_Rabbit_Card_INFO", Kind::Mirror, &Make<P_Show_Rabbit_Card_INFO>},
    {2042, "P_Sit_Play_INFO", Kind::Mirror, &Make<P_Sit_Play_INFO>},
    {2043, "P_Stage_End_Complete_RES", Kind::Mirror, &Make<P_Stage_End_Complete_RES>},
    {2044, "P_Table_State_INFO", Kind::Mirror, &Make<P_Table_State_INFO>},
    {2045, "P_Table_WinnerPos_INFO", Kind::Mirror, &Make<P_Table_WinnerPos_INFO>},
    {2046, "P_Wait_for_BB_INFO", Kind::Mirror, &Make<P_Wait_for_BB_INFO>},
    {2047, "P_Win_Prob_INFO", Kind::Mirror, &Make<P_Win_Prob_INFO>},
    {2048, "P_Time_Bank_Use_RES", Kind::Reserved},
    {2049, "P_Time_Bank_Use_INFO", Kind::Reserved},
    {3001, "P_Arrange_Card_Change_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Change_INFO>},
    {3002, "P_Arrange_Card_Change_RES", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Change_RES>},
    {3003, "P_Arrange_Card_Confirm_CMD", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Confirm_CMD>},
    {3004, "P_Arrange_Card_Confirm_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Confirm_INFO>},
    {3005, "P_Arrange_Card_Confirm_RES", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Confirm_RES>},
    {3006, "P_Deal_Card_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Deal_Card_INFO>},
    {3007, "P_Dealer_Seat_OFC_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Dealer_Seat_INFO>},
    {3008, "P_Option_OFC_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Option_INFO>},
    {3009, "P_Result_OFC_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Result_INFO>},
    {3010, "P_Start_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Start_INFO>},
    {3011, "P_Table_Data_OFC_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Table_Data_INFO>},
    {3012, "P_Table_State_OFC_INFO", Kind::Mirror, &Make<gcs_gmOF::P_Table_State_INFO>},
    {4001, "P_Table_Enter_Start_INFO", Kind::Mirror, &Make<P_Table_Enter_Start_INFO>},
    {4002, "P_Play_Option_INFO", Kind::Mirror, &Make<P_Play_Option_INFO>},
    {4003, "P_Table_Enter_Complete_INFO", Kind::Mirror, &Make<P_Table_Enter_Complete_INFO>},
    {4004, "P_App_GS_BackGround_RES", Kind::Mirror, &Make<P_App_GS_BackGround_RES>},
    {4005, "P_App_GS_Front_RES", Kind::Mirror, &Make<P_App_GS_Front_RES>},
    {4006, "P_Buyin_CMD", Kind::Mirror, &Make<P_Buyin_CMD>},
    {4007, "P_Buyin_INFO", Kind::Mirror, &Make<P_Buyin_INFO>},
    {4008, "P_Buyin_RES", Kind::Mirror, &Make<P_Buyin_RES>},
    {4009, "P_Call_Time_Data_INFO", Kind::Mirror, &Make<P_Call_Time_Data_INFO>},
    {4010, "P_Call_Time_Start_INFO", Kind::Mirror, &Make<P_Call_Time_Start_INFO>},
    {4011, "P_Call_Time_Start_RES", Kind::Mirror, &Make<P_Call_Time_Start_RES>},
    {4012, "P_Chat_RES", Kind::Mirror, &Make<P_Chat_RES>},
    {4013, "P_Club_Data_INFO", Kind::Mirror, &Make<P_Club_Data_INFO>},
    {4014, "P_Club_Game_Start_INFO", Kind::Mirror, &Make<P_Club_Game_Start_INFO>},
    {4015, "P_Club_Game_Start_RES", Kind::Mirror, &Make<P_Club_Game_Start_RES>},
    {4016, "P_Club_Game_Update_INFO", Kind::Mirror, &Make<P_Club_Game_Update_INFO>},
    {4017, "P_Club_Game_Result_INFO", Kind::Mirror, &Make<P_Club_Game_Result_INFO>},
    {4018, "P_Club_Auth_Buyin_List_RES", Kind::Mirror, &Make<P_Club_Auth_Buyin_List_RES>},
    {4019, "P_Club_Auth_Buyin_Process_INFO", Kind::Mirror, &Make<P_Club_Auth_Buyin_Process_INFO>},
    {4020, "P_Club_Auth_Buyin_Process_RES", Kind::Mirror, &Make<P_Club_Auth_Buyin_Process_RES>},
    {4021, "P_Club_Option_Change_INFO", Kind::Mirror, &Make<P_Club_Option_Change_INFO>},
    {4022, "P_Club_Option_Change_RES", Kind::Mirror, &Make<P_Club_Option_Change_RES>},
    {4023, "P_Emoji_INFO", Kind::Mirror, &Make<P_Emoji_INFO>},
    {4024, "P_Emoji_RES", Kind::Mirror, &Make<P_Emoji_RES>},
    {4025, "P_Hnd_Hst_List_INFO", Kind::Mirror, &Make<P_Hnd_Hst_List_INFO>},
    {4026, "P_Hnd_Hst_List_RES", Kind::Mirror, &Make<P_Hnd_Hst_List_RES>},
    {4027, "P_Hnd_Hst_Stage_End_Info", Kind::Mirror, &Make<P_Hnd_Hst_Stage_End_Info>},
    {4028, "P_LEVEL_UP_INFO", Kind::Mirror, &Make<P_LEVEL_UP_INFO>},
    {4029, "P_NOTICE_INFO", Kind::Mirror, &Make<P_NOTICE_INFO>},
    {4030, "P_Registration_CMD", Kind::Mirror, &Make<P_Registration_CMD>},
    {4031, "P_Registration_RES", Kind::Mirror, &Make<P_Registration_RES>},
    {4032, "P_Seat_INFO", Kind::Mirror, &Make<P_Seat_INFO>},
    {4033, "P_Seat_RES", Kind::Mirror, &Make<P_Seat_RES>},
    {4034, "P_Stage_Number_INFO", Kind::Mirror, &Make<P_Stage_Number_INFO>},
    {4035, "P_Table_Leave_Complete_INFO", Kind::Mirror, &Make<P_Table_Leave_Complete_INFO>},
    {4036, "P_Time_INFO", Kind::Mirror, &Make<P_Time_INFO>},
    {4037, "P_Timeout_RES", Kind::Mirror, &Make<P_Timeout_RES>},
    {4038, "P_User_Currency_INFO", Kind::Mirror, &Make<P_User_Currency_INFO>},
    {4039, "P_Win_Loss_Update_INFO", Kind::Mirror, &Make<P_Win_Loss_Update_INFO>},
    {5001, "P_TGM_Addon_CMD", Kind::Mirror, &Make<P_TGM_Addon_CMD>},
    {5002, "P_TGM_Addon_INFO", Kind::Mirror, &Make<P_TGM_Addon_INFO>},
    {5003, "P_TGM_Addon_RES", Kind::Mirror, &Make<P_TGM_Addon_RES>},
    {5004, "P_TGM_AddonCheck_RES", Kind::Mirror, &Make<P_TGM_AddonCheck_RES>},
    {5005, "P_TGM_BreakTime_NOTI", Kind::Mirror, &Make<P_TGM_BreakTime_NOTI>},
    {5006, "P_TGM_Enter_Final_Table_INFO", Kind::Mirror, &Make<P_TGM_Enter_Final_Table_INFO>},
    {5007, "P_TGM_GameStart_NOTI", Kind::Mirror, &Make<P_TGM_GameStart_NOTI>},
    {5008, "P_TGM_Level_NOTI", Kind::Mirror, &Make<P_TGM_Level_NOTI>},
    {5010, "P_TGM_Notice_NOTI", Kind::Mirror, &Make<P_TGM_Notice_NOTI>},
    {5012, "P_TGM_Player_Info", Kind::Mirror, &Make<P_TGM_Player_Info>},
    {5013, "P_TGM_Rank_INFO", Kind::Mirror, &Make<P_TGM_Rank_INFO>},
    {5014, "P_TGM_Rebuy_CMD", Kind::Mirror, &Make<P_TGM_Rebuy_CMD>},
    {5015, "P_TGM_Rebuy_INFO", Kind::Mirror, &Make<P_TGM_Rebuy_INFO>},
    {5016, "P_TGM_Rebuy_RES", Kind::Mirror, &Make<P_TGM_Rebuy_RES>},
    {5017, "P_TGM_Reward_NOTI", Kind::Mirror, &Make<P_TGM_Reward_NOTI>},
    {5018, "P_TGM_State_Info", Kind::Mirror, &Make<P_TGM_State_Info>},
    {5019, "P_TGM_Tour_Data_Info", Kind::Mirror, &Make<P_TGM_Tour_Data_Info>},
    Own<P_Close_REQ_PC>(6000, "P_Close_REQ"),
    {6001, "P_Seat_REQ", Kind::Mirror, &Make<P_Seat_REQ>},
    {6002, "P_Buyin_REQ", Kind::Mirror, &Make<P_Buyin_REQ>},
    {6003, "P_Chat_REQ", Kind::Mirror, &Make<P_Chat_REQ>},
    {6004, "P_Emoji_REQ", Kind::Mirror, &Make<P_Emoji_REQ>},
    {6005, "P_Club_Game_Start_REQ", Kind::KeyOnly, &Make<P_Club_Game_Start_REQ>},
    {6006, "P_Club_Option_Change_REQ", Kind::Mirror, &Make<P_Club_Option_Change_REQ>},
    Own<P_Registration_REQ_PC>(6007, "P_Registration_REQ"),
    {6008, "P_Call_Time_Start_REQ", Kind::KeyOnly, &Make<P_Call_Time_Start_REQ>},
    {6009, "P_Club_Auth_Buyin_List_REQ", Kind::KeyOnly, &Make<P_Club_Auth_Buyin_List_REQ>},
    {6010, "P_Club_Auth_Buyin_Process_REQ", Kind::Mirror, &Make<P_Club_Auth_Buyin_Process_REQ>},
    {6011, "P_Hnd_Hst_List_REQ", Kind::Mirror, &Make<P_Hnd_Hst_List_REQ>},
    {6012, "P_App_GS_BackGround_REQ", Kind::KeyOnly, &Make<P_App_GS_BackGround_REQ>},
    {6013, "P_App_GS_Front_REQ", Kind::KeyOnly, &Make<P_App_GS_Front_REQ>},
    {6014, "P_Stage_End_Complete_REQ", Kind::Mirror, &Make<P_Stage_End_Complete_REQ>},
    {6015, "P_Change_User_Option_REQ", Kind::Mirror, &Make<P_Change_User_Option_REQ>},
    Own<P_Blind_REQ_PC>(6016, "P_Blind_REQ"),
    {6017, "P_Select_REQ", Kind::Mirror, &Make<P_Select_REQ>},
    {6018, "P_Timeout_REQ", Kind::KeyOnly, &Make<P_Timeout_REQ>},
    {6019, "P_Show_PCard_Open_REQ", Kind::Mirror, &Make<P_Show_PCard_Open_REQ>},
    {6020, "P_RIT_PROPOSE_REQ", Kind::Mirror, &Make<P_RIT_PROPOSE_REQ>},
    {6021, "P_RIT_CONFIRM_REQ", Kind::Mirror, &Make<P_RIT_CONFIRM_REQ>},
    {6022, "P_RIT_Buy_Add_Time_REQ", Kind::Mirror, &Make<P_RIT_Buy_Add_Time_REQ>},
    {6023, "P_AII_Propose_REQ", Kind::Mirror, &Make<P_AII_Propose_REQ>},
    {6024, "P_Time_Bank_Use_REQ", Kind::Reserved},
    {6100, "P_Arrange_Card_Confirm_REQ", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Confirm_REQ>},
    {6101, "P_Arrange_Card_Change_REQ", Kind::Mirror, &Make<gcs_gmOF::P_Arrange_Card_Change_REQ>},
    Own<P_MTT_Registration_REQ_PC>(6199, "P_MTT_Registration_REQ"),
    {6200, "P_MTT_Registration_Cancel_REQ", Kind::Mirror, &Make<P_MTT_Registration_Cancel_REQ>},
    {6201, "P_Live_Event_Info_REQ", Kind::KeyOnly, &Make<P_Live_Event_Info_REQ>},
    {6202, "P_Club_Get_Balance_UserChip_REQ", Kind::Mirror, &Make<P_Club_Get_Balance_UserChip_REQ>},
    {6203, "P_MTT_InGame_Info_REQ", Kind::Mirror, &Make<P_MTT_InGame_Info_REQ>},
    {6204, "P_MTT_InGame_Info_End_REQ", Kind::Mirror, &Make<P_MTT_InGame_Info_End_REQ>},
    {6206, "P_MTT_InGame_Change_INFO", Kind::Mirror, &Make<P_MTT_InGame_Change_INFO>},
    {6207, "P_MTT_InGame_Ranking_REQ", Kind::Mirror, &Make<P_MTT_InGame_Ranking_REQ>},
    {6208, "P_MTT_InGame_Ranking_End_REQ", Kind::Mirror, &Make<P_MTT_InGame_Ranking_End_REQ>},
    {6209, "P_MTT_InGame_Ranking_Change_INFO", Kind::Mirror, &Make<P_MTT_InGame_Ranking_Change_INFO>},
    {6210, "P_MTT_Prize_Start_REQ", Kind::Mirror, &Make<P_MTT_Prize_Start_REQ>},
    {6211, "P_MTT_Prize_End_REQ", Kind::Mirror, &Make<P_MTT_Prize_End_REQ>},
    {6212, "P_MTT_Prize_Change_INFO", Kind::Mirror, &Make<P_MTT_Prize_Change_INFO>},
    {6213, "P_MTT_InGame_Tables_REQ", Kind::Mirror, &Make<P_MTT_InGame_Tables_REQ>},
    {6214, "P_MTT_InGame_Tables_End_REQ", Kind::Mirror, &Make<P_MTT_InGame_Tables_End_REQ>},
    {6215, "P_MTT_InGame_Tables_Change_INFO", Kind::Mirror, &Make<P_MTT_InGame_Tables_Change_INFO>},
    {6216, "P_MTT_InGame_Tables_Detail_REQ", Kind::Mirror, &Make<P_MTT_InGame_Tables_Detail_REQ>},
    {6217, "P_MTT_InGame_Tables_Detail_End_REQ", Kind::Mirror, &Make<P_MTT_InGame_Tables_Detail_End_REQ>},
    {6218, "P_MTT_InGame_Tables_Detail_Change_INFO", Kind::Mirror, &Make<P_MTT_InGame_Tables_Detail_Change_INFO>},
    {6219, "P_MTT_Blinds_Start_REQ", Kind::Mirror, &Make<P_MTT_Blinds_Start_REQ>},
    {6220, "P_MTT_Blinds_Start_RES", Kind::Mirror, &Make<P_MTT_Blinds_Start_RES>},
    {6221, "P_SNG_Detail_Start_REQ", Kind::Mirror, &Make<P_SNG_Detail_Start_REQ>},
    {6222, "P_SNG_Detail_End_REQ", Kind::Mirror, &Make<P_SNG_Detail_End_REQ>},
    {6223, "P_SNG_Detail_Change_INFO", Kind::Mirror, &Make<P_SNG_Detail_Change_INFO>},
    {6224, "P_SNG_Prize_Start_REQ", Kind::Mirror, &Make<P_SNG_Prize_Start_REQ>},
    {6225, "P_SNG_Prize_End_REQ", Kind::Mirror, &Make<P_SNG_Prize_End_REQ>},
    {6226, "P_SNG_Prize_Change_INFO", Kind::Mirror, &Make<P_SNG_Prize_Change_INFO>},
    {6227, "P_SNG_Ranking_Start_REQ", Kind::Mirror, &Make<P_SNG_Ranking_Start_REQ>},
    {6228, "P_SNG_Ranking_End_REQ", Kind::Mirror, &Make<P_SNG_Ranking_End_REQ>},
    {6229, "P_SNG_Ranking_Change_INFO", Kind::Mirror, &Make<P_SNG_Ranking_Change_INFO>},
    {6230, "P_SNG_Blinds_REQ", Kind::Mirror, &Make<P_SNG_Blinds_REQ>},
    {6231, "P_SNG_Blinds_RES", Kind::Mirror, &Make<P_SNG_Blinds_RES>},
    {6232, "P_Buyin_Ticket_Check_REQ", Kind::Mirror, &Make<P_Buyin_Ticket_Check_REQ>},
    {6233, "P_Buyin_Ticket_Check_RES", Kind::Mirror, &Make<P_Buyin_Ticket_Check_RES>},
    Own<P_TGM_Rebuy_REQ_PC>(6300, "P_TGM_Rebuy_REQ"),
    {6301, "P_TGM_Addon_REQ", Kind::Mirror, &Make<P_TGM_Addon_REQ>},
    {6302, "P_TGM_AddonCheck_REQ", Kind::Mirror, &Make<P_TGM_AddonCheck_REQ>},
    {8000, "P_Get_Balance_REQ", Kind::Mirror, &Make<P_Get_Balance_REQ>},
    {8001, "P_Get_Balance_RES", Kind::Mirror, &Make<P_Get_Balance_RES>},
    {8002, "P_Setting_Change_REQ", Kind::Mirror, &Make<P_Setting_Change_REQ>},
    Own<P_Setting_Change_RES_PC>(8003, "P_Setting_Change_RES"),
    {8004, "P_Tour_Apply_INFO", Kind::Mirror, &Make<P_Tour_Apply_INFO>},
    {8005, "P_MTT_Tour_Struct_Info_REQ", Kind::Mirror, &Make<P_MTT_Tour_Struct_Info_REQ>},
    {8006, "P_MTT_Tour_Struct_Info_RES", Kind::Mirror, &Make<P_MTT_Tour_Struct_Info_RES>},
    {9003, "P_Club_Stop_MTT_REQ", Kind::Mirror, &Make<P_Club_Stop_MTT_REQ>},
    {9004, "P_Club_Stop_MTT_RES", Kind::Mirror, &Make<P_Club_Stop_MTT_RES>},
    {9005, "P_Club_Autho_RegiReq_REQ", Kind::Mirror, &Make<P_Club_Autho_RegiReq_REQ>},
    {9006, "P_Club_Autho_RegiReq_RES", Kind::Mirror, &Make<P_Club_Autho_RegiReq_RES>},
    {9007, "P_Club_Autho_Buyin_Approve_REQ", Kind::Mirror, &Make<P_Club_Autho_Buyin_Approve_REQ>},
    {9008, "P_Club_Autho_Buyin_Approve_RES", Kind::Mirror, &Make<P_Club_Autho_Buyin_Approve_RES>},
    {9009, "P_Club_Autho_Buyin_Reject_REQ", Kind::Mirror, &Make<P_Club_Autho_Buyin_Reject_REQ>},
    {9010, "P_Club_Autho_Buyin_Reject_RES", Kind::Mirror, &Make<P_Club_Autho_Buyin_Reject_RES>},
    {9011, "P_Club_Autho_OnOff_REQ", Kind::Mirror, &Make<P_Club_Autho_OnOff_REQ>},
    {9012, "P_Club_Autho_OnOff_RES", Kind::Mirror, &Make<P_Club_Autho_OnOff_RES>},
};

// Tells whether a body of this row can be decoded into a message. Mirror and KeyOnly rows qualify:
// 43 does, and so does 6018, whose body is just the key. A Control row such as 49 or a Reserved
// one such as 2048 does not.
bool CarriesCopy(const Entry& entry) {
    // The test of make comes with the kind because Decode calls the factory right after this
    // check. A new Mirror or KeyOnly row added without one is refused here instead of calling a
    // null function.
    return entry.make && (entry.kind == Kind::Mirror || entry.kind == Kind::KeyOnly);
}

} // namespace

// Covers the whole table, including the Connection, Handshake, Control and Reserved rows, which
// have no factory. Code that walks the rows has to check make before calling it.
std::span<const Entry> Entries() {
    // The span points into the static table, so it can be kept for as long as the program runs.
    return kEntries;
}

// Finds a row by binary search, which works just while kEntries is sorted by id without
// duplicates. A row put in the wrong place can make itself or its neighbours impossible to find,
// with no error at build time. The returned pointer leads into the static table and needs no
// release.
const Entry* Find(int16_t id) {
    // Compares through the id member and yields the first row whose id is not below the one asked
    // for, which need not be an exact match.
    const auto found = std::ranges::lower_bound(kEntries, id, {}, &Entry::id);
    // Both checks are needed. The ids have gaps: a search for 5009 stops at the row of 5010, and
    // the comparison turns that into null. A search for 9013 runs past the last row, 9012, and
    // must not be dereferenced.
    return found != std::end(kEntries) && found->id == id ? &*found : nullptr;
}

// Writes the key and the message as one relay body. The row must be the one for the message's
// type, as nothing here compares them. The kind is not checked against CarriesCopy either, so a
// body that Encode produces for a Control row is one that Decode will refuse.
std::optional<QByteArray> Encode(const Entry& entry, int64_t gcKey, MessageView message) {
    QByteArray body;
    // The layout goes first, since its rows are marked Mirror and would otherwise be written with
    // the server message's own fields. A null field pointer writes the key with no fields: for
    // P_Timeout_REQ the message's content is not looked at.
    const bool written = entry.layout
                             ? entry.layout->write(gcKey, message, body)
                             : relay::Write(gcKey, entry.kind == Kind::KeyOnly ? nullptr : &message.body, body);
    // A failed write returns nothing, so a partly filled buffer does not reach the caller.
    return written ? std::optional(body) : std::nullopt;
}

// The reverse of Encode: finds the row, creates an empty message of its type, fills it from the
// bytes and returns it with the key. Gives nothing for an unknown id, for a row that carries no
// copy and for bytes that cannot be read, and the caller cannot tell these three apart.
std::optional<Decoded> Decode(int16_t id, QByteArrayView body) {
    const Entry* entry = Find(id);
    // The null test has to come first, as CarriesCopy takes a reference. Past this point the
    // factory is known to exist.
    if (!entry || !CarriesCopy(*entry))
        return std::nullopt;
    // Owns the new message from here on, so the early return below also frees it.
    AnyMessage message = entry->make();
    // The name comes from the row because the C++ type does not settle it: 3007 is
    // P_Dealer_Seat_OFC_INFO in the table, while its type is gcs_gmOF::P_Dealer_Seat_INFO, which
    // shares its last part with the type of 2021.
    message.name = entry->name;
    // Describes the same heap object that the holder owns, so what Read stores through the view's
    // body ends up in the message that is returned.
    const MessageView view = message.message;
    // Has to mirror the choice in Encode exactly. A KeyOnly row reads the key alone and leaves the
    // message as the factory built it, so the caller still receives an object of the right type,
    // for example a P_Timeout_REQ for 6018.
    const auto gcKey = entry->layout ? entry->layout->read(body, message.message)
                                     : relay::Read(body, entry->kind == Kind::KeyOnly ? nullptr : &view.body);
    // Tests whether there is a key, not its value: a key of 0 passes here, and checking the range
    // is left to the caller.
    if (!gcKey)
        return std::nullopt;
    // Moves the holder, and with it the ownership, into the result; the message itself does not
    // move.
    return Decoded{*gcKey, std::move(message)};
}

} // namespace relay
