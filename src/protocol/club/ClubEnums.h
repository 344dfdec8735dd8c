/*
 * Names the numbers that the club messages carry: what the game list's filter selects, why a
 * player's chips changed and what happened to a union. P_Club_Game_List_Start_REQ declares its
 * filter fields as plain int32_t, so these scoped enumerators need a cast before they go in. The
 * balance notice holds club_send_out_claimback directly.
 */
#pragma once

// Enumerations of the club messages and of the game list's filter.

#include <cstdint>

// One value, not a mask.
enum class _e_filter_club_gametype : int32_t { none = 0, all = 1, nlh = 2, plo = 3, ofc = 4, mtt = 5, sng = 6 };

// One value, not a mask.
enum class _e_filter_club_createtype : int32_t { none = 0, all = 1, _e_union = 2, _e_club = 3 };

// This and the filters below are bit sets.
enum class _e_filter_club_nlh_stake : int32_t {
    // Bits are joined after a cast to int32_t, because a scoped enum has no built-in | operator:
    // stakes 1_2 and 10_20 give 1 | 4 = 5.
    none = 0,
    _e_nlh_stake_1_2 = 1,
    _e_nlh_stake_5_10 = 2,
    _e_nlh_stake_10_20 = 4,
    _e_nlh_stake_25_50 = 8,
    _e_nlh_stake_50_100 = 16,
    _e_nlh_stake_100_200 = 32,
};

enum class _e_filter_club_plo_stake : int32_t {
    none = 0,
    _e_plo_stake_1_2 = 1,
    _e_plo_stake_5_10 = 2,
    _e_plo_stake_10_20 = 4,
    _e_plo_stake_25_50 = 8,
    _e_plo_stake_50_100 = 16,
    _e_plo_stake_100_200 = 32,
};

enum class _e_filter_club_ofc_stake : int32_t {
    none = 0,
    _e_ofc_stake_1 = 1,
    _e_ofc_stake_5 = 2,
    _e_ofc_stake_10 = 4,
    _e_ofc_stake_50_100 = 8,
    _e_ofc_stake_300_500 = 16,
    _e_ofc_stake_1000_ = 32,
};

enum class _e_filter_club_tour_buyin : int32_t {
    none = 0,
    _e_tour_buyin_0_50 = 1,
    _e_tour_buyin_50_100 = 2,
    _e_tour_buyin_100_ = 4,
};

enum class _e_filter_club_tour_gametype : int32_t { none = 0, _e_tour_gametype_nlh = 1, _e_tour_gametype_plo = 2 };

enum class _e_filter_club_nlh_plo_current_player : int32_t {
    none = 0,
    _e_current_player_1_3 = 1,
    _e_current_player_3_6 = 2,
    _e_current_player_6 = 4,
    _e_current_player_7 = 8,
    _e_current_player_8 = 16,
    _e_current_player_9 = 32,
};

enum class _e_filter_club_nlh_plo_time : int32_t {
    none = 0,
    _e_nlh_plo_time_0_5 = 1,
    _e_nlh_plo_time_5_ = 2,
    _e_nlh_plo_not_start_ = 4,
};

// One value, not a mask: 3 is claimback, not send_out together with send_out_agent.
enum class club_send_out_claimback : uint8_t {
    none = 0,
    send_out = 1,
    send_out_agent = 2,
    claimback = 3,
    claimback_agent = 4,
    rekeback = 5,
    rekeback_agent = 6,
};

// Also a single value, so compare it with == and do not test bits.
enum class _e_union_info_type : int32_t {
    none = 0,
    new_union = 1,
    join_union = 2,
    remove_union = 3,
    leave_union = 4,
    disband_union = 5,
};
