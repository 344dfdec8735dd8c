#pragma once

// Records that several tournament messages carry. Instants are seconds since 1970-01-01 UTC.

#include "net/zq_network/WireFields.h"
#include "protocol/WireEnums.h"
#include "protocol/tournament/TournamentEnums.h"

// One tournament row of the lobby lists. A buyin below 1 is a freeroll; otherwise the price is buyin plus fee.
struct _s_list_info {
    _e_si_no si_no{};
    int32_t gs_no{};
    int32_t tournament_id{};
    int32_t table_no{};
    int32_t icon_type{}; // number appended to the name of the row's prize picture
    QString icon_name;
    WString name;
    int32_t icon{};
    int64_t buyin{};
    int32_t fee{};
    int32_t reg_players{};
    int32_t remain_players{};
    int32_t time_start{};     // start instant
    int32_t time_start_reg{}; // registration opening instant
    int32_t time_end{};
    _e_state state{};
    bool late_reg_yn{}; // late registration offered
    uint8_t high_light{};
    bool d_buyin_yn{};     // double buy-in allowed
    QString win_nick;      // winner's nickname
    QString win_img;       // winner's avatar key
    int32_t startchip{};   // starting stack
    _e_lr_state lr_type{}; // how late registration ends
    uint8_t lr_time_value{};
    uint8_t lr_bi_value{};
    int32_t lr_time{}; // seconds after time_start at which late registration closes
    int64_t prize_pool{};
    int32_t max_players{};
    uint8_t buyin_type{}; // a value of _e_buyin_type: 11 gold, 13 ticket
    bool is_sng_play{};
    bool is_mtt_play{};
    uint8_t tour_color{}; // row background: 1 copper, 2 silver, 3 gold, any other value none
    bool is_start{};
    bool is_bubble_protection{};
    bool is_abnormally{};
    bool is_multi_day_tour{};
    bool is_multi_day_buyin{};
    WIRE_FIELDS(si_no, gs_no, tournament_id, table_no, icon_type, icon_name, name, icon, buyin, fee, reg_players,
                remain_players, time_start, time_start_reg, time_end, state, late_reg_yn, high_light, d_buyin_yn,
                win_nick, win_img, startchip, lr_type, lr_time_value, lr_bi_value, lr_time, prize_pool, max_players,
                buyin_type, is_sng_play, is_mtt_play, tour_color, is_start, is_bubble_protection, is_abnormally,
                is_multi_day_tour, is_multi_day_buyin)
};

// One level of a blind structure.
struct _s_blind {
    int32_t dp_index{};
    int32_t level{};
    int32_t sb{};
    int32_t bb{};
    int32_t ante{};
    int32_t interval{};
    bool break_time{}; // a break follows this level
    WIRE_FIELDS(dp_index, level, sb, bb, ante, interval, break_time)
};

// No message carries this record.
struct _s_level {
    int32_t level{};
    int32_t sb{};
    int32_t bb{};
    int32_t ante{};
    int32_t interval{};
    int32_t break_secs{};
    WIRE_FIELDS(level, sb, bb, ante, interval, break_secs)
};

// One band of a prize table. The name fields name a prize that is no amount of a currency.
struct _s_prize_info {
    int32_t ranking{};     // first rank of the band
    int32_t ranking_end{}; // last rank of the band
    _e_currency curreny_1{};
    int64_t curreny_1_Cnt{};
    WString curreny_1_name;
    int32_t moneyAdd{};
    int64_t moneyAdd_Cnt{};
    _e_currency curreny_2{};
    int64_t curreny_2_Cnt{};
    WString curreny_2_name;
    WIRE_FIELDS(ranking, ranking_end, curreny_1, curreny_1_Cnt, curreny_1_name, moneyAdd, moneyAdd_Cnt, curreny_2,
                curreny_2_Cnt, curreny_2_name)
};

// One entry of the event schedule; it runs while start_time <= now < end_time.
struct _s_live_event {
    int32_t type{};       // 1 leaderboard, 2 live event, 3 rake race
    int32_t type_value{}; // the event or group number within its type
    int64_t start_time{};
    int64_t end_time{};
    WIRE_FIELDS(type, type_value, start_time, end_time)
};

// The heading of a live-event group, with one banner picture per language.
struct _s_live_event_info {
    int32_t group_no{};
    WString event_name;
    QString english_img_file_name;
    QString traditional_chineseimg_file_name;
    QString simplified_chineseimg_file_name;
    QString koreanimg_file_name;
    WIRE_FIELDS(group_no, event_name, english_img_file_name, traditional_chineseimg_file_name,
                simplified_chineseimg_file_name, koreanimg_file_name)
};

// One stage of a multi-day tournament: step_depth 0 is the final, any other is day 11 - step_depth.
struct _s_tour_struct {
    int32_t tour_no{};
    int64_t start_time{};
    int64_t prize_pool{};
    int64_t buyin{};
    int64_t fee{};
    WString tour_name;
    bool is_final{};
    int32_t step_depth{};
    WIRE_FIELDS(tour_no, start_time, prize_pool, buyin, fee, tour_name, is_final, step_depth)
};

// No message carries this record.
struct _s_ticket_tourney_data {
    uint8_t tour_type{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_type, tour_no, table_no)
};

// One tournament that the player is registered in.
struct _s_tour_and_table_no {
    int32_t tour_no{};
    int32_t table_no{};
    uint8_t author{};       // 1 while the registration waits for the club host's approval, else 0
    int8_t last_entry_no{}; // number of the player's latest entry
    int8_t re_entry_cnt{};  // re-entries allowed
    bool is_bust_out{};
    WIRE_FIELDS(tour_no, table_no, author, last_entry_no, re_entry_cnt, is_bust_out)
};

struct _s_autopayout_step_2 {
    uint16_t rank{};
    uint16_t per_value{}; // the rank's share
    WIRE_FIELDS(rank, per_value)
};

struct _s_autopayout_step_1 {
    uint16_t tam_no{};
    uint16_t tam_enroll_start{};
    uint16_t tam_enroll_end{}; // the row covers this range of entrants
    uint16_t tam_order{};
    std::vector<_s_autopayout_step_2> list;
    WIRE_FIELDS(tam_no, tam_enroll_start, tam_enroll_end, tam_order, list)
};

// No message carries this record.
struct _s_autopayout_main_step {
    int32_t autopayout_no{};
    std::vector<_s_autopayout_step_1> list;
    WIRE_FIELDS(autopayout_no, list)
};
