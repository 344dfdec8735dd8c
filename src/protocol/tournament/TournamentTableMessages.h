#pragma once

// Tournament events at one table. Unlike the other tournament messages, these travel through the table's tunnel.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/ids/gcs_tgm.h"
#include "protocol/tournament/TournamentEnums.h"

struct P_TGM_State_Info : Message<gcs_tgm::TGM_State_Info> {
    _e_state state{}; // the tournament's state, stored with the table
    WIRE_FIELDS(state)
};

// The countdown to the start.
struct P_TGM_GameStart_NOTI : Message<gcs_tgm::TGM_GameStart_NOTI> {
    bool isStart{};         // the tournament has started
    int32_t _remain_secs{}; // seconds until the start
    WIRE_FIELDS(isStart, _remain_secs)
};

struct P_TGM_Notice_NOTI : Message<gcs_tgm::TGM_Notice_NOTI> {
    int32_t _tournament_id{};
    e_notice_type _code{};
    int64_t param1{}; // depends on the code
    WIRE_FIELDS(_tournament_id, _code, param1)
};

// A new blind level.
struct P_TGM_Level_NOTI : Message<gcs_tgm::TGM_Level_NOTI> {
    struct _s_level {
        int32_t _curLevel{};
        int64_t _curSB{};
        int64_t _curBB{};
        int64_t _curAnte{};
        int64_t _curInterval{};
        int64_t curBlindInterval{};
        int32_t _nextLevel{};
        int64_t _nextSB{};
        int64_t _nextBB{};
        int64_t _nextAnte{};
        int64_t _nextInterval{};
        bool nextIsBreakTime{}; // a break follows the current level
        WIRE_FIELDS(_curLevel, _curSB, _curBB, _curAnte, _curInterval, curBlindInterval, _nextLevel, _nextSB, _nextBB,
                    _nextAnte, _nextInterval, nextIsBreakTime)
    };

    _s_level _levelInfo;
    WIRE_FIELDS(_levelInfo)
};

// A break starts.
struct P_TGM_BreakTime_NOTI : Message<gcs_tgm::TGM_BreakTime_NOTI> {
    struct _s_break_time_info {
        int32_t breakTime{}; // length of the break in seconds
        WIRE_FIELDS(breakTime)
    };

    _s_break_time_info _info;
    WIRE_FIELDS(_info)
};

struct P_TGM_Player_Info : Message<gcs_tgm::TGM_Player_Info> {
    int32_t reg_players{};    // registered players
    int32_t remain_players{}; // players still in
    WIRE_FIELDS(reg_players, remain_players)
};

struct P_TGM_Tour_Data_Info : Message<gcs_tgm::TGM_Tour_Data_Info> {
    int64_t buyin{};
    int64_t prize_guarantee{};
    WIRE_FIELDS(buyin, prize_guarantee)
};

// Switches the rebuy offer on or off.
struct P_TGM_Rebuy_CMD : Message<gcs_tgm::TGM_Rebuy_CMD> {
    bool isOn{};
    _e_mtt_rebuy_type rebuy_ty{};
    int64_t rebuy_currency{};         // the rebuy's price
    int64_t add_chips{};              // chips a rebuy adds
    int64_t play_rebuy_allow_chips{}; // the stack up to which a rebuy during play is allowed
    bool is_play_rebuy_reserve{};     // a rebuy during play is already reserved
    int32_t end_rebuy_remain_times{}; // time left to rebuy
    WIRE_FIELDS(isOn, rebuy_ty, rebuy_currency, add_chips, play_rebuy_allow_chips, is_play_rebuy_reserve,
                end_rebuy_remain_times)
};

struct P_TGM_Rebuy_REQ : Message<gcs_tgm::TGM_Rebuy_REQ> {
    _e_mtt_rebuy_type rebuy_ty{}; // the chosen rebuy; none 0 when the player declines the offer
    WIRE_FIELDS(rebuy_ty)
};

struct P_TGM_Rebuy_RES : Message<gcs_tgm::TGM_Rebuy_RES> {
    _e_gcs_err_t errCd{};
    _e_mtt_rebuy_type rebuy_ty{};
    bool is_play_rebuy_reserve{};
    WIRE_FIELDS(errCd, rebuy_ty, is_play_rebuy_reserve)
};

// A seat rebought.
struct P_TGM_Rebuy_INFO : Message<gcs_tgm::TGM_Rebuy_INFO> {
    _e_gcs_err_t errCd{};
    int8_t seatIdx{};
    _e_mtt_rebuy_type rebuy_ty{};
    int64_t add_chip{};
    int64_t user_chip{}; // the seat's stack afterwards
    int64_t used_currency{};
    WIRE_FIELDS(errCd, seatIdx, rebuy_ty, add_chip, user_chip, used_currency)
};

// Switches the add-on offer on or off.
struct P_TGM_Addon_CMD : Message<gcs_tgm::TGM_Addon_CMD> {
    bool _use{};
    _e_mtt_addon_type _type{};
    WIRE_FIELDS(_use, _type)
};

// Asks for the terms of the add-on before the player confirms it.
struct P_TGM_AddonCheck_REQ : Message<gcs_tgm::TGM_AddonCheck_REQ> {
    _e_mtt_addon_type type{};
    WIRE_FIELDS(type)
};

struct P_TGM_AddonCheck_RES : Message<gcs_tgm::TGM_AddonCheck_RES> {
    _e_mtt_addon_type type{};
    int64_t current_chips{};
    int32_t require_gold{}; // price
    int32_t add_chips{};
    int32_t buyins{};
    int32_t addons{};
    int64_t avg_stacks{};
    int32_t remain_times{};
    WIRE_FIELDS(type, current_chips, require_gold, add_chips, buyins, addons, avg_stacks, remain_times)
};

struct P_TGM_Addon_REQ : Message<gcs_tgm::TGM_Addon_REQ> {
    _e_mtt_addon_type _type{};
    int32_t my_club_no{}; // the player's club for a club tournament, else 0
    WIRE_FIELDS(_type, my_club_no)
};

struct P_TGM_Addon_RES : Message<gcs_tgm::TGM_Addon_RES> {
    _e_gcs_err_t _errCd{};
    _e_currency currency{};
    int64_t used_currency{};
    int32_t club_no{};
    WIRE_FIELDS(_errCd, currency, used_currency, club_no)
};

// A seat took the add-on.
struct P_TGM_Addon_INFO : Message<gcs_tgm::TGM_Addon_INFO> {
    int8_t seatIdx{};
    int64_t change_chip{};
    int64_t user_chip{};
    WIRE_FIELDS(seatIdx, change_chip, user_chip)
};

// The tournament is over for the player.
struct P_TGM_Reward_NOTI : Message<gcs_tgm::TGM_Reward_NOTI> {
    WString tournament_name;
    int32_t rank{}; // 0 outside the prizes
    int32_t club_no{};
    _e_currency first_type{};
    int64_t first_amount{};
    WString first_name;
    _e_currency second_type{};
    int64_t second_amount{};
    WString second_name;
    _e_currency added_type{};
    int64_t added_amount{};
    WString winning_hand;
    bool is_live_event_prize{};
    WString live_event_prize_title;
    int8_t re_entry_cnt{};
    int8_t entry_no{};
    int64_t buyin{};
    int64_t fee{};
    int64_t start_game_chip{};
    bool isEnableDoubleBuyin{};
    bool is_abnormally{};
    bool is_bubble_protection{};
    bool is_bubble_protection_tour{};
    WIRE_FIELDS(tournament_name, rank, club_no, first_type, first_amount, first_name, second_type, second_amount,
                second_name, added_type, added_amount, winning_hand, is_live_event_prize, live_event_prize_title,
                re_entry_cnt, entry_no, buyin, fee, start_game_chip, isEnableDoubleBuyin, is_abnormally,
                is_bubble_protection, is_bubble_protection_tour)
};

struct P_TGM_Rank_INFO : Message<gcs_tgm::TGM_Rank_INFO> {
    int32_t rank{}; // the player's current rank
    WIRE_FIELDS(rank)
};

struct P_TGM_Enter_Final_Table_INFO : Message<gcs_tgm::TGM_Enter_Final_Table_INFO> {
    enum class Event_t : uint8_t { none = 0, table_enter = 1, stage_start = 2 };

    Event_t event_ty{};
    bool is_seat_shuffle{}; // the seats are drawn anew
    WIRE_FIELDS(event_ty, is_seat_shuffle)
};
