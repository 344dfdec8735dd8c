/*
 * Describes, as plain structs, what client and server exchange while a tab is open. The detail and
 * in-game tabs get a full first answer and then pushes of the running figures alone. The ranking,
 * table and prize tabs get a short answer, and their rows follow in change messages. Blind levels
 * and structures take one request and one answer. Stream messages repeat tour_no, so a late one
 * can be matched to its tournament. The records are shared between answers and pushes, and one
 * also with the result ranking of the entry messages, so a changed record alters each message that
 * holds it.
 */
#pragma once

// The information tabs of a multi-table tournament: each opens its stream when shown and ends it when hidden. Instants
// are seconds since 1970-01-01 UTC.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/ids/lcs_tgm.h"
#include "protocol/table/TableRecords.h"
#include "protocol/tournament/TournamentEnums.h"
#include "protocol/tournament/TournamentRecords.h"

// A tournament's fixed description. It offers an add-on only with breaks, addon_enable and a non-zero addon_cnt.
struct P_MTT_Lobby_Detail_Data {
    // Repeats the tour_no of P_MTT_Detail_Info_RES, so the record still identifies its tournament
    // when kept apart from the answer.
    int32_t tour_no{};
    WString tournament_name;
    int32_t time_start{};
    int32_t time_start_reg{};
    int32_t Late_Reg{};
    int64_t starting_chips{};
    // Compare it with 201 and 202, not with the bits 1 and 2 of _e_filter_tour_game_type.
    int32_t game_type{}; // the tournament game kind of _e_si_no: 201 Hold'em, 202 Omaha
    int32_t table_type{};
    int64_t buyin{};
    int64_t buyin_fee{};
    _e_bliend_up_speed Game_Speed{};
    int32_t min_player{};
    int32_t max_player{};
    int32_t re_entry{};
    // Not the allowance, despite the name: the limits on rebuys and re-entries are rebuyin_cnt and
    // re_entry_cnt further down.
    int32_t rebuy_cnt{};
    bool break_time{};
    _e_lr_state lr_type{};
    uint8_t lr_time_value{};
    uint8_t lr_bi_type{}; // the blind level up to which late registration runs
    // A length and not an instant: with time_start 1700000000 and lr_time 5400, late registration
    // closes at 1700005400, ninety minutes after the start.
    int32_t lr_time{};    // seconds after time_start at which late registration closes
    bool rebuyin_enable{};
    bool addon_enable{};
    // Check for -1 before comparing with a number of rebuys used. A bare "used < rebuyin_cnt"
    // would refuse even the first rebuy of an unlimited tournament, as 0 < -1 is false.
    int32_t rebuyin_cnt{}; // rebuys allowed, -1 unlimited
    // Not enough by itself: with addon_cnt 1 and addon_enable true, a break_time_start_minute of
    // -1 still means no add-on, because there is no break to offer it in.
    int32_t addon_cnt{};   // 0 for none, else 1 to 5
    int32_t rebuy_chips{};
    int32_t rebuyin_gold{}; // price of a rebuy
    int32_t addon_chips{};
    int32_t addon_gold{}; // price of the add-on
    bool live_event_payout{};
    WString prize_title;               // stands for the prize pool in a live-event payout
    // A default-constructed record holds 0 here, which is not the mark for no breaks; only -1 is.
    int32_t break_time_start_minute{}; // -1 when the tournament has no breaks
    int32_t break_time_interval_minute{};
    int32_t re_entry_cnt{}; // re-entries allowed, 0 none
    bool is_bubble_protection{};
    bool is_multi_day_tour{};
    // The way from here to a stage: this number goes out as tour_struct_no, P_MTT_Tour_Struct_RES
    // lists the stages, and P_MTT_Tour_Struct_Info_REQ then fetches one of them by its tour_no.
    int32_t step_no{};       // the structure number that P_MTT_Tour_Struct_REQ asks for
    WString tournament_memo; // a note shown with the tournament's information when not empty
    bool is_multi_day_buyin{};
    bool is_multi_day_final{};
    WIRE_FIELDS(tour_no, tournament_name, time_start, time_start_reg, Late_Reg, starting_chips, game_type, table_type,
                buyin, buyin_fee, Game_Speed, min_player, max_player, re_entry, rebuy_cnt, break_time, lr_type,
                lr_time_value, lr_bi_type, lr_time, rebuyin_enable, addon_enable, rebuyin_cnt, addon_cnt, rebuy_chips,
                rebuyin_gold, addon_chips, addon_gold, live_event_payout, prize_title, break_time_start_minute,
                break_time_interval_minute, re_entry_cnt, is_bubble_protection, is_multi_day_tour, step_no,
                tournament_memo, is_multi_day_buyin, is_multi_day_final)
};

// A tournament's running figures.
struct P_MTT_Lobby_Detail_Update_Data {
    // The same record serves the first answer and the later pushes. It has no mark for an
    // unchanged field, so a 0 is a figure like any other and a push replaces the earlier record as
    // a whole.
    int32_t remain_user_cnt{};
    int32_t join_user_cnt{};
    int32_t Current_Level{};
    // A duration, so 600 stands for ten-minute levels; it does not say when the current level
    // ends.
    int32_t Blinds_up{}; // seconds per blind level
    bool break_time_yn{};
    int32_t breaktime{};
    int32_t buyins{};
    int32_t rebuys{};
    int32_t addons{};
    WString winner_name;
    QString winner_img;
    _e_state state{};
    // The stack figures are 32 bits wide here, while starting_chips and the stack of a ranked
    // entry have 64. Widen before multiplying: an average of 1000000 for 3000 players makes
    // 3000000000, more than an int32_t can hold.
    int32_t avgerage{};
    int32_t largest{};
    int32_t smallest{};
    int32_t cur_blind_SB{};
    int32_t cur_blind_BB{};
    int32_t cur_blind_ANTE{};
    int64_t prize_pool{};
    int32_t end_time{};
    WIRE_FIELDS(remain_user_cnt, join_user_cnt, Current_Level, Blinds_up, break_time_yn, breaktime, buyins, rebuys,
                addons, winner_name, winner_img, state, avgerage, largest, smallest, cur_blind_SB, cur_blind_BB,
                cur_blind_ANTE, prize_pool, end_time)
};

// Fields mean the same as their namesakes in P_MTT_Lobby_Detail_Data.
struct P_MTT_InGame_Detail_Data {
    // Not interchangeable with the lobby record: the order differs, the buy-in and player limits
    // are absent, and the tournament's name is called name and comes after addon_gold.
    int32_t tour_no{};
    int32_t time_start{};
    int32_t time_start_reg{};
    _e_lr_state lr_type{};
    uint8_t lr_time_value{};
    // Stands where the lobby record has lr_bi_type, directly after lr_time_value and with the same
    // width.
    uint8_t lr_bi_value{};
    bool rebuyin_enable{};
    bool addon_enable{};
    int32_t rebuyin_cnt{};
    int32_t addon_cnt{};
    int32_t rebuy_chips{};
    int32_t rebuyin_gold{};
    int32_t addon_chips{};
    int32_t addon_gold{};
    WString name;
    int32_t lr_time{};
    bool live_event_payout{};
    WString prize_title;
    int32_t break_time_start_minute{};
    int32_t break_time_interval_minute{};
    int32_t re_entry_cnt{};
    bool is_bubble_protection{};
    bool is_multi_day_tour{};
    int32_t step_no{};
    WString tournament_memo;
    WIRE_FIELDS(tour_no, time_start, time_start_reg, lr_type, lr_time_value, lr_bi_value, rebuyin_enable, addon_enable,
                rebuyin_cnt, addon_cnt, rebuy_chips, rebuyin_gold, addon_chips, addon_gold, name, lr_time,
                live_event_payout, prize_title, break_time_start_minute, break_time_interval_minute, re_entry_cnt,
                is_bubble_protection, is_multi_day_tour, step_no, tournament_memo)
};

// The running half of the in-game tab. Compared with the lobby's figures it adds the coming blinds
// and my_position, and leaves out the prize pool and the winner. Like them it is sent whole, in
// the first answer and in each push.
struct P_MTT_InGame_Detail_Update_Data {
    int32_t remain_user_cnt{};
    int32_t join_user_cnt{};
    int32_t Current_Level{};
    int32_t next_levelUP_time{};
    int32_t cur_blind_SB{};
    int32_t cur_blind_BB{};
    int32_t cur_blind_ANTE{};
    int32_t next_blind_SB{};
    int32_t next_blind_BB{};
    int32_t next_blind_ANTE{};
    int32_t my_position{};
    int32_t avgerage{};
    int32_t largest{};
    int32_t smallest{};
    int32_t total_buyin_cnt{};
    int32_t rebuy_cnt{};
    int32_t add_on_cnt{};
    _e_state state{};
    int32_t time_end{};
    WIRE_FIELDS(remain_user_cnt, join_user_cnt, Current_Level, next_levelUP_time, cur_blind_SB, cur_blind_BB,
                cur_blind_ANTE, next_blind_SB, next_blind_BB, next_blind_ANTE, my_position, avgerage, largest, smallest,
                total_buyin_cnt, rebuy_cnt, add_on_cnt, state, time_end)
};

// One ranked entry.
struct P_MTT_InGame_Rank_Change {
    // Held by value, so an entry has this part even without a prize; its amounts then stay at 0
    // and its names empty by default. Each currency slot is a kind, an amount and a name that
    // belong together.
    struct PrizeData {
        int32_t ranking{};
        int32_t ranking_end{};
        _e_currency curreny_1{};
        int64_t curreny_1_Cnt{};
        WString curreny_1_name;
        int32_t moneyAdd{};
        int64_t moneyAdd_Cnt{};
        _e_currency curreny_2{};
        int64_t curreny_2_Cnt{};
        WString curreny_2_name;
        bool is_bubble{};
        WIRE_FIELDS(ranking, ranking_end, curreny_1, curreny_1_Cnt, curreny_1_name, moneyAdd, moneyAdd_Cnt, curreny_2,
                    curreny_2_Cnt, curreny_2_name, is_bubble)
    };

    WString user_name;
    QString flag; // country flag key
    int32_t ranking{};
    int64_t stack{};
    PrizeData prize_data;
    // Tells apart several entries of one player, who may re-enter. It is unsigned here but int8_t
    // in P_MTT_InGame_Info_REQ, so the two types agree only from 0 to 127.
    uint8_t entry_no{};
    WIRE_FIELDS(user_name, flag, ranking, stack, prize_data, entry_no)
};

// Wraps the rows with their tournament number, which the enclosing push states as well.
struct P_MTT_InGame_Ranking_Change {
    int32_t tour_no{};
    std::vector<P_MTT_InGame_Rank_Change> _detail_ranking;
    WIRE_FIELDS(tour_no, _detail_ranking)
};

// One table of a tournament.
struct P_MTT_Table_Change {
    // The number to send in P_MTT_InGame_Tables_Detail_REQ to open the stream of this table's
    // players.
    int32_t table_no{};
    int32_t min_stack{};
    int32_t max_stack{};
    int32_t user_cnt{};
    WIRE_FIELDS(table_no, min_stack, max_stack, user_cnt)
};

// No message carries this record.
struct P_MTT_Lobby_Detail_Info {
    QString _tournament_name;
    QString _starttime;
    int32_t _remain_user_cnt{};
    int32_t _join_user_cnt{};
    int32_t _Blinds_up{};
    int32_t _Late_Reg{};
    int32_t _Current_Level{};
    int64_t _starting_chips{};
    int32_t _game_type{};
    int32_t _table_type{};
    int64_t _buyin{};
    int64_t _buyin_fee{};
    _e_bliend_up_speed _Game_Speed{};
    int32_t _min_player{};
    int32_t _max_player{};
    int32_t _re_entry{};
    int32_t _rebuy{};
    int64_t _add_on{};
    int32_t _breaktime{};
    WIRE_FIELDS(_tournament_name, _starttime, _remain_user_cnt, _join_user_cnt, _Blinds_up, _Late_Reg, _Current_Level,
                _starting_chips, _game_type, _table_type, _buyin, _buyin_fee, _Game_Speed, _min_player, _max_player,
                _re_entry, _rebuy, _add_on, _breaktime)
};

// No message carries this record.
struct P_MTT_Loby_Detail_Change_Update {
    int32_t _tour_no{};
    int32_t _remain_user_cnt{};
    int32_t _join_user_cnt{};
    int32_t _Current_Level{};
    WIRE_FIELDS(_tour_no, _remain_user_cnt, _join_user_cnt, _Current_Level)
};

// No message carries this record.
struct P_MTT_InGame_Detail_Info_Tables_view {
    std::vector<P_MTT_Table_Change> _detail_table;
    WIRE_FIELDS(_detail_table)
};

// --- Tournament detail stream ---

struct P_MTT_Detail_Info_REQ : Message<lcs_tgm::MTT_Detail_Info_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

// Both halves arrive together, so the tab can be filled from this one answer;
// P_MTT_Detail_Change_INFO later renews only the second half.
struct P_MTT_Detail_Info_RES : Message<lcs_tgm::MTT_Detail_Info_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    P_MTT_Lobby_Detail_Data detailData;               // the fixed description
    P_MTT_Lobby_Detail_Update_Data detail_updateData; // the running figures
    WIRE_FIELDS(errCd, tour_no, detailData, detail_updateData)
};

// Has no fixed description, so detailData from the first answer must be kept for as long as the
// tab needs it. Rules such as the add-on condition cannot be worked out from this message alone.
struct P_MTT_Detail_Change_INFO : Message<lcs_tgm::MTT_Detail_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    P_MTT_Lobby_Detail_Update_Data detailChange;
    WIRE_FIELDS(errCd, tour_no, detailChange)
};

// The tournament number is all it takes, as the stream is opened by that number too.
struct P_MTT_Detail_Info_End_REQ : Message<lcs_tgm::MTT_Detail_Info_End_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

struct P_MTT_Detail_Info_End_RES : Message<lcs_tgm::MTT_Detail_Info_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

// --- In-game information stream ---

struct P_MTT_InGame_Info_REQ : Message<lcs_tgm::MTT_InGame_Info_REQ> {
    int32_t tour_no{};
    bool is_club{};    // the tournament belongs to a club
    // Needed because a player can have entered more than once; the registration answer gives the
    // number, above 1 for a re-entry.
    int8_t entry_no{}; // the player's entry number
    WIRE_FIELDS(tour_no, is_club, entry_no)
};

// Fills the in-game tab the way P_MTT_Detail_Info_RES fills the lobby's. Only the second record
// comes again, in P_MTT_InGame_Change_INFO.
struct P_MTT_InGame_Info_RES : Message<lcs_tgm::MTT_InGame_Info_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    P_MTT_InGame_Detail_Data InGame_Detail_Info;
    P_MTT_InGame_Detail_Update_Data InGame_Detail_update_Info;
    WIRE_FIELDS(errCd, tour_no, InGame_Detail_Info, InGame_Detail_update_Info)
};

struct P_MTT_InGame_Change_INFO : Message<lcs_tgm::MTT_InGame_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    P_MTT_InGame_Detail_Update_Data InGame_Detail_update_Info;
    WIRE_FIELDS(errCd, tour_no, InGame_Detail_update_Info)
};

struct P_MTT_InGame_Info_End_REQ : Message<lcs_tgm::MTT_InGame_Info_End_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

struct P_MTT_InGame_Info_End_RES : Message<lcs_tgm::MTT_InGame_Info_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

// --- In-game ranking stream ---

struct P_MTT_InGame_Ranking_REQ : Message<lcs_tgm::MTT_InGame_Ranking_REQ> {
    int32_t tour_no{};
    // The range of rows wanted, which the change message states again for the rows it brings.
    int32_t s_idx{};
    int32_t e_idx{};
    bool is_club{};
    WIRE_FIELDS(tour_no, s_idx, e_idx, is_club)
};

// Only the outcome; the entries follow in P_MTT_InGame_Ranking_Change_INFO, so an empty ranking
// must not be concluded from this answer.
struct P_MTT_InGame_Ranking_RES : Message<lcs_tgm::MTT_InGame_Ranking_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

struct P_MTT_InGame_Ranking_Change_INFO : Message<lcs_tgm::MTT_InGame_Ranking_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    // The rows lie one level down, in _detail_ranking, unlike the table and prize pushes, whose
    // datas is a direct member.
    P_MTT_InGame_Ranking_Change _Ranking_Detail_Info;
    bool is_abnormally{};
    bool is_multi_day_tour{};
    // Sent next to the rows because a partial range of the ranking is not enough to work out the
    // average or the extremes.
    int32_t avgerage{}; // average stack
    int32_t largest{};
    int32_t smallest{};
    WIRE_FIELDS(errCd, tour_no, s_idx, e_idx, total_cnt, _Ranking_Detail_Info, is_abnormally, is_multi_day_tour,
                avgerage, largest, smallest)
};

struct P_MTT_InGame_Ranking_End_REQ : Message<lcs_tgm::MTT_InGame_Ranking_End_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

struct P_MTT_InGame_Ranking_End_RES : Message<lcs_tgm::MTT_InGame_Ranking_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

// --- In-game table list stream ---

struct P_MTT_InGame_Tables_REQ : Message<lcs_tgm::MTT_InGame_Tables_REQ> {
    int32_t tour_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    WIRE_FIELDS(tour_no, s_idx, e_idx)
};

// The tables themselves come in P_MTT_InGame_Tables_Change_INFO.
struct P_MTT_InGame_Tables_RES : Message<lcs_tgm::MTT_InGame_Tables_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

struct P_MTT_InGame_Tables_Change_INFO : Message<lcs_tgm::MTT_InGame_Tables_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    // The one list in this header that is a SignedCountList and not a std::vector. The type is
    // part of the message's layout, so keep it when bringing the lists into line.
    SignedCountList<P_MTT_Table_Change> datas;
    WIRE_FIELDS(errCd, tour_no, s_idx, e_idx, total_cnt, datas)
};

struct P_MTT_InGame_Tables_End_REQ : Message<lcs_tgm::MTT_InGame_Tables_End_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

struct P_MTT_InGame_Tables_End_RES : Message<lcs_tgm::MTT_InGame_Tables_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

// --- Blind levels ---

struct P_MTT_Blinds_Start_REQ : Message<lcs_tgm::MTT_Blinds_Start_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

// The whole table at once: this stream has no pushes and no end request.
struct P_MTT_Blinds_Start_RES : Message<lcs_tgm::MTT_Blinds_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t pause_blind_level{}; // where a stage of a multi-day tournament pauses
    int32_t step_depth{};        // as in _s_tour_struct
    std::vector<_s_blind> lists;
    WIRE_FIELDS(errCd, tour_no, pause_blind_level, step_depth, lists)
};

// --- Prize stream ---

struct P_MTT_Prize_Start_REQ : Message<lcs_tgm::MTT_Prize_Start_REQ> {
    int32_t tour_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    WIRE_FIELDS(tour_no, s_idx, e_idx)
};

struct P_MTT_Prize_Start_RES : Message<lcs_tgm::MTT_Prize_Start_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t prize_question_mark{}; // the payout percentage; 0 when there is none to show
    WIRE_FIELDS(errCd, tour_no, prize_question_mark)
};

struct P_MTT_Prize_Change_INFO : Message<lcs_tgm::MTT_Prize_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    // P_MTT_Prize_Start_REQ has no such field, so match this message to its request by tour_no.
    int32_t table_no{};
    int32_t s_idx{};
    int32_t e_idx{};
    int32_t total_cnt{};
    int64_t prize_pool{};
    // Decides how the prize is shown: when true, title and desc take the place of the pool, so
    // test it before using prize_pool.
    bool live_event_payout{}; // the prize is a live-event package shown by title and desc
    WString title;
    WString desc;
    // Can be sent as tour_no in P_MTT_Tour_Struct_Info_REQ to get the list row of that tournament.
    int32_t target_tour_no{}; // the tournament that the winners qualify for
    WString target_tour_name;
    bool is_multi_tour{}; // a stage of a multi-day tournament
    bool is_final_tour{}; // its final stage
    std::vector<_s_prize_info> datas;
    WIRE_FIELDS(errCd, tour_no, table_no, s_idx, e_idx, total_cnt, prize_pool, live_event_payout, title, desc,
                target_tour_no, target_tour_name, is_multi_tour, is_final_tour, datas)
};

struct P_MTT_Prize_End_REQ : Message<lcs_tgm::MTT_Prize_End_REQ> {
    int32_t tour_no{};
    WIRE_FIELDS(tour_no)
};

struct P_MTT_Prize_End_RES : Message<lcs_tgm::MTT_Prize_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

// --- Table detail stream ---

struct P_MTT_InGame_Tables_Detail_REQ : Message<lcs_tgm::MTT_InGame_Tables_Detail_REQ> {
    // Here the table number is needed as well, since one tournament can have many tables open to
    // view; the end request has to name the same pair.
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

// Servers differ on this answer's number: some send it under the request's.
struct P_MTT_InGame_Tables_Detail_RES : Message<lcs_tgm::MTT_InGame_Tables_Detail_RES> {
    // Message binds this type to one number only, so a receiver has to recognise the answer under
    // the request's number too, or it would miss it from some servers.
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// Has no row range or total count, unlike the ranking, table list and prize pushes: it concerns
// the players of a single table.
struct P_MTT_InGame_Tables_Detail_Change_INFO : Message<lcs_tgm::MTT_InGame_Tables_Detail_Change_INFO> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    std::vector<P_Table_user_info> datas;
    WIRE_FIELDS(errCd, tour_no, table_no, datas)
};

struct P_MTT_InGame_Tables_Detail_End_REQ : Message<lcs_tgm::MTT_InGame_Tables_Detail_End_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(tour_no, table_no)
};

struct P_MTT_InGame_Tables_Detail_End_RES : Message<lcs_tgm::MTT_InGame_Tables_Detail_End_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};

// --- Multi-day structure and structure information ---

struct P_MTT_Tour_Struct_REQ : Message<lcs_tgm::MTT_Tour_Struct_REQ> {
    // Comes from step_no of a tournament's description and is not a tournament number.
    int32_t tour_struct_no{}; // the multi-day structure to list
    WIRE_FIELDS(tour_struct_no)
};

// The only answer in this header without an errCd, so the outcome has to be read from list_data,
// which may be empty.
struct P_MTT_Tour_Struct_RES : Message<lcs_tgm::MTT_Tour_Struct_RES> {
    int32_t tour_struct_no{};
    std::vector<_s_tour_struct> list_data; // one entry per stage
    WIRE_FIELDS(tour_struct_no, list_data)
};

struct P_MTT_Tour_Struct_Info_REQ : Message<lcs_tgm::MTT_Tour_Struct_Info_REQ> {
    int32_t tour_no{}; // a stage, or the target tournament of a satellite
    WIRE_FIELDS(tour_no)
};

// Returns one row of the same _s_list_info type that the tournament lists use, so a stage can be
// shown like a list entry.
struct P_MTT_Tour_Struct_Info_RES : Message<lcs_tgm::MTT_Tour_Struct_Info_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    _s_list_info list_info;
    WIRE_FIELDS(errCd, tour_no, list_info)
};

// --- Blind structure by speed ---

struct P_MTT_Blind_Structure_REQ : Message<lcs_tgm::MTT_Blind_Structure_REQ> {
    // Speed and game kind together pick the structure; no tournament number is involved, so it can
    // be asked for without one.
    _e_bliend_up_speed game_speed{};
    _e_si_no si_no{};
    WIRE_FIELDS(game_speed, si_no)
};

// Repeats both keys of the request, which is how an answer is matched when several speeds or game
// kinds have been asked for. The rows have the same _s_blind type as the levels of a single
// tournament.
struct P_MTT_Blind_Structure_RES : Message<lcs_tgm::MTT_Blind_Structure_RES> {
    _e_lcs_err_t errCd{};
    _e_bliend_up_speed game_speed{};
    _e_si_no si_no{};
    std::vector<_s_blind> listdata;
    WIRE_FIELDS(errCd, game_speed, si_no, listdata)
};
