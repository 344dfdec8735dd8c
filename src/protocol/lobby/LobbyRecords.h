#pragma once

// Records of the system and ring channels. Gold and club chips are in hundredths; jewels and tickets are whole. A `seq`
// orders the updates of the balance beside it.

#include "net/zq_network/WireFields.h"
#include "protocol/WireEnums.h"

enum class popuplist : uint8_t {
    none = 0,
    gold_transfer = 1,
    daily_bonus = 2,
};

struct _s_balance {
    int64_t gold{};
    int32_t ticket_cnt{};
    int64_t jewel{};
    int32_t gold_seq{};
    int32_t ticket_cnt_seq{};
    int32_t jewel_seq{};
    int64_t vt_club_chip{}; // the pool of the club asked for
    int32_t vt_club_chip_seq{};
    int64_t club_chip{}; // the player's own chips in that club
    int32_t club_chip_seq{};
    int64_t reward_point{};
    int64_t agent_chip{};
    int32_t agent_chip_seq{};
    WIRE_FIELDS(gold, ticket_cnt, jewel, gold_seq, ticket_cnt_seq, jewel_seq, vt_club_chip, vt_club_chip_seq, club_chip,
                club_chip_seq, reward_point, agent_chip, agent_chip_seq)
};

// Has no id, so it never travels.
struct P_Get_Balance_INFO {
    _s_balance data;
    WIRE_FIELDS(data)
};

// A row of the ring-table list.
struct _s_table_view_data {
    int32_t table_no{};
    int32_t gs_no{}; // game server
    _e_game_option game_option{};
    _e_si_no si_no{};
    QString table_name;
    uint8_t cur_user_cnt{};
    uint8_t max_user_cnt{};
    int32_t icon{}; // _e_filter_ringgame_table_icon_type bits
    int64_t min_buyin{};
    int64_t sb{};
    int64_t bb{};
    WIRE_FIELDS(table_no, gs_no, game_option, si_no, table_name, cur_user_cnt, max_user_cnt, icon, min_buyin, sb, bb)
};

// A seated player in a table's details.
struct _s_table_view_user_data {
    int32_t seat_idx{};
    WString userName;
    QString country_flag;
    int64_t chip{};
    WIRE_FIELDS(seat_idx, userName, country_flag, chip)
};

// A row of the stake-group list.
struct _s_p_group_view_data {
    int32_t game_option_No{};
    _e_si_no si_no{};
    _e_game_option game_option{};
    int64_t min_buyin{};
    int64_t sb{};
    int64_t bb{};
    int32_t icon{}; // _e_filter_ringgame_table_icon_type bits
    int32_t group_user_cnt{};
    int32_t group_table_cnt{};
    int32_t max_seat{};
    WIRE_FIELDS(game_option_No, si_no, game_option, min_buyin, sb, bb, icon, group_user_cnt, group_table_cnt, max_seat)
};

struct _s_group_view_user_data {
    QString userName;
    int32_t country_flag{};
    int32_t table_no{};
    int32_t gs_no{}; // game server
    uint64_t chip{};
    WIRE_FIELDS(userName, country_flag, table_no, gs_no, chip)
};

struct _s_group_view_table_ip_port {
    int32_t table_no{};
    QString ip;
    int32_t port{};
    WIRE_FIELDS(table_no, ip, port)
};

// A table that the server still holds for the player.
struct P_CONN_LockList {
    _e_si_no si_no{};
    int32_t gs_no{};  // game server
    int32_t tourNo{}; // 0 for a ring table
    int32_t tableNo{};
    int32_t clubNo{};
    WString clubName;
    QString stake;
    int64_t time_start{}; // Unix seconds; 0 for a sit-and-go
    WIRE_FIELDS(si_no, gs_no, tourNo, tableNo, clubNo, clubName, stake, time_start)
};

struct P_Ring_Game_Option {
    uint32_t _gameOptionNo{};
    _e_si_no _si_no{};
    _e_game_limit _gameLimitTy{};
    _e_game_option _gameOptionTy{};
    int64_t _sb{};
    int64_t _bb{};
    int64_t _minBuyinChip{};
    int64_t _maxBuyinChip{};
    uint8_t _minPlayerCnt{};
    uint8_t _maxPlayerCnt{};
    WIRE_FIELDS(_gameOptionNo, _si_no, _gameLimitTy, _gameOptionTy, _sb, _bb, _minBuyinChip, _maxBuyinChip,
                _minPlayerCnt, _maxPlayerCnt)
};

struct _s_dailybonus_info {
    _e_currency currency{};
    int32_t add_currency_cnt{};
    int64_t balance{};
    int32_t seq{};
    WIRE_FIELDS(currency, add_currency_cnt, balance, seq)
};

struct _s_inbox_gitf_info {
    int32_t num{};
    int32_t img_num{};
    _e_currency currency{};
    WString tick_name; // a ticket's name, or the image of merchandise
    int64_t cnt{};
    int32_t is_read{};
    int32_t notification{}; // 0: the text is notification_body; else the kind of automatic message
    WString notification_body;
    QString automail_1;
    QString automail_2;
    QString automail_3;
    QString end_date; // empty: never expires
    WIRE_FIELDS(num, img_num, currency, tick_name, cnt, is_read, notification, notification_body, automail_1,
                automail_2, automail_3, end_date)
};

struct _s_inbox_collect_info {
    _e_currency currency{};
    int64_t balance{};
    int32_t seq{};
    WIRE_FIELDS(currency, balance, seq)
};

struct _s_shop_gold_info {
    int64_t gold_cnt{}; // bought
    int64_t after_gold_cnt{};
    int32_t gold_seq{};
    int64_t jewel_cnt{}; // the new balance
    int32_t jewel_seq{};
    WIRE_FIELDS(gold_cnt, after_gold_cnt, gold_seq, jewel_cnt, jewel_seq)
};

struct _s_shop_jewel_info {
    int64_t jewel_cnt{}; // bought
    int64_t after_jewel_cnt{};
    int32_t jewel_seq{};
    WIRE_FIELDS(jewel_cnt, after_jewel_cnt, jewel_seq)
};

struct _s_shop_rp_info {
    int64_t rp_cnt{};
    int32_t rp_seq{};
    _e_currency currency{};
    int64_t currency_cnt{}; // the new balance
    int32_t currency_seq{};
    int64_t gold_tot_after{};
    int32_t rp_ver{}; // current version of the shop's table
    WIRE_FIELDS(rp_cnt, rp_seq, currency, currency_cnt, currency_seq, gold_tot_after, rp_ver)
};

struct _s_shop_rp_history {
    WString product_name;
    QString price;
    QString time;
    QString email;
    int32_t state{};
    int32_t image_idx{};
    WIRE_FIELDS(product_name, price, time, email, state, image_idx)
};

struct _s_popuplist_info {
    popuplist type{};
    int64_t balance{};
    WString nickname;
    WIRE_FIELDS(type, balance, nickname)
};

struct _s_analysis_data {
    QString account_ty;
    _e_os_t os_ty{};
    QString device_model;
    QString sarveth_sdk_ver;
    QString device_os_ver;
    QString platform_ad_id;
    QString appVer;
    WIRE_FIELDS(account_ty, os_ty, device_model, sarveth_sdk_ver, device_os_ver, platform_ad_id, appVer)
};
