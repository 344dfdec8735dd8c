#pragma once

// The player's stay at a table of any game, as opposed to one hand. Fields named `nothing` are placeholders, always 0.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/gcs_play.h"
#include "protocol/table/HandHistoryRecord.h"
#include "protocol/table/TableRecords.h"

// --- Entering and leaving

struct P_Table_Enter_Start_INFO : Message<gcs_play::Table_Enter_Start_INFO> {
    uint8_t byte_max_seat{};
    uint8_t byte_max_player{};
    bool bool_isReconnect{};
    int32_t tournament_id{}; // 0 for a ring game
    uint32_t table_no{};
    bool isTourStart{};
    WString table_name;
    WIRE_FIELDS(byte_max_seat, byte_max_player, bool_isReconnect, tournament_id, table_no, isTourStart, table_name)
};

struct P_Table_Enter_Complete_INFO : Message<gcs_play::Table_Enter_Complete_INFO> {
    _e_gcs_err_t _enum_errCd{};
    WIRE_FIELDS(_enum_errCd)
};

struct P_Table_Leave_Complete_INFO : Message<gcs_play::Table_Leave_Complete_INFO> {
    uint8_t _byte_nothing{};
    WIRE_FIELDS(_byte_nothing)
};

struct P_Play_Option_INFO : Message<gcs_play::Play_Option_INFO> {
    uint8_t handHistoryMaxStageCnt{};
    WIRE_FIELDS(handHistoryMaxStageCnt)
};

// --- Seats

struct P_Seat_REQ : Message<gcs_play::Seat_REQ> {
    uint8_t _byte_isAdd{}; // 1 sets the bit, 0 clears it
    int8_t _byte_seatIdx{};
    uint32_t _byte_actSeatState{}; // one _e_seat_state_t bit
    P_Gps_info gps;
    WIRE_FIELDS(_byte_isAdd, _byte_seatIdx, _byte_actSeatState, gps)
};

struct P_Seat_RES : Message<gcs_play::Seat_RES> {
    _e_gcs_err_t _enum_errCd{};
    int8_t _seatIdx{};
    uint8_t _byte_isAddAction{};   // 1 if the bit was set, 0 if cleared
    uint32_t _uint_actSeatState{}; // the _e_seat_state_t bit that changed
    uint32_t _uint_curSeatState{}; // the whole state afterwards
    WIRE_FIELDS(_enum_errCd, _seatIdx, _byte_isAddAction, _uint_actSeatState, _uint_curSeatState)
};

struct P_Seat_INFO : Message<gcs_play::Seat_INFO> {
    uint8_t _byte_isAddAction{}; // 1 if the bit was set, 0 if cleared
    int8_t _byte_seatIdx{};
    uint32_t _uint_actSeatState{}; // the _e_seat_state_t bit that changed
    uint32_t _uint_curSeatState{}; // the whole state afterwards
    P_User_Data _userData;
    WIRE_FIELDS(_byte_isAddAction, _byte_seatIdx, _uint_actSeatState, _uint_curSeatState, _userData)
};

// --- Buy-in and sit-and-go registration at the table

struct P_Buyin_CMD : Message<gcs_play::Buyin_CMD> {
    bool isFirstBuyin{};
    int64_t min{};
    int64_t max{};
    int64_t ratholingChip{}; // above 0: the stack the player recently left with, which replaces min
    uint16_t ratholingRemainTime{};
    uint16_t timeCount{}; // seconds to answer
    WIRE_FIELDS(isFirstBuyin, min, max, ratholingChip, ratholingRemainTime, timeCount)
};

struct P_Buyin_REQ : Message<gcs_play::Buyin_REQ> {
    _e_buyin_t _byte_buyinTy{};
    int64_t _long_buyinCurrency{}; // the amount
    int64_t _long_curCurrency{};   // the player's balance
    WIRE_FIELDS(_byte_buyinTy, _long_buyinCurrency, _long_curCurrency)
};

struct P_Buyin_RES : Message<gcs_play::Buyin_RES> {
    _e_gcs_err_t _enum_errCd{};
    _e_buyin_t _enum_buyinTy{};
    int64_t _long_usedCurrency{};
    int64_t _long_userChip{};
    bool isClubAuthorizedBuyin{}; // waits for a host's approval
    WIRE_FIELDS(_enum_errCd, _enum_buyinTy, _long_usedCurrency, _long_userChip, isClubAuthorizedBuyin)
};

struct P_Buyin_INFO : Message<gcs_play::Buyin_INFO> {
    _e_gcs_err_t errCd{};
    _e_buyin_t buyinTy{};
    int8_t seat{};
    int64_t userChip{};
    int64_t changeChip{};
    WIRE_FIELDS(errCd, buyinTy, seat, userChip, changeChip)
};

struct P_Registration_CMD : Message<gcs_play::Registration_CMD> {
    bool show_btn{};
    int32_t buyin{};
    int32_t fee{};
    bool d_buyin_yn{};
    int32_t start_chip{};
    WIRE_FIELDS(show_btn, buyin, fee, d_buyin_yn, start_chip)
};

struct P_Registration_REQ : Message<gcs_play::Registration_REQ> {
    int32_t tournament_id{};
    int32_t table_no{};
    int32_t _cnt{};    // 2 for a double buy-in, else 1
    int32_t _ticket{}; // 1 to pay with a ticket
    int32_t my_club_no{};
    P_Gps_info gps;
    WIRE_FIELDS(tournament_id, table_no, _cnt, _ticket, my_club_no, gps)
};

struct P_Registration_RES : Message<gcs_play::Registration_RES> {
    _e_gcs_err_t errCd{};
    _e_tour_type tour_type{};
    int32_t tour_no{};
    int32_t table_no{};
    int32_t club_no{};
    _e_currency currency{};
    int64_t changeCurreny{};
    bool isClubAuthBuyin{};
    WIRE_FIELDS(errCd, tour_type, tour_no, table_no, club_no, currency, changeCurreny, isClubAuthBuyin)
};

// --- Turn timer

struct P_Time_INFO : Message<gcs_play::Time_INFO> {
    P_Time_Data _rTD;
    WIRE_FIELDS(_rTD)
};

struct P_Timeout_REQ : Message<gcs_play::Timeout_REQ> {
    uint8_t _nothing{};
    WIRE_FIELDS(_nothing)
};

struct P_Timeout_RES : Message<gcs_play::Timeout_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

// --- Hand numbers and the end of a hand

// A stage is a hand.
struct P_Stage_Number_INFO : Message<gcs_play::Stage_Number_INFO> {
    enum class StageNo_t : uint8_t {
        StageNo_None = 0,
        StageNo_HandStart = 1,
        StageNo_HandEnd = 2,
        StageNo_UserEnter = 3,
        StageNo_HandInit = 4,
    };

    StageNo_t _byte_stageNoTy{};
    int64_t _long_stageNo{};
    WIRE_FIELDS(_byte_stageNoTy, _long_stageNo)
};

struct P_Sit_Play_INFO : Message<gcs_play::Sit_Play_INFO> {
    bool _isPlay{};
    int8_t _seatIdx{};
    WIRE_FIELDS(_isPlay, _seatIdx)
};

// The client has finished showing the hand's result.
struct P_Stage_End_Complete_REQ : Message<gcs_play::Stage_End_Complete_REQ> {
    int64_t _stageNo{};
    WIRE_FIELDS(_stageNo)
};

struct P_Stage_End_Complete_RES : Message<gcs_play::Stage_End_Complete_RES> {
    _e_gcs_err_t _errCd{};
    WIRE_FIELDS(_errCd)
};

// --- The player's table options

struct P_Change_User_Option_REQ : Message<gcs_play::Change_User_Option_REQ> {
    enum class ChangeType_t : int32_t {
        None = 0,
        WaitForBB = 1,
        SitoutNextHand = 2,
    };

    ChangeType_t _changeTy{};
    bool _flag{};
    WIRE_FIELDS(_changeTy, _flag)
};

struct P_Change_User_Option_RES : Message<gcs_play::Change_User_Option_RES> {
    _e_gcs_err_t _errCd{};
    P_Change_User_Option_REQ::ChangeType_t _changeTy{};
    bool _flag{};
    WIRE_FIELDS(_errCd, _changeTy, _flag)
};

struct P_Change_User_Option_Data_INFO : Message<gcs_play::Change_User_Option_Data_INFO> {
    struct OptionData {
        P_Change_User_Option_REQ::ChangeType_t changeTy{};
        bool flag{};
        WIRE_FIELDS(changeTy, flag)
    };

    std::vector<OptionData> data_list;
    WIRE_FIELDS(data_list)
};

// --- App state

struct P_App_GS_BackGround_REQ : Message<gcs_play::App_GS_BackGround_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_App_GS_BackGround_RES : Message<gcs_play::App_GS_BackGround_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_App_GS_Front_REQ : Message<gcs_play::App_GS_Front_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_App_GS_Front_RES : Message<gcs_play::App_GS_Front_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// --- Balance, chat, emoji, results, notices and levels

struct P_User_Currency_INFO : Message<gcs_play::User_Currency_INFO> {
    int64_t _long_userCurrency{};
    WIRE_FIELDS(_long_userCurrency)
};

struct P_Chat_REQ : Message<gcs_play::Chat_REQ> {
    enum _e_Chat_Msg : int32_t {
        MAX_Chat_Msg = 1024,
    };

    QString chatMsg;
    WIRE_FIELDS(chatMsg)
};

struct P_Chat_RES : Message<gcs_play::Chat_RES> {
    _e_gcs_err_t errCd{};
    QString chatMsg;
    WIRE_FIELDS(errCd, chatMsg)
};

struct P_Emoji_REQ : Message<gcs_play::Emoji_REQ> {
    _e_emoji emojiTy{};
    uint16_t emodiIdx{};
    WIRE_FIELDS(emojiTy, emodiIdx)
};

struct P_Emoji_RES : Message<gcs_play::Emoji_RES> {
    _e_gcs_err_t errCd{};
    _e_emoji emojiTy{};
    uint16_t emojiIdx{};
    WIRE_FIELDS(errCd, emojiTy, emojiIdx)
};

struct P_Emoji_INFO : Message<gcs_play::Emoji_INFO> {
    _e_emoji emojiTy{};
    uint16_t emojiIdx{};
    int8_t senderSeat{};
    WIRE_FIELDS(emojiTy, emojiIdx, senderSeat)
};

struct P_Win_Loss_Update_INFO : Message<gcs_play::Win_Loss_Update_INFO> {
    int64_t sumBuyinChip{};
    int64_t winLossChip{};
    WIRE_FIELDS(sumBuyinChip, winLossChip)
};

struct P_NOTICE_INFO : Message<gcs_play::NOTICE_INFO> {
    enum class _e_notice : int32_t {
        none = 0,
        notice_kick_out = 1,
        sitout_timeout = 2,
        rebuy_start = 3,
        rebuy_end = 4,
        standup_minPlayMoney = 5,
    };

    _e_notice noticeTy{};
    uint32_t param1{}; // an _e_kick_out for notice_kick_out; a seat for rebuy_start and rebuy_end
    uint32_t param2{};
    WIRE_FIELDS(noticeTy, param1, param2)
};

struct P_LEVEL_UP_INFO : Message<gcs_play::LEVEL_UP_INFO> {
    struct LevelUpData {
        int8_t seat{};
        int16_t beforeLevel{};
        int16_t afterLevel{};
        WIRE_FIELDS(seat, beforeLevel, afterLevel)
    };

    std::vector<LevelUpData> data_list;
    WIRE_FIELDS(data_list)
};

// --- Hand history

struct P_Hnd_Hst_List_REQ : Message<gcs_play::Hnd_Hst_List_REQ> {
    std::vector<int64_t> stage_no_list; // the hands that the client already holds
    WIRE_FIELDS(stage_no_list)
};

struct P_Hnd_Hst_List_RES : Message<gcs_play::Hnd_Hst_List_RES> {
    _e_gcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_Hnd_Hst_List_INFO : Message<gcs_play::Hnd_Hst_List_INFO> {
    bool isListEnd{};
    P_Hnd_Hst_Data data;
    WIRE_FIELDS(isListEnd, data)
};

struct P_Hnd_Hst_Stage_End_Info : Message<gcs_play::Hnd_Hst_Stage_End_Info> {
    P_Hnd_Hst_Data data;
    WIRE_FIELDS(data)
};

// --- Club table features

struct P_Club_Game_Start_REQ : Message<gcs_play::Club_Game_Start_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Club_Game_Start_RES : Message<gcs_play::Club_Game_Start_RES> {
    _e_gcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_Club_Game_Start_INFO : Message<gcs_play::Club_Game_Start_INFO> {
    int32_t expireTime{}; // Unix seconds; 0 when unset
    bool isAutoStart{};
    bool isAutoExtension{};
    WIRE_FIELDS(expireTime, isAutoStart, isAutoExtension)
};

struct P_Club_Game_Update_INFO : Message<gcs_play::Club_Game_Update_INFO> {
    int32_t expireTime{}; // Unix seconds; 0 when unset
    uint8_t autoExtensionRemainCnt{};
    uint8_t autoCopyRemainCnt{};
    WIRE_FIELDS(expireTime, autoExtensionRemainCnt, autoCopyRemainCnt)
};

struct P_Club_Data_INFO : Message<gcs_play::Club_Data_INFO> {
    int32_t union_no{};
    int32_t clubNo{};
    int32_t my_club_no{};
    int32_t autoStartPlayerCount{};
    bool isStarted{};
    int32_t expireTime{}; // Unix seconds; 0 when unset
    uint8_t autoExtensionRemainCnt{};
    bool isAuthorizedBuyin{};
    uint8_t autoCopyRemainCnt{};
    uint16_t ratholingTime{};
    bool isGPSRestriction{};
    bool isIPRestriction{};
    uint16_t callTime{};
    WIRE_FIELDS(union_no, clubNo, my_club_no, autoStartPlayerCount, isStarted, expireTime, autoExtensionRemainCnt,
                isAuthorizedBuyin, autoCopyRemainCnt, ratholingTime, isGPSRestriction, isIPRestriction, callTime)
};

struct P_Club_Game_Result_INFO : Message<gcs_play::Club_Game_Result_INFO> {
    struct PlayerResult {
        WString nickname;
        int64_t buyinTotal{};
        int64_t winLossTotal{};
        WIRE_FIELDS(nickname, buyinTotal, winLossTotal)
    };

    int64_t aii_profit{};
    std::vector<PlayerResult> resultList;
    WIRE_FIELDS(aii_profit, resultList)
};

struct P_Club_Option_Change_REQ : Message<gcs_play::Club_Option_Change_REQ> {
    enum class _e_opt_t : uint8_t {
        none = 0,
        auto_extension_off = 1,
        set_authorized_buyin = 2,
        auto_copy_off = 3,
        set_extend_table_duration = 4,
        set_disband_table = 5,
    };

    _e_opt_t optTy{};
    int64_t param1{};
    WIRE_FIELDS(optTy, param1)
};

struct P_Club_Option_Change_RES : Message<gcs_play::Club_Option_Change_RES> {
    _e_gcs_err_t errCd{};
    P_Club_Option_Change_REQ::_e_opt_t optTy{};
    int64_t param1{};
    WIRE_FIELDS(errCd, optTy, param1)
};

struct P_Club_Option_Change_INFO : Message<gcs_play::Club_Option_Change_INFO> {
    P_Club_Option_Change_REQ::_e_opt_t optTy{};
    int64_t param1{};
    int64_t param2{}; // for set_extend_table_duration the new end, in Unix seconds
    WIRE_FIELDS(optTy, param1, param2)
};

struct P_Club_Auth_Buyin_List_REQ : Message<gcs_play::Club_Auth_Buyin_List_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Club_Auth_Buyin_List_RES : Message<gcs_play::Club_Auth_Buyin_List_RES> {
    struct UserData {
        int64_t userNo{};
        QString nickname;
        int64_t buyinChip{};
        int32_t tbSessionNo{};
        QString flag;
        WIRE_FIELDS(userNo, nickname, buyinChip, tbSessionNo, flag)
    };

    _e_gcs_err_t errCd{};
    std::vector<UserData> userDataList;
    WIRE_FIELDS(errCd, userDataList)
};

struct P_Club_Auth_Buyin_Process_REQ : Message<gcs_play::Club_Auth_Buyin_Process_REQ> {
    int64_t userNo{};
    int32_t tbSessionNo{};
    bool isAuth{};
    WIRE_FIELDS(userNo, tbSessionNo, isAuth)
};

struct P_Club_Auth_Buyin_Process_RES : Message<gcs_play::Club_Auth_Buyin_Process_RES> {
    _e_gcs_err_t errCd{};
    int64_t userNo{};
    bool isAuth{};
    WIRE_FIELDS(errCd, userNo, isAuth)
};

struct P_Club_Auth_Buyin_Process_INFO : Message<gcs_play::Club_Auth_Buyin_Process_INFO> {
    int64_t userNo{};
    bool isAuth{};
    int32_t club_no{};
    int32_t union_no{};
    WIRE_FIELDS(userNo, isAuth, club_no, union_no)
};
