#include "net/requests/TableRequests.h"

#include "framework/JQDebug.h"
#include "protocol/EnumName.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"

void TableRequests::conn_P_Close_REQ(int64_t gcKey) {
    Send(gcKey, P_Close_REQ(), Overlay::None);
    JQDebug::Log(__func__, "gcKey [{0}]", gcKey);
}

void TableRequests::game_P_Seat_REQ(int64_t gcKey, uint8_t isAdd, int8_t seatIdx, uint32_t actSeatState, _e_gps gpsType,
                                    double latitude, double longititude) {
    P_Seat_REQ request;
    request._byte_isAdd = isAdd;
    request._byte_seatIdx = seatIdx;
    request._byte_actSeatState = actSeatState;
    request.gps.gpsTy = gpsType;
    request.gps.latitude = latitude;
    request.gps.longititude = longititude;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Seat[{0}] / State[{1}] / Add[{2}] / GPS [{3}] / latitude [{4}] / longititude [{5}]",
                 seatIdx, EnumName(static_cast<_e_seat_state_t>(actSeatState)), isAdd, EnumName(gpsType), latitude,
                 longititude);
}

void TableRequests::game_P_Buyin_REQ(int64_t gcKey, _e_buyin_t buyinTy, int64_t buyinCurrency, int64_t curCurrency) {
    P_Buyin_REQ request;
    request._byte_buyinTy = buyinTy;
    request._long_buyinCurrency = buyinCurrency;
    request._long_curCurrency = curCurrency;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Type[{0}], BuyIn[{1}] Currency[{2}]", EnumName(buyinTy), buyinCurrency, curCurrency);
}

void TableRequests::game_P_Chat_REQ(int64_t gcKey, const QString& chatMsg) {
    P_Chat_REQ request;
    request.chatMsg = chatMsg;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "msg[{0}]", chatMsg);
}

void TableRequests::game_P_Emoji_REQ(int64_t gcKey, uint16_t emojiIdx, _e_emoji emojitype) {
    P_Emoji_REQ request;
    request.emodiIdx = emojiIdx;
    request.emojiTy = emojitype;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "emojiIdx[{0}] emojitype[{1}]", emojiIdx, EnumName(emojitype));
}

void TableRequests::game_club_P_Club_Game_Start_REQ(int64_t gcKey) {
    Send(gcKey, P_Club_Game_Start_REQ(), Overlay::Blocker);
    JQDebug::Log(__func__, "");
}

void TableRequests::game_club_P_Club_Option_Change_REQ(int64_t gcKey, P_Club_Option_Change_REQ::_e_opt_t optionType,
                                                       int64_t param) {
    P_Club_Option_Change_REQ request;
    request.optTy = optionType;
    request.param1 = param;
    Send(gcKey, request, Overlay::Spinner);
    JQDebug::Log(__func__, "[{0}] / [{1}]", EnumName(optionType), param);
}

void TableRequests::game_P_Registration_REQ(int64_t gcKey, int32_t tournamentID, int32_t tableNumber,
                                            int32_t clubNumber, int32_t buyin, int32_t ticket, _e_gps gpsType,
                                            double latitude, double longititude) {
    P_Registration_REQ request;
    request.tournament_id = tournamentID;
    request.table_no = tableNumber;
    request.my_club_no = clubNumber;
    request._cnt = buyin;
    request._ticket = ticket;
    request.gps.gpsTy = gpsType;
    request.gps.latitude = latitude;
    request.gps.longititude = longititude;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Gps Type [{0}] / latitude [{1}] / longitude [{2}] ", EnumName(gpsType), latitude,
                 longititude);
}

void TableRequests::game_P_Call_Time_Start_REQ(int64_t gcKey) {
    Send(gcKey, P_Call_Time_Start_REQ(), Overlay::Blocker);
    JQDebug::Log(__func__, "");
}

// The host's poll asks every 3 s: no overlay, which would take the pointer and the focus from whatever the host does.
void TableRequests::game_club_P_Club_Auth_Buyin_List_REQ(int64_t gcKey) {
    Send(gcKey, P_Club_Auth_Buyin_List_REQ(), Overlay::None);
    JQDebug::Log(__func__, "");
}

void TableRequests::game_club_P_Club_Auth_Buyin_Process_REQ(int64_t gcKey, int64_t userNumber, int32_t tbSessionNumber,
                                                            bool isAuth) {
    P_Club_Auth_Buyin_Process_REQ request;
    request.userNo = userNumber;
    request.tbSessionNo = tbSessionNumber;
    request.isAuth = isAuth;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "");
}

void TableRequests::game_P_Hnd_Hst_List_REQ(int64_t gcKey, const std::vector<int64_t>& stage_no_list) {
    P_Hnd_Hst_List_REQ request;
    request.stage_no_list = stage_no_list;
    Send(gcKey, request, Overlay::Spinner);
    JQDebug::Log(__func__, "gckey_[{0}] listCount[{1}]", gcKey, stage_no_list.size());
}

void TableRequests::game_P_App_GS_BackGround_REQ(int64_t gcKey) {
    Send(gcKey, P_App_GS_BackGround_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "gckey_[{0}]", gcKey);
}

void TableRequests::game_P_App_GS_Front_REQ(int64_t gcKey) {
    Send(gcKey, P_App_GS_Front_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "gckey_[{0}]", gcKey);
}

void TableRequests::game_Stage_End_Complete_REQ(int64_t gcKey, int64_t stageNo) {
    P_Stage_End_Complete_REQ request;
    request._stageNo = stageNo;
    Send(gcKey, request, Overlay::None);
    JQDebug::Log(__func__, "Stage Number[{0}], GC Key[{1}]", stageNo, gcKey);
}

void TableRequests::game_Change_User_Option_REQ(int64_t gcKey, P_Change_User_Option_REQ::ChangeType_t optionType,
                                                bool on) {
    P_Change_User_Option_REQ request;
    request._changeTy = optionType;
    request._flag = on;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Type [{0}], On [{1}], GC Key[{2}]", EnumName(optionType), on, gcKey);
}

void TableRequests::game_P_Blind_REQ(int64_t gcKey, _e_bet_action betActionTy, uint32_t tableState,
                                     const P_Blind& rBlind) {
    P_Blind_REQ request;
    request._byte_betActionTy = betActionTy;
    request._uint_tableState = tableState;
    request._rBlind = rBlind;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Bet Action Type[{0}], Table State[{1}]", EnumName(betActionTy),
                 EnumName(static_cast<_e_table_state_t>(tableState)));
}

void TableRequests::game_P_Select_REQ(int64_t gcKey, uint32_t tableState, _e_bet_action betActionTy, uint32_t btnFlags,
                                      int64_t betChip) {
    P_Select_REQ request;
    request._uint_tableState = tableState;
    request._byte_betActionTy = betActionTy;
    request._uint_btnFlags = btnFlags;
    request._long_betChip = betChip;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Select Flag[{0}] / Bet Chip[{1}] / Bet Action Type[{2}] / Table State[{3}]",
                 EnumName(static_cast<_e_select_flag>(btnFlags)), betChip, EnumName(betActionTy),
                 EnumName(static_cast<_e_table_state_t>(tableState)));
}

void TableRequests::game_P_Timeout_REQ(int64_t gcKey) {
    Send(gcKey, P_Timeout_REQ(), Overlay::Blocker);
    JQDebug::Log(__func__, "");
}

void TableRequests::game_P_Show_PCard_Open_REQ(int64_t gcKey, const std::vector<uint16_t>& openCardValList) {
    P_Show_PCard_Open_REQ request;
    request._openCardValList = openCardValList;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Card Count[{0}]", openCardValList.size());
}

void TableRequests::game_P_RIT_PROPOSE_REQ(int64_t gcKey, _e_rit ritTy) {
    P_RIT_PROPOSE_REQ request;
    request.ritTy = ritTy;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "ritTy[{0}]", EnumName(ritTy));
}

void TableRequests::game_P_RIT_CONFIRM_REQ(int64_t gcKey, bool isAccept) {
    P_RIT_CONFIRM_REQ request;
    request.isAccept = isAccept;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "isAccept_[{0}]", isAccept);
}

void TableRequests::game_P_RIT_Buy_Add_Time_REQ(int64_t gcKey, int64_t curJewel) {
    P_RIT_Buy_Add_Time_REQ request;
    request.curJewel = curJewel;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "curJewel_[{0}]", curJewel);
}

void TableRequests::game_P_AII_Propose_REQ(int64_t gcKey, uint8_t potIdx, bool isBuy, int64_t premium,
                                           const std::vector<uint16_t>& excludeCardValList) {
    P_AII_Propose_REQ request;
    request.potIdx = potIdx;
    request.isBuy = isBuy;
    request.premium = premium;
    request.excludeCardValList = excludeCardValList;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "potIdx_[{0}] isBuy_[{1}]", potIdx, isBuy);
}

void TableRequests::gameofc_Arrange_Card_Confirm_REQ(int64_t gcKey,
                                                     const std::vector<gcs_gmOF::P_Change_Card>& changeCardList) {
    gcs_gmOF::P_Arrange_Card_Confirm_REQ request;
    request._changeCardList = changeCardList;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "Card Count[{0}]", changeCardList.size());
}

void TableRequests::gameofc_Arrange_Card_Change_REQ(int64_t gcKey, const gcs_gmOF::P_Change_Card& changeCard) {
    gcs_gmOF::P_Arrange_Card_Change_REQ request;
    request._changeCard = changeCard;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "P_Change_Card");
}

void TableRequests::tgm_P_TGM_Rebuy_REQ(int64_t gcKey, _e_mtt_rebuy_type type, int32_t myClubNumber) {
    P_TGM_Rebuy_REQ request;
    request.rebuy_ty = type;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "type_[{0}] My Club Number [{1}]", EnumName(type), myClubNumber);
}

void TableRequests::tgm_P_TGM_Addon_REQ(int64_t gcKey, _e_mtt_addon_type type, int32_t myClubNumber) {
    P_TGM_Addon_REQ request;
    request._type = type;
    request.my_club_no = myClubNumber;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "type_[{0}] My Club Number [{1}] gcKey [{2}]", EnumName(type), myClubNumber, gcKey);
}

void TableRequests::tgm_P_TGM_AddonCheck_REQ(int64_t gcKey, _e_mtt_addon_type type) {
    P_TGM_AddonCheck_REQ request;
    request.type = type;
    Send(gcKey, request, Overlay::Blocker);
    JQDebug::Log(__func__, "type_[{0}]", EnumName(type));
}
