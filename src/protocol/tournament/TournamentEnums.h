/*
 * Fixes the numbers and the byte widths that tournament messages use, so neither a value nor an
 * underlying type can change on one side alone.
 */
#pragma once

// Enumerations of the tournament messages.

#include <cstdint>

// A tournament's state.
enum class _e_state : uint8_t {
    none = 0,
    view = 1,
    reg = 2,
    play = 3,
    end = 4,
    crash = 5,
    unjoin = 6,
    stop = 7,
    pause = 8,
    // One above the last state, a bound and not a state itself.
    max = 9,
};

// How late registration ends.
enum class _e_lr_state : uint8_t { none = 0, time = 1, blind = 2, end = 3 };

// A club host's answer to a registration.
enum class _e_apply : uint8_t { calcel = 0, reject = 1, approve = 2 };

enum class _e_mtt_rebuy_type : uint8_t { none = 0, end_rebuy_single = 1, end_rebuy_double = 2, play_rebuy_single = 3 };

enum class _e_mtt_addon_type : uint8_t { no = 0, s_addon = 1, d_addon = 2 };

// Four bytes wide, unlike the one-byte enums around it.
enum class _e_bliend_up_speed : int32_t { none = 0, normal = 1, turbo = 2, hyper_turbo = 3 };

enum class _e_buyin_type : uint8_t { all = 0, gold = 11, ticket = 13 };

// A single choice and not a bit set: 3 is the result view, not 1 and 2 combined.
enum class _e_filter_mtt_my_result : uint8_t {
    none = 0,
    _e__mtt_my_resul_all = 1,
    _e__mtt_my_resul_mymtt = 2,
    _e__mtt_my_resul_result = 3,
};

// This and the filters below are bit sets.
enum class _e_filter_MTT_buyin : uint8_t {
    none = 0,
    _e_MTT_buyin_free = 1,
    _e_MTT_buyin_1_500 = 2,
    _e_MTT_buyin_500_5000 = 4,
    _e_MTT_buyin_5000_ = 8,
};

enum class _e_filter_MTT_type : uint8_t { none = 0, _e_MTT_type_nomal = 1, _e_MTT_type_satellites = 2 };

enum class _e_filter_SNG_buyin : uint8_t {
    none = 0,
    _e_SNG_buyin_1_100 = 1,
    _e_SNG_buyin_100_500 = 2,
    _e_SNG_buyin_500_5000 = 4,
    _e_SNG_buyin_5000_ = 8,
};

// These bits are not the game kinds 201 and 202 used in game_type.
enum class _e_filter_tour_game_type : uint8_t { none = 0, _e_tour_game_type_holdem = 1, _e_tour_game_type_omaha = 2 };
