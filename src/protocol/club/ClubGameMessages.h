#pragma once

// A club's game list and the creation of games. Amounts are hundredths of a club chip, but starting chips are whole.
// Byte flags are 1 for on.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/club/ClubEnums.h"
#include "protocol/ids/lcs_club.h"
#include "protocol/tournament/TournamentEnums.h"

// One row of the club game list.
struct _s_club_list_info {
    enum class _e_icon : uint32_t { none = 0 };

    int32_t union_no{}; // non-zero for a union game
    _e_si_no si_no{};
    int32_t gs_no{};          // the game server that hosts it
    _e_tour_type tour_type{}; // none for a ring game
    int32_t tour_no{};
    int32_t table_no{};
    WString name;
    _e_icon icon{};
    int32_t sb{};
    int32_t bb{};
    bool is_start{}; // the game has started
    int32_t time{};  // ring game: seconds left to run; tournament: start instant
    int32_t min{};   // ring game: seated players; tournament: entries
    int32_t max{};   // ring game: seats; tournament: most entries
    int32_t buyin{};
    int32_t fee{};
    int32_t startchip{};
    _e_state state{};
    bool d_buyin_yn{}; // double buy-in allowed
    bool ret_holing{}; // ratholing rule on
    bool authorized{}; // buy-ins need the host's approval
    bool restrict_ip{};
    bool restrict_gps{}; // entry restricted by location
    _e_game_option game_option{};
    _e_lr_state lr_type{};
    uint8_t lr_time_value{};
    uint8_t lr_bi_value{};
    int32_t lr_time{};
    bool is_sng_play{};
    bool is_call_time{}; // the call-time rule is on
    WIRE_FIELDS(union_no, si_no, gs_no, tour_type, tour_no, table_no, name, icon, sb, bb, is_start, time, min, max,
                buyin, fee, startchip, state, d_buyin_yn, ret_holing, authorized, restrict_ip, restrict_gps,
                game_option, lr_type, lr_time_value, lr_bi_value, lr_time, is_sng_play, is_call_time)
};

struct _s_club_ringgame_option {
    int32_t club_no{};
    int32_t game_type{};               // 101 Hold'em, 102 Omaha, 151 Open-face Chinese
    _e_game_option game_option_type{}; // progressive only for Open-face Chinese
    WString table_name;                // with banned words already replaced
    int32_t max_player{};              // seats
    int32_t action_time{};             // seconds per action
    int32_t sb{};                      // for Open-face Chinese: the point value
    int32_t bb{};                      // 0 for Open-face Chinese
    int32_t min_buy_in{};              // in big blinds, multiples of 10
    int32_t max_buy_in{};              // in big blinds, multiples of 10
    int32_t rake{};                    // percent times 100
    int32_t rake_cap{};                // big blinds times 100
    uint8_t auto_start{};              // 0 off, else the number of seated players that starts the game
    int32_t running_time{};            // minutes
    int32_t min_chip{};                // Open-face Chinese minimum chips in hundredths; 0 otherwise
    uint8_t autoextention{};           // how many automatic extensions
    uint8_t autocopy{};                // how many automatic new tables
    uint8_t ratholing{};               // minutes, 0 off
    uint8_t enable_rimt{};             // run it multiple times allowed
    uint8_t enable_insurance{};        // all-in insurance allowed
    uint8_t authorized_buyin{};
    uint8_t restrict_gps{};
    uint8_t restrict_ip{};
    int32_t union_no{};
    uint8_t union_all{};         // 1 when the game is created for the whole union
    uint8_t call_time_minutes{}; // 0 off
    WIRE_FIELDS(club_no, game_type, game_option_type, table_name, max_player, action_time, sb, bb, min_buy_in,
                max_buy_in, rake, rake_cap, auto_start, running_time, min_chip, autoextention, autocopy, ratholing,
                enable_rimt, enable_insurance, authorized_buyin, restrict_gps, restrict_ip, union_no, union_all,
                call_time_minutes)
};

struct _s_club_sng_option {
    int32_t club_no{};
    int32_t game_type{}; // 201 Hold'em, 202 Omaha
    WString table_name;
    int32_t player{};      // entrants
    int32_t action_time{}; // seconds
    int32_t buy_in{};
    int32_t fee{};
    int32_t start_chip{};
    int32_t blindup_sec{}; // seconds between blind levels, the typed minutes times 60
    uint8_t blind_speed{}; // 1 standard, 2 turbo
    uint8_t authorized_buyin{};
    uint8_t restrict_gps{};
    uint8_t restrict_ip{};
    int32_t union_no{};
    uint8_t union_all{};
    uint8_t double_buyin{};
    WIRE_FIELDS(club_no, game_type, table_name, player, action_time, buy_in, fee, start_chip, blindup_sec, blind_speed,
                authorized_buyin, restrict_gps, restrict_ip, union_no, union_all, double_buyin)
};

struct _s_club_mtt_option {
    _s_club_sng_option data;  // the common settings
    uint8_t percent{};        // prize pool percentage
    int32_t num_rebuyin{};    // rebuys allowed
    int32_t multiple_addon{}; // add-ons allowed
    int32_t lr_value{};       // late registration level
    int32_t player_min{};
    int32_t player_max{};
    int64_t start_dt{}; // Unix time
    int64_t guaranteed{};
    uint8_t enable_break{};
    int32_t rebuyin_Amount{}; // price
    int32_t addon_Amount{};   // price
    WIRE_FIELDS(data, percent, num_rebuyin, multiple_addon, lr_value, player_min, player_max, start_dt, guaranteed,
                enable_break, rebuyin_Amount, addon_Amount)
};

struct _s_club_blind {
    uint8_t game_speed{};
    int32_t level{};
    int32_t interval_no{};
    WIRE_FIELDS(game_speed, level, interval_no)
};

struct _s_club_prize {
    uint8_t percent{};
    int32_t interval_no{};
    WIRE_FIELDS(percent, interval_no)
};

// --- Game list subscription ---

// Subscribes to a window of the list. A mask with every bit set restricts nothing.
struct P_Club_Game_List_Start_REQ : Message<lcs_club::Club_Game_List_Start_REQ> {
    int32_t club_no{};
    int32_t union_no{}; // the club's union, 0 for none
    int32_t s_idx{};
    int32_t e_idx{};
    _e_filter_hide hide{};
    int32_t gametype{};            // a value of _e_filter_club_gametype
    int32_t createtype{};          // a value of _e_filter_club_createtype
    int32_t nlh_stake{};           // bit mask of _e_filter_club_nlh_stake
    int32_t plo_stake{};           // bit mask of _e_filter_club_plo_stake
    int32_t ofc_stake{};           // bit mask of _e_filter_club_ofc_stake
    int32_t tour_buyin{};          // bit mask of _e_filter_club_tour_buyin
    int32_t current_player{};      // bit mask of _e_filter_club_nlh_plo_current_player
    int32_t tour_gametype{};       // bit mask of _e_filter_club_tour_gametype
    int32_t nlh_plo_time{};        // bit mask of _e_filter_club_nlh_plo_time
    std::vector<int32_t> sng_list; // always sent empty
    WIRE_FIELDS(club_no, union_no, s_idx, e_idx, hide, gametype, createtype, nlh_stake, plo_stake, ofc_stake,
                tour_buyin, current_player, tour_gametype, nlh_plo_time, sng_list)
};

struct P_Club_Game_List_Start_RES : Message<lcs_club::Club_Game_List_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

struct P_Club_Game_List_Change_INFO : Message<lcs_club::Club_Game_List_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{}; // games in the whole list
    bool is_view_none{}; // the list is empty only because the filter hides every game
    std::vector<_s_club_list_info> datas;
    WIRE_FIELDS(errCd, club_no, s_idx, e_idx, total_cnt, is_view_none, datas)
};

struct P_Club_Game_List_End_REQ : Message<lcs_club::Club_Game_List_End_REQ> {
    int32_t club_no{};
    WIRE_FIELDS(club_no)
};

struct P_Club_Game_List_End_RES : Message<lcs_club::Club_Game_List_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, club_no)
};

// --- Game creation ---

// Creates a Hold'em, Omaha or Open-face Chinese ring game.
struct P_Club_New_RingGmae_REQ : Message<lcs_club::Club_New_RingGmae_REQ> {
    _s_club_ringgame_option data;
    WIRE_FIELDS(data)
};

struct P_Club_New_RingGmae_RES : Message<lcs_club::Club_New_RingGmae_RES> {
    _e_lcs_err_t errCd{};
    int32_t option_no{}; // the new game's number
    WIRE_FIELDS(errCd, option_no)
};

struct P_Club_New_SNG_REQ : Message<lcs_club::Club_New_SNG_REQ> {
    _s_club_sng_option data;
    WIRE_FIELDS(data)
};

struct P_Club_New_SNG_RES : Message<lcs_club::Club_New_SNG_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t option_no{};
    WIRE_FIELDS(errCd, club_no, option_no)
};

struct P_Club_New_MTT_REQ : Message<lcs_club::Club_New_MTT_REQ> {
    _s_club_mtt_option data;
    WIRE_FIELDS(data)
};

struct P_Club_New_MTT_RES : Message<lcs_club::Club_New_MTT_RES> {
    _e_lcs_err_t errCd{};
    int32_t club_no{};
    int32_t mtt_no{}; // the new tournament's number
    WIRE_FIELDS(errCd, club_no, mtt_no)
};

// --- Blind structure and prize pool ---

struct P_Club_Blind_Struct_REQ : Message<lcs_club::Club_Blind_Struct_REQ> {
    int32_t game_type{}; // the blind structure's type
    WIRE_FIELDS(game_type)
};

struct P_Club_Blind_Struct_RES : Message<lcs_club::Club_Blind_Struct_RES> {
    std::vector<_s_club_blind> list;
    WIRE_FIELDS(list)
};

struct P_Club_Prize_Pool_REQ : Message<lcs_club::Club_Prize_Pool_REQ> {
    int32_t game_type{}; // a game kind si_no
    WIRE_FIELDS(game_type)
};

struct P_Club_Prize_Pool_RES : Message<lcs_club::Club_Prize_Pool_RES> {
    std::vector<_s_club_prize> list;
    WIRE_FIELDS(list)
};
