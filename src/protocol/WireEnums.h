#pragma once

// Codes that several channels share. The numbers go on the wire, and a field may hold one that has no name here.

#include <cstdint>

// Message categories of the login server.
enum class _e_lcs_seg : uint8_t {
    SYS = 100,
    MTT = 101,
    RING = 102,
    CLUB = 103,
    MSG = 104,
};

// Message categories of a game server.
enum class _e_gcs_seg : uint8_t {
    CONN = 11,
    PLAY = 12,
    GAME = 21,
    GAME_OFC = 22,
    TGAME = 31,
};

// The kind of game: Hold'em, Omaha or Open-face Chinese, as a ring game or a tournament.
enum class _e_si_no : uint16_t {
    none = 0,
    HO_NORMAL = 101,
    OM_NORMAL = 102,
    OFC_NORMAL = 151,
    HO_TOURNEY = 201,
    OM_TOURNEY = 202,
    OFC_TOURNEY = 251,
};

enum class _e_game_limit : uint8_t {
    none = 0,
    normal = 1, // Open-face Chinese
    no_limit = 2,
    pot_limit = 3,
};

enum class _e_game_option : uint8_t {
    none = 0,
    normal = 1,
    allin_or_fold = 2,
    progressive = 3, // progressive fantasy land
};

enum class _e_tour_type : uint8_t {
    none = 0,
    sng_game = 1,
    mtt_game = 2,
};

enum class _e_client_level : uint8_t {
    none = 0,
    tc = 1,
    qa = 2,
    master = 3,
    nomal = 4,
};

// Shown beside a nickname.
enum class _e_client_label : uint8_t {
    none = 0,
    _e_client_labelregular = 1,
    _e_client_labelTeamPro = 2,
    _e_client_labelAmbassador = 3,
};

enum class _e_platform : uint8_t {
    none = 0,
    android = 1,
    ios = 2,
    pc = 3,
    web = 4,
    android_apk = 11,
    ios_enterprise = 12,
};

enum class _e_os_t : uint8_t {
    none = 0,
    android = 11,
    android_APK = 12,
    ios = 21,
    ios_enterprise = 22,
    pc = 31,
    web = 41,
};

enum class _e_currency : uint8_t {
    none = 0,
    gold = 11,
    vt_chip = 12, // club chips
    ticket = 13,
    merchandise = 14,
    jewel = 15,
    reword_point = 16,
};

// Where a reported position comes from.
enum class _e_gps : uint8_t {
    none = 0,
    gps = 1,
    network = 2,
    unable = 3,
};

// Tournament notices at a table.
enum class e_notice_type : int8_t {
    none = 0,
    game_start = 1,
    HFH_start = 2,
    HFH_end = 3,
    LR_end = 4,
    table_move = 5,
    Rebuy_end = 6,
    game_end = 7,
    wait_already_started = 8,
    wait_next_blind = 9,
    wait_end = 10,
    pause_invoke_start = 11,
    pause_invoke_end = 12,
    in_the_money = 13,
    final_table_shuffle = 14,
};

enum class _e_site : uint8_t {
    none = 0,
    global_qylPoker = 1,
    china_SolluPoker = 2,
    korea_ = 4,
};

enum class _e_language : uint8_t {
    none = 0,
    english = 1,
    traditional_chinese = 2,
    simplified_chinese = 3,
    korean = 4,
    last = 5,
    start = 1,
    max = 4,
};

enum class _e_crash_t : uint8_t {
    none = 0,
    cms_call = 1,
    min_regist = 2,
    ex_stop = 3,
    pause = 4,
};

enum class _e_kick_out : uint32_t {
    table_close = 1,
    user_block = 2,
    mtt_crash = 3,
    mtt_delete_table = 4,
    club_table_expire = 101,
    club_block = 102,
    club_union_leave = 103,
};

enum _e_vt_define : int32_t {
    MAX_USER_ID = 51,
    MAX_USER_PW = 33,
    MAX_USER_NICKNAME = 51,
    CO_MAX_SEAT = 9,
    CO_MAX_PCARD = 7,
    CO_MAX_BCARD = 5,
    CO_MAX_POT = 9,
    MIN_HAND_CARD_CNT = 5,
    PLAYFAB_TOKEN_SIZE = 512,
    MD5_BINARY_SIZE = 16,
    MD5_HEX_TXT_SIZE = 33,
};

// Which ring tables the lobby hides; exactly one is sent.
enum class _e_filter_hide : uint8_t {
    none = 0,
    _e_all_no_check = 1,
    _e_full_table_check = 2,
    _e_empty_table_check = 4,
    _e_all_check = 8,
};

// The remaining filters and the icons are bits.
enum class _e_filter_player_NLH_PLO : uint8_t {
    none = 0,
    _e_max_member_9 = 1,
    _e_max_member_6 = 2,
};

enum class _e_filter_player_OFC : uint8_t {
    none = 0,
    _e_max_member_3 = 1,
    _e_max_member_2 = 2,
};

enum class _e_filter_OFC_gametype : uint8_t {
    none = 0,
    _e_gametype_pineapple = 1,
    _e_gametype_progressive = 2,
};

enum class _e_filter_ringgame_table_icon_type : uint8_t {
    none = 0,
    rake_cap = 1,
    ante = 2,
    speed_turbo = 4,
    speed_hyper_turbo = 8,
};

inline constexpr char kClientVersion[] = "1.7.0.0";
