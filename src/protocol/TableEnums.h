#pragma once

// Codes of the table channels. Bit sets are plain enumerations, so that they combine into the uint32_t fields that
// carry them.

#include "protocol/WireEnums.h"

enum _e_seat_state_t : uint32_t {
    SD_VIEWER = 1,
    SD_SITDOWN = 16,
    SD_SITReserve = 32,
    SD_SITOUT = 64,
    SD_SITPLAY = 128,
    SDG_PLAYER = 128,
    SDG_SEAT = 240,
    SDG_ALLUSER = 241,
};

enum _e_table_state_t : uint32_t {
    CO_STATE_NONE = 0,
    CO_STATE_START_TIME = 1,
    CO_STATE_ANTE = 2,
    CO_STATE_BLIND = 4,
    CO_STATE_BET_FIRST = 8, // pre-flop
    CO_STATE_BET_SECOND = 16,
    CO_STATE_BET_THIRD = 32,
    CO_STATE_BET_LAST = 64,
    CO_STATE_SHOW = 32768,
    CO_STATE_END = 65536,
    COG_STATE_SELECT = 120, // any betting round
};

// One bit for each action that can be offered or taken.
enum _e_select_flag : uint32_t {
    CO_BTN_ANTE = 1 << 0,
    CO_BTN_SMALL = 1 << 1,
    CO_BTN_BIG = 1 << 2,
    CO_BTN_POST = 1 << 3,
    CO_BTN_DEAD = 1 << 4,
    CO_BTN_BRINGIN = 1 << 5,
    CO_BTN_CHECK = 1 << 6,
    CO_BTN_BET = 1 << 7,
    CO_BTN_CALL = 1 << 8,
    CO_BTN_RAISE = 1 << 9,
    CO_BTN_FOLD = 1 << 10,
    CO_BTN_ALLIN = 1 << 11,
    CO_BTN_ALLIN_RAISE = 1 << 12,
    CO_BTN_SHOWCARDS = 1 << 13,
    CO_BTN_YOULOSTMUCK = 1 << 14,
    CO_BTN_YOUWONDONTSHOW = 1 << 15,
    CO_BTN_SITOUT = 1 << 16,
    CO_BTN_WAITFORBB = 1 << 17,
};

// Hand classes: a larger value is a stronger hand.
enum _e_pkhand : uint32_t {
    CX_PKHAND_NONE = 0, // high card
    CX_PKHAND_ONEPAIR = 8,
    CX_PKHAND_TWOPAIR = 16,
    CX_PKHAND_THREECARD = 32,
    CX_PKHAND_STRAIGHT = 64,
    CX_PKHAND_FLUSH = 128,
    CX_PKHAND_FULLHOUSE = 256,
    CX_PKHAND_FOURCARD = 512,
    CX_PKHAND_STRAIGHTFLUSH = 1024,
    CX_PKHAND_ROYALFLUSH = 2048,
};

enum class _e_bet_action : uint8_t {
    Normal = 1,
    ReserveBtn = 2, // chosen ahead of the turn, or an automatic blind
    Auto = 3,
};

enum class _e_blind_type : uint8_t {
    NONE = 0,
    SMALL = 1,
    BIG = 2,
    POST = 3,
};

enum class _e_time : uint8_t {
    none = 0,
    startWaitTime = 11,
    turnWaitTime = 21,
    turnWaitTimeAll = 22,
    turnWaitTime_afterUnlock = 23,
    turnWaitTimeFantasyland = 24,
    turnLockWaitTime = 31, // the acting player is disconnected
    showdownWaitTime = 41,
    endWaitTime = 51,
};

enum class _e_buyin_t : uint8_t {
    none = 0,
    buyin = 1,
    rebuyin = 2,
    auto_rebuyin = 3,
    withdraw = 11,
    cancel = 91,
};

enum class _e_emoji : uint8_t {
    none = 0,
    emoji = 1,
    chat_bubble = 2,
};

// How often to run the board; `none` declines.
enum class _e_rit : uint8_t {
    none = 0,
    two_times = 2,
    three_times = 3,
};
